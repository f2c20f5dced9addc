// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A figure page, built from its table of rows: the window of its figure, then each
// control of the table in order (which is also drawing order), the menu every page
// has, and the commands of its buttons and menu items. TRectanglePage..TPrismPage are each a
// table and nothing more; the texts and pictures come from the figure catalogue.

#include <QChar>
#include <QRect>
#include <array>
#include <span>
#include <vector>

#include "core/FigureCatalogue.h"
#include "core/ScreenId.h"
#include "core/SwitchingTable.h"
#include "toolkit/Fonts.h"
#include "toolkit/Form.h"
#include "toolkit/FormulaReading.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TPictureBox;

namespace FigurePage {

// What a control shows: a field of the figure's entry (a number picks the element
// of a list), or a button's command.
enum class TShows {
    shPicture1,
    shPicture2,
    shHeading,
    shDefinition1,
    shDefinition2,
    shDefinition3,
    shIntro,
    shFormula,
    shLegend1,
    shLegend2,
    shFormulaMark1,
    shFormulaMark2,
    shLegendMark1,
    shLegendMark2,
    shBack,      // back to the figure selection screen
    shStart,     // to the start screen
    shPrevious,  // to the previous figure's page
    shNext,      // to the next figure's page
};

// What kind of control a row makes. An opaque label paints the window's silver over
// its box, a transparent one only its letters; a wrapped one is transparent, keeps
// its width and grows in height.
enum class TControlKind { ckPicture, ckOpaque, ckTransparent, ckWrapped, ckButton };

// A label sizes itself to its text unless its row keeps the box.
enum class TSizing { szFitted, szFixed };

struct TPageFont {
    const char* Face = nullptr;  // null: the window font
    int Pixels = 0;
    bool Bold = false;
    bool Italic = false;
    bool WindowText = false;  // drawn in the window-text colour, else black
};

inline constexpr TPageFont NoFont{};  // a picture box draws no text
inline constexpr TPageFont Window{.WindowText = true};
inline constexpr TPageFont Body{MsSansSerif, 11};
inline constexpr TPageFont Title{MsSansSerif, 32, true};
// The formula and mark fonts of the page tables; "Ink" draws in the window-text colour.
inline constexpr TPageFont ArialBlack64{ArialBlack, 64};
inline constexpr TPageFont ArialBlack64BoldItalic{ArialBlack, 64, true, true};
inline constexpr TPageFont ArialBlack48Bold{ArialBlack, 48, true};
inline constexpr TPageFont ArialBlack27{ArialBlack, 27};
inline constexpr TPageFont TimesNewRoman80Bold{TimesNewRoman, 80, true};
inline constexpr TPageFont SansSerif13{MsSansSerif, 13};
inline constexpr TPageFont SansSerif13BoldInk{MsSansSerif, 13, true, false, true};
inline constexpr TPageFont SansSerif13BoldItalicInk{MsSansSerif, 13, true, true, true};
inline constexpr TPageFont SansSerif16BoldInk{MsSansSerif, 16, true, false, true};
inline constexpr TPageFont SansSerif16BoldItalicInk{MsSansSerif, 16, true, true, true};

inline constexpr const char* NoHint = nullptr;
inline constexpr const char* EmptyHint = "";  // the hint is on and shows nothing
inline constexpr const char* PictureHint = "Изображение фигуры";
inline constexpr const char* FormulaHint = "Формула вычисления площади данной фигуры";
inline constexpr const char* BackHint = "Нажмите для перехода в меню выбора фигур";
inline constexpr const char* StartHint = "Нажмите для перехода в начальное меню";
// The rectangle page names its figure in its hints.
inline constexpr const char* RectanglePictureHint = "Изображение прямоугольника";
inline constexpr const char* RectangleFormulaHint = "Формула вычисления площади прямоугольника";

// One row of a page's table: a control, its place and what it shows. A mark stands where its
// catalogue entry says (TFigureMark); a button's caption and command are the
// template's for what it shows.
struct TPageControl {
    const char* Name;
    TControlKind Kind;
    QRect Box;  // Left, Top, Width, Height
    TShows Shows;
    TPageFont Font;
    TSizing Sizing;
    const char* Hint;
};

// The tables name the kinds, fields and sizings plainly.
using enum TControlKind;
using enum TShows;
using enum TSizing;

struct TPageLayout {
    TFigureIndex Figure;
    QRect Window;  // Left, Top, outer Width and Height
    std::span<const TPageControl> Controls;
};

}  // namespace FigurePage

class TFigurePage : public TForm {
    Q_OBJECT
public:
    TFigurePage(ScreenSet& screens, const FigurePage::TPageLayout& layout);

    QPushButton* BackButton = nullptr;      // Button1
    QPushButton* StartButton = nullptr;     // Button2
    QPushButton* NextButton = nullptr;      // Button3; not on the last page
    QPushButton* PreviousButton = nullptr;  // Button4; not on the first page
    QMenu* GoMenu = nullptr;                // N1
    QAction* BackItem = nullptr;            // N2
    QAction* StartItem = nullptr;           // N3
    QAction* HelpItem = nullptr;            // N4

private:
    void Add(const FigurePage::TPageControl& control);
    void Give(TCommand command);

    TFigureIndex figure_;
    QLabel* formula_ = nullptr;  // what the marks stand beside
    QLabel* legend_ = nullptr;
    std::vector<TReadMark> formulaMarks_;  // as the formula's reading takes them
    std::vector<TGapLetter> legendLetters_;
};
