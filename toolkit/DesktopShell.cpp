#include "toolkit/DesktopShell.h"

#include "toolkit/CoreText.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString ResolveDocument(const QString& document, const QString& programFolder, const QString& currentFolder) {
    return ResolveDocument(document, programFolder, currentFolder, QString());
}

QString ResolveDocument(const QString& document, const QString& programFolder, const QString& currentFolder,
                        const QString& dataFolder) {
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
    if (!dataFolder.isEmpty()) {
        const QString inData = QDir(dataFolder).absoluteFilePath(document);
        if (QFileInfo(inData).isFile()) {
            return QDir::cleanPath(inData);
        }
    }
    return QDir::cleanPath(besideProgram);
}

QString InstalledDataFolder(const QString& programFolder) {
#ifdef TUTOR_DATA_FOLDER_FROM_PROGRAM
    // Relative to the program, so that an installed tree still finds it when moved as a whole.
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(QStringLiteral(TUTOR_DATA_FOLDER_FROM_PROGRAM)));
#else
    Q_UNUSED(programFolder);
    return {};
#endif
}

void TDesktopShell::Execute(const THelpRequest& request) {
    // The opener knows one verb, open, and takes no parameters or working folder:
    // the request's "," strings have nothing to go to here. The owner is none.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString path = ResolveDocument(CoreText(request.Document), programFolder, QDir::currentPath(),
                                         InstalledDataFolder(programFolder));
    // On X11 and Wayland Qt starts xdg-open detached, with the file's URL as its
    // one argument; with no opener it gives false and shows nothing. The result
    // is not looked at: a failure is the desktop's to report.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
