// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up in its two steps, with the real screens: the start screen is built and
// painted first, the fourteen others are built after that paint, each once and
// in build order, and always before the first input of any kind, an assistive
// action or a help request is handled, whichever comes first. In the real loop, a
// signal or a close that comes while they are built ends the run once all are.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/Screens.h"
#include "screens/StartScreen.h"
#include "support/ScreenTesting.h"
#include "toolkit/AfterFirstPaint.h"
#include "toolkit/Application.h"
#include "toolkit/EndingSignals.h"

namespace {

const QStringList BuildOrder = {"Form1", "Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7", "Form8",
                                "Form9", "Form10", "Form11", "Form12", "Form13", "Form14", "Form16"};

QString NameOf(TScreenId id) {
    const std::string_view name = ScreenName(id);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Writes into the log every input event, close, drop and input method's text
// as it reaches its receiver (after the toolkit's own filters), and the start
// screen's first paint.
class TEventLog : public QObject {
public:
    explicit TEventLog(QStringList& log) : log_(log) { qApp->installEventFilter(this); }
    ~TEventLog() override { qApp->removeEventFilter(this); }

    std::function<void()> AfterFirstExpose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::Close:
            case QEvent::DragEnter:
            case QEvent::InputMethod:
                log_.push_back(QStringLiteral("event %1").arg(int(event->type())));
                break;
            case QEvent::Paint:
                if (watched == TForm::MainForm() && !painted_) {
                    painted_ = true;
                    log_.push_back(QStringLiteral("paint Form1"));
                }
                break;
            case QEvent::Expose:
                // Posted as input is: after the expose, before what the expose posts at a lower priority.
                if (AfterFirstExpose && TForm::MainForm() != nullptr && watched == TForm::MainForm()->windowHandle()) {
                    QMetaObject::invokeMethod(this, std::exchange(AfterFirstExpose, {}), Qt::QueuedConnection);
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    QStringList& log_;
    bool painted_ = false;
};

class TLoggingShell : public TShell {
public:
    explicit TLoggingShell(QStringList& log) : log_(log) { SetShell(this); }
    ~TLoggingShell() override { SetShell(nullptr); }
    void Execute(const THelpRequest&) override { log_.push_back(QStringLiteral("help")); }

private:
    QStringList& log_;
};

// The program's start-up up to the loop: the start screen built, the rest put
// off until its first paint, the start screen shown as the loop's first act shows it.
class TTwoStepStart {
public:
    TTwoStepStart()
        : events_(Log),
          shell_(Log),
          screens_(std::make_unique<ScreenSet>(
              [this](TScreenId id, ScreenSet& set) {
                  Log.push_back("build " + NameOf(id));
                  return BuildScreen(id, set);
              },
              ScreenSet::FirstOnly)) {
        AfterFirstPaint([this] { screens_->BuildRest(); });
        Start().Show();
    }
    ~TTwoStepStart() {
        DropStartUpStep();
        screens_.reset();
        QApplication::processEvents();
    }

    TStartScreen& Start() { return ScreenAs<TStartScreen>(*screens_, "Form1"); }
    ScreenSet& Screens() { return *screens_; }

    QStringList VisibleScreens() const {
        QStringList visible;
        for (std::size_t i = 0; i < ScreenSet::Names.size(); ++i) {
            const auto id = static_cast<TScreenId>(i);
            if (i == 0 || screens_->Complete()) {
                if (screens_->Screen(id).Visible()) {
                    visible.push_back(NameOf(id));
                }
            }
        }
        return visible;
    }

    // Runs once right after the start screen's first expose has been handled.
    void AfterFirstExpose(std::function<void()> then) { events_.AfterFirstExpose = std::move(then); }

    QStringList Log;
    TScriptedDialogs Boxes;

private:
    TEventLog events_;
    TLoggingShell shell_;
    std::unique_ptr<ScreenSet> screens_;
};

// Every screen built once, in build order, and the first thing after the start
// screen's build that is not a build comes after the last build.
void ExpectBuiltOnceInOrderBeforeTheRest(const QStringList& log) {
    QStringList builds;
    for (const QString& entry : log) {
        if (entry.startsWith(QStringLiteral("build "))) {
            builds.push_back(entry.mid(6));
        }
    }
    EXPECT_EQ(builds, BuildOrder) << log.join(QStringLiteral(", ")).toStdString();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.front(), QStringLiteral("build Form1"));
    const qsizetype lastBuild = log.indexOf(QStringLiteral("build Form16"));
    for (qsizetype i = 1; i < lastBuild; ++i) {
        EXPECT_TRUE(log[i].startsWith(QStringLiteral("build "))) << log.join(QStringLiteral(", ")).toStdString();
    }
}

// What is queued is handled: the expose and paint of a window on show, what they post.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
    }
}

void SendMouse(QWidget* target, QEvent::Type type) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void DoAccessibleAction(QObject* control, const QString& action) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(action);
}

TEST(StartUp, TheOtherScreensAreBuiltAfterTheStartScreensFirstPaintEachOnceInOrder) {
    TTwoStepStart start;
    EXPECT_EQ(start.Log, QStringList{"build Form1"});  // nothing more before the loop
    EXPECT_FALSE(start.Screens().Complete());
    ASSERT_TRUE(QTest::qWaitFor([&] { return start.Screens().Complete(); }));
    ExpectBuiltOnceInOrderBeforeTheRest(start.Log.mid(0, 1) + start.Log.mid(2));
    EXPECT_EQ(start.Log.value(1), QStringLiteral("paint Form1"));
    EXPECT_EQ(start.VisibleScreens(), QStringList{"Form1"});
    // Nothing builds them again: not input, not a later paint.
    SendMouse(start.Start().Client(), QEvent::MouseMove);
    start.Start().update();
    Settle();
    EXPECT_EQ(start.Log.filter(QStringLiteral("build ")).size(), 15);
}

// Input before the start screen's first paint (a window that is slow to be
// exposed), or after it but before the rest is built (input that came with the
// expose): either way it is handled only once every screen is built.
TEST(StartUp, InputBeforeTheRestIsBuiltIsHandledOnlyOnceEveryScreenIsBuilt) {
    struct TCase {
        const char* What;
        std::function<void(TStartScreen&)> Send;
        QStringList VisibleAfter;
    };
    const TCase cases[] = {
        {"Space on the theory button",
         [](TStartScreen& start) { TypeKey(start.TheoryButton, Qt::Key_Space, QStringLiteral(" ")); },
         {"Form2"}},
        {"a click on the testing button",
         [](TStartScreen& start) {
             SendMouse(start.TestingButton, QEvent::MouseButtonPress);
             SendMouse(start.TestingButton, QEvent::MouseButtonRelease);
         },
         {"Form14"}},
        {"the pointer moving over the window",
         [](TStartScreen& start) { SendMouse(start.Client(), QEvent::MouseMove); },
         {"Form1"}},
        {"the close box",
         [](TStartScreen& start) {
             QCloseEvent close;
             QApplication::sendEvent(start.windowHandle(), &close);
         },
         {}},
        {"a drop coming in",
         [](TStartScreen& start) {
             QMimeData text;
             text.setText(QStringLiteral("Круг"));
             QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(start.windowHandle(), &enter);
         },
         {"Form1"}},
        {"an input method's text",
         [](TStartScreen& start) {
             QInputMethodEvent text;
             text.setCommitString(QStringLiteral("к"));
             QApplication::sendEvent(start.TheoryButton, &text);
         },
         {"Form1"}},
    };
    for (const bool painted : {false, true}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.What) + (painted ? ", after the first paint" : ", before the first paint"));
            TTwoStepStart start;
            std::optional<bool> builtBefore;
            const auto send = [&] {
                builtBefore = start.Screens().Complete();
                c.Send(start.Start());
            };
            if (painted) {
                start.AfterFirstExpose(send);
                ASSERT_TRUE(QTest::qWaitFor([&] { return builtBefore.has_value(); }));
                ASSERT_TRUE(start.Log.contains(QStringLiteral("paint Form1")));
            } else {
                send();
            }
            EXPECT_EQ(builtBefore, false);
            ASSERT_TRUE(start.Screens().Complete());
            ExpectBuiltOnceInOrderBeforeTheRest(start.Log.filter(QRegularExpression(QStringLiteral("^(?!paint)"))));
            EXPECT_TRUE(start.Log.last().startsWith(QStringLiteral("event "))) << "the input did not come";
            EXPECT_EQ(start.VisibleScreens(), c.VisibleAfter);
            // The paint's own turn comes and builds nothing more.
            Settle();
            EXPECT_EQ(start.Log.filter(QStringLiteral("build ")).size(), 15);
        }
    }
}

// F1 on the window on show, its paint done and the rest not yet built.
TEST(StartUp, AHelpKeyBeforeTheRestIsBuiltIsAnsweredOnceEveryScreenIsBuilt) {
    TTwoStepStart start;
    std::optional<bool> builtBefore;
    start.AfterFirstExpose([&] {
        builtBefore = start.Screens().Complete();
        QTest::keyClick(&start.Start(), Qt::Key_F1);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return builtBefore.has_value(); }));
    EXPECT_EQ(builtBefore, false);
    ASSERT_TRUE(start.Screens().Complete());
    ASSERT_EQ(start.Log.count(QStringLiteral("help")), 1) << start.Log.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(start.Log.indexOf(QStringLiteral("help")), start.Log.indexOf(QStringLiteral("build Form16")));
    EXPECT_EQ(start.VisibleScreens(), QStringList{"Form1"});
}

TEST(StartUp, AnAssistiveActionBeforeTheFirstPaintActsOnlyOnceEveryScreenIsBuilt) {
    struct TCase {
        const char* What;
        std::function<QObject*(TStartScreen&)> Control;
        QString Action;
        QStringList VisibleAfter;
    };
    const TCase cases[] = {
        {"press on the theory button", [](TStartScreen& start) -> QObject* { return start.TheoryButton; },
         QAccessibleActionInterface::pressAction(), {"Form2"}},
        {"press on the testing menu item", [](TStartScreen& start) -> QObject* { return start.TestingItem; },
         QAccessibleActionInterface::pressAction(), {"Form14"}},
        {"press on the help menu item", [](TStartScreen& start) -> QObject* { return start.HelpItem; },
         QAccessibleActionInterface::pressAction(), {"Form1"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TTwoStepStart start;
        DoAccessibleAction(c.Control(start.Start()), c.Action);
        start.Log.push_back(QStringLiteral("action done"));
        ASSERT_TRUE(start.Screens().Complete());
        ASSERT_TRUE(QTest::qWaitFor([&] { return start.VisibleScreens() == c.VisibleAfter; }))
            << start.VisibleScreens().join(QStringLiteral(", ")).toStdString();
        ExpectBuiltOnceInOrderBeforeTheRest(start.Log);
        EXPECT_EQ(start.Log.filter(QStringLiteral("build ")).size(), 15);
    }
}

// ----- in the real loop, each case in a process of its own -------------------------

class StartUpLoop : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

constexpr int NothingEnded = 7;
constexpr int LoopEndedWithAllBuilt = 3;
constexpr int LoopEndedEarly = 4;

// Runs the program's start-up and loop; during the build of the prism's page
// (the eleventh of the fourteen), interrupt comes. Ends the process with how the
// loop ended.
[[noreturn]] void RunStartUpInterrupted(const std::function<void()>& interrupt) {
    CatchEndingSignals();
    EndLoopOnSignals(qApp);
    int built = 0;
    ScreenSet screens(
        [&](TScreenId id, ScreenSet& set) {
            if (id == TScreenId::siPrism) {
                interrupt();
            }
            ++built;
            return BuildScreen(id, set);
        },
        ScreenSet::FirstOnly);
    QTimer fallback;
    QObject::connect(&fallback, &QTimer::timeout, [] { std::_Exit(NothingEnded); });
    fallback.start(2000);
    const int status = RunEventLoop([&screens] { screens.BuildRest(); });
    std::_Exit(status == 0 && built == 15 ? LoopEndedWithAllBuilt : LoopEndedEarly);
}

TEST_F(StartUpLoop, ASignalWhileTheScreensAreBuiltEndsTheLoopOnceAllAreBuilt) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EXIT(RunStartUpInterrupted([signal] { std::raise(signal); }),
                    ::testing::ExitedWithCode(LoopEndedWithAllBuilt), "")
            << signal;
    }
}

TEST_F(StartUpLoop, ASecondSignalWhileTheScreensAreBuiltEndsTheProcessAtOnceWithZero) {
    EXPECT_EXIT(RunStartUpInterrupted([] {
                    std::raise(SIGTERM);
                    std::raise(SIGINT);
                    std::_Exit(NothingEnded);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(StartUpLoop, AStartScreenCloseWhileTheScreensAreBuiltEndsTheLoopOnceAllAreBuilt) {
    EXPECT_EXIT(RunStartUpInterrupted([] {
                    // As the window system hands it over: queued for the loop.
                    QCoreApplication::postEvent(TForm::MainForm()->windowHandle(), new QCloseEvent);
                }),
                ::testing::ExitedWithCode(LoopEndedWithAllBuilt), "");
}

}  // namespace
