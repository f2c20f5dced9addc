// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/StartUp.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

QtMessageHandler handlerBefore = nullptr;
std::vector<TKeptMessage>* kept = nullptr;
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
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: no display to show the windows on: %s\n", programName.constData(),
                     Reason(text).toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    kept->push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

TStartUp::TStartUp(const char* programPath) {
    CatchEndingSignals();
    if (programPath != nullptr && *programPath != '\0') {
        programName = QByteArray(programPath);
        programName = programName.mid(programName.lastIndexOf('/') + 1);
    }
    kept = new std::vector<TKeptMessage>;
    handlerBefore = qInstallMessageHandler(WhileStarting);
}

void TStartUp::Started(QObject* application) {
    qInstallMessageHandler(handlerBefore);
    for (const TKeptMessage& message : *kept) {
        const QMessageLogContext context(message.File.isEmpty() ? nullptr : message.File.constData(), message.Line,
                                         message.Function.isEmpty() ? nullptr : message.Function.constData(),
                                         message.Category.isEmpty() ? nullptr : message.Category.constData());
        qt_message_output(message.Type, context, message.Text);
    }
    delete kept;
    kept = nullptr;
    EndLoopOnSignals(application);
}
