// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RandomWalkDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "app/RandomWalkInvariants.h"
#include "app/RandomWalkModel.h"
#include "core/FigureCatalogue.h"
#include "core/FigureDraw.h"
#include "screens/SelectionScreen.h"
#include "screens/TestScreen.h"
#include "support/ScreenTesting.h"
#include "toolkit/Form.h"

namespace {

using namespace std::string_literals;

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

class TRandomWalk {
public:
    TRandomWalk(std::uint64_t seed, std::uint64_t steps, bool trace)
        : seed_(seed),
          steps_(steps),
          random_(seed),
          draws_(static_cast<std::uint32_t>(seed ^ (seed >> 32))),
          // Yes ends the program or the visit to the test; it comes less often, so
          // that walks get deep.
          boxes_([this](const QString& question) { return Chance(question == ExitQuestion ? 15 : 30); }),
          typed_(TypedTexts()),
          pasted_(PastedTexts()),
          trace_(trace) {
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
        static constexpr const char* names[CommandKindCount] = {
            "switches",     "help",    "exit questions", "leave questions", "button chooses",
            "menu chooses", "answers", "next questions", "restarts"};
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
        history_ = {};
        ended_ = false;
        pressed_ = {};
        constantTexts_ = ConstantTexts(*program_);
        Form("Form1").Show();  // what the event loop's first act does
        QApplication::processEvents();
        Log("a fresh program");
        CheckInvariants(Snap());
    }

    TForm& Form(std::string_view name) { return program_->Form<TForm>(name); }
    TTestScreen& TestScreen() { return program_->Form<TTestScreen>("Form16"); }
    QComboBox* List() { return program_->Form<TSelectionScreen>("Form2").FigureList; }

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
            TEvent event{.Kind = TEvent::evKeyPress,
                         .Window = window,
                         .Key = key,
                         .KeyText = QString::fromLatin1(control),
                         .Modifiers = Qt::ControlModifier};
            Deliver(event, true);
            event.Kind = TEvent::evKeyRelease;
            Deliver(event, true);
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
        TTestScreen& test = TestScreen();
        const TTestRun& run = test.TestRun();
        const TRunState state{run.Phase(), run.QuestionNumber(), run.Score(), run.CurrentFigure(),
                              OptionsOf(run.CurrentQuestion().Options)};
        int checked = 0;
        const std::array<QRadioButton*, 4> radios = {test.Option1, test.Option2, test.Option3, test.Option4};
        for (std::size_t i = 0; i < radios.size(); ++i) {
            if (radios[i]->isChecked()) {
                checked = static_cast<int>(i) + 1;
            }
        }
        const std::vector<THelpRequest>& requests = program_->Desktop.Requests;
        return {.Visible = program_->VisibleScreens(),
                .Run = state,
                .Checked = checked,
                .HelpRequests = requests.size(),
                .Messages = boxes_.Messages.size(),
                .Questions = boxes_.Questions.size(),
                .ListText = List()->currentText(),
                .LastQuestion = boxes_.Questions.isEmpty() ? QString() : boxes_.Questions.back(),
                .LastAnswer = !boxes_.Answers.empty() && boxes_.Answers.back(),
                .LastMessage = boxes_.Messages.isEmpty() ? QString() : boxes_.Messages.back(),
                .LastHelpDocument = requests.empty() ? std::string() : std::string(requests.back().Document)};
    }

    // The command of a control of a screen on show, if the control gives one now.
    std::optional<TWalkCommand> CommandOfControl(const std::string& screen, QObject* control) {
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
            // An open list or menu keeps its keys. A menu's Enter (and Space, where the
            // style says so) chooses its highlighted item; with none highlighted it only
            // highlights the first.
            auto* menu = qobject_cast<QMenu*>(openPopup);
            const bool choose =
                event.Key == Qt::Key_Return || event.Key == Qt::Key_Enter ||
                (event.Key == Qt::Key_Space && menu != nullptr &&
                 menu->style()->styleHint(QStyle::SH_Menu_SpaceActivatesItem, nullptr, menu) != 0);
            if (event.Kind == TEvent::evKeyPress && menu != nullptr && choose) {
                QAction* item = menu->activeAction();
                if (item != nullptr && item->isEnabled() && item->menu() == nullptr) {
                    allowed.Command = CommandOfControl(screen, item);
                    allowed.MayDoNothing = !allowed.Command;
                }
            }
            return allowed;
        }
        QWidget* focus = form.focusWidget();
        auto* focusButton = qobject_cast<QAbstractButton*>(focus);
        const bool enter = event.Key == Qt::Key_Return || event.Key == Qt::Key_Enter;
        // A menu bar that has the keyboard (Escape closed its menu, or Alt gave it the
        // keys) keeps an item highlighted: Enter or Space gives that item's command,
        // or opens its menu, whatever the modifiers.
        if (auto* bar = qobject_cast<QMenuBar*>(focus); bar != nullptr) {
            QAction* item = bar->activeAction();
            if (event.Kind == TEvent::evKeyPress && (enter || event.Key == Qt::Key_Space) &&
                item != nullptr && item->isEnabled() && item->menu() == nullptr) {
                allowed.Command = CommandOfControl(screen, item);
                allowed.MayDoNothing = !allowed.Command;
            }
            return allowed;
        }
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
    void Account(const TWalkCommand& command, const TSnapshot& before, const TSnapshot& after) {
        ++commandsGiven_[static_cast<std::size_t>(command.Kind)];
        switch (command.Kind) {
            case TCommandKind::ckAccept:
                ++history_.AcceptedInRun;
                history_.AcceptedChoice = before.Checked;
                break;
            case TCommandKind::ckRestart:
                history_.AcceptedInRun = 0;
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
        if (const std::string wrong = TestScreenMismatch(TestScreen(), now, history_); !wrong.empty()) {
            Fail(wrong);
        }
        if (!failed_ && ConstantTexts(*program_) != constantTexts_) {
            Fail("a text, caption or label that no command changes has changed");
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
    TRunHistory history_;
    bool ended_ = false;
    bool failed_ = false;
    TPressed pressed_;
    std::string failure_;
    std::deque<std::string> log_;
    std::uint64_t events_ = 0;
    std::uint64_t launches_ = 0;
    std::uint64_t timestamp_ = 1000;
    bool trace_;  // every step as it is made
    std::array<std::uint64_t, CommandKindCount> commandsGiven_{};
    std::set<QString> screensShown_;
};

}  // namespace

TWalkReport WalkAtRandom(std::uint64_t seed, std::uint64_t steps, bool trace) {
    TRandomWalk walk(seed, steps, trace);
    QElapsedTimer clock;
    clock.start();
    walk.Walk();
    const double seconds = std::max(1e-9, static_cast<double>(clock.nsecsElapsed()) / 1e9);
    std::ostringstream summary;
    summary << steps << " steps, " << walk.Events() << " input events, " << walk.Launches() << " launches in "
            << seconds << " s: " << static_cast<long long>(static_cast<double>(steps) / seconds)
            << " steps/s";
    return {walk.Failed(), walk.Failure(), summary.str(), walk.Coverage()};
}
