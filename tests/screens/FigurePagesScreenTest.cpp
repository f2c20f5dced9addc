// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven figure pages, built as the program builds them: each page against its
// layout, the chain of pages, help (the switches are the switch-order test's), the
// marks beside their letters, the empty legend and a page coming back as it was left.

#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolTip>
#include <QtMath>

#include <optional>
#include <vector>

#include "core/FigureCatalogue.h"
#include "core/SwitchScreen.h"
#include "screens/FigurePage.h"
#include "support/PictureShown.h"
#include "support/ScreenTesting.h"
#include "toolkit/Fonts.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"

namespace {

// What a control of a page shows: a catalogue field or a button's command.
using TShows = FigurePage::TShows;

// How a control's size comes about: kept from the layout, fitted to its text, or
// kept in width and grown in height (word wrap).
enum class TSizing { szFixed, szFitted, szWrapped };

struct TFontSpec {
    const char* Family = nullptr;
    int Pixels = 0;
    bool Bold = false;
    bool Italic = false;
};

struct TControl {
    const char* Name;
    TShows Shows;
    QRect Box;
    TFontSpec Font{};
    bool Opaque = false;
    TSizing Sizing = TSizing::szFixed;
    const char* Hint = nullptr;  // null: no hint; "": an empty hint; both show nothing
    bool FollowsLetter = false;  // a mark: its place is measured from its letter, not the layout
};

struct TPage {
    const char* Name;
    TFigureIndex Figure;
    QRect Window;  // Left, Top, outer Width, Height
    std::vector<TControl> Controls;
    std::vector<const char*> TabOrder;
};

const char* const PictureHint = "Изображение фигуры";
const char* const FormulaHint = "Формула вычисления площади данной фигуры";
const char* const BackHint = "Нажмите для перехода в меню выбора фигур";
const char* const StartHint = "Нажмите для перехода в начальное меню";

const TFontSpec Title{"MS Sans Serif", 32, true};
const TFontSpec Body{"MS Sans Serif", 11};
const TFontSpec WindowText{"MS Sans Serif", 11};
const TFontSpec Black64{"Arial Black", 64};

TControl Picture(const char* name, QRect box, TShows shows = TShows::shPicture1,
                 const char* hint = PictureHint) {
    return {name, shows, box, {}, true, TSizing::szFixed, hint};
}

TControl Heading(const char* name, QRect box) {
    return {name, TShows::shHeading, box, Title, true, TSizing::szFitted};
}

TControl Text(const char* name, TShows shows, QRect box, TFontSpec font, TSizing sizing,
              bool opaque = false) {
    return {name, shows, box, font, opaque, sizing};
}

TControl Formula(const char* name, QRect box, TFontSpec font, const char* hint = FormulaHint,
                 TSizing sizing = TSizing::szFitted) {
    return {name, TShows::shFormula, box, font, false, sizing, hint};
}

TControl Mark(const char* name, TShows shows, QRect box, TFontSpec font, bool opaque,
              const char* hint = nullptr) {
    return {name, shows, box, font, opaque, TSizing::szFitted, hint, true};
}

TControl Button(const char* name, QRect box) {
    const std::string_view n = name;
    const TShows shows = n == "Button1"   ? TShows::shBack
                         : n == "Button2" ? TShows::shStart
                         : n == "Button3" ? TShows::shNext
                                          : TShows::shPrevious;
    const char* hint = shows == TShows::shBack ? BackHint : shows == TShows::shStart ? StartHint : nullptr;
    return {name, shows, box, WindowText, false, TSizing::szFixed, hint};
}

using enum TShows;
using enum TSizing;

const std::vector<TPage>& Pages() {
    static const std::vector<TPage> pages = {
        {"Form3",
         1,
         {234, 167, 612, 354},
         {Picture("Image1", {8, 48, 321, 193}, shPicture1, "Изображение прямоугольника"),
          Heading("Label1", {32, 8, 230, 37}),
          Text("Label2", shDefinition1, {336, 48, 224, 52}, Body, szWrapped),
          Text("Label3", shIntro, {336, 112, 266, 13}, Body, szFitted),
          Formula("Label4", {336, 136, 233, 90}, {"Arial Black", 64, true, true},
                  "Формула вычисления площади прямоугольника", szFixed),
          Text("Label5", shLegend1, {336, 232, 158, 13}, Body, szFitted),
          Button("Button1", {16, 256, 281, 17}), Button("Button2", {320, 256, 281, 17}),
          Button("Button3", {320, 280, 281, 17})},
         {"Button1", "Button2", "Button3"}},
        {"Form4",
         2,
         {293, 169, 517, 375},
         {Picture("Image1", {8, 48, 233, 193}), Heading("Label1", {32, 8, 69, 37}),
          Text("Label2", shDefinition1, {248, 48, 181, 26}, Body, szWrapped),
          Text("Label3", shIntro, {248, 112, 213, 13}, Body, szFitted),
          Formula("Label4", {256, 136, 188, 90}, {"Times New Roman", 80, true}),
          Text("Label5", shLegend1, {248, 232, 153, 13}, Body, szFitted),
          Mark("Label6", shFormulaMark1, {448, 160, 7, 16}, {"MS Sans Serif", 13}, true, ""),
          Button("Button1", {8, 256, 241, 17}), Button("Button2", {256, 256, 249, 17}),
          Button("Button3", {256, 280, 249, 17}), Button("Button4", {8, 280, 241, 17})},
         {"Button1", "Button2", "Button3", "Button4"}},
        {"Form5",
         3,
         {283, 170, 545, 352},
         {Picture("Image1", {40, 80, 177, 145}), Heading("Label2", {32, 8, 241, 37}),
          Text("Label3", shDefinition1, {248, 48, 281, 52}, Body, szWrapped),
          Text("Label4", shIntro, {248, 112, 278, 13}, Body, szFitted),
          Formula("Label5", {256, 136, 210, 90}, Black64),
          Text("Label6", shLegend1, {248, 232, 193, 13}, Body, szFitted),
          Mark("Label1", shLegendMark1, {270, 230, 9, 16}, {"MS Sans Serif", 13, true}, true),
          Mark("Label7", shLegendMark2, {350, 230, 10, 16}, {"MS Sans Serif", 13, true}, true),
          Button("Button1", {8, 256, 241, 17}), Button("Button2", {256, 256, 249, 17}),
          Button("Button4", {8, 280, 241, 17}), Button("Button3", {256, 280, 249, 17})},
         {"Button1", "Button2", "Button4", "Button3"}},
        {"Form6",
         4,
         {195, 122, 528, 390},
         {Picture("Image1", {24, 48, 217, 209}), Heading("Label2", {32, 8, 188, 37}),
          Text("Label3", shDefinition1, {248, 48, 251, 26}, Body, szWrapped),
          Formula("Label5", {248, 176, 271, 90}, Black64),
          Text("Label6", shLegend1, {248, 256, 86, 13}, Body, szFitted),
          Text("Label1", shDefinition2, {248, 80, 205, 26}, WindowText, szWrapped),
          Text("Label7", shIntro, {248, 160, 252, 26}, WindowText, szWrapped),
          Text("Label4", shDefinition3, {248, 112, 220, 52}, WindowText, szWrapped),
          Button("Button1", {16, 288, 241, 17}), Button("Button2", {264, 288, 249, 17}),
          Button("Button4", {16, 312, 241, 17}), Button("Button3", {264, 312, 249, 17})},
         {"Button1", "Button2", "Button4", "Button3"}},
        {"Form7",
         5,
         {208, 142, 690, 421},
         {Picture("Image1", {24, 56, 249, 257}), Heading("Label2", {32, 8, 252, 37}),
          Text("Label3", shDefinition1, {296, 48, 249, 39}, Body, szWrapped),
          Text("Label4", shIntro, {296, 96, 249, 26}, Body, szWrapped),
          Formula("Label5", {288, 128, 392, 38}, {"Arial Black", 27}),
          Text("Label6", shLegend1, {288, 168, 324, 13}, Body, szFitted),
          Button("Button1", {24, 320, 241, 17}), Button("Button2", {272, 320, 249, 17}),
          Button("Button4", {24, 344, 241, 17}), Button("Button3", {272, 344, 249, 17})},
         {"Button1", "Button2", "Button4", "Button3"}},
        {"Form8",
         6,
         {284, 165, 514, 362},
         {Picture("Image1", {24, 56, 193, 185}), Heading("Label2", {32, 8, 103, 37}),
          Text("Label3", shDefinition1, {248, 48, 247, 39}, Body, szWrapped),
          Formula("Label5", {248, 136, 212, 90}, Black64),
          Text("Label6", shLegend1, {248, 232, 236, 26}, Body, szWrapped),
          Text("Label7", shIntro, {248, 112, 219, 13}, WindowText, szFitted, true),
          Mark("Label1", shFormulaMark1, {464, 152, 11, 20}, {"MS Sans Serif", 16, true}, true, ""),
          Button("Button1", {8, 264, 241, 17}), Button("Button2", {254, 264, 249, 17}),
          Button("Button3", {254, 286, 249, 17}), Button("Button4", {8, 286, 241, 17})},
         {"Button1", "Button2", "Button3", "Button4"}},
        {"Form9",
         7,
         {256, 186, 557, 363},
         {Picture("Image1", {24, 56, 193, 185}),
          Heading("Label2", {32, 8, 147, 37}),
          Text("Label3", shDefinition1, {248, 48, 220, 26}, Body, szWrapped),
          Formula("Label5", {240, 120, 201, 68}, {"Arial Black", 48, true}),
          {"Label6", shLegend1, {248, 232, 3, 13}, Body, false, szFixed, ""},
          Text("Label7", shIntro, {248, 96, 233, 33}, WindowText, szWrapped),
          Mark("Label1", shFormulaMark1, {336, 160, 39, 20}, {"MS Sans Serif", 16, true, true}, false),
          Mark("Label4", shFormulaMark2, {440, 160, 107, 20}, {"MS Sans Serif", 16, true, true}, false),
          Button("Button1", {8, 264, 241, 17}),
          Button("Button2", {254, 264, 249, 17}),
          Button("Button4", {8, 286, 241, 17}),
          Button("Button3", {254, 286, 249, 17})},
         {"Button1", "Button2", "Button4", "Button3"}},
        {"Form10",
         8,
         {237, 120, 545, 474},
         {Picture("Image1", {24, 56, 193, 185}), Heading("Label2", {32, 8, 156, 37}),
          Text("Label3", shDefinition1, {232, 56, 265, 39}, Body, szWrapped),
          Formula("Label5", {232, 112, 243, 90}, Black64),
          Text("Label6", shLegend1, {232, 200, 297, 26}, Body, szWrapped),
          Text("Label7", shIntro, {232, 104, 249, 25}, WindowText, szWrapped),
          Mark("Label1", shFormulaMark1, {368, 176, 18, 13}, WindowText, true),
          Mark("Label4", shFormulaMark2, {472, 176, 56, 13}, WindowText, true),
          Picture("Image2", {24, 232, 193, 185}, shPicture2),
          Text("Label8", shLegend2, {232, 232, 297, 33}, WindowText, szWrapped),
          Button("Button1", {264, 322, 249, 17}), Button("Button2", {264, 342, 249, 17}),
          Button("Button4", {264, 362, 249, 17}), Button("Button3", {264, 382, 249, 17})},
         {"Button1", "Button2", "Button4", "Button3"}},
        {"Form11",
         9,
         {250, 189, 565, 359},
         {Picture("Image1", {24, 56, 193, 185}), Heading("Label2", {56, 8, 91, 37}),
          Text("Label3", shDefinition1, {232, 48, 250, 26}, Body, szWrapped),
          Formula("Label5", {224, 104, 332, 90}, Black64),
          Text("Label6", shLegend1, {232, 200, 213, 26}, Body, szWrapped),
          Text("Label7", shIntro, {232, 88, 249, 33}, WindowText, szWrapped),
          Button("Button1", {16, 264, 241, 17}), Button("Button2", {262, 264, 249, 17}),
          Button("Button3", {262, 286, 249, 17}), Button("Button4", {16, 286, 241, 17})},
         {"Button1", "Button2", "Button3", "Button4"}},
        {"Form12",
         10,
         {226, 192, 618, 358},
         {Picture("Image1", {24, 56, 193, 185}), Heading("Label2", {56, 8, 128, 37}),
          Text("Label3", shDefinition1, {232, 56, 274, 26}, Body, szWrapped),
          Formula("Label5", {224, 104, 375, 90}, Black64),
          Text("Label6", shLegend1, {232, 200, 208, 13}, Body, szWrapped),
          Text("Label7", shIntro, {232, 96, 281, 33}, WindowText, szWrapped),
          Button("Button1", {16, 264, 241, 17}), Button("Button2", {262, 264, 249, 17}),
          Button("Button4", {16, 286, 241, 17}), Button("Button3", {262, 286, 249, 17})},
         {"Button1", "Button2", "Button4", "Button3"}},
        {"Form13",
         11,
         {240, 193, 594, 381},
         {Picture("Image1", {24, 56, 193, 185}), Heading("Label2", {56, 8, 118, 37}),
          Text("Label3", shDefinition1, {224, 48, 330, 52}, Body, szWrapped),
          Formula("Label5", {224, 136, 308, 90}, Black64),
          Text("Label6", shLegend1, {240, 232, 295, 39}, Body, szWrapped),
          Text("Label7", shIntro, {224, 112, 233, 33}, WindowText, szWrapped),
          Mark("Label1", shFormulaMark1, {536, 192, 34, 16}, {"MS Sans Serif", 13, true, true}, true, ""),
          Button("Button1", {16, 288, 241, 17}), Button("Button2", {262, 288, 249, 17}),
          Button("Button4", {16, 310, 241, 17})},
         {"Button1", "Button2", "Button4"}},
    };
    return pages;
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text a control shows, from the catalogue or the buttons' captions.
QString Expected(const TFigureEntry& figure, TShows shows) {
    switch (shows) {
        case shHeading:
            return FromUtf8(figure.Heading);
        case shDefinition1:
            return FromUtf8(figure.Definitions.at(0));
        case shDefinition2:
            return FromUtf8(figure.Definitions.at(1));
        case shDefinition3:
            return FromUtf8(figure.Definitions.at(2));
        case shIntro:
            return FromUtf8(figure.FormulaIntro);
        case shFormula:
            return FromUtf8(figure.Formula);
        case shLegend1:
            return FromUtf8(figure.Legends.at(0));
        case shLegend2:
            return FromUtf8(figure.Legends.at(1));
        case shFormulaMark1:
            return FromUtf8(figure.FormulaMarks.at(0).Text);
        case shFormulaMark2:
            return FromUtf8(figure.FormulaMarks.at(1).Text);
        case shLegendMark1:
            return FromUtf8(figure.LegendMarks.at(0).Text);
        case shLegendMark2:
            return FromUtf8(figure.LegendMarks.at(1).Text);
        case shBack:
            return QStringLiteral("Назад в меню выбора фигур");
        case shStart:
            return QStringLiteral("В начальное меню");
        case shPrevious:
            return QStringLiteral("Предыдущая фигура");
        case shNext:
            return figure.Index == 1 ? QStringLiteral("следующая фигура")
                                     : QStringLiteral("Следующая фигура");
        case shPicture1:
        case shPicture2:
            return {};
    }
    return {};
}

void HideAll(TScreenFixture& fixture) {
    for (std::string_view name : ScreenSet::Names) {
        fixture.Screens().Screen(name).Hide();
    }
}

QStringList Only(const char* name) {
    return {QString::fromLatin1(name)};
}

// The widgets of a window that take the focus by Tab, in the order Tab visits them.
QStringList TabChain(QWidget* first) {
    QStringList names;
    QWidget* at = first;
    do {
        if ((at->focusPolicy() & Qt::TabFocus) != 0 && at->isEnabled() && at->window() == first->window()) {
            names.push_back(at->objectName());
        }
        at = at->nextInFocusChain();
    } while (at != first && names.size() < 50);
    return names;
}

// What the box shows on screen is the picture drawn for its window's device pixel
// ratio; between one and two, smoothed from the drawing made at twice the size.
void ExpectShowsPicture(TPictureBox* box, const TFigurePicture& picture, const QString& where) {
    const QImage shown = box->grab().toImage();
    const TShownPicture compared = CompareShown(shown, box->size(), picture, false, QColor(192, 192, 192));
    EXPECT_GT(compared.Checked, 0) << where.toStdString();
    EXPECT_EQ(compared.Wrong, 0) << where.toStdString() << ": " << compared.FirstWrong.toStdString();
    const qreal ratio = shown.devicePixelRatio();
    if (ratio > 1 && ratio < 2) {
        EXPECT_GT(compared.Between, 0) << where.toStdString() << ": no edge smoothed";
    } else {
        EXPECT_EQ(compared.Between, 0) << where.toStdString();
    }
}

TEST(FigurePages, EachPageIsLaidOutAsItsTableGivesIt) {
    TScreenFixture fixture;
    for (const TPage& page : Pages()) {
        SCOPED_TRACE(page.Name);
        auto& form = fixture.Form<TForm>(page.Name);
        const TFigureEntry& figure = FigureCatalogue::Entry(page.Figure);
        form.Show();

        EXPECT_EQ(form.windowTitle(), FromUtf8(figure.PageCaption));
        EXPECT_EQ(form.pos(), page.Window.topLeft());
        EXPECT_EQ(form.Client()->size(), QSize(page.Window.width() - 8, page.Window.height() - 54));
        EXPECT_EQ(form.Client()->palette().color(QPalette::Window), QColor(192, 192, 192));

        // Exactly the table's controls, made (and so drawn) in its order.
        QStringList made;
        for (QObject* child : form.Client()->children()) {
            if (child->isWidgetType()) {
                made.push_back(child->objectName());
            }
        }
        QStringList listed;
        for (const TControl& c : page.Controls) {
            listed.push_back(QString::fromLatin1(c.Name));
        }
        EXPECT_EQ(made, listed);

        for (const TControl& c : page.Controls) {
            SCOPED_TRACE(c.Name);
            auto* control = Child<QWidget>(form.Client(), c.Name);
            EXPECT_TRUE(control->isVisible());
            EXPECT_TRUE(control->isEnabled());
            EXPECT_EQ(control->toolTip(), QString::fromUtf8(c.Hint != nullptr ? c.Hint : ""));
            if (!c.FollowsLetter) {
                EXPECT_EQ(control->pos(), c.Box.topLeft());
            }
            if (c.Font.Family != nullptr) {
                EXPECT_EQ(LayoutFace(control->font()), QString::fromLatin1(c.Font.Family));
                EXPECT_EQ(control->font().pixelSize(), c.Font.Pixels);
                EXPECT_EQ(control->font().bold(), c.Font.Bold);
                EXPECT_EQ(control->font().italic(), c.Font.Italic);
            }

            if (c.Shows == shPicture1 || c.Shows == shPicture2) {
                auto* box = qobject_cast<TPictureBox*>(control);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->size(), c.Box.size());
                EXPECT_FALSE(box->Transparent());
                EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
                EXPECT_EQ(box->accessibleName(), FromUtf8(figure.ListName));
                const auto& id = figure.Pictures.at(c.Shows == shPicture1 ? 0 : 1);
                ExpectShowsPicture(box, FigureCatalogue::PictureById(id), QString::fromLatin1(c.Name));
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                EXPECT_EQ(button->text(), Expected(figure, c.Shows));
                EXPECT_EQ(button->size(), c.Box.size());
            } else {
                auto* label = qobject_cast<QLabel*>(control);
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->text(), Expected(figure, c.Shows));
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
                EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
                EXPECT_EQ(label->autoFillBackground(), c.Opaque);
                EXPECT_EQ(label->wordWrap(), c.Sizing == szWrapped);
                switch (c.Sizing) {
                    case szFixed:
                        EXPECT_EQ(label->size(), c.Box.size());
                        break;
                    case szFitted:
                        EXPECT_EQ(label->size(), label->sizeHint());
                        break;
                    case szWrapped:
                        EXPECT_EQ(label->width(), c.Box.width());
                        EXPECT_EQ(label->height(), label->heightForWidth(c.Box.width()));
                        break;
                }
            }
        }

        std::vector<QWidget*> tabs;
        for (const char* name : page.TabOrder) {
            tabs.push_back(Child<QWidget>(form.Client(), name));
        }
        QStringList tabOrder;
        for (const char* name : page.TabOrder) {
            tabOrder.push_back(QString::fromLatin1(name));
        }
        EXPECT_EQ(TabChain(tabs.front()), tabOrder);

        QMenuBar* bar = form.MainMenu();
        ASSERT_EQ(bar->actions().size(), 2);
        QAction* n1 = bar->actions().at(0);
        QAction* n4 = bar->actions().at(1);
        EXPECT_EQ(n1->objectName(), QStringLiteral("N1"));
        EXPECT_EQ(n1->text(), QStringLiteral("Переход"));
        ASSERT_NE(n1->menu(), nullptr);
        ASSERT_EQ(n1->menu()->actions().size(), 2);
        EXPECT_EQ(n1->menu()->actions().at(0)->objectName(), QStringLiteral("N2"));
        EXPECT_EQ(n1->menu()->actions().at(0)->text(), QStringLiteral("В меню выбора фигур"));
        EXPECT_EQ(n1->menu()->actions().at(1)->objectName(), QStringLiteral("N3"));
        EXPECT_EQ(n1->menu()->actions().at(1)->text(), QStringLiteral("В начальное меню"));
        EXPECT_EQ(n4->objectName(), QStringLiteral("N4"));
        EXPECT_EQ(n4->text(), QStringLiteral("Справка"));
        EXPECT_EQ(n4->menu(), nullptr);
        form.Hide();
    }
}

// With the stand-in faces the texts are measured anew: nothing may run out of the
// window or under the buttons.
TEST(FigurePages, NoTextRunsOutOfTheWindowOrUnderTheButtons) {
    TScreenFixture fixture;
    for (const TPage& page : Pages()) {
        SCOPED_TRACE(page.Name);
        auto& form = fixture.Form<TForm>(page.Name);
        // Glyph boxes are rounded outwards: one pixel over the edge is no ink lost.
        const QRect client = QRect(QPoint(0, 0), form.Client()->size()).adjusted(0, 0, 1, 1);
        const QList<QPushButton*> buttons = form.Client()->findChildren<QPushButton*>();
        for (QLabel* label : form.Client()->findChildren<QLabel*>()) {
            SCOPED_TRACE(label->objectName().toStdString());
            const QFontMetrics metrics = label->fontMetrics();
            const QPoint origin =
                label->pos() + label->contentsRect().topLeft() + QPoint(0, metrics.ascent());
            QRect ink = label->wordWrap() ? label->geometry()
                                          : metrics.tightBoundingRect(label->text()).translated(origin);
            if (label->text().isEmpty()) {
                ink = label->geometry();
            }
            EXPECT_TRUE(client.contains(ink))
                << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
            for (QPushButton* button : buttons) {
                EXPECT_FALSE(label->geometry().intersects(button->geometry()))
                    << button->objectName().toStdString();
            }
        }
    }
}

// The page's members are its buttons of those names: the first page has no
// Button4 (previous), the last no Button3 (next).
TEST(FigurePages, ButtonMembersAreTheButtonsOfTheirNames) {
    TScreenFixture fixture;
    for (int n = 3; n <= 13; ++n) {
        const std::string name = "Form" + std::to_string(n);
        auto& page = fixture.Form<TFigurePage>(name);
        const std::pair<const char*, QPushButton*> members[] = {{"Button1", page.BackButton},
                                                                {"Button2", page.StartButton},
                                                                {"Button3", page.NextButton},
                                                                {"Button4", page.PreviousButton}};
        for (const auto& [button, member] : members) {
            EXPECT_EQ(member, page.Client()->findChild<QPushButton*>(QString::fromLatin1(button)))
                << name << " " << button;
        }
        EXPECT_EQ(page.NextButton == nullptr, n == 13) << name;
        EXPECT_EQ(page.PreviousButton == nullptr, n == 3) << name;
    }
}

TEST(FigurePages, NextAndPreviousWalkTheChainInFigureOrder) {
    TScreenFixture fixture;
    fixture.Screens().Screen("Form3").Show();
    EXPECT_EQ(fixture.Form<TForm>("Form3").Client()->findChild<QPushButton*>(QStringLiteral("Button4")),
              nullptr);
    for (int n = 3; n < 13; ++n) {
        const std::string from = "Form" + std::to_string(n);
        const std::string to = "Form" + std::to_string(n + 1);
        Child<QPushButton>(fixture.Form<TForm>(from).Client(), "Button3")->click();
        EXPECT_EQ(fixture.VisibleScreens(), Only(to.c_str())) << from;
    }
    EXPECT_EQ(fixture.Form<TForm>("Form13").Client()->findChild<QPushButton*>(QStringLiteral("Button3")),
              nullptr);
    for (int n = 13; n > 3; --n) {
        const std::string from = "Form" + std::to_string(n);
        const std::string to = "Form" + std::to_string(n - 1);
        Child<QPushButton>(fixture.Form<TForm>(from).Client(), "Button4")->click();
        EXPECT_EQ(fixture.VisibleScreens(), Only(to.c_str())) << from;
    }
}

TEST(FigurePages, HelpMakesOneRequestAndSwitchesNothing) {
    TScreenFixture fixture;
    std::size_t requests = 0;
    for (const TPage& page : Pages()) {
        SCOPED_TRACE(page.Name);
        HideAll(fixture);
        auto& form = fixture.Form<TForm>(page.Name);
        form.Show();
        MenuItem(&form, "N4")->trigger();
        ASSERT_EQ(fixture.Desktop.Requests.size(), ++requests);
        EXPECT_EQ(fixture.Desktop.Requests.back().Document, "СПРАВКА.HLP");
        EXPECT_EQ(fixture.VisibleScreens(), Only(page.Name));
    }
    EXPECT_TRUE(fixture.Boxes.Questions.empty());
    EXPECT_TRUE(fixture.Boxes.Messages.empty());
}

// The ink of a label's text, in its parent's pixels.
QRect InkOf(const QLabel* label, const QString& text, int advance = 0) {
    const QFontMetrics metrics = label->fontMetrics();
    const QPoint origin = label->pos() + label->contentsRect().topLeft() + QPoint(advance, metrics.ascent());
    return metrics.tightBoundingRect(text).translated(origin);
}

int BaselineOf(const QLabel* label) {
    return label->y() + label->contentsRect().top() + label->fontMetrics().ascent();
}

TEST(FigurePages, FormulaMarksStandRightAfterTheirLetters) {
    struct TCase {
        const char* Page;
        const char* Mark;
        const char* Formula;
        int LetterAt;  // index of the letter in the formula
        TMarkRole Role;
    } const cases[] = {
        {"Form4", "Label6", "Label4", 3, TMarkRole::mkExponent},   // S=Пr
        {"Form8", "Label1", "Label5", 4, TMarkRole::mkExponent},   // S=4Пr
        {"Form9", "Label1", "Label5", 2, TMarkRole::mkSubscript},  // S=S  +S
        {"Form9", "Label4", "Label5", 6, TMarkRole::mkSubscript},
        {"Form10", "Label1", "Label5", 2, TMarkRole::mkSubscript},  // S=S +S
        {"Form10", "Label4", "Label5", 5, TMarkRole::mkSubscript},
        {"Form13", "Label1", "Label5", 6, TMarkRole::mkSubscript},  // S=Ph+2S
    };
    TScreenFixture fixture;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Page) + " " + c.Mark);
        QWidget* client = fixture.Form<TForm>(c.Page).Client();
        const auto* formula = Child<QLabel>(client, c.Formula);
        const auto* mark = Child<QLabel>(client, c.Mark);
        const QString text = formula->text();
        const QFontMetrics metrics = formula->fontMetrics();
        const QRect letter =
            InkOf(formula, text.mid(c.LetterAt, 1), metrics.horizontalAdvance(text.left(c.LetterAt)));
        const QRect ink = InkOf(mark, mark->text());

        const int gap = ink.left() - letter.right();
        EXPECT_GE(gap, 1) << "the mark keeps off its letter";
        EXPECT_LE(gap, 8) << "the mark adjoins its letter";
        qsizetype next = c.LetterAt + 1;
        while (next < text.size() && text[next] == u' ') {
            ++next;
        }
        if (next < text.size()) {
            const QRect sign = InkOf(formula, text.mid(next, 1), metrics.horizontalAdvance(text.left(next)));
            EXPECT_LT(ink.right(), sign.left()) << "the mark keeps off the next sign";
        }

        const int baseline = BaselineOf(formula);
        const int capTop = baseline - metrics.capHeight();
        if (c.Role == TMarkRole::mkExponent) {
            EXPECT_NEAR(ink.top(), capTop, 3) << "raised to the top of the capitals";
            EXPECT_LT(ink.bottom(), baseline - metrics.capHeight() / 2);
        } else {
            EXPECT_GE(ink.bottom(), baseline - 2) << "lowered to the foot of the letters";
            EXPECT_LE(ink.bottom(), baseline + metrics.descent());
            EXPECT_GT(ink.top(), capTop + metrics.capHeight() / 2);
        }
    }
}

TEST(FigurePages, BoldLettersFillTheGapsOfTheParallelogramLegend) {
    TScreenFixture fixture;
    QWidget* client = fixture.Form<TForm>("Form5").Client();
    const auto* legend = Child<QLabel>(client, "Label6");
    const QString text = legend->text();
    const QFontMetrics metrics = legend->fontMetrics();
    struct TCase {
        const char* Mark;
        qsizetype GapAt;
    } const cases[] = {{"Label1", text.indexOf(QStringLiteral("     "))},
                       {"Label7", text.indexOf(QStringLiteral("     "), text.indexOf(u',') - 5)}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Mark);
        ASSERT_EQ(text.mid(c.GapAt, 5), QStringLiteral("     "));
        const auto* mark = Child<QLabel>(client, c.Mark);
        const int gapLeft = legend->x() + metrics.horizontalAdvance(text.left(c.GapAt));
        const int gapRight = gapLeft + metrics.horizontalAdvance(text.mid(c.GapAt, 5));
        // Opaque, the letter's box may cover blanks only.
        EXPECT_GE(mark->x(), gapLeft);
        EXPECT_LE(mark->x() + mark->width(), gapRight);
        EXPECT_NEAR(BaselineOf(mark), BaselineOf(legend), 1);
    }
    EXPECT_LT(Child<QLabel>(client, "Label1")->x(), Child<QLabel>(client, "Label7")->x());
}

TEST(FigurePages, EmptyLegendAndEmptyHintsShowNothing) {
    TScreenFixture fixture;
    auto& tetrahedron = fixture.Form<TForm>("Form9");
    tetrahedron.Show();
    const QImage client = tetrahedron.Client()->grab().toImage();
    const qreal ratio = client.devicePixelRatio();
    int drawn = 0;
    for (int y = 232; y < 245; ++y) {
        for (int x = 248; x < 251; ++x) {
            const QColor shown(client.pixel(qFloor(x * ratio), qFloor(y * ratio)));
            drawn += shown != QColor(192, 192, 192) ? 1 : 0;
        }
    }
    EXPECT_EQ(drawn, 0) << "the empty legend draws nothing";
    tetrahedron.Hide();

    struct TCase {
        const char* Page;
        const char* Control;
        const char* Tooltip;  // "" for none
    } const cases[] = {
        {"Form9", "Label6", ""},          {"Form4", "Label6", ""}, {"Form8", "Label1", ""},
        {"Form13", "Label1", ""},         {"Form9", "Label3", ""}, {"Form9", "Label5", FormulaHint},
        {"Form9", "Image1", PictureHint},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Page) + " " + c.Control);
        auto& form = fixture.Form<TForm>(c.Page);
        form.Show();
        auto* control = Child<QWidget>(form.Client(), c.Control);
        QToolTip::hideText();
        QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), control->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(control, &event);
        const QString expected = QString::fromUtf8(c.Tooltip);
        EXPECT_EQ(QToolTip::isVisible(), !expected.isEmpty());
        if (!expected.isEmpty()) {
            EXPECT_EQ(QToolTip::text(), expected);
        }
        QToolTip::hideText();
        form.Hide();
    }
}

struct TSnapshot {
    QRect Window;
    std::vector<std::pair<QString, QRect>> Controls;
    QImage Client;
};

TSnapshot SnapshotOf(TForm& form) {
    TSnapshot snapshot{form.geometry(), {}, form.Client()->grab().toImage()};
    for (QWidget* control : form.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        snapshot.Controls.emplace_back(control->objectName(), control->geometry());
    }
    return snapshot;
}

TEST(FigurePages, PageLeftAndShownAgainIsUnchanged) {
    TScreenFixture fixture;
    TScreen& selection = fixture.Screens().Screen("Form2");
    for (const TPage& page : Pages()) {
        SCOPED_TRACE(page.Name);
        HideAll(fixture);
        auto& form = fixture.Form<TForm>(page.Name);
        form.Show();
        // The user moves and enlarges the window before leaving.
        form.move(form.pos() + QPoint(31, 17));
        form.resize(form.size() + QSize(40, 25));
        const TSnapshot before = SnapshotOf(form);

        Child<QPushButton>(form.Client(), "Button1")->click();
        ASSERT_EQ(fixture.VisibleScreens(), Only("Form2"));
        SwitchScreen(selection, form, TSwitchOrder::soHideFirst);

        const TSnapshot after = SnapshotOf(form);
        EXPECT_EQ(after.Window, before.Window);
        EXPECT_EQ(after.Controls, before.Controls);
        EXPECT_EQ(after.Client, before.Client);
    }
}

}  // namespace
