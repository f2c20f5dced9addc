#include "screens/FigurePage.h"

#include "toolkit/CoreText.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <array>
#include <string>

#include "core/ScreenSet.h"
#include "core/SwitchScreen.h"
#include "core/PageNames.h"
#include "toolkit/Colours.h"
#include "toolkit/Fonts.h"
#include "toolkit/FormulaMarks.h"
#include "toolkit/FormulaReading.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Platform.h"

namespace FigurePage {

namespace {

// The captions as terminated strings, kept for the windows' lifetime.
const char* CaptionOf(TFigureIndex figure) {
    static const auto captions = [] {
        std::array<std::string, 11> result;
        for (TFigureIndex index = 1; index <= FigureCatalogue::FigureCount(); ++index) {
            result[static_cast<std::size_t>(index - 1)] =
                std::string(FigureCatalogue::Entry(index).PageCaption);
        }
        return result;
    }();
    return captions[static_cast<std::size_t>(figure - 1)].c_str();
}

void SwitchTo(TForm& page, std::string_view target) {
    SwitchScreen(page, page.Screens().Screen(target), TSwitchOrder::soHideFirst);
}

}  // namespace

TFormLayout Window(TFigureIndex figure, int left, int top, int width, int height) {
    return {.Caption = CaptionOf(figure),
            .Left = left,
            .Top = top,
            .Width = width,
            .Height = height,
            .Colour = clSilver,
            .HasMenu = true};
}

QFont TitleFont() {
    return MakeFont(MsSansSerif, 32, true);
}
QFont BodyFont() {
    return MakeFont(MsSansSerif, 11);
}

TLabelStyle Opaque() {
    return {.Transparent = false};
}
TLabelStyle Transparent() {
    return {};
}
TLabelStyle Wrapped() {
    return {.WordWrap = true};
}

TLabelStyle FixedSize(TLabelStyle style) {
    style.AutoSize = false;
    return style;
}

TLabelStyle InWindowText(TLabelStyle style) {
    style.TextColour = QApplication::palette().color(QPalette::WindowText);
    return style;
}

TPictureBox* AddPicture(QWidget* parent, const char* name, const QRect& box, const TFigureEntry& figure,
                        int number, const char* hint) {
    auto* picture = new TPictureBox(parent, name, box, false);
    picture->SetPicture(FigureCatalogue::PictureById(figure.Pictures[static_cast<std::size_t>(number - 1)]));
    picture->setAccessibleName(CoreText(figure.ListName));
    SetHint(picture, QString::fromUtf8(hint));
    return picture;
}

QLabel* AddFormula(QWidget* parent, const char* name, const QRect& box, const TFigureEntry& figure,
                   const QFont& font, const char* hint, TLabelStyle style) {
    QLabel* formula = AddLabel(parent, name, box, CoreText(figure.Formula), font, style);
    ReadFormula(formula);
    KeepNamedBaseline(formula);
    if (style.AutoSize) {
        formula->adjustSize();
    }
    SetHint(formula, QString::fromUtf8(hint));
    return formula;
}

QLabel* WithEmptyHint(QLabel* label) {
    SetHint(label, QString());
    return label;
}

void MakeCommands(TForm& page, const TCommandsLayout& layout, TPageCommands& commands) {
    QMenuBar* menu = page.MainMenu();
    commands.N1 = AddSubmenu(menu, "N1", QStringLiteral("Переход"));
    commands.N2 = AddMenuItem(commands.N1, "N2", QStringLiteral("В меню выбора фигур"));
    commands.N3 = AddMenuItem(commands.N1, "N3", QStringLiteral("В начальное меню"));
    commands.N4 = AddHelpItem(menu, "N4");

    QWidget* client = page.Client();
    const QFont font = WindowFont();
    commands.Button1 =
        AddButton(client, "Button1", layout.Button1, QStringLiteral("Назад в меню выбора фигур"), font,
                  QStringLiteral("Нажмите для перехода в меню выбора фигур"));
    commands.Button2 = AddButton(client, "Button2", layout.Button2, QStringLiteral("В начальное меню"), font,
                                 QStringLiteral("Нажмите для перехода в начальное меню"));
    const auto addNext = [&] {
        if (layout.Button3) {
            commands.Button3 =
                AddButton(client, "Button3", *layout.Button3, QString::fromUtf8(layout.NextCaption), font);
        }
    };
    const auto addPrevious = [&] {
        if (layout.Button4) {
            commands.Button4 =
                AddButton(client, "Button4", *layout.Button4, QStringLiteral("Предыдущая фигура"), font);
        }
    };
    if (layout.Order == TButtonOrder::boNextFirst) {
        addNext();
        addPrevious();
    } else {
        addPrevious();
        addNext();
    }

    // The focus goes round the buttons in the order they were made.
    QWidget* previous = nullptr;
    for (QObject* child : client->children()) {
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

void BackToSelection(TForm& page) {
    SwitchTo(page, "Form2");
}
void ToStart(TForm& page) {
    SwitchTo(page, "Form1");
}
void ToPrevious(TForm& page, TFigureIndex figure) {
    SwitchTo(page, FigurePageName(*FigureCatalogue::Previous(figure)));
}
void ToNext(TForm& page, TFigureIndex figure) {
    SwitchTo(page, FigurePageName(*FigureCatalogue::Next(figure)));
}
void Help() {
    OpenHelp(Shell());
}

}  // namespace FigurePage
