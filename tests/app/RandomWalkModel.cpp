// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RandomWalkModel.h"

#include <QByteArray>
#include <sstream>

#include "core/FigureNames.h"
#include "core/ScreenId.h"
#include "support/SwitchingRules.h"

namespace {

using K = TCommandKind;

struct TScreenCommand {
    std::string_view Screen;
    std::string_view Control;
    TCommandKind Kind;
};

// The commands that leave the screen on show, as each screen's description gives them.
constexpr TScreenCommand StayingCommands[] = {
    {"Form1", "Button3", K::ckExit},     {"Form1", "N4", K::ckExit},         {"Form1", "N5", K::ckHelp},
    {"Form2", "N4", K::ckHelp},          {"Form3", "N4", K::ckHelp},         {"Form4", "N4", K::ckHelp},
    {"Form5", "N4", K::ckHelp},          {"Form6", "N4", K::ckHelp},         {"Form7", "N4", K::ckHelp},
    {"Form8", "N4", K::ckHelp},          {"Form9", "N4", K::ckHelp},         {"Form10", "N4", K::ckHelp},
    {"Form11", "N4", K::ckHelp},         {"Form12", "N4", K::ckHelp},        {"Form13", "N4", K::ckHelp},
    {"Form14", "N5", K::ckHelp},         {"Form16", "Button2", K::ckAccept}, {"Form16", "Button3", K::ckNext},
    {"Form16", "Button4", K::ckRestart},
};

std::string TargetOf(TScreenId from, TCommand command, TFigureIndex chosen = 0) {
    const TSwitchRule* rule = FindSwitchRule(from, command, chosen);
    return rule != nullptr ? std::string(ScreenName(rule->To)) : std::string("no screen");
}

const char* PhaseName(TTestPhase phase) {
    switch (phase) {
        case TTestPhase::tpQuestion:
            return "tpQuestion";
        case TTestPhase::tpAnswered:
            return "tpAnswered";
        case TTestPhase::tpResults:
            return "tpResults";
    }
    return "?";
}

}  // namespace

std::optional<TWalkCommand> CommandOf(const std::string& screen, const std::string& control) {
    for (const TScreenCommand& command : StayingCommands) {
        if (command.Screen == screen && command.Control == control) {
            return TWalkCommand{command.Kind, {}};
        }
    }
    const TScreenId id = ScreenIdNamed(screen);
    const std::optional<TCommand> command = SwitchCommandOf(id, control);
    if (!command) {
        return std::nullopt;
    }
    switch (*command) {
        case TCommand::cmChoose:  // where to is the typed name's
            return TWalkCommand{control == "BitBtn1" ? K::ckChooseButton : K::ckChooseMenu, {}};
        case TCommand::cmLeave:  // only once the user has confirmed
            return TWalkCommand{K::ckLeave, {}};
        default:
            return TWalkCommand{K::ckSwitch, TargetOf(id, *command)};
    }
}

std::array<std::string, 4> OptionsOf(const TQuestion& question) {
    return {std::string(question.Options[0]), std::string(question.Options[1]),
            std::string(question.Options[2]), std::string(question.Options[3])};
}

std::string Describe(const TRunState& run) {
    std::ostringstream out;
    out << PhaseName(run.Phase) << " question " << run.QuestionNumber << " score " << run.Score << " figure "
        << run.Figure;
    return out.str();
}

std::string Mismatch(const TWalkCommand& command, const TSnapshot& before, const TSnapshot& after) {
    const QStringList same = before.Visible;
    const auto visible = [&](const QStringList& expected) -> std::string {
        return after.Visible == expected
                   ? std::string()
                   : "screens {" + Std(after.Visible.join(QLatin1Char(' '))) + "} on show, not {" +
                         Std(expected.join(QLatin1Char(' '))) + "}";
    };
    const auto counts = [&](std::size_t help, qsizetype messages, qsizetype questions) -> std::string {
        if (after.HelpRequests - before.HelpRequests != help)
            return "help asked " + std::to_string(after.HelpRequests - before.HelpRequests) + " times";
        if (after.Messages - before.Messages != messages)
            return std::to_string(after.Messages - before.Messages) + " messages shown";
        if (after.Questions - before.Questions != questions)
            return std::to_string(after.Questions - before.Questions) + " questions asked";
        return {};
    };
    const auto runSame = [&]() -> std::string {
        return after.Run == before.Run
                   ? std::string()
                   : "the test run changed: " + Describe(before.Run) + " -> " + Describe(after.Run);
    };
    // A command of the test screen: offered in that phase only, it changes the run to `expected` and nothing
    // else.
    const auto testCommand = [&](TTestPhase phase, const std::string& what,
                                 const TRunState& expected) -> std::string {
        if (std::string shown = visible(same); !shown.empty())
            return shown;
        if (std::string boxes = counts(0, 0, 0); !boxes.empty())
            return boxes;
        if (before.Run.Phase != phase)
            return what + " in " + Describe(before.Run);
        if (!(after.Run == expected))
            return what + " gave " + Describe(after.Run) + ", not " + Describe(expected);
        return {};
    };
    std::string wrong;
    const auto first = [&wrong](std::string what) {
        if (wrong.empty())
            wrong = std::move(what);
    };
    switch (command.Kind) {
        case K::ckSwitch:
            first(visible({QString::fromStdString(command.Target)}));
            first(counts(0, 0, 0));
            first(runSame());
            break;
        case K::ckHelp:
            first(visible(same));
            first(counts(1, 0, 0));
            first(runSame());
            if (wrong.empty() && after.LastHelpDocument != "СПРАВКА.HLP") {
                first("help asked for the document \"" + after.LastHelpDocument + "\"");
            }
            break;
        case K::ckExit:
        case K::ckLeave: {
            first(counts(0, 0, 1));
            first(runSame());
            if (!wrong.empty())
                break;
            const QString expected = command.Kind == K::ckExit ? ExitQuestion : LeaveQuestion;
            if (after.LastQuestion != expected) {
                first("asked \"" + Std(after.LastQuestion) + "\"");
                break;
            }
            const bool yes = after.LastAnswer;
            if (command.Kind == K::ckExit) {
                first(visible(yes ? QStringList() : same));
            } else {
                const QString target = QString::fromStdString(TargetOf(TScreenId::siTest, TCommand::cmLeave));
                first(visible(yes ? QStringList{target} : same));
            }
            break;
        }
        case K::ckChooseButton:
        case K::ckChooseMenu: {
            const QByteArray text = before.ListText.toUtf8();
            const TFigureChoice choice =
                ChooseFigure(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                             command.Kind == K::ckChooseMenu ? TChooseForm::cfMenu : TChooseForm::cfButton);
            first(runSame());
            if (choice.Figure) {
                const std::string page = TargetOf(TScreenId::siSelection, TCommand::cmChoose, *choice.Figure);
                first(visible({QString::fromStdString(page)}));
                first(counts(0, 0, 0));
            } else {
                first(visible(same));
                first(counts(0, 1, 0));
                if (wrong.empty() && after.LastMessage != Text(choice.Message)) {
                    first("the message \"" + Std(after.LastMessage) + "\" for the text \"" +
                          Std(before.ListText) + "\"");
                }
            }
            if (after.ListText != before.ListText)
                first("choosing changed the list's text");
            break;
        }
        case K::ckAccept: {
            const TQuestion question = QuestionBank::GetQuestion(before.Run.Figure, TLoadPoint::lpCreate);
            TRunState expected = before.Run;
            expected.Phase = TTestPhase::tpAnswered;
            expected.Score += before.Checked == question.CorrectOption ? 1 : 0;
            first(testCommand(TTestPhase::tpQuestion, "accepting an answer", expected));
            if (after.Checked != before.Checked)
                first("accepting changed the option checked");
            break;
        }
        case K::ckNext: {
            TRunState expected = before.Run;
            if (before.Run.QuestionNumber == 5) {  // a run has five questions
                expected.Phase = TTestPhase::tpResults;
            } else {
                expected.Phase = TTestPhase::tpQuestion;
                expected.QuestionNumber += 1;
                expected.Figure = after.Run.Figure;
                expected.Options = OptionsOf(QuestionBank::GetQuestion(after.Run.Figure, TLoadPoint::lpNext));
            }
            first(testCommand(TTestPhase::tpAnswered, "the next question", expected));
            if (after.Checked != 0)
                first("an option is checked on a new question");
            break;
        }
        case K::ckRestart: {
            const TRunState expected{
                TTestPhase::tpQuestion, 1, 0, after.Run.Figure,
                OptionsOf(QuestionBank::GetQuestion(after.Run.Figure, TLoadPoint::lpRestart))};
            first(testCommand(TTestPhase::tpResults, "the restart", expected));
            if (after.Checked != 0)
                first("an option is checked after the restart");
            break;
        }
    }
    return wrong;
}

std::string NothingMismatch(const TAllowed& allowed, const TSnapshot& before, const TSnapshot& after) {
    if (after.Visible != before.Visible) {
        return "screens {" + Std(after.Visible.join(QLatin1Char(' '))) + "} on show after {" +
               Std(before.Visible.join(QLatin1Char(' '))) + "}";
    }
    if (!(after.Run == before.Run))
        return "the test run changed: " + Describe(before.Run) + " -> " + Describe(after.Run);
    if (after.HelpRequests != before.HelpRequests)
        return "help was asked";
    if (after.Messages != before.Messages)
        return "a message \"" + Std(after.LastMessage) + "\" was shown";
    if (after.Questions != before.Questions)
        return "the question \"" + Std(after.LastQuestion) + "\" was asked";
    if (after.ListText != before.ListText && !allowed.MayEditList)
        return "the list's text changed";
    if (after.Checked != before.Checked && !allowed.MayCheckOption) {
        return "the option checked changed from " + std::to_string(before.Checked) + " to " +
               std::to_string(after.Checked) + " in " + Describe(after.Run);
    }
    return {};
}
