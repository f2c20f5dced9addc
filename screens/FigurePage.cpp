// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/FigurePage.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <string>

#include "core/HelpRequest.h"
#include "core/ProgrammingError.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Colours.h"
#include "toolkit/Controls.h"
#include "toolkit/CoreText.h"
#include "toolkit/DialogsAndShell.h"
#include "toolkit/FormulaMarks.h"
#include "toolkit/PictureBox.h"

using namespace FigurePage;

namespace {

TFormLayout PageWindow(const TPageLayout& layout) {
    return {.Caption = FigureCatalogue::Entry(layout.Figure).PageCaption,
            .Left = layout.Window.x(),
            .Top = layout.Window.y(),
            .Width = layout.Window.width(),
            .Height = layout.Window.height(),
            .Colour = clSilver,
            .HasMenu = true};
}

QFont FontOf(const TPageFont& font) {
    return font.Face == nullptr ? ::WindowFont() : MakeFont(font.Face, font.Pixels, font.Bold, font.Italic);
}

TLabelStyle StyleOf(const TPageControl& control) {
    TLabelStyle style{.Transparent = control.Kind != TControlKind::ckOpaque,
                      .WordWrap = control.Kind == TControlKind::ckWrapped,
                      .AutoSize = control.Sizing == TSizing::szFitted};
    if (control.Font.WindowText) {
        style.TextColour = QApplication::palette().color(QPalette::WindowText);
    }
    return style;
}

std::string_view FieldText(const TFigureEntry& figure, TShows shows) {
    switch (shows) {
        case TShows::shHeading:
            return figure.Heading;
        case TShows::shDefinition1:
            return figure.Definitions.at(0);
        case TShows::shDefinition2:
            return figure.Definitions.at(1);
        case TShows::shDefinition3:
            return figure.Definitions.at(2);
        case TShows::shIntro:
            return figure.FormulaIntro;
        case TShows::shFormula:
            return figure.Formula;
        case TShows::shLegend1:
            return figure.Legends.at(0);
        case TShows::shLegend2:
            return figure.Legends.at(1);
        case TShows::shFormulaMark1:
            return figure.FormulaMarks.at(0).Text;
        case TShows::shFormulaMark2:
            return figure.FormulaMarks.at(1).Text;
        case TShows::shLegendMark1:
            return figure.LegendMarks.at(0).Text;
        case TShows::shLegendMark2:
            return figure.LegendMarks.at(1).Text;
        case TShows::shPicture1:
        case TShows::shPicture2:
        case TShows::shBack:
        case TShows::shStart:
        case TShows::shPrevious:
        case TShows::shNext:
            break;
    }
    ProgrammingError("control shows no text of the figure: " + std::to_string(static_cast<int>(shows)));
}

struct TButtonTemplate {
    const char* Caption;
    TCommand Command;
    QPushButton* TFigurePage::*Member;
};

TButtonTemplate ButtonTemplate(TShows shows, TFigureIndex figure) {
    switch (shows) {
        case TShows::shBack:
            return {"Назад в меню выбора фигур", TCommand::cmBack, &TFigurePage::BackButton};
        case TShows::shStart:
            return {"В начальное меню", TCommand::cmToStart, &TFigurePage::StartButton};
        case TShows::shPrevious:
            return {"Предыдущая фигура", TCommand::cmPrevious, &TFigurePage::PreviousButton};
        case TShows::shNext:
            // The first page writes it in lower case.
            return {figure == 1 ? "следующая фигура" : "Следующая фигура", TCommand::cmNext,
                    &TFigurePage::NextButton};
        default:
            ProgrammingError("control gives no command: " + std::to_string(static_cast<int>(shows)));
    }
}

// A mark stands beside a label made before it.
QLabel* Made(QLabel* label, const TPageControl& mark) {
    if (label == nullptr) {
        ProgrammingError(std::string("mark ") + mark.Name + " comes before the label it belongs to");
    }
    return label;
}

}  // namespace

TFigurePage::TFigurePage(ScreenSet& screens, const TPageLayout& layout)
    : TForm(screens, PageWindow(layout)), figure_(layout.Figure) {
    QMenuBar* menu = MainMenu();
    GoMenu = AddSubmenu(menu, "N1", QStringLiteral("Переход"));
    BackItem = AddMenuItem(GoMenu, "N2", QStringLiteral("В меню выбора фигур"));
    StartItem = AddMenuItem(GoMenu, "N3", QStringLiteral("В начальное меню"));
    HelpItem = AddHelpItem(menu, "N4");
    connect(BackItem, &QAction::triggered, this, [this] { Give(TCommand::cmBack); });
    connect(StartItem, &QAction::triggered, this, [this] { Give(TCommand::cmToStart); });
    connect(HelpItem, &QAction::triggered, this, [] { OpenHelp(Shell()); });

    for (const TPageControl& control : layout.Controls) {
        Add(control);
    }
    // A screen reader reads the formula whole, its marks in their places, and the
    // legend with its letters in their gaps.
    if (formula_ != nullptr) {
        formula_->setAccessibleName(FormulaReading(formula_->text(), formulaMarks_));
    }
    if (legend_ != nullptr && !legendLetters_.empty()) {
        legend_->setAccessibleName(LegendReading(legend_->text(), legendLetters_));
    }

    // The focus goes round the buttons in the order they were made.
    QWidget* previous = nullptr;
    for (QObject* child : Client()->children()) {
        auto* button = qobject_cast<QPushButton*>(child);
        if (button == nullptr) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, button);
        }
        previous = button;
    }
}

void TFigurePage::Add(const TPageControl& control) {
    const TFigureEntry& figure = FigureCatalogue::Entry(figure_);
    QWidget* client = Client();
    const QString hint = QString::fromUtf8(control.Hint != nullptr ? control.Hint : "");
    switch (control.Kind) {
        case TControlKind::ckPicture: {
            const std::size_t number = control.Shows == TShows::shPicture1 ? 1 : 2;
            auto* picture = new TPictureBox(client, control.Name, control.Box, false);
            picture->SetPicture(FigureCatalogue::PictureById(figure.Pictures.at(number - 1)));
            picture->setAccessibleName(CoreText(figure.ListName));
            SetHint(picture, hint);
            return;
        }
        case TControlKind::ckButton: {
            const TButtonTemplate button = ButtonTemplate(control.Shows, figure_);
            QPushButton* made = AddButton(client, control.Name, control.Box,
                                          QString::fromUtf8(button.Caption), FontOf(control.Font), hint);
            connect(made, &QPushButton::clicked, this, [this, command = button.Command] { Give(command); });
            this->*button.Member = made;
            return;
        }
        case TControlKind::ckOpaque:
        case TControlKind::ckTransparent:
        case TControlKind::ckWrapped:
            break;
    }

    const TLabelStyle style = StyleOf(control);
    QLabel* label = AddLabel(client, control.Name, control.Box, CoreText(FieldText(figure, control.Shows)),
                             FontOf(control.Font), style);
    switch (control.Shows) {
        case TShows::shHeading:
            // On arrival a screen reader says the heading, then the page's texts.
            MarkAsHeading(label);
            SetArrivalText(client, label->text());
            break;
        case TShows::shFormula:
            formula_ = label;
            KeepNamedBaseline(label);
            if (style.AutoSize) {
                label->adjustSize();
            }
            break;
        case TShows::shLegend1:
            legend_ = label;
            break;
        case TShows::shFormulaMark1:
        case TShows::shFormulaMark2: {
            const TFigureMark& mark = figure.FormulaMarks.at(control.Shows == TShows::shFormulaMark1 ? 0 : 1);
            formulaMarks_.push_back(PlaceFormulaMark(label, Made(formula_, control), QChar(mark.After),
                                                     mark.Occurrence, mark.Role));
            break;
        }
        case TShows::shLegendMark1:
        case TShows::shLegendMark2: {
            const TFigureMark& mark = figure.LegendMarks.at(control.Shows == TShows::shLegendMark1 ? 0 : 1);
            legendLetters_.push_back(PlaceGapLetter(label, Made(legend_, control), mark.Occurrence));
            break;
        }
        default:
            break;
    }
    if (control.Hint != nullptr) {
        SetHint(label, hint);
    }
}

void TFigurePage::Give(TCommand command) {
    SwitchScreen(Screens(), PageOfFigure(figure_), command);
}
