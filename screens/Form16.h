#pragma once
// The test screen: shows the current question of the program's one test run,
// takes the answer, moves on, shows the result line and starts a new run. The
// run holds all the test's state and logic; the handlers drive it and put what
// it holds on the controls.

#include <array>

#include "core/TestRun.h"
#include "toolkit/Form.h"

class QLabel;
class QPushButton;
class QRadioButton;
class TPictureBox;

class TForm16 : public TForm {
    Q_OBJECT
public:
    explicit TForm16(ScreenSet& screens);

    // Runs once, at the end of the build, before anything is shown.
    void FormCreate();

    void Button1Click();  // "Выход из теста", after the user confirms
    void Button2Click();  // "Принять ответ"
    void Button3Click();  // "Следующий вопрос"
    void Button4Click();  // "Заново"

    const TTestRun& Run() const { return testRun_; }

    // In creation order, which is also drawing order.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    TPictureBox* Image1 = nullptr;
    TPictureBox* Image2 = nullptr;
    TPictureBox* Image3 = nullptr;
    TPictureBox* Image4 = nullptr;
    TPictureBox* Image5 = nullptr;
    TPictureBox* Image6 = nullptr;
    TPictureBox* Image7 = nullptr;
    TPictureBox* Image8 = nullptr;
    TPictureBox* Image9 = nullptr;
    TPictureBox* Image10 = nullptr;
    TPictureBox* Image11 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Button2 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

private:
    // Puts the current question on the screen: prompt, its picture box, the options.
    void ShowQuestion();
    void SetOptionTexts(const TQuestion& question);
    void SetOptionsEnabled(bool enabled);
    // The picture boxes in figure order: box N shows figure N.
    std::array<TPictureBox*, 11> PictureBoxes() const;
    std::array<QRadioButton*, 4> RadioButtons() const;
    // Label1, Label2, Label3, Button2 and Button3, in the order they are hidden for the results.
    std::array<QWidget*, 5> QuestionControls() const;
    // The number 1..4 of the selected option, 0 when none is.
    int SelectedOption() const;
    bool FocusAmong(std::initializer_list<QWidget*> controls) const;

    TTestRun testRun_;
};
