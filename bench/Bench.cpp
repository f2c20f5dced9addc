// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of start-up, screen shows and memory, each measured in the same run
// beside a bare Qt window and reported as a ratio: the machines are shared and
// noisy, absolute times say little. Needs a display (bench/run starts Xvfb).
//
// The driver starts this same program again in child modes:
//   --child program        as area-tutor's main: set up, build the start screen,
//                          run the loop, build the other screens after its first
//                          paint; reports that paint and the moment all are built
//   --child program-tour   the same, then shows every other screen once; reports
//                          the peak memory of a run that has seen every screen
//   --child bare W H       one plain window of W x H with one label, nothing else
//   --child phases       the program's start-up with every step timed
//   --child shows PASSES   every screen shown through SwitchScreen, each show
//                          followed by the show of an empty window of its size
//   --child cycles N       N cycles through the fifteen screens, each shown through
//                          SwitchScreen until painted; the heap in use and the
//                          objects alive after each cycle

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Screens.h"
#include "bench/PaintWatch.h"
#include "core/ScreenSet.h"
#include "core/SwitchScreen.h"
#include "toolkit/AfterFirstPaint.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

extern char** environ;

namespace {

// ----- the children ------------------------------------------------------------

// As the program passes it: only the program's name.
int childArgc = 1;
char programName[] = "area-tutor";
char* childArgv[] = {programName, nullptr};

long long SinceEpochNs(TClock::time_point at) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

TForm& FormNamed(const ScreenSet& screens, std::string_view name) {
    return dynamic_cast<TForm&>(screens.Screen(name));
}

// Shows every screen after the start screen once, each through a switch from the one before.
void TourScreens(const ScreenSet& screens) {
    TScreen* previous = &screens.Screen(TScreenId::siStart);
    for (std::string_view name : ScreenSet::Names) {
        TForm& form = FormNamed(screens, name);
        if (&form == previous) {
            continue;
        }
        TimeShow(&form, [&] { SwitchScreen(*previous, form, TSwitchOrder::soHideFirst); });
        previous = &form;
    }
}

// The program as app/main.cpp runs it, watched from outside its code: the start
// screen's first paint, then the moment every screen is built.
int RunProgram(bool tour) {
    TApplication application(childArgc, childArgv);
    ScreenSet screens(BuildScreen, ScreenSet::FirstOnly);
    TForm* main = TForm::MainForm();
    std::string painted;
    TPaintWatch watch(main, [&](TClock::time_point at) {
        char line[512];
        std::snprintf(line, sizeof line, "painted %lld\ncpu %.3f\nrss %ld\nparts %s\nsize %d %d\n",
                      SinceEpochNs(at), ProcessorMs(), PeakResidentKb(), ResidentParts().c_str(), main->width(),
                      main->height());
        painted = line;
    });
    return application.Run([&] {
        screens.BuildRest();
        const TClock::time_point ready = TClock::now();
        if (painted.empty()) {
            std::fprintf(stderr, "every screen was built before the start screen was painted\n");
            std::exit(1);
        }
        std::printf("%sready %lld\nready_cpu %.3f\nready_rss %ld\n", painted.c_str(), SinceEpochNs(ready),
                    ProcessorMs(), PeakResidentKb());
        if (tour) {
            TourScreens(screens);
            std::printf("tour_rss %ld\ntour_parts %s\n", PeakResidentKb(), ResidentParts().c_str());
        }
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

// Where start-up's time goes: the same steps as RunProgram, each one timed.
int RunPhases() {
    const auto mark = [](const char* what) {
        std::printf("phase %s %lld\n", what, SinceEpochNs(TClock::now()));
    };
    mark("main");
    QApplication app(childArgc, childArgv);
    mark("application");
    SetUpToolkit(app);
    mark("toolkit");
    const ScreenSet::TBuilder build = [&](TScreenId id, ScreenSet& set) {
        std::unique_ptr<TScreen> screen = BuildScreen(id, set);
        mark(std::string(ScreenName(id)).c_str());
        return screen;
    };
    ScreenSet screens(build, ScreenSet::FirstOnly);
    TForm* main = TForm::MainForm();
    TPaintWatch watch(main, [&](TClock::time_point at) {
        std::printf("phase painted %lld\n", SinceEpochNs(at));
    });
    AfterFirstPaint([&] {
        mark("after-paint");
        screens.BuildRest();
        mark("ready");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(0, [&] {
        mark("loop");
        main->Show();
        mark("shown");
    });
    return QApplication::exec();
}

// The floor: a plain window with one label, shown by the loop's first act as the program's is.
int RunBare(int width, int height) {
    const auto mark = [](const char* what) {
        std::printf("phase %s %lld\n", what, SinceEpochNs(TClock::now()));
    };
    mark("main");
    QApplication app(childArgc, childArgv);
    mark("application");
    QWidget window;
    window.resize(width, height);
    QLabel label(QStringLiteral("Площадь геометрических фигур"), &window);
    label.move(16, 48);
    mark("window");
    TPaintWatch watch(&window, [&](TClock::time_point at) {
        std::printf("phase painted %lld\npainted %lld\ncpu %.3f\nrss %ld\nparts %s\n", SinceEpochNs(at),
                    SinceEpochNs(at), ProcessorMs(), PeakResidentKb(), ResidentParts().c_str());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(0, [&] {
        mark("loop");
        window.show();
        mark("shown");
    });
    return QApplication::exec();
}

// An empty window as a screen, so that it is shown and hidden by the same switch.
class TEmptyScreen : public TScreen {
public:
    explicit TEmptyScreen(const QRect& geometry) {
        window_.resize(geometry.size());
        window_.move(geometry.topLeft());
    }
    void Show() override {
        window_.show();
        window_.raise();
        window_.activateWindow();
    }
    void Hide() override { window_.hide(); }
    bool Visible() const override { return window_.isVisible(); }
    QWidget* Window() { return &window_; }

private:
    QWidget window_;
};

// A screen or an empty window, with the window that gets painted.
struct TShown {
    TScreen* Screen;
    QWidget* Window;
};

// Each pass shows the fifteen screens in build order, each through a switch from
// the one before, then the fifteen empty windows the same way; the first pass
// holds the first shows. Before each run of fifteen, the last window of the same
// kind is brought back untimed, so that every switch goes between two of a kind.
int RunShows(int passes) {
    TApplication application(childArgc, childArgv);
    const ScreenSet screens(BuildScreen);
    QTimer::singleShot(0, [&] {
        const TForm& first = dynamic_cast<const TForm&>(screens.Screen(TScreenId::siStart));
        TEmptyScreen start(
            QRect(first.Layout().Left, first.Layout().Top, first.ClientWidth(), first.ClientHeight()));
        TShown visible{&start, start.Window()};
        TimeShow(visible.Window, [&] { start.Show(); });
        const auto switchTo = [&](TShown target) {
            const double ms = TimeShow(target.Window, [&] {
                SwitchScreen(*visible.Screen, *target.Screen, TSwitchOrder::soHideFirst);
            });
            visible = target;
            return ms;
        };
        std::vector<std::unique_ptr<TEmptyScreen>> empties;
        std::vector<double> formMs(ScreenSet::Names.size());
        TShown lastForm = visible;
        TShown lastEmpty = visible;
        for (int pass = 0; pass < passes; ++pass) {
            switchTo(lastForm);
            for (std::size_t i = 0; i < ScreenSet::Names.size(); ++i) {
                TForm& form = FormNamed(screens, ScreenSet::Names[i]);
                formMs[i] = switchTo({&form, &form});
                if (pass == 0) {
                    empties.push_back(std::make_unique<TEmptyScreen>(QRect(form.pos(), form.size())));
                }
            }
            lastForm = visible;
            switchTo(lastEmpty);
            for (std::size_t i = 0; i < ScreenSet::Names.size(); ++i) {
                const double emptyMs = switchTo({empties[i].get(), empties[i]->Window()});
                const std::string_view name = ScreenSet::Names[i];
                std::printf("show %.*s %d %.4f %.4f\n", static_cast<int>(name.size()), name.data(), pass,
                            formMs[i], emptyMs);
            }
            lastEmpty = visible;
        }
        std::printf("rss %ld\n", PeakResidentKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}

// Every object alive: the top-level widgets' trees and the application's children.
std::size_t ObjectsAlive() {
    std::size_t count = QCoreApplication::instance()->findChildren<QObject*>().size();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        count += 1 + static_cast<std::size_t>(window->findChildren<QObject*>().size());
    }
    return count;
}

// The shown button of the window with that caption, case aside.
QAbstractButton* ButtonCaptioned(QWidget* window, const QString& caption) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text().remove(QLatin1Char('&')).compare(caption, Qt::CaseInsensitive) == 0) {
            return button;
        }
    }
    return nullptr;
}

// The screen on show.
TForm* OnShow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<TForm*>(window); form != nullptr && form->isVisible()) {
            return form;
        }
    }
    return nullptr;
}

// One step of a cycle: what goes into the selection list first, if anything,
// the button pressed, and the button of the box that it opens, if any.
struct TStep {
    QString ListText;
    QString Button;
    QString BoxButton;
};

// Cycles through the fifteen screens as a user does, by their buttons: a name that
// is no figure and its message, the theory of every figure page by page, the test
// and the way out of it by the question's Yes. Each press is made from the event
// loop once the screen before it has been painted. After each cycle: the heap in
// use, the resident memory's parts and the objects alive.
int RunCycles(int cycles) {
    TApplication application(childArgc, childArgv);
    const ScreenSet screens(BuildScreen);
    std::vector<TStep> steps = {{{}, QStringLiteral("Теория"), {}},
                                {QStringLiteral("x"), QStringLiteral("Выбрать фигуру"), QStringLiteral("OK")},
                                {QStringLiteral("Прямоугольник"), QStringLiteral("Выбрать фигуру"), {}}};
    steps.insert(steps.end(), 10, {{}, QStringLiteral("Следующая фигура"), {}});
    steps.insert(steps.end(), {{{}, QStringLiteral("В начальное меню"), {}},
                               {{}, QStringLiteral("Тестирование"), {}},
                               {{}, QStringLiteral("НАЧАТЬ ТЕСТ"), {}},
                               {{}, QStringLiteral("Выход из теста"), QStringLiteral("Yes")}});
    std::unique_ptr<TPaintWatch> watch;
    std::size_t step = 0;
    std::function<void()> next;
    std::function<void()> answer;
    const auto nextOnPaint = [&](QWidget* window) {
        watch = std::make_unique<TPaintWatch>(window, [&](TClock::time_point) {
            QMetaObject::invokeMethod(QCoreApplication::instance(), next, Qt::QueuedConnection);
        });
    };
    next = [&] {
        if (step > 0 && step % steps.size() == 0) {
            const std::size_t cycle = step / steps.size();
            std::printf("cycle %zu %zu %s %zu\n", cycle, mallinfo2().uordblks, ResidentParts().c_str(),
                        ObjectsAlive());
            if (cycle == static_cast<std::size_t>(cycles)) {
                std::fflush(stdout);
                QCoreApplication::exit(0);
                return;
            }
        }
        const TStep& now = steps[step++ % steps.size()];
        TForm* from = OnShow();
        QAbstractButton* button = from != nullptr ? ButtonCaptioned(from, now.Button) : nullptr;
        if (button == nullptr) {
            std::fprintf(stderr, "no button %s on show\n", qPrintable(now.Button));
            QCoreApplication::exit(1);
            return;
        }
        if (!now.ListText.isEmpty()) {
            from->findChild<QComboBox*>()->setEditText(now.ListText);
        }
        if (!now.BoxButton.isEmpty()) {
            // Answered from within the box's own loop, once it has been painted.
            answer = [&] {
                QWidget* box = QApplication::activeModalWidget();
                QAbstractButton* yes = box != nullptr ? ButtonCaptioned(box, now.BoxButton) : nullptr;
                if (yes == nullptr || !box->windowHandle()->isExposed()) {
                    QTimer::singleShot(5, QCoreApplication::instance(), answer);
                    return;
                }
                QTimer::singleShot(5, yes, &QAbstractButton::click);
            };
            QMetaObject::invokeMethod(QCoreApplication::instance(), answer, Qt::QueuedConnection);
        }
        button->click();
        if (TForm* to = OnShow(); to != from) {
            nextOnPaint(to);
        } else {  // the box said no figure has that name
            QMetaObject::invokeMethod(QCoreApplication::instance(), next, Qt::QueuedConnection);
        }
    };
    nextOnPaint(TForm::MainForm());
    return application.Run();
}

int RunChild(const std::vector<std::string>& args) {
    const std::string& mode = args.at(0);
    if (mode == "program" || mode == "program-tour") {
        return RunProgram(mode == "program-tour");
    }
    if (mode == "phases") {
        return RunPhases();
    }
    if (mode == "bare") {
        return RunBare(std::stoi(args.at(1)), std::stoi(args.at(2)));
    }
    if (mode == "shows") {
        return RunShows(std::stoi(args.at(1)));
    }
    if (mode == "cycles") {
        return RunCycles(std::stoi(args.at(1)));
    }
    std::fprintf(stderr, "unknown child mode %s\n", mode.c_str());
    return 2;
}

// ----- the driver ------------------------------------------------------------------

std::string self;

struct TChildRun {
    TClock::time_point Started;
    std::map<std::string, std::vector<std::string>> Values;  // first word of a line -> the lines' rest
    std::vector<std::vector<std::string>> Shows;
    std::vector<std::vector<std::string>> Phases;
    std::vector<std::vector<std::string>> Cycles;
};

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) {
            words.push_back(line.substr(at, end - at));
        }
        at = end + 1;
    }
    return words;
}

// Starts this program in a child mode and reads what it reports.
TChildRun RunChildProcess(const std::vector<std::string>& args) {
    std::vector<std::string> all = {self, "--child"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    TChildRun run;
    pid_t pid = 0;
    run.Started = TClock::now();
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "child %s failed (status %d)\n", args.at(0).c_str(), status);
        std::exit(1);
    }
    std::size_t at = 0;
    while (at < output.size()) {
        const std::size_t end = std::min(output.find('\n', at), output.size());
        std::vector<std::string> words = Words(output.substr(at, end - at));
        at = end + 1;
        if (words.empty()) {
            continue;
        }
        std::string key = words.front();
        words.erase(words.begin());
        if (key == "show") {
            run.Shows.push_back(words);
        } else if (key == "phase") {
            run.Phases.push_back(words);
        } else if (key == "cycle") {
            run.Cycles.push_back(words);
        } else {
            run.Values[key] = words;
        }
    }
    return run;
}

// From exec to the moment reported under that key.
double StartupMs(const TChildRun& run, const char* moment = "painted") {
    const long long at = std::stoll(run.Values.at(moment).at(0));
    return static_cast<double>(at - SinceEpochNs(run.Started)) / 1e6;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

const char* Verdict(bool within) {
    return within ? "ok" : "OVER";
}

// Prints the median moment of each start-up phase, from exec, over runs runs of
// the program and as many of the bare window, alternating.
int RunPhasesReport(int runs) {
    struct TPhases {
        std::vector<std::string> Order;
        std::map<std::string, std::vector<double>> At;
        void Add(const TChildRun& run) {
            for (const std::vector<std::string>& phase : run.Phases) {
                if (At.find(phase.at(0)) == At.end()) {
                    Order.push_back(phase.at(0));
                }
                At[phase.at(0)].push_back(
                    static_cast<double>(std::stoll(phase.at(1)) - SinceEpochNs(run.Started)) / 1e6);
            }
        }
        void Print(const char* what, int runs) {
            std::printf("Start-up phases of %s, ms from exec, median of %d\n", what, runs);
            double before = 0;
            for (const std::string& phase : Order) {
                const double median = Median(At[phase]);
                std::printf("  %-12s %8.2f  (+%.2f)\n", phase.c_str(), median, median - before);
                before = median;
            }
        }
    } program, bare;
    const TChildRun warm = RunChildProcess({"program"});
    const std::string width = warm.Values.at("size").at(0);
    const std::string height = warm.Values.at("size").at(1);
    for (int i = 0; i < runs; ++i) {
        program.Add(RunChildProcess({"phases"}));
        bare.Add(RunChildProcess({"bare", width, height}));
    }
    program.Print("area-tutor", runs);
    bare.Print("the bare window", runs);
    return 0;
}

// The memory's growth through many cycles of all fifteen screens, per cycle, after
// the first twenty, which fill the caches that are meant to fill.
int RunCyclesReport(int cycles) {
    const TChildRun run = RunChildProcess({"cycles", std::to_string(cycles)});
    constexpr std::size_t Settled = 20;
    if (run.Cycles.size() <= Settled) {
        std::fprintf(stderr, "--cycles needs more than %zu cycles\n", Settled);
        return 2;
    }
    // cycle, heap in use (bytes), anonymous, file and shared resident memory (kB), objects alive
    const std::vector<std::string>& from = run.Cycles[Settled - 1];
    const std::vector<std::string>& to = run.Cycles.back();
    const double span = std::stod(to.at(0)) - std::stod(from.at(0));
    const auto growth = [&](std::size_t at, double unit) {
        return (std::stod(to.at(at)) - std::stod(from.at(at))) * unit / span;
    };
    std::printf("Memory through %d cycles of the fifteen screens by their buttons (two boxes a cycle)\n", cycles);
    std::printf("  heap in use %.1f -> %.1f MB from cycle %s to %s: %+.2f kB a cycle\n",
                std::stod(from.at(1)) / 1048576.0, std::stod(to.at(1)) / 1048576.0, from.at(0).c_str(),
                to.at(0).c_str(), growth(1, 1.0 / 1024.0));
    std::printf("  resident heap and stacks %.1f -> %.1f MB: %+.2f kB a cycle; objects alive %s -> %s\n",
                std::stod(from.at(2)) / 1024.0, std::stod(to.at(2)) / 1024.0, growth(2, 1.0), from.at(5).c_str(),
                to.at(5).c_str());
    return 0;
}

// Start-up targets, as ratios to the bare window's first paint.
constexpr double FirstPaintBound = 1.15;
constexpr double ReadyBound = 1.35;

struct TOptions {
    int Phases = 0;
    int Cycles = 0;
    int Startups = 21;
    int ShowRuns = 7;
    int Passes = 8;
};

int RunDriver(const TOptions& options) {
    // A first run warms the caches and gives the start screen's size for the bare window.
    const TChildRun warm = RunChildProcess({"program"});
    const std::string width = warm.Values.at("size").at(0);
    const std::string height = warm.Values.at("size").at(1);
    RunChildProcess({"bare", width, height});

    std::vector<double> programMs, bareMs, programCpu, bareCpu, programKb, bareKb;
    std::vector<double> readyMs, readyCpu, readyKb;
    // anonymous, file and shared resident memory: of the bare window, at the first paint, after every screen
    std::vector<double> parts[3][3];
    const auto addParts = [&](int which, const std::vector<std::string>& words) {
        for (int kind = 0; kind < 3; ++kind) {
            parts[which][kind].push_back(std::stod(words.at(static_cast<std::size_t>(kind))));
        }
    };
    for (int i = 0; i < options.Startups; ++i) {
        const TChildRun program = RunChildProcess({"program"});
        const TChildRun bare = RunChildProcess({"bare", width, height});
        programMs.push_back(StartupMs(program));
        readyMs.push_back(StartupMs(program, "ready"));
        bareMs.push_back(StartupMs(bare));
        readyCpu.push_back(std::stod(program.Values.at("ready_cpu").at(0)));
        readyKb.push_back(std::stod(program.Values.at("ready_rss").at(0)));
        programCpu.push_back(std::stod(program.Values.at("cpu").at(0)));
        bareCpu.push_back(std::stod(bare.Values.at("cpu").at(0)));
        programKb.push_back(std::stod(program.Values.at("rss").at(0)));
        bareKb.push_back(std::stod(bare.Values.at("rss").at(0)));
        addParts(0, bare.Values.at("parts"));
        addParts(1, program.Values.at("parts"));
    }
    std::vector<double> tourKb;
    for (int i = 0; i < 3; ++i) {
        const TChildRun tour = RunChildProcess({"program-tour"});
        tourKb.push_back(std::stod(tour.Values.at("tour_rss").at(0)));
        addParts(2, tour.Values.at("tour_parts"));
    }

    const double startProgram = Median(programMs);
    const double startBare = Median(bareMs);
    const double startRatio = startProgram / startBare;
    std::printf("Start-up, exec to the first paint of the start screen (%s x %s), median of %d\n",
                width.c_str(), height.c_str(), options.Startups);
    std::printf("  area-tutor %.1f ms, bare window %.1f ms: ratio %.2f (at most %.2f: %s)\n", startProgram,
                startBare, startRatio, FirstPaintBound, Verdict(startRatio <= FirstPaintBound));
    // Less disturbed by other work on a shared machine than the time on the clock.
    std::printf("  processor time: area-tutor %.1f ms, bare window %.1f ms: ratio %.2f\n", Median(programCpu),
                Median(bareCpu), Median(programCpu) / Median(bareCpu));
    const double readyProgram = Median(readyMs);
    const double readyRatio = readyProgram / startBare;
    std::printf("Ready, exec until every screen is built, beside the bare window's first paint, median of %d\n",
                options.Startups);
    std::printf("  area-tutor %.1f ms (%.1f ms after its first paint): ratio %.2f (at most %.2f: %s)\n",
                readyProgram, readyProgram - startProgram, readyRatio, ReadyBound, Verdict(readyRatio <= ReadyBound));
    std::printf("  processor time: area-tutor %.1f ms: ratio %.2f\n", Median(readyCpu),
                Median(readyCpu) / Median(bareCpu));

    const double extraStartMb = (Median(programKb) - Median(bareKb)) / 1024.0;
    const double extraTourMb = (Median(tourKb) - Median(bareKb)) / 1024.0;
    std::printf("Peak resident memory, median\n");
    std::printf(
        "  bare window %.1f MB; area-tutor at its first paint %.1f MB (+%.1f MB), every screen built %.1f MB "
        "(+%.1f MB), after showing every screen %.1f MB (+%.1f MB) (at most +12 MB: %s)\n",
        Median(bareKb) / 1024.0, Median(programKb) / 1024.0, extraStartMb, Median(readyKb) / 1024.0,
        (Median(readyKb) - Median(bareKb)) / 1024.0, Median(tourKb) / 1024.0, extraTourMb,
        Verdict(std::max(extraStartMb, extraTourMb) <= 12.0));
    const char* moments[3] = {"bare window", "at the first paint", "after every screen"};
    for (int which = 0; which < 3; ++which) {
        std::printf(
            "  resident now, %s: heap %.1f MB, mapped files %.1f MB, shared (backing stores) %.1f MB\n",
            moments[which], Median(parts[which][0]) / 1024.0, Median(parts[which][1]) / 1024.0,
            Median(parts[which][2]) / 1024.0);
    }

    // name -> the shows of that screen and of its empty window, first and later.
    struct TShowTimes {
        std::vector<double> FirstForm, FirstEmpty, LaterForm, LaterEmpty;
    };
    std::map<std::string, TShowTimes> shows;
    for (int i = 0; i < options.ShowRuns; ++i) {
        const TChildRun run = RunChildProcess({"shows", std::to_string(options.Passes)});
        for (const std::vector<std::string>& show : run.Shows) {
            TShowTimes& times = shows[show.at(0)];
            const bool first = show.at(1) == "0";
            (first ? times.FirstForm : times.LaterForm).push_back(std::stod(show.at(2)));
            (first ? times.FirstEmpty : times.LaterEmpty).push_back(std::stod(show.at(3)));
        }
    }
    std::printf(
        "Showing a screen through SwitchScreen until painted, beside an empty window of its size;\n"
        "medians of %d first shows and %d later shows (targets: at most 16 ms and 1.5 x the empty window)\n",
        options.ShowRuns, options.ShowRuns * (options.Passes - 1));
    std::printf("  %-7s %9s %9s %6s   %9s %9s %6s\n", "screen", "first ms", "empty ms", "ratio", "later ms",
                "empty ms", "ratio");
    bool showsWithin = true;
    double worstFirst = 0, worstLater = 0;
    for (std::string_view name : ScreenSet::Names) {
        const TShowTimes& times = shows[std::string(name)];
        const double firstForm = Median(times.FirstForm), firstEmpty = Median(times.FirstEmpty);
        const double laterForm = Median(times.LaterForm), laterEmpty = Median(times.LaterEmpty);
        const double firstRatio = firstForm / firstEmpty, laterRatio = laterForm / laterEmpty;
        const bool within = firstForm <= 16 && laterForm <= 16 && firstRatio <= 1.5 && laterRatio <= 1.5;
        showsWithin = showsWithin && within;
        worstFirst = std::max(worstFirst, firstRatio);
        worstLater = std::max(worstLater, laterRatio);
        std::printf("  %-7.*s %9.2f %9.2f %6.2f   %9.2f %9.2f %6.2f  %s\n", static_cast<int>(name.size()),
                    name.data(), firstForm, firstEmpty, firstRatio, laterForm, laterEmpty, laterRatio,
                    Verdict(within));
    }
    std::printf(
        "Summary: first paint %.2f x, ready %.2f x; memory +%.1f MB; worst show ratio first %.2f x, later %.2f x: "
        "%s\n",
        startRatio, readyRatio, std::max(extraStartMb, extraTourMb), worstFirst, worstLater,
        Verdict(startRatio <= FirstPaintBound && readyRatio <= ReadyBound &&
                std::max(extraStartMb, extraTourMb) <= 12.0 && showsWithin));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        return RunChild(std::vector<std::string>(argv + 2, argv + argc));
    }
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    self = length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string(argv[0]);
    TOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const int value = std::stoi(argv[i + 1]);
        if (option == "--phases") {
            options.Phases = value;
        } else if (option == "--cycles") {
            options.Cycles = value;
        } else if (option == "--startups") {
            options.Startups = value;
        } else if (option == "--show-runs") {
            options.ShowRuns = value;
        } else if (option == "--passes") {
            options.Passes = std::max(2, value);
        } else {
            std::fprintf(stderr, "usage: %s [--startups N] [--show-runs N] [--passes N] | --phases N | --cycles N\n",
                         argv[0]);
            return 2;
        }
    }
    if (options.Phases > 0) {
        return RunPhasesReport(options.Phases);
    }
    if (options.Cycles > 0) {
        return RunCyclesReport(options.Cycles);
    }
    return RunDriver(options);
}
