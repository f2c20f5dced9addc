// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test screen: shows the current question of the program's one test run,
// takes the answer, moves on, shows the result line and starts a new run. The
// run holds all the test's state and logic: each handler does one operation of
// the run, then ShowRun sets every control from what the run holds.

#include <array>

#include "core/ScreenId.h"
#include "core/TestRun.h"
#include "toolkit/Form.h"

class QLabel;
class QPushButton;
class QRadioButton;
class TPictureBox;

class TTestScreen : public TForm {
    Q_OBJECT
public:
    static constexpr TScreenId Id = TScreenId::siTest;

    explicit TTestScreen(ScreenSet& screens);

    // Runs once, at the end of the build, before anything is shown.
    void Create();

    void Leave();    // "Выход из теста", after the user confirms
    void Accept();   // "Принять ответ"
    void Next();     // "Следующий вопрос"
    void Restart();  // "Заново"

    const TTestRun& TestRun() const { return testRun_; }

    // In creation order, which is also drawing order.
    QLabel* NumberCaption = nullptr;                   // Label1
    QLabel* NumberLabel = nullptr;                     // Label2
    QLabel* PromptLabel = nullptr;                     // Label3
    std::array<TPictureBox*, FigureCount> Pictures{};  // Image1..Image11: box N shows figure N
    QLabel* ResultLabel = nullptr;                     // Label4
    QPushButton* AcceptButton = nullptr;               // Button2
    QRadioButton* Option1 = nullptr;                   // RadioButton1
    QRadioButton* Option2 = nullptr;                   // RadioButton2
    QRadioButton* Option3 = nullptr;                   // RadioButton3
    QRadioButton* Option4 = nullptr;                   // RadioButton4
    QPushButton* LeaveButton = nullptr;                // Button1
    QPushButton* NextButton = nullptr;                 // Button3
    QPushButton* RestartButton = nullptr;              // Button4

private:
    // Sets every control as the run's phase wants it: the number, prompt, picture
    // and options of the current question, which commands are on, or the result
    // line. A control with the focus that this disables or hides hands it to the
    // command the phase offers next.
    void ShowRun();
    void SetOptionsEnabled(bool enabled);
    std::array<QRadioButton*, 4> Options() const;
    // The options, NumberCaption, NumberLabel, PromptLabel, AcceptButton and NextButton: what the results
    // hide, in that order.
    std::array<QWidget*, 9> QuestionControls() const;
    // The number 1..4 of the selected option, 0 when none is.
    int SelectedOption() const;

    TTestRun testRun_;
};
