// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/TestScreen.h"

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
#include "toolkit/DialogsAndShell.h"
#include "toolkit/Fonts.h"
#include "toolkit/PictureBox.h"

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
    label->setAccessibleName(text);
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

TTestScreen::TTestScreen(ScreenSet& screens) : TForm(screens, WindowLayout), testRun_(FigureDrawSource()) {
    QWidget* client = Client();
    const QFont windowFont = WindowFont();
    const QFont large = MakeFont(MsSansSerif, 32);
    const QFont options = MakeFont(MsSansSerif, 19);

    NumberCaption = AddLabel(client, "Label1", QRect(16, 16, 146, 37), QStringLiteral("Вопрос №"), large,
                             {.Transparent = false});
    NumberLabel = AddLabel(client, "Label2", QRect(168, 16, 16, 37), QStringLiteral("1"), large,
                           {.Transparent = false});
    PromptLabel = AddLabel(client, "Label3", QRect(376, 0, 343, 96), QString(), options,
                           {.WordWrap = true, .AutoSize = false});

    for (std::size_t i = 0; i < Pictures.size(); ++i) {
        const TFigureIndex figure = static_cast<TFigureIndex>(i) + 1;
        auto* box = new TPictureBox(client, PictureBoxNames[i], PictureBoxPlaces[i], true);
        box->SetPicture(FigureCatalogue::TestPicture(figure));
        SetHint(box, QStringLiteral("Изображение фигуры для которой вам нужно выбрать формулу"));
        // A screen reader names the figure whose box is showing.
        box->setAccessibleName(CoreText(FigureCatalogue::Entry(figure).ListName));
        box->hide();
        Pictures[i] = box;
    }

    ResultLabel = AddLabel(client, "Label4", QRect(40, 128, 16, 68), QString(),
                           MakeFont(ArialBlack, 48, true, true), {.Transparent = false});
    SetHint(ResultLabel, QStringLiteral("Ваш результат тестирования"));
    ResultLabel->hide();

    AcceptButton = AddButton(client, "Button2", QRect(416, 352, 169, 25), QStringLiteral("Принять ответ"),
                             windowFont, QStringLiteral("Нажмите для принятия ответа"));
    Option1 = AddRadioButton(client, "RadioButton1", QRect(392, 120, 337, 41), QString(), options,
                             QStringLiteral("Вариант ответа №1"));
    Option2 = AddRadioButton(client, "RadioButton2", QRect(392, 176, 337, 41), QString(), options,
                             QStringLiteral("Вариант ответа №2"));
    Option3 = AddRadioButton(client, "RadioButton3", QRect(392, 232, 337, 41), QString(), options,
                             QStringLiteral("Вариант ответа №3"));
    Option4 = AddRadioButton(client, "RadioButton4", QRect(392, 288, 337, 41), QString(), options,
                             QStringLiteral("Вариант ответа №4"));
    LeaveButton =
        AddButton(client, "Button1", QRect(632, 432, 91, 25), QStringLiteral("Выход из теста"), windowFont,
                  QStringLiteral("Нажмите для выхода из теста и перехода в начальное меню"));
    NextButton = AddButton(client, "Button3", QRect(416, 392, 169, 25), QStringLiteral("Следующий вопрос"),
                           windowFont, QStringLiteral("Нажмите для перехода к следующему вопросу"));
    NextButton->setEnabled(false);
    RestartButton = AddButton(client, "Button4", QRect(528, 432, 91, 25), QStringLiteral("Заново"),
                              windowFont, QStringLiteral("Нажмите для того чтобы начать тест заново"));
    RestartButton->hide();

    // Tab order: AcceptButton, the four options, LeaveButton, NextButton, RestartButton.
    QWidget* const tabOrder[] = {AcceptButton, Option1,     Option2,    Option3,
                                 Option4,      LeaveButton, NextButton, RestartButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }

    connect(LeaveButton, &QPushButton::clicked, this, &TTestScreen::Leave);
    connect(AcceptButton, &QPushButton::clicked, this, &TTestScreen::Accept);
    connect(NextButton, &QPushButton::clicked, this, &TTestScreen::Next);
    connect(RestartButton, &QPushButton::clicked, this, &TTestScreen::Restart);

    Create();
}

std::array<QRadioButton*, 4> TTestScreen::Options() const {
    return {Option1, Option2, Option3, Option4};
}

int TTestScreen::SelectedOption() const {
    const auto radios = Options();
    for (std::size_t i = 0; i < radios.size(); ++i) {
        if (radios[i]->isChecked()) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::array<QWidget*, 9> TTestScreen::QuestionControls() const {
    return {Option1,     Option2,     Option3,      Option4,   NumberCaption,
            NumberLabel, PromptLabel, AcceptButton, NextButton};
}

void TTestScreen::SetOptionsEnabled(bool enabled) {
    for (QRadioButton* radio : Options()) {
        radio->setEnabled(enabled);
    }
}

void TTestScreen::Create() {
    testRun_.Start();
    ShowRun();
}

void TTestScreen::Accept() {
    testRun_.AcceptAnswer(SelectedOption());  // the selected option stays selected
    ShowRun();
}

void TTestScreen::Next() {
    ClearRadioButtons({Option1, Option2, Option3, Option4});
    testRun_.NextQuestion();
    ShowRun();
}

void TTestScreen::Restart() {
    testRun_.Restart();
    ShowRun();
}

void TTestScreen::Leave() {
    if (Dialogs().Confirm(QStringLiteral("вы хотите закончить тест?"))) {
        SwitchScreen(Screens(), Id, TCommand::cmLeave);
    }
}

void TTestScreen::ShowRun() {
    QWidget* const focused = focusWidget();
    const bool hadFocus = focused != nullptr && focused->hasFocus();
    const TTestPhase phase = testRun_.Phase();

    if (phase == TTestPhase::tpResults) {
        SetLabelText(ResultLabel, QString::fromStdString(testRun_.ResultText()));
        SetShown(ResultLabel, true);
        SetShown(RestartButton, true);
        SetHeardWith(RestartButton, ResultLabel->text());
        // Straight to "Заново" before the question hides, not through the control after it,
        // so that a screen reader hears the result and not "Выход из теста" on the way.
        const auto questionControls = QuestionControls();
        if (hadFocus &&
            std::find(questionControls.begin(), questionControls.end(), focused) != questionControls.end()) {
            RestartButton->setFocus();
        }
        for (TPictureBox* box : Pictures) {
            SetShown(box, false);
        }
        for (QWidget* control : questionControls) {
            SetShown(control, false);
        }
    } else {
        const TQuestion& question = testRun_.CurrentQuestion();
        SetLabelText(NumberLabel, QString::number(testRun_.QuestionNumber()));
        SetLabelText(PromptLabel, CoreText(QuestionBank::PromptText(question.Prompt)));
        // The current box first, then the others: the same figure twice in a row stays shown.
        const std::size_t current = static_cast<std::size_t>(testRun_.CurrentFigure() - 1);
        SetShown(Pictures.at(current), true);
        for (std::size_t i = 0; i < Pictures.size(); ++i) {
            if (i != current) {
                SetShown(Pictures[i], false);
            }
        }
        const auto radios = Options();
        for (std::size_t i = 0; i < radios.size(); ++i) {
            radios[i]->setText(CoreText(question.Options[i]));
        }
        // What becomes enabled first, so that the focus has somewhere to go.
        if (phase == TTestPhase::tpQuestion) {
            AcceptButton->setEnabled(true);
            SetOptionsEnabled(true);
            NextButton->setEnabled(false);
        } else {
            NextButton->setEnabled(true);
            SetOptionsEnabled(false);
            AcceptButton->setEnabled(false);
        }
        for (QWidget* control : QuestionControls()) {
            SetShown(control, true);
        }
        SetShown(ResultLabel, false);
        SetShown(RestartButton, false);
        SetHeardWith(AcceptButton, NumberCaption->text() + u' ' + NumberLabel->text() + QStringLiteral(". ") +
                                       PromptLabel->text() + u' ' + Pictures.at(current)->accessibleName() +
                                       u'.');
    }

    // So that a second Enter goes on with the test rather than reaching "Выход из теста".
    if (hadFocus && (focused->isHidden() || !focused->isEnabled())) {
        QPushButton* next = phase == TTestPhase::tpQuestion   ? AcceptButton
                            : phase == TTestPhase::tpAnswered ? NextButton
                                                              : RestartButton;
        next->setFocus();
    }
}
