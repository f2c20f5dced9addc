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
class TOptionsGroup;
class TPictureBox;

class TForm16 : public TForm {
    Q_OBJECT
public:
    static constexpr TScreenId Id = TScreenId::siForm16;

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
    std::array<TPictureBox*, FigureCount> Images{};  // Image1..Image11: box N shows figure N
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
    // Sets every control as the run's phase wants it: the number, prompt, picture
    // and options of the current question, which commands are on, or the result
    // line. A control with the focus that this disables or hides hands it to the
    // command the phase offers next.
    void ShowRun();
    void SetOptionsEnabled(bool enabled);
    std::array<QRadioButton*, 4> RadioButtons() const;
    // The options, Label1, Label2, Label3, Button2 and Button3: what the results hide, in that order.
    std::array<QWidget*, 9> QuestionControls() const;
    // The number 1..4 of the selected option, 0 when none is.
    int SelectedOption() const;

    TOptionsGroup* options_ = nullptr;  // the four options, one group for a screen reader
    TTestRun testRun_;
};
