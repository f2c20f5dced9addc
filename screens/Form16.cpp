#include "screens/Form16.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/SwitchScreen.h"
#include "core/FigureDraw.h"
#include "core/QuestionBank.h"
#include "core/FigureCatalogue.h"
#include "toolkit/Colours.h"
#include "toolkit/Controls.h"
#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"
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
constexpr std::array<QRect, 11> PictureBoxPlaces = {
    QRect(16, 72, 313, 185), QRect(48, 64, 217, 193), QRect(64, 80, 177, 137), QRect(48, 72, 217, 185),
    QRect(48, 56, 233, 233), QRect(64, 72, 185, 185), QRect(64, 72, 185, 185), QRect(64, 64, 169, 185),
    QRect(64, 72, 169, 185), QRect(64, 80, 177, 169), QRect(72, 88, 169, 169),
};

constexpr const char* PictureBoxNames[] = {"Image1", "Image2", "Image3", "Image4",  "Image5", "Image6",
                                           "Image7", "Image8", "Image9", "Image10", "Image11"};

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

    std::array<TPictureBox*, 11> boxes{};
    for (TFigureIndex figure = 1; figure <= 11; ++figure) {
        auto* box = new TPictureBox(client, PictureBoxNames[figure - 1], PictureBoxPlaces[figure - 1], true);
        box->SetPicture(FigureCatalogue::TestPicture(figure));
        SetHint(box, QStringLiteral("Изображение фигуры для которой вам нужно выбрать формулу"));
        // A screen reader names the figure whose box is showing.
        box->setAccessibleName(CoreText(FigureCatalogue::Entry(figure).ListName));
        box->hide();
        boxes[figure - 1] = box;
    }
    Image1 = boxes[0];
    Image2 = boxes[1];
    Image3 = boxes[2];
    Image4 = boxes[3];
    Image5 = boxes[4];
    Image6 = boxes[5];
    Image7 = boxes[6];
    Image8 = boxes[7];
    Image9 = boxes[8];
    Image10 = boxes[9];
    Image11 = boxes[10];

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

std::array<TPictureBox*, 11> TForm16::PictureBoxes() const {
    return {Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11};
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

std::array<QWidget*, 5> TForm16::QuestionControls() const {
    return {Label1, Label2, Label3, Button2, Button3};
}

void TForm16::SetOptionsEnabled(bool enabled) {
    for (QRadioButton* radio : RadioButtons()) {
        radio->setEnabled(enabled);
    }
}

void TForm16::SetOptionTexts(const TQuestion& question) {
    const auto radios = RadioButtons();
    for (std::size_t i = 0; i < radios.size(); ++i) {
        radios[i]->setText(CoreText(question.Options[i]));
    }
}

void TForm16::ShowQuestion() {
    const TQuestion& question = testRun_.CurrentQuestion();
    SetLabelText(Label3, CoreText(QuestionBank::PromptText(question.Prompt)));
    PictureBoxes()[question.Figure - 1]->show();
    SetOptionTexts(question);
}

void TForm16::FormCreate() {
    testRun_.Start();
    ShowQuestion();
}

// A command that disables or hides the control with the focus hands the focus to
// the command that comes next, so that a second Enter goes on with the test
// rather than reaching "Выход из теста".
bool TForm16::FocusAmong(std::initializer_list<QWidget*> controls) const {
    return std::any_of(controls.begin(), controls.end(), [](const QWidget* control) { return control->hasFocus(); });
}

void TForm16::Button2Click() {
    const bool focusGoes = FocusAmong({Button2, RadioButton1, RadioButton2, RadioButton3, RadioButton4});
    SetOptionsEnabled(false);  // the selected one stays selected
    Button3->setEnabled(true);
    Button2->setEnabled(false);
    testRun_.AcceptAnswer(SelectedOption());
    if (focusGoes) {
        Button3->setFocus();
    }
}

void TForm16::Button3Click() {
    const bool focusGoes = FocusAmong({Button3});
    ClearRadioButtons({RadioButton1, RadioButton2, RadioButton3, RadioButton4});
    Button3->setEnabled(false);
    Button2->setEnabled(true);

    testRun_.NextQuestion();

    if (testRun_.Phase() == TTestPhase::tpResults) {
        for (TPictureBox* box : PictureBoxes()) {
            box->hide();
        }
        for (QRadioButton* radio : RadioButtons()) {
            radio->hide();
        }
        for (QWidget* control : QuestionControls()) {
            control->hide();
        }
        SetLabelText(Label4, QString::fromStdString(testRun_.ResultText()));
        Label4->show();
        Button4->show();
        if (focusGoes) {
            Button4->setFocus();
        }
        return;
    }

    SetLabelText(Label2, QString::number(testRun_.QuestionNumber()));
    const TQuestion& question = testRun_.CurrentQuestion();
    SetLabelText(Label3, CoreText(QuestionBank::PromptText(question.Prompt)));
    // The new box first, then the others: the same figure twice in a row stays shown.
    const auto boxes = PictureBoxes();
    boxes[testRun_.CurrentFigure() - 1]->show();
    for (TFigureIndex figure = 1; figure <= 11; ++figure) {
        if (figure != testRun_.CurrentFigure()) {
            boxes[figure - 1]->hide();
        }
    }
    SetOptionsEnabled(true);
    SetOptionTexts(question);
    if (focusGoes) {
        Button2->setFocus();
    }
}

void TForm16::Button4Click() {
    const bool focusGoes = FocusAmong({Button4});
    SetLabelText(Label2, QStringLiteral("1"));
    testRun_.Restart();
    Label4->hide();
    Button4->hide();
    SetOptionsEnabled(true);
    for (QRadioButton* radio : RadioButtons()) {
        radio->show();
    }
    for (QWidget* control : QuestionControls()) {
        control->show();
    }
    ShowQuestion();
    if (focusGoes) {
        Button2->setFocus();
    }
}

void TForm16::Button1Click() {
    if (Dialogs().Confirm(QStringLiteral("вы хотите закончить тест?"))) {
        SwitchScreen(*this, ScreenNamed("Form1"), TSwitchOrder::soHideFirst);
    }
}
