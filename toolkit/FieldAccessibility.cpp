// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/FieldAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <QVariant>
#include <algorithm>
#include <utility>
#include <vector>

#include "toolkit/ActionGuard.h"

namespace {

// Offsets an assistive client may give for the end of the text and for the caret.
constexpr int EndOffset = -1;
constexpr int CaretOffset = -2;

// The text cut into pieces of one kind, given by the offsets between them, from
// 0 to the text's length. A word piece runs from a word's start to the next one's,
// the spaces and punctuation after the word included, as screen readers take
// words; what stands before the first word is a piece of its own.
std::vector<int> Pieces(const QString& text, QAccessible::TextBoundaryType kind) {
    std::vector<int> cuts{0};
    if (text.isEmpty()) {
        return cuts;
    }
    const int length = static_cast<int>(text.size());
    QTextBoundaryFinder::BoundaryType finderKind = QTextBoundaryFinder::Grapheme;
    if (kind == QAccessible::WordBoundary) {
        finderKind = QTextBoundaryFinder::Word;
    } else if (kind == QAccessible::SentenceBoundary) {
        finderKind = QTextBoundaryFinder::Sentence;
    }
    QTextBoundaryFinder finder(finderKind, text);
    finder.toStart();
    // Only strictly forward, within the text: this ends within length steps.
    qsizetype last = 0;
    for (qsizetype at = finder.toNextBoundary(); at > last && at < length; at = finder.toNextBoundary()) {
        last = at;
        const bool edge = kind != QAccessible::WordBoundary ||
                          (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem);
        if (edge) {
            cuts.push_back(static_cast<int>(at));
        }
    }
    cuts.push_back(length);
    return cuts;
}

struct TPiece {
    int Start = -1;
    int End = -1;
};

// Which piece is "at", "before" or "after" an offset.
enum class TPlace { tpAt, tpBefore, tpAfter };

// A single line's text by pieces. An offset outside the text gives nothing (-1, -1);
// the end of the text is after its last character, or within its last word or
// sentence (a caret after a word is on that word).
TPiece PieceOf(const QString& text, int offset, QAccessible::TextBoundaryType kind, TPlace place) {
    const int length = static_cast<int>(text.size());
    if (offset < 0 || offset > length) {
        return {};
    }
    if (kind == QAccessible::LineBoundary || kind == QAccessible::ParagraphBoundary ||
        kind == QAccessible::NoBoundary) {
        // One line: the whole text is at every offset, nothing before or after it.
        return place == TPlace::tpAt ? TPiece{0, length} : TPiece{offset, offset};
    }
    const std::vector<int> cuts = Pieces(text, kind);
    const int count = static_cast<int>(cuts.size()) - 1;  // pieces
    int index = 0;                                        // the piece at the offset; count: none, at the end
    while (index < count && cuts[index + 1] <= offset) {
        ++index;
    }
    if (index == count && count > 0 && kind != QAccessible::CharBoundary) {
        index = count - 1;
    }
    const int wanted = place == TPlace::tpAt ? index : place == TPlace::tpBefore ? index - 1 : index + 1;
    if (wanted < 0) {
        return {0, 0};
    }
    if (wanted >= count) {
        return {length, length};
    }
    return {cuts[wanted], cuts[wanted + 1]};
}

// A line edit as Qt presents it, with pieces of text found without Qt's search,
// which never returns for a word or sentence at the end of the text, and with
// changes refused where typing could not reach the field.
class TAccessibleLineEdit : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TAccessibleLineEdit(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        QString said;
        if (t == QAccessible::Value) {
            said = Shown();
        }
        return said.isEmpty() ? QAccessibleWidget::text(t) : said;
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        SetWhole(text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly();
        state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    void doAction(const QString& action) override {
        if (InputReaches(Edit())) {
            QAccessibleWidget::doAction(action);
        }
    }

    // Reading.
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }

    QString text(int startOffset, int endOffset) const override {
        const QString shown = Readable();
        const int length = static_cast<int>(shown.size());
        if (endOffset == EndOffset) {
            endOffset = length;
        }
        startOffset = std::clamp(startOffset, 0, length);
        endOffset = std::clamp(endOffset, 0, length);
        return startOffset < endOffset ? shown.mid(startOffset, endOffset - startOffset) : QString();
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int* startOffset,
                         int* endOffset) const override {
        return Piece(offset, kind, TPlace::tpAt, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int* startOffset,
                             int* endOffset) const override {
        return Piece(offset, kind, TPlace::tpBefore, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int* startOffset,
                            int* endOffset) const override {
        return Piece(offset, kind, TPlace::tpAfter, startOffset, endOffset);
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // The character's box on the screen, measured from the caret's.
    QRect characterRect(int offset) const override {
        const QString shown = Readable();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QLineEdit* edit = Edit();
        const QFontMetrics metrics(edit->font());
        const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretAt = edit->cursorPosition();
        const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(caretAt));
        const QRect box(x, caret.y(), metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
        return box.translated(edit->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }

    // Changes: only where typing could reach the field.
    void setCursorPosition(int position) override {
        if (Changeable()) {
            Edit()->setCursorPosition(position);
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0 && Changeable()) {
            Edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0 && Changeable()) {
            Edit()->deselect();
        }
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        if (Changeable()) {
            Edit()->setCursorPosition(endIndex);
            Edit()->setCursorPosition(startIndex);
        }
    }

    void deleteText(int startOffset, int endOffset) override {
        const QString now = Edit()->text();
        const auto [start, end] = Range(now, startOffset, endOffset);
        SetWhole(QString(now).remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override {
        const QString now = Edit()->text();
        const int at = std::clamp(offset, 0, static_cast<int>(now.size()));
        SetWhole(QString(now).insert(at, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        const QString now = Edit()->text();
        const auto [start, end] = Range(now, startOffset, endOffset);
        SetWhole(QString(now).replace(start, end - start, text));
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    bool Changeable() const { return InputReaches(Edit()); }

    // The text as the field shows it: masked ones are not read out.
    QString Shown() const {
        const QLineEdit* edit = Edit();
        if (edit->echoMode() == QLineEdit::Normal) {
            return edit->text();
        }
        return edit->echoMode() == QLineEdit::NoEcho ? QString() : QString(edit->text().size(), u'*');
    }
    QString Readable() const { return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : QString(); }

    QString Piece(int offset, QAccessible::TextBoundaryType kind, TPlace place, int* startOffset,
                  int* endOffset) const {
        const QString shown = Readable();
        if (offset == EndOffset) {
            offset = static_cast<int>(shown.size());
        } else if (offset == CaretOffset) {
            offset = std::min(Edit()->cursorPosition(), static_cast<int>(shown.size()));
        }
        const TPiece piece = PieceOf(shown, offset, kind, place);
        *startOffset = piece.Start;
        *endOffset = piece.End;
        return piece.Start < piece.End ? shown.mid(piece.Start, piece.End - piece.Start) : QString();
    }

    static std::pair<int, int> Range(const QString& text, int startOffset, int endOffset) {
        const int length = static_cast<int>(text.size());
        if (endOffset == EndOffset) {
            endOffset = length;
        }
        const int start = std::clamp(startOffset, 0, length);
        return {start, std::clamp(endOffset, start, length)};
    }

    // The whole new text, where typing could reach the field and the field takes it.
    void SetWhole(const QString& text) {
        QLineEdit* edit = Edit();
        if (!Changeable() || edit->isReadOnly()) {
            return;
        }
        QString taken = text.left(edit->maxLength());
        if (const QValidator* validator = edit->validator()) {
            int at = 0;
            if (validator->validate(taken, at) != QValidator::Acceptable) {
                return;
            }
        }
        edit->setText(taken);
    }
};

QAccessibleInterface* FieldFactory(const QString&, QObject* object) {
    if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        return new TAccessibleLineEdit(edit);
    }
    return nullptr;
}

}  // namespace

void InstallFieldAccessibility() {
    QAccessible::installFactory(FieldFactory);
}
