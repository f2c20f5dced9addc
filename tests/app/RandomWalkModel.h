// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the random walk expects of the program: the command each control of each
// screen gives (the switching rules and the screens' other commands), what the
// walk sees of the program between two input events, and what a command, or no
// command, may change in it.

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/QuestionBank.h"
#include "core/TestRun.h"

inline const QString ExitQuestion = QStringLiteral("Вы действительно хотите выйти?");
inline const QString LeaveQuestion = QStringLiteral("вы хотите закончить тест?");

inline QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string Std(const QString& text) {
    return text.toStdString();
}

// The kinds of command, in the order of the walk's coverage report.
enum class TCommandKind {
    ckSwitch,
    ckHelp,
    ckExit,
    ckLeave,
    ckChooseButton,
    ckChooseMenu,
    ckAccept,
    ckNext,
    ckRestart
};
inline constexpr std::size_t CommandKindCount = 9;

struct TWalkCommand {
    TCommandKind Kind;
    std::string Target;  // the screen a switch leads to
};

// The command of a control of a screen, both given by their object names; none
// for a control that gives no command.
std::optional<TWalkCommand> CommandOf(const std::string& screen, const std::string& control);

struct TRunState {
    TTestPhase Phase;
    int QuestionNumber;
    int Score;
    TFigureIndex Figure;
    std::array<std::string, 4> Options;
    friend bool operator==(const TRunState&, const TRunState&) = default;
};

std::array<std::string, 4> OptionsOf(const std::array<std::string_view, 4>& options);
std::string Describe(const TRunState& run);

// What the user sees, and what the program asked of the boxes and the shell.
struct TSnapshot {
    QStringList Visible;
    TRunState Run;
    int Checked;  // the option checked on the test screen, 0 for none
    std::size_t HelpRequests;
    qsizetype Messages;
    qsizetype Questions;
    QString ListText;
    QString LastQuestion;  // the last confirmation asked, and its answer
    bool LastAnswer;
    QString LastMessage;
    std::string LastHelpDocument;
};

// What a single event may do: give one command of the screen that receives it
// (unless MayDoNothing, it must), or nothing.
struct TAllowed {
    std::optional<TWalkCommand> Command;
    bool MayDoNothing = true;
    bool MayEditList = false;
    bool MayCheckOption = false;
};

// Empty when the command's effect, as seen from outside, fits; else what is wrong.
std::string Mismatch(const TWalkCommand& command, const TSnapshot& before, const TSnapshot& after);

// Empty when nothing happened beyond what the event may do without a command.
std::string NothingMismatch(const TAllowed& allowed, const TSnapshot& before, const TSnapshot& after);
