// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RandomWalkInvariants.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>
#include <sstream>

#include "core/FigureCatalogue.h"
#include "core/QuestionBank.h"
#include "screens/TestScreen.h"
#include "support/ScreenTesting.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"

std::string ConstantTexts(TScreenFixture& program) {
    std::string all;
    for (std::string_view name : ScreenSet::Names) {
        auto& form = program.Form<TForm>(name);
        all += Std(form.windowTitle()) + '\n';
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            if (qobject_cast<QRadioButton*>(button) == nullptr) {
                all += Std(button->objectName() + QLatin1Char('=') + button->text()) + '\n';
            }
        }
        if (name == "Form16") {
            continue;
        }
        for (QLabel* label : form.findChildren<QLabel*>()) {
            const QRect box = label->geometry();
            std::ostringstream line;
            line << Std(label->objectName()) << ' ' << box.x() << ',' << box.y() << ' ' << box.width() << 'x'
                 << box.height() << ' ' << label->isHidden() << ' ' << Std(label->text()) << '\n';
            all += line.str();
        }
    }
    return all;
}

std::string ConstantData() {
    std::string all;
    for (int figure = 1; figure <= FigureCount; ++figure) {
        const TFigureEntry& entry = FigureCatalogue::Entry(figure);
        all += std::to_string(entry.Index) + std::to_string(static_cast<int>(entry.Kind));
        for (std::string_view text :
             {entry.ListName, entry.PageCaption, entry.Heading, entry.FormulaIntro, entry.Formula}) {
            all += std::string(text) + '|';
        }
        for (const auto* list : {&entry.Definitions, &entry.Legends, &entry.Pictures}) {
            for (std::string_view text : *list) {
                all += std::string(text) + '|';
            }
        }
        for (const auto* marks : {&entry.FormulaMarks, &entry.LegendMarks}) {
            for (const TFigureMark& mark : *marks) {
                all += std::string(mark.Text) + std::to_string(static_cast<int>(mark.Role)) + '|';
            }
        }
        for (std::string_view id : entry.Pictures) {
            const TFigurePicture& picture = FigureCatalogue::PictureById(id);
            std::uint64_t hash = 1469598103934665603ULL;
            for (std::uint8_t index : picture.Indices) {
                const TRgb& pixel = picture.Palette[index];
                hash = (hash ^ (pixel.R | pixel.G << 8 | pixel.B << 16)) * 1099511628211ULL;
            }
            all += std::to_string(picture.Width) + 'x' + std::to_string(picture.Height) + '#' +
                   std::to_string(hash) + '|';
        }
        for (TLoadPoint point : {TLoadPoint::lpCreate, TLoadPoint::lpNext, TLoadPoint::lpRestart}) {
            const TQuestion question = QuestionBank::GetQuestion(figure, point);
            all += std::to_string(question.Figure) + std::to_string(static_cast<int>(question.Prompt)) +
                   std::to_string(question.CorrectOption);
            for (std::string_view option : question.Options) {
                all += std::string(option) + '|';
            }
        }
        all += '\n';
    }
    return all;
}

std::string TestScreenMismatch(TTestScreen& test, const TSnapshot& now, const TRunHistory& history) {
    const TRunState& state = now.Run;
    std::string wrong;
    const auto expect = [&wrong](bool ok, const std::string& what) {
        if (!ok && wrong.empty()) {
            wrong = what;
        }
    };
    expect(state.QuestionNumber >= 1 && state.QuestionNumber <= 5, "question number out of 1..5");
    expect(state.Score >= 0 && state.Score <= history.AcceptedInRun, "score above the answers accepted");
    expect(state.Phase != TTestPhase::tpResults || state.QuestionNumber == 5, "results before question 5");
    const bool results = state.Phase == TTestPhase::tpResults;
    const bool answered = state.Phase == TTestPhase::tpAnswered;
    for (QWidget* control :
         std::initializer_list<QWidget*>{test.NumberCaption, test.NumberLabel, test.PromptLabel}) {
        expect(control->isHidden() == results, Std(control->objectName()) + " shown against the phase");
    }
    for (int figure = 1; figure <= 11; ++figure) {
        const bool shown = !results && figure == state.Figure;
        expect(
            test.Pictures.at(static_cast<std::size_t>(figure - 1))->isHidden() != shown,
            "picture box " + std::to_string(figure) + (shown ? " hidden" : " shown") + " against the phase");
    }
    const std::array<QRadioButton*, 4> radios = {test.Option1, test.Option2, test.Option3, test.Option4};
    for (std::size_t i = 0; i < radios.size(); ++i) {
        expect(radios[i]->isHidden() == results, "option shown against the phase");
        if (!results) {
            expect(radios[i]->isEnabled() == !answered, "option enabled against the phase");
            expect(Std(radios[i]->text()) == state.Options[i], "option text is not the question's");
        }
    }
    if (answered) {
        expect(now.Checked == history.AcceptedChoice, "the accepted option is no longer the one checked");
    }
    expect(
        test.AcceptButton->isHidden() == results && (results || test.AcceptButton->isEnabled() == !answered),
        "\"Принять ответ\" against the phase");
    expect(test.NextButton->isHidden() == results && (results || test.NextButton->isEnabled() == answered),
           "\"Следующий вопрос\" against the phase");
    expect(test.ResultLabel->isHidden() == !results, "the result line against the phase");
    expect(test.RestartButton->isHidden() == !results && test.RestartButton->isEnabled(),
           "\"Заново\" against the phase");
    expect(!test.LeaveButton->isHidden() && test.LeaveButton->isEnabled(),
           "\"Выход из теста\" not available");
    if (!results) {
        expect(Std(test.NumberLabel->text()) == std::to_string(state.QuestionNumber),
               "Label2 is not the number");
        expect(test.PromptLabel->text() ==
                   Text(QuestionBank::PromptText(test.TestRun().CurrentQuestion().Prompt)),
               "Label3 is not the prompt");
    } else {
        expect(Std(test.ResultLabel->text()) == "Результат " + std::to_string(state.Score) + "баллов",
               "the result line is not the score's");
    }
    return wrong.empty() ? wrong : "test screen: " + wrong + " (" + Describe(state) + ")";
}
