// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Form16.h"

#include <algorithm>
#include <array>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/FigureCatalogue.h"
#include "core/FigureDraw.h"
#include "core/QuestionBank.h"
#include "core/SwitchingTable.h"
#include "toolkit/Colours.h"
#include "toolkit/Controls.h"
#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"
#include "toolkit/FormulaReading.h"
#include "toolkit/OptionsGroup.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Platform.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "ТЕСТ",
    .Left = 199,
    .Top = 169,
    .Width = 790,
    .Height = 504,
    .Colour = clSkyBlue,
    .HasMenu = false,
};

// Where box N lies; they overlap on the left half of the window.
constexpr auto PictureBoxPlaces = std::to_array<QRect>({
    QRect(16, 72, 313, 185),
    QRect(48, 64, 217, 193),
    QRect(64, 80, 177, 137),
    QRect(48, 72, 217, 185),
    QRect(48, 56, 233, 233),
    QRect(64, 72, 185, 185),
    QRect(64, 72, 185, 185),
    QRect(64, 64, 169, 185),
    QRect(64, 72, 169, 185),
    QRect(64, 80, 177, 169),
    QRect(72, 88, 169, 169),
});
static_assert(PictureBoxPlaces.size() == FigureCount);

constexpr auto PictureBoxNames =
    std::to_array<const char*>({"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7",
                                "Image8", "Image9", "Image10", "Image11"});
static_assert(PictureBoxNames.size() == FigureCount);

// A new text for a label that sizes itself: a wrapping one keeps its width and
// takes the height of its lines, any other takes the size of its text.
void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(TextReading(text));
    if (label->wordWrap()) {
        label->setFixedHeight(label->heightForWidth(label->width()));
    } else {
        label->adjustSize();
    }
}

// What a screen reader says with the button that has the focus as a question or
// the result comes up, before the button's hint; the hint on screen stays as it is.
void SetHeardWith(QWidget* button, const QString& news) {
    button->setAccessibleDescription(news + u' ' + button->toolTip());
}

// Shows or hides a control, leaving it alone when it is already so.
void SetShown(QWidget* control, bool shown) {
    if (control->isHidden() == shown) {
        control->setVisible(shown);
    }
}

}  // namespace

TForm16::TForm16(ScreenSet& screens) : TForm(screens, WindowLayout), testRun_(FigureDrawSource()) {
    QWidget* client = Client();
    const QFont windowFont = WindowFont();
    const QFont large = MakeFont(MsSansSerif, 32);
    const QFont options = MakeFont(MsSansSerif, 19);

    Label1 = AddLabel(client, "Label1", QRect(16, 16, 146, 37), QStringLiteral("Вопрос №"), large,
                      {.Transparent = false});
    Label2 = AddLabel(client, "Label2", QRect(168, 16, 16, 37), QStringLiteral("1"), large,
                      {.Transparent = false});
    Label3 = AddLabel(client, "Label3", QRect(376, 0, 343, 96), QString(), options,
                      {.WordWrap = true, .AutoSize = false});

    for (std::size_t i = 0; i < Images.size(); ++i) {
        const TFigureIndex figure = static_cast<TFigureIndex>(i) + 1;
        auto* box = new TPictureBox(client, PictureBoxNames[i], PictureBoxPlaces[i], true);
        box->SetPicture(FigureCatalogue::TestPicture(figure));
        SetHint(box, QStringLiteral("Изображение фигуры для которой вам нужно выбрать формулу"));
        // A screen reader names the figure whose box is showing.
        box->setAccessibleName(CoreText(FigureCatalogue::Entry(figure).ListName));
        box->hide();
        Images[i] = box;
    }

    Label4 = AddLabel(client, "Label4", QRect(40, 128, 16, 68), QString(),
                      MakeFont(ArialBlack, 48, true, true), {.Transparent = false});
    SetHint(Label4, QStringLiteral("Ваш результат тестирования"));
    Label4->hide();

    Button2 = AddButton(client, "Button2", QRect(416, 352, 169, 25), QStringLiteral("Принять ответ"),
                        windowFont, QStringLiteral("Нажмите для принятия ответа"));
    RadioButton1 = AddRadioButton(client, "RadioButton1", QRect(392, 120, 337, 41), QString(), options,
                                  QStringLiteral("Вариант ответа №1"));
    RadioButton2 = AddRadioButton(client, "RadioButton2", QRect(392, 176, 337, 41), QString(), options,
                                  QStringLiteral("Вариант ответа №2"));
    RadioButton3 = AddRadioButton(client, "RadioButton3", QRect(392, 232, 337, 41), QString(), options,
                                  QStringLiteral("Вариант ответа №3"));
    RadioButton4 = AddRadioButton(client, "RadioButton4", QRect(392, 288, 337, 41), QString(), options,
                                  QStringLiteral("Вариант ответа №4"));
    // A screen reader hears each option's place among the four with its hint.
    const auto radios = RadioButtons();
    for (QRadioButton* radio : radios) {
        radio->setAccessibleDescription(radio->accessibleDescription() + QStringLiteral(" из ") +
                                        QString::number(radios.size()));
    }
    options_ = new TOptionsGroup(this, {radios.begin(), radios.end()});
    Button1 =
        AddButton(client, "Button1", QRect(632, 432, 91, 25), QStringLiteral("Выход из теста"), windowFont,
                  QStringLiteral("Нажмите для выхода из теста и перехода в начальное меню"));
    Button3 = AddButton(client, "Button3", QRect(416, 392, 169, 25), QStringLiteral("Следующий вопрос"),
                        windowFont, QStringLiteral("Нажмите для перехода к следующему вопросу"));
    Button3->setEnabled(false);
    Button4 = AddButton(client, "Button4", QRect(528, 432, 91, 25), QStringLiteral("Заново"), windowFont,
                        QStringLiteral("Нажмите для того чтобы начать тест заново"));
    Button4->hide();

    // Tab order: Button2, the four options, Button1, Button3, Button4.
    QWidget* const tabOrder[] = {Button2,      RadioButton1, RadioButton2, RadioButton3,
                                 RadioButton4, Button1,      Button3,      Button4};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }

    connect(Button1, &QPushButton::clicked, this, &TForm16::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm16::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm16::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm16::Button4Click);

    FormCreate();
}

std::array<QRadioButton*, 4> TForm16::RadioButtons() const {
    return {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
}

int TForm16::SelectedOption() const {
    const auto radios = RadioButtons();
    for (std::size_t i = 0; i < radios.size(); ++i) {
        if (radios[i]->isChecked()) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::array<QWidget*, 9> TForm16::QuestionControls() const {
    return {RadioButton1, RadioButton2, RadioButton3, RadioButton4, Label1, Label2, Label3, Button2, Button3};
}

void TForm16::SetOptionsEnabled(bool enabled) {
    for (QRadioButton* radio : RadioButtons()) {
        radio->setEnabled(enabled);
    }
}

void TForm16::FormCreate() {
    testRun_.Start();
    ShowRun();
}

void TForm16::Button2Click() {
    testRun_.AcceptAnswer(SelectedOption());  // the selected option stays selected
    ShowRun();
}

void TForm16::Button3Click() {
    ClearRadioButtons({RadioButton1, RadioButton2, RadioButton3, RadioButton4});
    testRun_.NextQuestion();
    ShowRun();
}

void TForm16::Button4Click() {
    testRun_.Restart();
    ShowRun();
}

void TForm16::Button1Click() {
    if (Dialogs().Confirm(QStringLiteral("вы хотите закончить тест?"))) {
        SwitchScreen(Screens(), Id, TCommand::cmLeave);
    }
}

void TForm16::ShowRun() {
    QWidget* const focused = focusWidget();
    const bool hadFocus = focused != nullptr && focused->hasFocus();
    const TTestPhase phase = testRun_.Phase();

    if (phase == TTestPhase::tpResults) {
        SetLabelText(Label4, QString::fromStdString(testRun_.ResultText()));
        SetShown(Label4, true);
        SetShown(Button4, true);
        SetHeardWith(Button4, Label4->text());
        // Straight to "Заново" before the question hides, not through the control after it,
        // so that a screen reader hears the result and not "Выход из теста" on the way.
        const auto questionControls = QuestionControls();
        if (hadFocus &&
            std::find(questionControls.begin(), questionControls.end(), focused) != questionControls.end()) {
            Button4->setFocus();
        }
        for (TPictureBox* box : Images) {
            SetShown(box, false);
        }
        for (QWidget* control : questionControls) {
            SetShown(control, false);
        }
    } else {
        const TQuestion& question = testRun_.CurrentQuestion();
        SetLabelText(Label2, QString::number(testRun_.QuestionNumber()));
        SetLabelText(Label3, CoreText(QuestionBank::PromptText(question.Prompt)));
        // The current box first, then the others: the same figure twice in a row stays shown.
        const std::size_t current = static_cast<std::size_t>(testRun_.CurrentFigure() - 1);
        SetShown(Images.at(current), true);
        for (std::size_t i = 0; i < Images.size(); ++i) {
            if (i != current) {
                SetShown(Images[i], false);
            }
        }
        const auto radios = RadioButtons();
        // Each option is named by its formula's reading, as the pages name theirs.
        for (std::size_t i = 0; i < radios.size(); ++i) {
            radios[i]->setText(CoreText(question.Options[i]));
            radios[i]->setAccessibleName(FormulaReading(radios[i]->text(), {}));
        }
        // What becomes enabled first, so that the focus has somewhere to go.
        if (phase == TTestPhase::tpQuestion) {
            Button2->setEnabled(true);
            SetOptionsEnabled(true);
            Button3->setEnabled(false);
        } else {
            Button3->setEnabled(true);
            SetOptionsEnabled(false);
            Button2->setEnabled(false);
        }
        for (QWidget* control : QuestionControls()) {
            SetShown(control, true);
        }
        SetShown(Label4, false);
        SetShown(Button4, false);
        // The question as a screen reader hears it: with "Принять ответ" as it comes
        // up, and as the options' group as the focus comes into them.
        const QString heard = Label1->accessibleName() + u' ' + Label2->text() + QStringLiteral(". ") +
                              Label3->text() + u' ' + Images.at(current)->accessibleName() + u'.';
        SetHeardWith(Button2, heard);
        options_->SetName(heard);
    }

    // So that a second Enter goes on with the test rather than reaching "Выход из теста".
    if (hadFocus && (focused->isHidden() || !focused->isEnabled())) {
        QPushButton* next = phase == TTestPhase::tpQuestion   ? Button2
                            : phase == TTestPhase::tpAnswered ? Button3
                                                              : Button4;
        next->setFocus();
    }
}
