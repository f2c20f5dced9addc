#pragma once
// What the eleven figure pages share: their window, the fonts and kinds of label
// their layouts name, the picture box, the main menu, the command buttons and the
// bodies of the commands. Each page keeps its own layout and its own handlers,
// which call the commands here; what differs from page to page stays in the page.

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <optional>
#include <string_view>

#include "core/FigureCatalogue.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class QLabel;
class TPictureBox;

namespace FigurePage {

inline constexpr const char* PictureHint = "Изображение фигуры";
inline constexpr const char* FormulaHint = "Формула вычисления площади данной фигуры";

// The page window of that figure, silver, with a main menu and the figure's page caption.
TFormLayout Window(TFigureIndex figure, int left, int top, int width, int height);

// "MS Sans Serif", 32 px, bold: the headings.
QFont TitleFont();
// "MS Sans Serif", 11 px: the body texts, drawn in black.
QFont BodyFont();

// The kinds of label in the layouts; the text is black unless InWindowText.
TLabelStyle Opaque();
TLabelStyle Transparent();
TLabelStyle Wrapped();  // transparent, word wrap
TLabelStyle FixedSize(TLabelStyle style);
TLabelStyle InWindowText(TLabelStyle style);  // the window font's labels and the marks

// An opaque box showing the figure's `number`-th picture (counting from 1); readers
// announce it by the figure's list name.
TPictureBox* AddPicture(QWidget* parent, const char* name, const QRect& box, const TFigureEntry& figure,
                        int number, const char* hint = PictureHint);

// The transparent formula label with its hint.
QLabel* AddFormula(QWidget* parent, const char* name, const QRect& box, const TFigureEntry& figure,
                   const QFont& font, const char* hint = FormulaHint, TLabelStyle style = Transparent());

// A label with an empty hint: its hint is on and shows nothing.
QLabel* WithEmptyHint(QLabel* label);

enum class TButtonOrder { boPreviousFirst, boNextFirst };

// Where a page's layout puts its buttons; the first page has no previous-figure
// button, the last no next-figure button. Buttons are made, and take the focus, in
// the order back, start, then previous and next in the order given.
struct TCommandsLayout {
    QRect Button1{};                 // back to the figure selection screen
    QRect Button2{};                 // to the start screen
    std::optional<QRect> Button3{};  // to the next figure's page
    std::optional<QRect> Button4{};  // to the previous figure's page
    TButtonOrder Order = TButtonOrder::boPreviousFirst;
    const char* NextCaption = "Следующая фигура";
};

// The menu items and buttons every page has; Button3 and Button4 stay null where
// the page lacks them.
struct TPageCommands {
    QMenu* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
};

// Makes the main menu and the buttons of the page.
void MakeCommands(TForm& page, const TCommandsLayout& layout, TPageCommands& commands);

// Makes the page's menu and buttons and ties each to the page's own handler.
template <class TPage>
void AddCommands(TPage& page, const TCommandsLayout& layout) {
    MakeCommands(page, layout, page);
    QObject::connect(page.Button1, &QPushButton::clicked, &page, &TPage::Button1Click);
    QObject::connect(page.Button2, &QPushButton::clicked, &page, &TPage::Button2Click);
    if constexpr (requires { &TPage::Button3Click; }) {
        QObject::connect(page.Button3, &QPushButton::clicked, &page, &TPage::Button3Click);
    }
    if constexpr (requires { &TPage::Button4Click; }) {
        QObject::connect(page.Button4, &QPushButton::clicked, &page, &TPage::Button4Click);
    }
    QObject::connect(page.N2, &QAction::triggered, &page, &TPage::N2Click);
    QObject::connect(page.N3, &QAction::triggered, &page, &TPage::N3Click);
    QObject::connect(page.N4, &QAction::triggered, &page, &TPage::N4Click);
}

// The commands; each is one switch (the page first hidden) or the help request.
void BackToSelection(TForm& page);
void ToStart(TForm& page);
void ToPrevious(TForm& page, TFigureIndex figure);
void ToNext(TForm& page, TFigureIndex figure);
void Help();

}  // namespace FigurePage
