// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/CompletingComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "toolkit/ActionGuard.h"
#include "toolkit/Controls.h"

namespace {

// The list opens only where a click could open it: a screen reader's action on a
// screen not on show, or behind a modal box, leaves it closed.
class TReachableComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override {
        if (InputReaches(this)) {
            QComboBox::showPopup();
        }
    }
};

// The one character a key press types, when it types exactly one (a surrogate
// pair counts as one) and that character is printable.
std::optional<char32_t> TypedCharacter(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    const QString text = key.text();
    char32_t c = 0;
    if (text.size() == 1 && !text.at(0).isSurrogate()) {
        c = text.at(0).unicode();
    } else if (text.size() == 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate()) {
        c = QChar::surrogateToUcs4(text.at(0), text.at(1));
    } else {
        return std::nullopt;
    }
    if (!QChar::isPrint(c)) {
        return std::nullopt;
    }
    return c;
}

// Typed keys complete the text by the screen's rule; with the list open they
// reach the list's view, which would search its items instead, so there they
// complete the text the same way, or are typed into it.
class TCompletionFilter : public QObject {
public:
    TCompletionFilter(QComboBox* combo, TComboCompletionRule rule)
        : QObject(combo), combo_(combo), rule_(std::move(rule)) {
        combo->installEventFilter(this);
        combo->view()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<char32_t> typed = TypedCharacter(*key);
        QLineEdit* edit = combo_->lineEdit();
        if (!typed || edit == nullptr || edit->isReadOnly()) {
            return false;
        }
        const bool inList = watched == combo_->view();
        if (Complete(*edit, *typed)) {
            if (inList) {
                combo_->view()->setCurrentIndex(combo_->model()->index(combo_->currentIndex(), 0));
            }
            return true;
        }
        if (inList) {
            // Typed in the ordinary way, as with the list closed.
            QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                           static_cast<ushort>(key->count()));
            QCoreApplication::sendEvent(edit, &copy);
            return true;
        }
        return false;
    }

private:
    bool Complete(QLineEdit& edit, char32_t typed) {
        const bool selected = edit.hasSelectedText();
        const std::optional<TComboCompletion> completion = rule_(
            edit.text(), selected ? edit.selectionStart() : 0, selected ? edit.selectionLength() : 0, typed);
        if (!completion || completion->Item < 0 || completion->Item >= combo_->count()) {
            return false;
        }
        // The index first: choosing an item puts its own text into the field.
        combo_->setCurrentIndex(completion->Item);
        combo_->setEditText(completion->Text);
        edit.setSelection(completion->SelectionStart, completion->SelectionLength);
        return true;
    }

    QComboBox* combo_;
    TComboCompletionRule rule_;
};

// After an edit by the user that no completion made, no item is selected; the
// text, the caret and the selection stay as the edit left them.
void DropItemOnEdit(QComboBox* combo) {
    QLineEdit* edit = combo->lineEdit();
    QObject::connect(edit, &QLineEdit::textEdited, combo, [combo, edit](const QString& text) {
        if (combo->currentIndex() < 0) {
            return;
        }
        const int cursor = edit->cursorPosition();
        const QSignalBlocker blocker(edit);
        combo->setCurrentIndex(-1);  // this empties the field
        edit->setText(text);
        edit->setCursorPosition(cursor);
    });
}

// The whole text is selected when the field gets the focus by its window's show or
// by the keyboard, so that typing replaces it; a click places the caret as ever.
// Only the activation that follows a show is an arrival: a later one (after a
// box, or from another program) leaves the text as it was.
class TSelectOnArrival : public QObject {
public:
    explicit TSelectOnArrival(QComboBox* combo) : QObject(combo), combo_(combo) {
        combo->installEventFilter(this);
        combo->window()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == combo_->window()) {
            if (event->type() == QEvent::Show) {
                shown_ = true;
            } else if (event->type() == QEvent::WindowActivate) {
                // The focus comes to the window's control right after its activation.
                arriving_ = shown_;
                shown_ = false;
            }
            return false;
        }
        if (event->type() == QEvent::FocusIn && combo_->lineEdit() != nullptr) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool arrival = reason == Qt::ActiveWindowFocusReason && arriving_;
            if (arrival || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
                combo_->lineEdit()->selectAll();
            }
        }
        return false;
    }

private:
    QComboBox* combo_;
    bool shown_ = false;     // the window has been shown and not yet activated
    bool arriving_ = false;  // the window's activation is the first since its show
};

}  // namespace

QComboBox* AddCompletingComboBox(QWidget* parent, const char* name, const QRect& box,
                                 const QStringList& items, const QFont& font, const TComboStyle& style,
                                 TComboCompletionRule rule) {
    auto* combo = new TReachableComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setFont(font);
    combo->setGeometry(box);
    combo->setEditable(true);
    combo->setCompleter(nullptr);  // setEditable installs an inline completer of its own
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(style.VisibleRows);
    combo->addItems(items);
    for (int row = 0; row < combo->count(); ++row) {
        const int width = combo->view()->sizeHintForIndex(combo->model()->index(row, 0)).width();
        combo->setItemData(row, QSize(width, style.RowHeight), Qt::SizeHintRole);
    }
    combo->setCurrentIndex(-1);
    combo->setEditText(style.Text);
    combo->setAccessibleName(style.AccessibleName);
    if (!style.Hint.isEmpty()) {
        SetHint(combo, style.Hint);
    }
    DropItemOnEdit(combo);
    new TCompletionFilter(combo, std::move(rule));
    new TSelectOnArrival(combo);
    return combo;
}
