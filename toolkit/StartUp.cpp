// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/StartUp.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <QGuiApplication>
#include <QStyleFactory>
#include <string>
#include <string_view>

#include "core/CommandLine.h"
#include "toolkit/DesktopSession.h"
#include "toolkit/EndingSignals.h"
#include "toolkit/ToolkitOptions.h"

namespace {

struct TKeptMessage {
    QtMsgType Type;
    QByteArray File;
    int Line;
    QByteArray Function;
    QByteArray Category;
    QString Text;
};

// The toolkit's threads may speak while it starts, too.
std::mutex keeping;
QtMessageHandler handlerBefore = nullptr;
std::vector<TKeptMessage>* kept = nullptr;  // while the toolkit starts
QByteArray programName = "area-tutor";
QString styleAsked;

// Why the toolkit could not start, in its own words: what the display plugin
// said if it said something, else the plugin loader, else the fatal message,
// else the first thing said.
QString Reason(const QString& fatal) {
    QString plugin;
    QString first;
    for (const TKeptMessage& message : *kept) {
        if (first.isEmpty() && message.Type != QtDebugMsg && message.Type != QtInfoMsg) {
            first = message.Text.trimmed();
        }
        if (!message.Category.startsWith("qt.qpa")) {
            continue;
        }
        if (message.Category != "qt.qpa.plugin") {
            return message.Text.trimmed();
        }
        if (plugin.isEmpty()) {
            plugin = message.Text.trimmed();
        }
    }
    if (!plugin.isEmpty()) {
        return plugin;
    }
    return !fatal.isEmpty() ? fatal.section(QLatin1Char('\n'), 0, 0).trimmed() : first;
}

// One line, status 1: no window of the program could be shown.
[[noreturn]] void NoDisplay(const QString& reason) {
    const std::string line = Printable(reason.toStdString());
    std::fprintf(stderr, "%s: no display to show the windows on: %s\n", programName.constData(), line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// The style asked for on the command line, if the toolkit has it; a name it has
// not ends the run at once, where Qt would warn in two lines and go on without it.
QString StyleAsked(int argc, char** argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    const std::optional<std::string_view> asked = ValueGiven(arguments, ToolkitOptions(), "style");
    if (!asked) {
        return {};
    }
    const QString name = QString::fromLocal8Bit(asked->data(), static_cast<qsizetype>(asked->size()));
    const QStringList known = QStyleFactory::keys();
    if (!known.contains(name, Qt::CaseInsensitive)) {
        const std::string given = Printable(*asked);
        const std::string there = known.join(QStringLiteral(", ")).toStdString();
        std::fprintf(stderr, "%s: неизвестный стиль «%s» (есть: %s) / unknown style '%s' (there are: %s); %s --help\n",
                     programName.constData(), given.c_str(), there.c_str(), given.c_str(), there.c_str(),
                     programName.constData());
        std::fflush(stderr);
        std::exit(2);
    }
    return name;
}

void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(keeping);
    if (kept == nullptr) {  // came in just as the toolkit had started
        lock.unlock();
        (handlerBefore != nullptr ? handlerBefore : qt_message_output)(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        NoDisplay(Reason(text));
    }
    kept->push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

TStartUp::TStartUp(int argc, char** argv) {
    CatchEndingSignals();
    if (argc > 0 && argv[0] != nullptr && *argv[0] != '\0') {
        programName = QByteArray(argv[0]);
        programName = programName.mid(programName.lastIndexOf('/') + 1);
    }
    styleAsked = StyleAsked(argc, argv);
    PrepareDesktopSession(argc, argv);
    const std::lock_guard lock(keeping);
    kept = new std::vector<TKeptMessage>;
    handlerBefore = qInstallMessageHandler(WhileStarting);
}

void TStartUp::Started(QObject* application) {
    std::vector<TKeptMessage> said;
    {
        const std::lock_guard lock(keeping);
        // A platform that started without a screen (linuxfb without a frame
        // buffer) would abort at the first window.
        if (QGuiApplication::primaryScreen() == nullptr) {
            const QString reason = Reason({});
            NoDisplay(reason.isEmpty() ? QStringLiteral("no screen") : QStringLiteral("no screen: ") + reason);
        }
        qInstallMessageHandler(handlerBefore);
        said = std::move(*kept);
        delete kept;
        kept = nullptr;
    }
    for (const TKeptMessage& message : said) {
        const QMessageLogContext context(message.File.isEmpty() ? nullptr : message.File.constData(),
                                         message.Line,
                                         message.Function.isEmpty() ? nullptr : message.Function.constData(),
                                         message.Category.isEmpty() ? nullptr : message.Category.constData());
        qt_message_output(message.Type, context, message.Text);
    }
    EndLoopOnSignals(application);
}

QString StyleAskedFor() { return styleAsked; }
