#include "toolkit/DesktopShell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString ResolveDocument(const QString& document, const QString& programFolder, const QString& currentFolder) {
    if (QFileInfo(document).isAbsolute()) {
        return QDir::cleanPath(document);
    }
    const QString besideProgram = QDir(programFolder).filePath(document);
    if (QFileInfo::exists(besideProgram)) {
        return QDir::cleanPath(besideProgram);
    }
    const QString inCurrent = QDir(currentFolder).filePath(document);
    if (QFileInfo::exists(inCurrent)) {
        return QDir::cleanPath(inCurrent);
    }
    return QDir::cleanPath(besideProgram);
}

void TDesktopShell::Execute(const THelpRequest& request) {
    const QString document = QString::fromUtf8(request.Document.data(), static_cast<qsizetype>(request.Document.size()));
    const QString path = ResolveDocument(document, QCoreApplication::applicationDirPath(), QDir::currentPath());
    // The result is not looked at: a failure is the desktop's to report.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
