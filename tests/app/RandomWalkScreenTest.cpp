// SPDX-License-Identifier: GPL-3.0-or-later
// A long random walk over the real screens, as a restless user would make it:
// clicks on the buttons, radio buttons and menu items of the screen on show,
// keys (with repeats), typed and pasted text in the selection list, the boxes
// answered at random, close boxes followed by a fresh program. After every
// single input event it checks what must always hold: one screen on show, a
// test run within its rules and shown as its phase says, a command's effect
// and nothing more, constant texts and data untouched.
//
// The walk is fixed by its seed: WALK_SEED=<n> WALK_STEPS=<n> replays a walk
// exactly (the test's figures come from the same seed). Without WALK_SEED a
// fresh seed is drawn and printed. WALK_STEPS=100000 is the long walk, which
// also reports its speed; WALK_TRACE=1 prints every step and event.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "core/HelpRequest.h"
#include "support/ScreenTesting.h"
#include "core/FigureDraw.h"
#include "screens/Form16.h"
#include "core/QuestionBank.h"
#include "core/FigureCatalogue.h"
#include "core/FigureNames.h"
#include "screens/Form2.h"
#include "core/ScreenId.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"

namespace {

using namespace std::string_literals;

const QString ExitQuestion = QStringLiteral("Вы действительно хотите выйти?");
const QString LeaveQuestion = QStringLiteral("вы хотите закончить тест?");

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
std::string Std(const QString& text) {
    return text.toStdString();
}

std::optional<std::uint64_t> EnvNumber(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::stoull(value);
}

// ---------------------------------------------------------------------------
// What each control of each screen does, from the switching table and the
// screens' commands.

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

struct TCommand {
    TCommandKind Kind;
    std::string Target;  // for ckSwitch
};

std::string PageOf(int figure) {
    return std::string(ScreenName(PageOfFigure(figure)));
}
int FigureOfPage(const std::string& screen) {
    for (int figure = 1; figure <= FigureCount; ++figure) {
        if (PageOf(figure) == screen) {
            return figure;
        }
    }
    return 0;
}

std::optional<TCommand> CommandOf(const std::string& screen, const std::string& control) {
    using K = TCommandKind;
    const auto to = [](std::string target) { return TCommand{K::ckSwitch, std::move(target)}; };
    if (screen == "Form1") {
        if (control == "Button1" || control == "N2")
            return to("Form2");
        if (control == "Button2" || control == "N3")
            return to("Form14");
        if (control == "Button3" || control == "N4")
            return TCommand{K::ckExit, {}};
        if (control == "N5")
            return TCommand{K::ckHelp, {}};
    } else if (screen == "Form2") {
        if (control == "Button1" || control == "N3")
            return to("Form1");
        if (control == "BitBtn1")
            return TCommand{K::ckChooseButton, {}};
        if (control == "N2")
            return TCommand{K::ckChooseMenu, {}};
        if (control == "N4")
            return TCommand{K::ckHelp, {}};
    } else if (const int figure = FigureOfPage(screen); figure != 0) {
        if (control == "Button1" || control == "N2")
            return to("Form2");
        if (control == "Button2" || control == "N3")
            return to("Form1");
        if (control == "Button3" && figure < 11)
            return to(PageOf(figure + 1));
        if (control == "Button4" && figure > 1)
            return to(PageOf(figure - 1));
        if (control == "N4")
            return TCommand{K::ckHelp, {}};
    } else if (screen == "Form14") {
        if (control == "Button1" || control == "N3")
            return to("Form1");
        if (control == "Button2" || control == "N2")
            return to("Form16");
        if (control == "Button3" || control == "N4")
            return to("Form2");
        if (control == "N5")
            return TCommand{K::ckHelp, {}};
    } else if (screen == "Form16") {
        if (control == "Button1")
            return TCommand{K::ckLeave, {}};
        if (control == "Button2")
            return TCommand{K::ckAccept, {}};
        if (control == "Button3")
            return TCommand{K::ckNext, {}};
        if (control == "Button4")
            return TCommand{K::ckRestart, {}};
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Texts typed and pasted into the selection list: the names, near misses and
// text no list expects.

QStringList TypedTexts() {
    QStringList texts;
    for (std::string_view name : FigureCatalogue::ListNames()) {
        texts << Text(name);
    }
    texts << QStringLiteral("К") << QStringLiteral("к") << QStringLiteral("П") << QStringLiteral("Па")
          << QStringLiteral("Паралле") << QStringLiteral("Параллелеп") << QStringLiteral("круг")
          << QStringLiteral("КРУГ") << QStringLiteral("Круг ") << QStringLiteral(" Круг")
          << QStringLiteral("Параллелограмм") << QStringLiteral("Параллелипипед")
          << QStringLiteral("треугольник") << QStringLiteral("Kруг")  // a Latin K
          << QStringLiteral("Выберите фигуру из списка") << QStringLiteral("Ёё") << QStringLiteral("ЁЖИК")
          << QStringLiteral("   ") << QStringLiteral("x") << QStringLiteral("0123456789")
          << QStringLiteral("%s%n%x%d") << QStringLiteral("<b>Круг</b>") << QStringLiteral("&Круг")
          << QStringLiteral("Кру\u0301г") << QStringLiteral("\u202EКруг") << QStringLiteral("🔺△")
          << QStringLiteral("Круг\tКруг") << QStringLiteral("\\\"'`");
    return texts;
}

QStringList PastedTexts() {
    QStringList texts = TypedTexts();
    texts << QString() << QStringLiteral("Круг\n") << QStringLiteral("Круг\r\nКонус") << QString(QChar(0))
          << QStringLiteral("Кр") + QChar(0) + QStringLiteral("уг")
          << QString(QChar(0xD800))  // a lone surrogate
          << QString(QChar(0xDC00)) + QStringLiteral("Круг") << QString(5000, QChar(u'Ж'))
          << QStringLiteral("Призма").repeated(400) << QString(300, QChar(u' ')) + QStringLiteral("Призма");
    return texts;
}

// ---------------------------------------------------------------------------
// What the walk looks at after each input event.

struct TRunState {
    TTestPhase Phase;
    int QuestionNumber;
    int Score;
    TFigureIndex Figure;
    std::array<std::string, 4> Options;
    friend bool operator==(const TRunState&, const TRunState&) = default;
};

std::array<std::string, 4> OptionsOf(const TQuestion& question) {
    return {std::string(question.Options[0]), std::string(question.Options[1]),
            std::string(question.Options[2]), std::string(question.Options[3])};
}

struct TSnapshot {
    QStringList Visible;
    TRunState Run;
    int Checked;  // the option checked on the test screen, 0 for none
    std::size_t HelpRequests;
    qsizetype Messages;
    qsizetype Questions;
    QString ListText;
};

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

std::string Describe(const TRunState& run) {
    std::ostringstream out;
    out << PhaseName(run.Phase) << " question " << run.QuestionNumber << " score " << run.Score << " figure "
        << run.Figure;
    return out.str();
}

// Everything that no command may change: the labels of the start screen, the
// selection screen's title, the test start screen and the pages (text, place and
// size), every button's caption, every window's caption.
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

// The catalogue and the question bank as one text, pictures included.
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

// ---------------------------------------------------------------------------

// Answers every box with a fresh random choice and remembers each question and answer.
class TRandomBoxes : public TDialogs {
public:
    explicit TRandomBoxes(std::function<bool(const QString&)> answer) : answer_(std::move(answer)) {}
    bool Confirm(const QString& question) override {
        Questions.push_back(question);
        Answers.push_back(answer_(question));
        return Answers.back();
    }
    void Message(const QString& text) override { Messages.push_back(text); }

    QStringList Questions;
    std::vector<bool> Answers;
    QStringList Messages;

private:
    std::function<bool(const QString&)> answer_;
};

// One input event as the window system delivers it.
struct TEvent {
    enum TKind { evPress, evRelease, evKeyPress, evKeyRelease } Kind;
    QPointer<QWindow> Window;  // mouse: the window under the pointer; keys: the focus window
    QPoint Position{};         // mouse, in the window's pixels
    int Key = 0;
    QString KeyText{};
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
    bool AutoRepeat = false;
    bool DoubleClick = false;
};

struct TKey {
    int Key;
    QString Text;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

const std::vector<TKey>& Keys() {
    static const std::vector<TKey> keys = {
        {Qt::Key_Return, QStringLiteral("\r")},
        {Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier},
        {Qt::Key_Space, QStringLiteral(" ")},
        {Qt::Key_Tab, QStringLiteral("\t")},
        {Qt::Key_Backtab, QString(), Qt::ShiftModifier},
        {Qt::Key_Escape, QStringLiteral("\x1b")},
        {Qt::Key_Backspace, QStringLiteral("\b")},
        {Qt::Key_Delete, QString()},
        {Qt::Key_Up, QString()},
        {Qt::Key_Down, QString()},
        {Qt::Key_Left, QString()},
        {Qt::Key_Right, QString()},
        {Qt::Key_Home, QString()},
        {Qt::Key_End, QString()},
        {Qt::Key_F4, QString()},
        {Qt::Key_Down, QString(), Qt::AltModifier},
        {Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier},
        {Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier},
        {Qt::Key_N, QStringLiteral("n"), Qt::AltModifier},
        {Qt::Key_Y, QStringLiteral("y"), Qt::AltModifier},
        {Qt::Key_F10, QString()},
        {Qt::Key_A, QStringLiteral("a")},
        {Qt::Key_7, QStringLiteral("7")},
        {Qt::Key_unknown, QStringLiteral("К")},
        {Qt::Key_unknown, QStringLiteral("к")},
        {Qt::Key_unknown, QStringLiteral("П")},
        {Qt::Key_unknown, QStringLiteral("а")},
        {Qt::Key_unknown, QStringLiteral("Ё")},
    };
    return keys;
}

// What a single event may do: give one command of the screen that receives it
// (Exact: it must), or nothing.
struct TAllowed {
    std::optional<TCommand> Command;
    bool MayDoNothing = true;
    bool MayEditList = false;
    bool MayCheckOption = false;
};

class TRandomWalk {
public:
    TRandomWalk(std::uint64_t seed, std::uint64_t steps)
        : seed_(seed),
          steps_(steps),
          random_(seed),
          draws_(static_cast<std::uint32_t>(seed ^ (seed >> 32))),
          // Yes ends the program or the visit to the test; it comes less often, so
          // that walks get deep.
          boxes_([this](const QString& question) { return Chance(question == ExitQuestion ? 15 : 30); }),
          typed_(TypedTexts()),
          pasted_(PastedTexts()) {
        // The test's figures come from the walk's seed, so that a walk replays exactly.
        SetFigureDrawSource(
            [this] { return static_cast<TFigureIndex>(std::uniform_int_distribution<int>(1, 11)(draws_)); });
        constantData_ = ConstantData();
    }

    ~TRandomWalk() {
        program_.reset();
        SetDialogs(nullptr);
        SetFigureDrawSource({});
    }

    TRandomWalk(const TRandomWalk&) = delete;
    TRandomWalk& operator=(const TRandomWalk&) = delete;

    void Walk() {
        FreshProgram();
        for (step_ = 0; step_ < steps_; ++step_) {
            Step();
            if (!failed_ && step_ % 500 == 499 && ConstantData() != constantData_) {
                Fail("the catalogue or the question bank changed");
            }
            if (failed_) {
                return;
            }
        }
        if (!failed_ && ConstantData() != constantData_) {
            Fail("the catalogue or the question bank changed");
        }
    }

    bool Failed() const { return failed_; }
    const std::string& Failure() const { return failure_; }
    std::uint64_t Events() const { return events_; }
    std::uint64_t Launches() const { return launches_; }

    // How many of each kind of command the walk gave, and how many screens it reached.
    std::string Coverage() const {
        static constexpr const char* names[] = {"switches",        "help",           "exit questions",
                                                "leave questions", "button chooses", "menu chooses",
                                                "answers",         "next questions", "restarts"};
        std::ostringstream out;
        for (std::size_t i = 0; i < commandsGiven_.size(); ++i) {
            out << (i == 0 ? "" : ", ") << commandsGiven_[i] << ' ' << names[i];
        }
        out << "; " << screensShown_.size() << " of the 15 screens shown";
        return out.str();
    }

private:
    // ----- the program -----------------------------------------------------
    void FreshProgram() {
        program_.reset();  // the old set first: the new one's first form becomes the main window
        program_ = std::make_unique<TScreenFixture>();
        SetDialogs(&boxes_);
        boxes_.Questions.clear();
        boxes_.Answers.clear();
        boxes_.Messages.clear();
        ++launches_;
        acceptedInRun_ = 0;
        acceptedChoice_ = 0;
        ended_ = false;
        pressed_ = {};
        constantTexts_ = ConstantTexts(*program_);
        Form("Form1").Show();  // what the event loop's first act does
        QApplication::processEvents();
        Log("a fresh program");
        CheckInvariants(Snap());
    }

    TForm& Form(std::string_view name) { return program_->Form<TForm>(name); }
    TForm16& TestScreen() { return program_->Form<TForm16>("Form16"); }
    QComboBox* List() { return program_->Form<TForm2>("Form2").ComboBox1; }

    // The screen whose window it is; for a popup (a menu, the open list) the
    // screen it belongs to, with popup set.
    std::string ScreenOfWindow(const QWindow* window, bool* popup = nullptr) {
        if (popup != nullptr) {
            *popup = false;
        }
        for (std::string_view name : ScreenSet::Names) {
            if (Form(name).windowHandle() == window) {
                return std::string(name);
            }
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == window && top->parentWidget() != nullptr) {
                if (popup != nullptr) {
                    *popup = true;
                }
                return ScreenOfForm(top->parentWidget()->window());
            }
        }
        return {};
    }

    std::string ScreenOfForm(const QWidget* form) {
        for (std::string_view name : ScreenSet::Names) {
            if (&Form(name) == form) {
                return std::string(name);
            }
        }
        return {};
    }

    std::optional<std::string> VisibleScreen() {
        const QStringList visible = program_->VisibleScreens();
        if (visible.size() != 1) {
            return std::nullopt;
        }
        return Std(visible.front());
    }

    // ----- randomness --------------------------------------------------------
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <class TList>
    auto PickFrom(const TList& items) {
        return items.at(Below(static_cast<int>(items.size())));
    }

    // ----- one step ----------------------------------------------------------
    void Step() {
        const std::optional<std::string> shown = VisibleScreen();
        if (!shown) {
            Fail("a step begins with the screens {" + Std(program_->VisibleScreens().join(QLatin1Char(' '))) +
                 "}");
            return;
        }
        TForm& form = Form(*shown);
        const bool onList = *shown == "Form2";
        const int roll = Below(100);
        if (roll < 30) {
            ClickButton(form, false);
        } else if (roll < 36) {
            ClickButton(form, true);
        } else if (roll < 46) {
            ChooseMenuItem(form);
        } else if (roll < 70) {
            PressKey(false);
        } else if (roll < 76) {
            PressKey(true);
        } else if (roll < 84 && onList) {
            TypeIntoList();
        } else if (roll < 88 && onList) {
            PasteIntoList();
        } else if (roll < 96) {
            ClickAnywhere(form);
        } else if (roll < 97) {
            CloseBox(*shown);
        } else {
            PressKey(false);
        }
        if (failed_) {
            return;
        }
        if (!ended_) {
            // Whatever was left queued (activation, repaints) changes nothing a user sees.
            const TSnapshot before = Snap();
            QApplication::processEvents();
            const TSnapshot after = Snap();
            CheckNothingHappened(before, after, "the events left queued");
            if (!failed_) {
                CheckInvariants(after);
            }
        }
        if (ended_ && !failed_) {
            FreshProgram();
        }
    }

    // ----- actions -------------------------------------------------------------
    void ClickButton(TForm& form, bool fast) {
        // Mostly what can be pressed, now and then what cannot.
        const bool enabledOnly = Chance(75);
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            if (button->isVisible() && (button->isEnabled() || !enabledOnly)) {
                buttons.push_back(button);
            }
        }
        if (buttons.empty()) {
            return;
        }
        QAbstractButton* button = PickFrom(buttons);
        Log((fast ? "fast double click on "s : "click on "s) + ScreenOfForm(&form) + "." +
            Std(button->objectName()) + (button->isEnabled() ? "" : " (disabled)"));
        Click(form.windowHandle(), button->mapTo(&form, button->rect().center()), fast);
    }

    void ClickAnywhere(TForm& form) {
        const QPoint at(Below(form.width()), Below(form.height()));
        const bool fast = Chance(20);
        std::ostringstream what;
        what << (fast ? "fast double click at " : "click at ") << at.x() << "," << at.y() << " of "
             << ScreenOfForm(&form);
        Log(what.str());
        Click(form.windowHandle(), at, fast);
    }

    void Click(QWindow* window, QPoint at, bool fast) {
        const int clicks = fast ? 2 : 1;
        for (int i = 0; i < clicks; ++i) {
            Deliver({.Kind = TEvent::evPress, .Window = window, .Position = at, .DoubleClick = i == 1},
                    !fast);
            Deliver({.Kind = TEvent::evRelease, .Window = window, .Position = at}, !fast);
        }
    }

    // The way a person chooses: a click on the menu bar, then one on the item in
    // the menu that opens.
    void ChooseMenuItem(TForm& form) {
        if (!form.Layout().HasMenu) {
            PressKey(false);
            return;
        }
        QMenuBar* bar = form.MainMenu();
        const QList<QAction*> top = bar->actions();
        QAction* barItem = PickFrom(top);
        const QPoint onBar = bar->mapTo(&form, bar->actionGeometry(barItem).center());
        QMenu* menu = barItem->menu();
        if (menu == nullptr) {
            Log("menu " + ScreenOfForm(&form) + "." + Std(barItem->objectName()));
            Click(form.windowHandle(), onBar, false);
            return;
        }
        QAction* item = PickFrom(menu->actions());
        Log("menu " + ScreenOfForm(&form) + "." + Std(barItem->objectName()) + " > " +
            Std(item->objectName()));
        const bool popupBefore = QApplication::activePopupWidget() != nullptr;
        Click(form.windowHandle(), onBar, false);
        if (failed_ || ended_) {
            return;
        }
        if (!menu->isVisible() && !popupBefore) {
            // A bar left in a state of its own by keys (Left and Right in an open
            // menu) takes that click to close the menu; a person clicks again.
            Log("  the menu did not open: once more");
            Click(form.windowHandle(), onBar, false);
        }
        if (!menu->isVisible() || menu->windowHandle() == nullptr) {
            if (!popupBefore) {  // the click may just have closed an open list
                QWidget* popup = QApplication::activePopupWidget();
                Fail("the menu " + Std(barItem->text()) + " did not open; open popup: " +
                     (popup != nullptr ? Std(popup->metaObject()->className()) : "none") +
                     ", bar item active: " +
                     (bar->activeAction() ? Std(bar->activeAction()->text()) : "none") + ", focus: " +
                     (QApplication::focusWidget()
                          ? Std(QApplication::focusWidget()->metaObject()->className())
                          : "none"));
            }
            return;
        }
        Click(menu->windowHandle(), menu->actionGeometry(item).center(), false);
        if (!failed_ && !ended_ && menu->isVisible()) {
            Fail("the menu stayed open after its item was chosen");
        }
    }

    // One key, or one held down: a burst of repeats delivered faster than the
    // program handles them, as the keyboard's auto-repeat does.
    void PressKey(bool held) {
        const TKey key = PickFrom(Keys());
        const int repeats = held ? 2 + Below(6) : 0;
        QWindow* window = QGuiApplication::focusWindow();
        std::ostringstream what;
        what << (held ? "hold key " : "key ") << std::hex << key.Key << std::dec << " '" << Std(key.Text)
             << "' modifiers " << key.Modifiers.toInt();
        if (held) {
            what << " x" << repeats + 1;
        }
        what << " to " << (window != nullptr ? ScreenOfWindow(window) : "no window");
        Log(what.str());
        if (window == nullptr) {
            return;  // no window has the keyboard
        }
        const TEvent press{.Kind = TEvent::evKeyPress,
                           .Window = window,
                           .Key = key.Key,
                           .KeyText = key.Text,
                           .Modifiers = key.Modifiers};
        TEvent release = press;
        release.Kind = TEvent::evKeyRelease;
        Deliver(press, !held);
        for (int i = 0; i < repeats; ++i) {
            // X reports a held key as release and press pairs marked as repeats.
            TEvent repeatRelease = release;
            TEvent repeatPress = press;
            repeatRelease.AutoRepeat = repeatPress.AutoRepeat = true;
            Deliver(repeatRelease, false);
            Deliver(repeatPress, false);
        }
        Deliver(release, true);
    }

    void TypeIntoList() {
        QWindow* window = QGuiApplication::focusWindow();
        const QString text = PickFrom(typed_);
        Log("type '" + Std(text) + "'");
        if (window == nullptr) {
            return;
        }
        // A person types far slower than the program answers.
        for (const QChar c : text) {
            const int key = c.isLetter() && c.unicode() < 128 ? c.toUpper().unicode() : int(Qt::Key_unknown);
            Deliver({.Kind = TEvent::evKeyPress, .Window = window, .Key = key, .KeyText = QString(c)}, true);
            Deliver({.Kind = TEvent::evKeyRelease, .Window = window, .Key = key, .KeyText = QString(c)},
                    true);
        }
    }

    void PasteIntoList() {
        QWindow* window = QGuiApplication::focusWindow();
        const QString text = PickFrom(pasted_);
        const bool replace = Chance(50);
        Log((replace ? "select all and paste '"s : "paste '"s) + Std(text.left(40)) + "' (" +
            std::to_string(text.size()) + " units)");
        if (window == nullptr) {
            return;
        }
        QApplication::clipboard()->setText(text);
        const auto chord = [&](int key, const char* control) {
            Deliver({.Kind = TEvent::evKeyPress,
                     .Window = window,
                     .Key = key,
                     .KeyText = QString::fromLatin1(control),
                     .Modifiers = Qt::ControlModifier},
                    true);
            Deliver({.Kind = TEvent::evKeyRelease,
                     .Window = window,
                     .Key = key,
                     .KeyText = QString::fromLatin1(control),
                     .Modifiers = Qt::ControlModifier},
                    true);
        };
        if (replace) {
            chord(Qt::Key_A, "\x01");
        }
        chord(Qt::Key_V, "\x16");
    }

    // The window's close box, as the window manager asks for it.
    void CloseBox(const std::string& screen) {
        Log("close box of " + screen);
        const TSnapshot before = Snap();
        // The close is delivered inside the event loop, which the run's end stops with 0.
        QTimer fallback;
        fallback.setSingleShot(true);
        QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        QTimer::singleShot(0, &Form(screen), [&] {
            QCloseEvent close;
            QApplication::sendEvent(Form(screen).windowHandle(), &close);
            fallback.start(50);
        });
        const int status = QApplication::exec();
        const TSnapshot after = Snap();
        if (status != 0) {
            Fail("the close box of " + screen + " did not end the run");
            return;
        }
        if (!after.Visible.isEmpty()) {
            Fail("after the close box of " + screen + " the screens {" +
                 Std(after.Visible.join(QLatin1Char(' '))) + "} are on show");
            return;
        }
        TSnapshot hidden = before;
        hidden.Visible.clear();
        CheckNothingHappened(hidden, after, "the close box");
        // Every close box leaves no screen on show and so ends the run; a new launch follows.
        ended_ = true;
    }

    // ----- delivering and checking ------------------------------------------
    void Deliver(const TEvent& event, bool settle) {
        if (failed_ || ended_ || event.Window.isNull()) {
            return;
        }
        QWindow* window = event.Window.data();
        const TSnapshot before = Snap();
        const TAllowed allowed = Allowed(event, before);
        if (trace_) {
            static constexpr const char* kinds[] = {"press", "release", "key press", "key release"};
            std::cout << "    " << kinds[event.Kind] << " to " << ScreenOfWindow(window) << " at "
                      << event.Position.x() << "," << event.Position.y()
                      << (event.AutoRepeat ? " (repeat)" : "") << ": expects "
                      << (allowed.Command ? std::to_string(static_cast<int>(allowed.Command->Kind)) + " " +
                                                allowed.Command->Target
                                          : "no command")
                      << (allowed.MayDoNothing ? " or nothing" : "") << std::endl;
        }

        ++events_;
        timestamp_ += 1000;
        switch (event.Kind) {
            case TEvent::evPress:
            case TEvent::evRelease: {
                const bool press = event.Kind == TEvent::evPress;
                if (press && event.DoubleClick) {
                    timestamp_ -= 990;  // close enough to the first press to be a double click
                }
                qt_handleMouseEvent(window, QPointF(event.Position),
                                    window->mapToGlobal(QPointF(event.Position)),
                                    press ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton,
                                    press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                                    Qt::NoModifier, static_cast<int>(timestamp_));
                break;
            }
            case TEvent::evKeyPress:
            case TEvent::evKeyRelease:
                qt_handleKeyEvent(window,
                                  event.Kind == TEvent::evKeyPress ? QEvent::KeyPress : QEvent::KeyRelease,
                                  event.Key, event.Modifiers, event.KeyText, event.AutoRepeat);
                break;
        }
        if (settle) {
            QApplication::processEvents();
        }
        const TSnapshot after = Snap();
        CheckOutcome(allowed, before, after);
        if (!failed_ && !ended_) {
            CheckInvariants(after);
        }
    }

    TSnapshot Snap() {
        TForm16& test = TestScreen();
        const TTestRun& run = test.Run();
        const TRunState state{run.Phase(), run.QuestionNumber(), run.Score(), run.CurrentFigure(),
                              OptionsOf(run.CurrentQuestion())};
        int checked = 0;
        const std::array<QRadioButton*, 4> radios = {test.RadioButton1, test.RadioButton2, test.RadioButton3,
                                                     test.RadioButton4};
        for (std::size_t i = 0; i < radios.size(); ++i) {
            if (radios[i]->isChecked()) {
                checked = static_cast<int>(i) + 1;
            }
        }
        return {program_->VisibleScreens(),
                state,
                checked,
                program_->Desktop.Requests.size(),
                boxes_.Messages.size(),
                boxes_.Questions.size(),
                List()->currentText()};
    }

    // The command of a control of a screen on show, if the control gives one now.
    std::optional<TCommand> CommandOfControl(const std::string& screen, QObject* control) {
        if (control == nullptr) {
            return std::nullopt;
        }
        if (auto* button = qobject_cast<QPushButton*>(control); button != nullptr && !button->isEnabled()) {
            return std::nullopt;
        }
        return CommandOf(screen, Std(control->objectName()));
    }

    // What the event may do, judged from what the user sees before it.
    TAllowed Allowed(const TEvent& event, const TSnapshot& before) {
        bool popup = false;
        const std::string screen = ScreenOfWindow(event.Window.data(), &popup);
        TAllowed allowed;
        const bool shown = !screen.empty() && before.Visible.contains(QString::fromStdString(screen));
        if (!shown) {
            pressed_ = {};
            return allowed;  // a screen not on show, and its popups, do nothing
        }
        const bool mouse = event.Kind == TEvent::evPress || event.Kind == TEvent::evRelease;
        allowed.MayEditList = screen == "Form2";
        allowed.MayCheckOption = screen == "Form16" && before.Run.Phase == TTestPhase::tpQuestion;
        QWidget* const openPopup = QApplication::activePopupWidget();
        TForm& form = Form(screen);

        if (event.Kind == TEvent::evPress) {
            pressed_ = {};
            if (popup) {
                // A press on an item of an open menu; the release chooses it.
                if (auto* menu = qobject_cast<QMenu*>(openPopup)) {
                    pressed_.Control = menu->actionAt(event.Position);
                    pressed_.Screen = screen;
                }
                return allowed;
            }
            // A press on the form where an open menu lies over it goes to that menu.
            if (auto* menu = qobject_cast<QMenu*>(openPopup)) {
                const QPoint global = form.mapToGlobal(event.Position);
                if (menu->geometry().contains(global)) {
                    pressed_.Control = menu->actionAt(menu->mapFromGlobal(global));
                    pressed_.Screen = screen;
                    return allowed;
                }
            }
            QWidget* hit = form.childAt(event.Position);
            if (auto* bar = qobject_cast<QMenuBar*>(hit)) {
                pressed_.Control = bar->actionAt(bar->mapFrom(&form, event.Position));
            } else {
                for (QWidget* w = hit; w != nullptr && w != &form; w = w->parentWidget()) {
                    if (qobject_cast<QAbstractButton*>(w) != nullptr) {
                        pressed_.Control = w;
                        break;
                    }
                }
            }
            pressed_.Screen = screen;
            pressed_.ThroughPopup = openPopup != nullptr;
            return allowed;
        }
        if (event.Kind == TEvent::evRelease) {
            const TPressed pressed = pressed_;
            pressed_ = {};
            if (pressed.Screen != screen || pressed.Control.isNull()) {
                return allowed;
            }
            if (auto* action = qobject_cast<QAction*>(pressed.Control.data());
                action != nullptr && action->menu() != nullptr) {
                return allowed;  // the release after opening a menu
            }
            allowed.Command = CommandOfControl(screen, pressed.Control.data());
            // A press that closed an open popup may or may not reach what lies under it.
            allowed.MayDoNothing = !allowed.Command || pressed.ThroughPopup;
            return allowed;
        }
        (void)mouse;
        // Keys go to the focus widget of the window that has the keyboard.
        if (popup || openPopup != nullptr) {
            return allowed;  // an open list or menu keeps its keys, Enter included
        }
        QWidget* focus = form.focusWidget();
        auto* focusButton = qobject_cast<QAbstractButton*>(focus);
        const bool enter = event.Key == Qt::Key_Return || event.Key == Qt::Key_Enter;
        if (event.Kind == TEvent::evKeyPress && enter && event.Modifiers == Qt::NoModifier) {
            if (qobject_cast<QPushButton*>(focus) != nullptr) {
                allowed.Command = CommandOfControl(screen, focus);
            } else if (screen == "Form2") {
                allowed.Command = CommandOf(screen, "BitBtn1");  // the window's default button
            }
            allowed.MayDoNothing = !allowed.Command;
        } else if (event.Kind == TEvent::evKeyPress && enter && event.Modifiers == Qt::KeypadModifier) {
            if (qobject_cast<QPushButton*>(focus) != nullptr) {
                allowed.Command = CommandOfControl(screen, focus);
            } else if (screen == "Form2") {
                allowed.Command = CommandOf(screen, "BitBtn1");
            }
            allowed.MayDoNothing = !allowed.Command;
        } else if (event.Kind == TEvent::evKeyRelease && event.Key == Qt::Key_Space && !event.AutoRepeat &&
                   focusButton != nullptr && focusButton->isDown()) {
            allowed.Command = CommandOfControl(screen, focus);
            allowed.MayDoNothing = !allowed.Command;
        }
        return allowed;
    }

    // The effect of a command as seen from outside; empty when the outcome fits.
    std::string Mismatch(const TCommand& command, const TSnapshot& before, const TSnapshot& after) {
        using K = TCommandKind;
        const QStringList same = before.Visible;
        const std::string shown = Std(same.join(QLatin1Char(' ')));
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
                if (wrong.empty() &&
                    !(program_->Desktop.Requests.back().Document == HelpRequest().Document)) {
                    first("help asked for another document");
                }
                break;
            case K::ckExit:
            case K::ckLeave: {
                first(counts(0, 0, 1));
                first(runSame());
                if (!wrong.empty())
                    break;
                const QString expected = command.Kind == K::ckExit ? ExitQuestion : LeaveQuestion;
                if (boxes_.Questions.back() != expected) {
                    first("asked \"" + Std(boxes_.Questions.back()) + "\"");
                    break;
                }
                const bool yes = boxes_.Answers.back();
                if (command.Kind == K::ckExit) {
                    first(visible(yes ? QStringList() : same));
                } else {
                    first(visible(yes ? QStringList{QStringLiteral("Form1")} : same));
                }
                break;
            }
            case K::ckChooseButton:
            case K::ckChooseMenu: {
                const QByteArray text = before.ListText.toUtf8();
                const TFigureChoice choice = ChooseFigure(
                    std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                    command.Kind == K::ckChooseMenu ? TChooseForm::cfMenu : TChooseForm::cfButton);
                first(runSame());
                if (choice.Figure) {
                    first(visible({QString::fromStdString(PageOf(*choice.Figure))}));
                    first(counts(0, 0, 0));
                } else {
                    first(visible(same));
                    first(counts(0, 1, 0));
                    if (wrong.empty() && boxes_.Messages.back() != Text(choice.Message)) {
                        first("the message \"" + Std(boxes_.Messages.back()) + "\" for the text \"" +
                              Std(before.ListText) + "\"");
                    }
                }
                if (after.ListText != before.ListText)
                    first("choosing changed the list's text");
                break;
            }
            case K::ckAccept: {
                first(visible(same));
                first(counts(0, 0, 0));
                const TQuestion question = QuestionBank::GetQuestion(before.Run.Figure, TLoadPoint::lpCreate);
                TRunState expected = before.Run;
                expected.Phase = TTestPhase::tpAnswered;
                expected.Score += before.Checked == question.CorrectOption ? 1 : 0;
                if (before.Run.Phase != TTestPhase::tpQuestion)
                    first("an answer accepted in " + Describe(before.Run));
                if (!(after.Run == expected))
                    first("accepting gave " + Describe(after.Run) + ", not " + Describe(expected));
                if (after.Checked != before.Checked)
                    first("accepting changed the option checked");
                break;
            }
            case K::ckNext: {
                first(visible(same));
                first(counts(0, 0, 0));
                if (before.Run.Phase != TTestPhase::tpAnswered)
                    first("a next question in " + Describe(before.Run));
                TRunState expected = before.Run;
                if (before.Run.QuestionNumber == TTestRun::QuestionsPerRun) {
                    expected.Phase = TTestPhase::tpResults;
                } else {
                    expected.Phase = TTestPhase::tpQuestion;
                    expected.QuestionNumber += 1;
                    expected.Figure = after.Run.Figure;
                    expected.Options =
                        OptionsOf(QuestionBank::GetQuestion(after.Run.Figure, TLoadPoint::lpNext));
                }
                if (!(after.Run == expected))
                    first("the next question gave " + Describe(after.Run) + ", not " + Describe(expected));
                if (after.Checked != 0)
                    first("an option is checked on a new question");
                break;
            }
            case K::ckRestart: {
                first(visible(same));
                first(counts(0, 0, 0));
                if (before.Run.Phase != TTestPhase::tpResults)
                    first("a restart in " + Describe(before.Run));
                const TRunState expected{
                    TTestPhase::tpQuestion, 1, 0, after.Run.Figure,
                    OptionsOf(QuestionBank::GetQuestion(after.Run.Figure, TLoadPoint::lpRestart))};
                if (!(after.Run == expected))
                    first("the restart gave " + Describe(after.Run));
                if (after.Checked != 0)
                    first("an option is checked after the restart");
                break;
            }
        }
        (void)shown;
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
            return "a message \"" + Std(boxes_.Messages.back()) + "\" was shown";
        if (after.Questions != before.Questions)
            return "the question \"" + Std(boxes_.Questions.back()) + "\" was asked";
        if (after.ListText != before.ListText && !allowed.MayEditList)
            return "the list's text changed";
        if (after.Checked != before.Checked && !allowed.MayCheckOption) {
            return "the option checked changed from " + std::to_string(before.Checked) + " to " +
                   std::to_string(after.Checked) + " in " + Describe(after.Run);
        }
        return {};
    }

    void CheckNothingHappened(const TSnapshot& before, const TSnapshot& after, const std::string& what) {
        const std::string wrong = NothingMismatch(TAllowed{}, before, after);
        if (!wrong.empty()) {
            Fail(what + ": " + wrong);
        }
    }

    void CheckOutcome(const TAllowed& allowed, const TSnapshot& before, const TSnapshot& after) {
        std::string why;
        if (allowed.MayDoNothing) {
            why = NothingMismatch(allowed, before, after);
            if (why.empty()) {
                return;
            }
        }
        if (allowed.Command) {
            const std::string wrong = Mismatch(*allowed.Command, before, after);
            if (wrong.empty()) {
                if (!NothingMismatch(allowed, before, after).empty() || !allowed.MayDoNothing) {
                    Account(*allowed.Command, before, after);
                }
                return;
            }
            why = (why.empty() ? "" : why + "; or as its command: ") + wrong;
        }
        Fail(why);
    }

    // Keeps what the checks need to know of the run and the end of the program.
    void Account(const TCommand& command, const TSnapshot& before, const TSnapshot& after) {
        ++commandsGiven_[static_cast<std::size_t>(command.Kind)];
        switch (command.Kind) {
            case TCommandKind::ckAccept:
                ++acceptedInRun_;
                acceptedChoice_ = before.Checked;
                break;
            case TCommandKind::ckRestart:
                acceptedInRun_ = 0;
                break;
            case TCommandKind::ckExit:
                ended_ = after.Visible.isEmpty();
                break;
            default:
                break;
        }
    }

    void CheckInvariants(const TSnapshot& now) {
        if (now.Visible.size() != 1) {
            Fail("screens on show: {" + Std(now.Visible.join(QLatin1Char(' '))) + "}");
            return;
        }
        screensShown_.insert(now.Visible.front());
        CheckTestScreen(now);
        if (!failed_ && ConstantTexts(*program_) != constantTexts_) {
            Fail("a text, caption or label that no command changes has changed");
        }
    }

    // The test screen shows its run as the phase says.
    void CheckTestScreen(const TSnapshot& now) {
        TForm16& test = TestScreen();
        const TTestRun& run = test.Run();
        const TRunState& state = now.Run;
        std::string wrong;
        const auto expect = [&wrong](bool ok, const std::string& what) {
            if (!ok && wrong.empty()) {
                wrong = what;
            }
        };
        expect(state.QuestionNumber >= 1 && state.QuestionNumber <= TTestRun::QuestionsPerRun,
               "question number out of 1..5");
        expect(state.Score >= 0 && state.Score <= acceptedInRun_, "score above the answers accepted");
        expect(state.Phase != TTestPhase::tpResults || state.QuestionNumber == 5,
               "results before question 5");
        const bool results = state.Phase == TTestPhase::tpResults;
        const bool answered = state.Phase == TTestPhase::tpAnswered;
        for (QWidget* control : std::initializer_list<QWidget*>{test.Label1, test.Label2, test.Label3}) {
            expect(control->isHidden() == results, Std(control->objectName()) + " shown against the phase");
        }
        const std::array<TPictureBox*, 11> boxes = test.Images;
        for (int figure = 1; figure <= 11; ++figure) {
            const bool shown = !results && figure == state.Figure;
            expect(boxes[static_cast<std::size_t>(figure - 1)]->isHidden() != shown,
                   "picture box " + std::to_string(figure) + (shown ? " hidden" : " shown") +
                       " against the phase");
        }
        const std::array<QRadioButton*, 4> radios = {test.RadioButton1, test.RadioButton2, test.RadioButton3,
                                                     test.RadioButton4};
        for (std::size_t i = 0; i < radios.size(); ++i) {
            expect(radios[i]->isHidden() == results, "option shown against the phase");
            if (!results) {
                expect(radios[i]->isEnabled() == !answered, "option enabled against the phase");
                expect(Std(radios[i]->text()) == state.Options[i], "option text is not the question's");
            }
        }
        if (answered) {
            expect(now.Checked == acceptedChoice_, "the accepted option is no longer the one checked");
        }
        expect(test.Button2->isHidden() == results && (results || test.Button2->isEnabled() == !answered),
               "\"Принять ответ\" against the phase");
        expect(test.Button3->isHidden() == results && (results || test.Button3->isEnabled() == answered),
               "\"Следующий вопрос\" against the phase");
        expect(test.Label4->isHidden() == !results, "the result line against the phase");
        expect(test.Button4->isHidden() == !results && test.Button4->isEnabled(),
               "\"Заново\" against the phase");
        expect(!test.Button1->isHidden() && test.Button1->isEnabled(), "\"Выход из теста\" not available");
        if (!results) {
            expect(Std(test.Label2->text()) == std::to_string(state.QuestionNumber),
                   "Label2 is not the number");
            expect(test.Label3->text() == Text(QuestionBank::PromptText(run.CurrentQuestion().Prompt)),
                   "Label3 is not the prompt");
        } else {
            expect(Std(test.Label4->text()) == run.ResultText(), "the result line is not the run's");
        }
        if (!wrong.empty()) {
            Fail("test screen: " + wrong + " (" + Describe(state) + ")");
        }
    }

    // ----- reporting ---------------------------------------------------------
    void Log(const std::string& what) {
        std::ostringstream line;
        line << "step " << step_ << ": " << what;
        log_.push_back(line.str());
        if (trace_) {
            std::cout << line.str() << std::endl;
        }
        if (log_.size() > 40) {
            log_.pop_front();
        }
    }

    void Fail(const std::string& what) {
        if (failed_) {
            return;
        }
        failed_ = true;
        std::ostringstream out;
        out << what << "\nat step " << step_ << " of the walk with seed " << seed_
            << "; replay with WALK_SEED=" << seed_ << " WALK_STEPS=" << step_ + 1 << "\nthe last steps:\n";
        for (const std::string& line : log_) {
            out << "  " << line << '\n';
        }
        failure_ = out.str();
    }

    // Where the last press landed: the control whose release would give its command.
    struct TPressed {
        std::string Screen;
        QPointer<QObject> Control;
        bool ThroughPopup = false;
    };

    std::uint64_t seed_;
    std::uint64_t steps_;
    std::uint64_t step_ = 0;
    std::mt19937_64 random_;
    std::mt19937 draws_;
    TRandomBoxes boxes_;
    QStringList typed_;
    QStringList pasted_;
    std::unique_ptr<TScreenFixture> program_;
    std::string constantTexts_;
    std::string constantData_;
    int acceptedInRun_ = 0;
    int acceptedChoice_ = 0;
    bool ended_ = false;
    bool failed_ = false;
    TPressed pressed_;
    std::string failure_;
    std::deque<std::string> log_;
    std::uint64_t events_ = 0;
    std::uint64_t launches_ = 0;
    std::uint64_t timestamp_ = 1000;
    bool trace_ = std::getenv("WALK_TRACE") != nullptr;  // every step as it is made
    std::array<std::uint64_t, 9> commandsGiven_{};
    std::set<QString> screensShown_;
};

void RunWalk(std::uint64_t seed, std::uint64_t steps) {
    std::cout << "random walk: seed " << seed << ", " << steps << " steps" << std::endl;
    TRandomWalk walk(seed, steps);
    QElapsedTimer clock;
    clock.start();
    walk.Walk();
    const double seconds = std::max(1e-9, clock.nsecsElapsed() / 1e9);
    std::cout << "random walk: " << steps << " steps, " << walk.Events() << " input events, "
              << walk.Launches() << " launches in " << seconds
              << " s: " << static_cast<long long>(steps / seconds) << " steps/s" << std::endl;
    std::cout << "random walk: " << walk.Coverage() << std::endl;
    ASSERT_FALSE(walk.Failed()) << walk.Failure();
}

TEST(RandomWalk, FromTheSeedGivenOrAFreshOne) {
    const std::uint64_t seed =
        EnvNumber("WALK_SEED")
            .value_or(static_cast<std::uint64_t>(std::random_device()()) << 32 | std::random_device()());
    RunWalk(seed, EnvNumber("WALK_STEPS").value_or(3000));
}

TEST(RandomWalk, FixedSeeds) {
    if (EnvNumber("WALK_SEED")) {
        GTEST_SKIP() << "a given seed is walked by the other test";
    }
    for (std::uint64_t seed : {1ULL, 20240601ULL, 987654321ULL}) {
        RunWalk(seed, 1000);
    }
}

}  // namespace
