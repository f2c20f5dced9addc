// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/StartUp.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "toolkit/DesktopSession.h"
#include "toolkit/EndingSignals.h"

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

// Why the toolkit could not start, in its own words: what the display plugin
// said if it said something, else the plugin loader, else the fatal message.
QString Reason(const QString& fatal) {
    QString plugin;
    for (const TKeptMessage& message : *kept) {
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
    return !plugin.isEmpty() ? plugin : fatal.section(QLatin1Char('\n'), 0, 0).trimmed();
}

void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(keeping);
    if (kept == nullptr) {  // came in just as the toolkit had started
        lock.unlock();
        (handlerBefore != nullptr ? handlerBefore : qt_message_output)(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: no display to show the windows on: %s\n", programName.constData(),
                     Reason(text).toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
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
    PrepareDesktopSession(argc, argv);
    const std::lock_guard lock(keeping);
    kept = new std::vector<TKeptMessage>;
    handlerBefore = qInstallMessageHandler(WhileStarting);
}

void TStartUp::Started(QObject* application) {
    std::vector<TKeptMessage> said;
    {
        const std::lock_guard lock(keeping);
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
