#include "toolkit/Controls.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>


namespace {

constexpr int HintDurationMs = 2500;

void Place(QWidget* control, const char* name, const QRect& box, const QFont& font) {
    control->setObjectName(QString::fromLatin1(name));
    control->setFont(font);
    control->setGeometry(box);
}

}  // namespace

void SetHint(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setToolTipDuration(HintDurationMs);
    control->setAccessibleDescription(hint);
}

void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}

QLabel* AddLabel(QWidget* parent, const char* name, const QRect& box, const QString& text, const QFont& font,
                 const TLabelStyle& style) {
    auto* label = new QLabel(parent);
    Place(label, name, box, font);
    label->setTextFormat(Qt::PlainText);  // rich text would fold runs of blanks
    label->setText(text);
    label->setAccessibleName(text);
    label->setWordWrap(style.WordWrap);
    label->setAlignment((style.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setAutoFillBackground(!style.Transparent);
    label->setAttribute(Qt::WA_TranslucentBackground, false);
    SetTextColour(label, style.TextColour);
    if (style.AutoSize) {
        if (style.WordWrap) {
            // An empty label has no height for its width; it keeps its box.
            const int height = label->heightForWidth(box.width());
            label->setFixedSize(box.width(), height >= 0 ? height : box.height());
        } else {
            label->adjustSize();
            label->move(box.topLeft());
        }
    }
    return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QRect& box, const QString& caption,
                       const QFont& font, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    Place(button, name, box, font);
    button->setAutoDefault(true);
    if (!hint.isEmpty()) {
        SetHint(button, hint);
    }
    return button;
}

QRadioButton* AddRadioButton(QWidget* parent, const char* name, const QRect& box, const QString& text,
                             const QFont& font, const QString& hint) {
    auto* radio = new QRadioButton(text, parent);
    Place(radio, name, box, font);
    if (!hint.isEmpty()) {
        SetHint(radio, hint);
    }
    return radio;
}

QFrame* AddPanel(QWidget* parent, const char* name, const QRect& box, const QColor& colour) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(box);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

QMenu* AddSubmenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* AddMenuItem(QMenuBar* bar, const char* name, const QString& caption) {
    QAction* item = bar->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* AddHelpItem(QMenuBar* bar, const char* name) {
    return AddMenuItem(bar, name, QStringLiteral("Справка"));
}

void ClearRadioButtons(std::initializer_list<QRadioButton*> group) {
    for (QRadioButton* radio : group) {
        radio->setAutoExclusive(false);
    }
    for (QRadioButton* radio : group) {
        radio->setChecked(false);
    }
    for (QRadioButton* radio : group) {
        radio->setAutoExclusive(true);
    }
}
