// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DesktopShell.h"

#include "toolkit/CoreText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>
#include <cstdio>

QStringList DocumentFolders(const QString& programFolder, const QString& currentFolder,
                            const QString& dataFolder) {
    QStringList folders{QDir::cleanPath(QDir(programFolder).absolutePath()),
                        QDir::cleanPath(QDir(currentFolder).absolutePath())};
    if (!dataFolder.isEmpty()) {
        folders.append(QDir::cleanPath(QDir(dataFolder).absolutePath()));
    }
    return folders;
}

QString ResolveDocument(const QString& document, const QString& programFolder, const QString& currentFolder) {
    return ResolveDocument(document, programFolder, currentFolder, QString());
}

QString ResolveDocument(const QString& document, const QString& programFolder, const QString& currentFolder,
                        const QString& dataFolder) {
    if (QFileInfo(document).isAbsolute()) {
        const QString path = QDir::cleanPath(document);
        return QFileInfo(path).isFile() ? path : QString();
    }
    for (const QString& folder : DocumentFolders(programFolder, currentFolder, dataFolder)) {
        const QString candidate = QDir(folder).absoluteFilePath(document);
        if (QFileInfo(candidate).isFile()) {
            return QDir::cleanPath(candidate);
        }
    }
    return {};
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

bool StartOpener(const QString& path) {
    // The program and its one argument as they are: no shell and no command line
    // to split, so blanks in PATH's folders or in the path mean nothing.
    return QProcess::startDetached(QStringLiteral("xdg-open"),
                                   {QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded())});
}

void TDesktopShell::Execute(const THelpRequest& request) {
    // The opener knows one verb, open, and takes no parameters or working folder:
    // the request's "," strings have nothing to go to here. The owner is none.
    const QString document = CoreText(request.Document);
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString dataFolder = InstalledDataFolder(programFolder);
    const QString path = ResolveDocument(document, programFolder, QDir::currentPath(), dataFolder);
    if (path.isEmpty()) {
        // Nothing to open: no window says so, one line tells where it was looked for.
        const QString folders = DocumentFolders(programFolder, QDir::currentPath(), dataFolder).join(QStringLiteral(", "));
        std::fprintf(stderr, "%s: no help document %s in %s\n",
                     QCoreApplication::applicationName().toLocal8Bit().constData(),
                     document.toLocal8Bit().constData(), folders.toLocal8Bit().constData());
        return;
    }
    // Detached: the program neither waits nor looks at the result; a failure is
    // the desktop's to report.
    StartOpener(path);
}
