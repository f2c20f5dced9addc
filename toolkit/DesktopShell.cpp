#include "toolkit/DesktopShell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString ResolveDocument(const QString& document, const QString& programFolder, const QString& currentFolder) {
    if (QFileInfo(document).isAbsolute()) {
        return QDir::cleanPath(document);
    }
    const QString besideProgram = QDir(programFolder).absoluteFilePath(document);
    if (QFileInfo(besideProgram).isFile()) {
        return QDir::cleanPath(besideProgram);
    }
    const QString inCurrent = QDir(currentFolder).absoluteFilePath(document);
    if (QFileInfo(inCurrent).isFile()) {
        return QDir::cleanPath(inCurrent);
    }
    return QDir::cleanPath(besideProgram);
}

void TDesktopShell::Execute(const THelpRequest& request) {
    // The opener knows one verb, open, and takes no parameters or working folder:
    // the request's "," strings have nothing to go to here. The owner is none.
    const QString path =
        ResolveDocument(FromUtf8(request.Document), QCoreApplication::applicationDirPath(), QDir::currentPath());
    // On X11 and Wayland Qt starts xdg-open detached, with the file's URL as its
    // one argument; with no opener it gives false and shows nothing. The result
    // is not looked at: a failure is the desktop's to report.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
