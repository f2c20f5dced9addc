// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/SelectionScreen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "core/FigureNames.h"
#include "core/HelpRequest.h"
#include "core/SwitchingTable.h"
#include "toolkit/Colours.h"
#include "toolkit/CompletingComboBox.h"
#include "toolkit/Controls.h"
#include "toolkit/CoreText.h"
#include "toolkit/DialogsAndShell.h"
#include "toolkit/Fonts.h"
#include "toolkit/OkButton.h"

namespace {

// HasMenu is set because the constructor goes on to fill the bar it gets from MainMenu().
const TFormLayout WindowLayout{
    .Caption = "Выбор фигуры",
    .Left = 205,
    .Top = 243,
    .Width = 696,
    .Height = 322,
    .Colour = clSilver,
    .HasMenu = true,
};

// Keeps the catalogue's order, which has to be that of the figure numbers: CompleteTypedName
// reports a match as row Figure - 1, so figure 1 must be in row 0.
QStringList FigureNames() {
    QStringList names;
    for (std::string_view name : FigureCatalogue::ListNames()) {
        names.push_back(CoreText(name));
    }
    return names;
}

// Translates between the list's field and the core's completion, in both directions. Returns
// nothing when the core finds no completion for the typed character.
std::optional<TComboCompletion> CompleteTypedName(const QString& text, int selectionStart,
                                                  int selectionLength, char32_t typed) {
    // The field counts UTF-16 units, the core the bytes of the UTF-8 form.
    const QStringView field(text);
    const QByteArray utf8 = text.toUtf8();
    // Offsets are converted by encoding the text before the selection and the selected text, then
    // counting bytes. With "Пр" typed and the cursor at 2, the core gets 4, since each Cyrillic
    // letter takes two bytes.
    const std::optional<TNameCompletion> completion = CompleteFigureName(
        CoreView(utf8), static_cast<std::size_t>(field.left(selectionStart).toUtf8().size()),
        static_cast<std::size_t>(field.mid(selectionStart, selectionLength).toUtf8().size()), typed);
    if (!completion) {
        return std::nullopt;
    }
    const QString completed = CoreText(completion->Text);
    // The way back: the part before the selection is decoded and its units counted. For "Призма"
    // with a byte offset of 4 this gives 2, and the selection covers the remaining 6 - 2 = 4
    // letters. The offset must fall between characters, or the cut would split one.
    const auto selectedFrom = static_cast<int>(
        CoreText(std::string_view(completion->Text).substr(0, completion->SelectionStart)).size());
    return TComboCompletion{
        .Text = completed,
        .SelectionStart = selectedFrom,
        .SelectionLength = static_cast<int>(completed.size()) - selectedFrom,
        .Item = completion->Figure - 1,
    };
}

}  // namespace

// Creates the controls first, then the links between them, then the menu, and connects the signals
// last, when every sender exists.
TSelectionScreen::TSelectionScreen(ScreenSet& screens) : TForm(screens, WindowLayout) {
    QWidget* client = Client();
    InstructionLabel = AddLabel(
        client, "Label2", {192, 16, 308, 72},
        QStringLiteral("Выберите геометрическую фигуру для изучения формулы нахождения её площади."),
        MakeFont(MsSansSerif, 19, true), {.Transparent = true, .WordWrap = true, .TextColour = clBlack});
    FigureList = AddCompletingComboBox(client, "ComboBox1", {200, 96, 329, 21}, FigureNames(), WindowFont(),
                                       {.Text = QStringLiteral("Выберите фигуру из списка"),
                                        .RowHeight = 13,
                                        .VisibleRows = 8,
                                        .AccessibleName = QStringLiteral("Выберите фигуру из списка"),
                                        .Hint = QStringLiteral("Выбирите из списка нужную фигуру")},
                                       CompleteTypedName);
    BackButton = AddButton(client, "Button1", {192, 128, 153, 49}, QStringLiteral("В начальное меню"),
                           WindowFont(), QStringLiteral("Нажмите для возврата в начальное меню"));
    ChooseButton =
        AddOkButton(client, "BitBtn1", {376, 128, 153, 49}, QStringLiteral("Выбрать фигуру"), WindowFont(),
                    QStringLiteral("Нажмите для просмотра теоритического материала выбранной фигуры"));
    // The instruction names the list for a screen reader, whatever its text.
    InstructionLabel->setBuddy(FigureList);
    // The pairs form a chain, list to back to choose. Qt builds the order from successive calls,
    // so the second has to start where the first ended.
    setTabOrder(FigureList, BackButton);
    setTabOrder(BackButton, ChooseButton);
    // Given to the list when the window first becomes active.
    FigureList->setFocus();

    MenuBar = MainMenu();
    GoMenu = AddSubmenu(MenuBar, "N1", QStringLiteral("Переход"));
    ChooseItem = AddMenuItem(GoMenu, "N2", QStringLiteral("Выбор фигуры"));
    BackItem = AddMenuItem(GoMenu, "N3", QStringLiteral("Назад в начальное меню"));
    HelpItem = AddHelpItem(MenuBar, "N4");

    // The two choose commands have separate slots because the core is told which one was used.
    // Back needs no such distinction, so its button and menu item share a slot.
    connect(ChooseButton, &QPushButton::clicked, this, &TSelectionScreen::ChooseByButton);
    connect(BackButton, &QPushButton::clicked, this, &TSelectionScreen::Back);
    connect(ChooseItem, &QAction::triggered, this, &TSelectionScreen::ChooseByMenu);
    connect(BackItem, &QAction::triggered, this, &TSelectionScreen::Back);
    connect(HelpItem, &QAction::triggered, this, &TSelectionScreen::ShowHelp);
}

void TSelectionScreen::ChooseByButton() {
    Choose(TChooseForm::cfButton);
}

void TSelectionScreen::ChooseByMenu() {
    Choose(TChooseForm::cfMenu);
}

void TSelectionScreen::Back() {
    SwitchScreen(Screens(), Id, TCommand::cmBack);
}

void TSelectionScreen::ShowHelp() {
    OpenHelp(Shell());
}

// Uses the text in the field, not the selected row, so a typed name and a picked one take the same
// path. The core answers with a figure, which opens its page, or else with a message to show.
void TSelectionScreen::Choose(TChooseForm form) {
    // A lone surrogate becomes a question mark here, so such text matches nothing.
    const QByteArray text = FigureList->currentText().toUtf8();
    const TFigureChoice choice = ChooseFigure(CoreView(text), form);
    if (choice.Figure) {
        SwitchScreen(Screens(), Id, TCommand::cmChoose, *choice.Figure);
        return;
    }
    ShowMessage(choice.Message);
}

// Reads the focus before the box opens, since afterwards it would be too late to know.
void TSelectionScreen::ShowMessage(std::string_view text) {
    // The box takes the focus while it is open; give it back to the control that had it.
    QWidget* hadFocus = focusWidget();
    Dialogs().Message(CoreText(text));
    // There may have been no focused control, and the window may be hidden by now; in both cases
    // nothing is restored. The window is activated first because Qt gives a control the keyboard
    // focus only in an active window.
    if (hadFocus != nullptr && isVisible()) {
        activateWindow();
        hadFocus->setFocus(Qt::OtherFocusReason);
    }
}
