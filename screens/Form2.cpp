// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Form2.h"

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
#include "toolkit/Fonts.h"
#include "toolkit/OkButton.h"
#include "toolkit/Platform.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Выбор фигуры",
    .Left = 205,
    .Top = 243,
    .Width = 696,
    .Height = 322,
    .Colour = clSilver,
    .HasMenu = true,
};

QStringList FigureNames() {
    QStringList names;
    for (std::string_view name : FigureCatalogue::ListNames()) {
        names.push_back(CoreText(name));
    }
    return names;
}

std::optional<TComboCompletion> CompleteTypedName(const QString& text, int selectionStart,
                                                  int selectionLength, char32_t typed) {
    // The field counts UTF-16 units, the core the bytes of the UTF-8 form.
    const QStringView field(text);
    const QByteArray utf8 = text.toUtf8();
    const std::optional<TNameCompletion> completion = CompleteFigureName(
        CoreView(utf8), static_cast<std::size_t>(field.left(selectionStart).toUtf8().size()),
        static_cast<std::size_t>(field.mid(selectionStart, selectionLength).toUtf8().size()), typed);
    if (!completion) {
        return std::nullopt;
    }
    const QString completed = CoreText(completion->Text);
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

TForm2::TForm2(ScreenSet& screens) : TForm(screens, WindowLayout) {
    QWidget* client = Client();
    Label2 = AddLabel(
        client, "Label2", {192, 16, 308, 72},
        QStringLiteral("Выберите геометрическую фигуру для изучения формулы нахождения её площади."),
        MakeFont(MsSansSerif, 19, true), {.Transparent = true, .WordWrap = true, .TextColour = clBlack});
    ComboBox1 = AddCompletingComboBox(client, "ComboBox1", {200, 96, 329, 21}, FigureNames(), WindowFont(),
                                      {.Text = QStringLiteral("Выберите фигуру из списка"),
                                       .RowHeight = 13,
                                       .VisibleRows = 8,
                                       .AccessibleName = QStringLiteral("Выберите фигуру из списка"),
                                       .Hint = QStringLiteral("Выбирите из списка нужную фигуру")},
                                      CompleteTypedName);
    Button1 = AddButton(client, "Button1", {192, 128, 153, 49}, QStringLiteral("В начальное меню"),
                        WindowFont(), QStringLiteral("Нажмите для возврата в начальное меню"));
    BitBtn1 =
        AddOkButton(client, "BitBtn1", {376, 128, 153, 49}, QStringLiteral("Выбрать фигуру"), WindowFont(),
                    QStringLiteral("Нажмите для просмотра теоритического материала выбранной фигуры"));
    // The instruction names the list for a screen reader, whatever its text.
    Label2->setBuddy(ComboBox1);
    setTabOrder(ComboBox1, Button1);
    setTabOrder(Button1, BitBtn1);
    // Given to the list when the window first becomes active.
    ComboBox1->setFocus();

    MainMenu1 = MainMenu();
    N1 = AddSubmenu(MainMenu1, "N1", QStringLiteral("Переход"));
    N2 = AddMenuItem(N1, "N2", QStringLiteral("Выбор фигуры"));
    N3 = AddMenuItem(N1, "N3", QStringLiteral("Назад в начальное меню"));
    N4 = AddHelpItem(MainMenu1, "N4");

    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(N2, &QAction::triggered, this, &TForm2::N2Click);
    connect(N3, &QAction::triggered, this, &TForm2::N3Click);
    connect(N4, &QAction::triggered, this, &TForm2::N4Click);
}

void TForm2::BitBtn1Click() {
    Choose(TChooseForm::cfButton);
}

void TForm2::N2Click() {
    Choose(TChooseForm::cfMenu);
}

void TForm2::Button1Click() {
    SwitchScreen(Screens(), Id, TCommand::cmBack);
}

void TForm2::N3Click() {
    SwitchScreen(Screens(), Id, TCommand::cmBack);
}

void TForm2::N4Click() {
    OpenHelp(Shell());
}

void TForm2::Choose(TChooseForm form) {
    // A lone surrogate becomes a question mark here, so such text matches nothing.
    const QByteArray text = ComboBox1->currentText().toUtf8();
    const TFigureChoice choice = ChooseFigure(CoreView(text), form);
    if (choice.Figure) {
        SwitchScreen(Screens(), Id, TCommand::cmChoose, *choice.Figure);
        return;
    }
    ShowMessage(choice.Message);
}

void TForm2::ShowMessage(std::string_view text) {
    // The box takes the focus while it is open; give it back to the control that had it.
    QWidget* hadFocus = focusWidget();
    Dialogs().Message(CoreText(text));
    if (hadFocus != nullptr && isVisible()) {
        activateWindow();
        hadFocus->setFocus(Qt::OtherFocusReason);
    }
}
