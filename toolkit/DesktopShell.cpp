// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DesktopShell.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "toolkit/DesktopSession.h"

namespace {

std::filesystem::path AsPath(const QByteArray& bytes) {
    return {bytes.toStdString()};
}

QByteArray AsBytes(const std::filesystem::path& path) {
    return QByteArray::fromStdString(path.native());
}

// Absolute, without "." or ".." steps and without a trailing slash.
QByteArray Clean(const QByteArray& folder) {
    std::filesystem::path path = AsPath(folder);
    if (path.is_relative()) {
        path = AsPath(CurrentFolder()) / path;
    }
    path = path.lexically_normal();
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) {
        path = path.parent_path();
    }
    return AsBytes(path);
}

bool IsRegularFile(const QByteArray& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(AsPath(path), error);
}

// The file a link names, its links all followed: a browser types a local file by
// its own name, and the shipped document is a link to a page named .html.
QByteArray LinksFollowed(const QByteArray& path) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(AsPath(path), error);
    return error ? path : AsBytes(target);
}

QByteArray Joined(const QList<QByteArray>& folders) {
    QByteArray joined;
    for (const QByteArray& folder : folders) {
        joined += (joined.isEmpty() ? "" : ", ") + folder;
    }
    return joined;
}

}  // namespace

QList<QByteArray> DocumentFolders(const QByteArray& programFolder, const QByteArray& currentFolder,
                                  const QByteArray& dataFolder) {
    QList<QByteArray> folders{Clean(programFolder), Clean(currentFolder)};
    if (!dataFolder.isEmpty()) {
        folders.append(Clean(dataFolder));
    }
    return folders;
}

QByteArray ResolveDocument(const QByteArray& document, const QByteArray& programFolder,
                           const QByteArray& currentFolder, const QByteArray& dataFolder) {
    if (document.startsWith('/')) {
        const QByteArray path = Clean(document);
        return IsRegularFile(path) ? path : QByteArray();
    }
    for (const QByteArray& folder : DocumentFolders(programFolder, currentFolder, dataFolder)) {
        const QByteArray candidate = Clean(folder + '/' + document);
        if (IsRegularFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

QByteArray ProgramFolder() {
    // The link's own bytes: the toolkit's path is text, and a folder named by
    // bytes that are no UTF-8 would not survive it.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && program.is_absolute()) {
        return AsBytes(program.parent_path());
    }
    return QFile::encodeName(QCoreApplication::applicationDirPath());
}

QByteArray CurrentFolder() {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? QByteArray(".") : AsBytes(current);
}

QByteArray InstalledDataFolder(const QByteArray& programFolder) {
#ifdef TUTOR_DATA_FOLDER_FROM_PROGRAM
    // Relative to the program, so that an installed tree still finds it when moved as a whole.
    return Clean(programFolder + '/' + TUTOR_DATA_FOLDER_FROM_PROGRAM);
#else
    Q_UNUSED(programFolder);
    return {};
#endif
}

QByteArray FileUrl(const QByteArray& path) {
    return "file://" + path.toPercentEncoding("/");
}

bool StartOpener(const QByteArray& path) {
    // The program and its one argument as they are: no shell and no command line
    // to split, so blanks in PATH's folders or in the path mean nothing. The URL
    // is ASCII, so no byte of the path is lost on the way. Its standard input,
    // output and error are /dev/null: an opener that writes much to a pipe
    // nobody drains cannot hold the program's own writes up.
    QProcess opener;
    opener.setProgram(QString::fromLatin1(OpenerName));
    opener.setArguments({QString::fromLatin1(FileUrl(path))});
    opener.setProcessEnvironment(EnvironmentToHandOn());
    opener.setStandardInputFile(QProcess::nullDevice());
    opener.setStandardOutputFile(QProcess::nullDevice());
    opener.setStandardErrorFile(QProcess::nullDevice());
    return opener.startDetached();
}

void TDesktopShell::Execute(const THelpRequest& request) {
    const QByteArray document(request.Document.data(), static_cast<qsizetype>(request.Document.size()));
    const QByteArray programFolder = ProgramFolder();
    const QByteArray currentFolder = CurrentFolder();
    const QByteArray dataFolder = InstalledDataFolder(programFolder);
    const QByteArray found = ResolveDocument(document, programFolder, currentFolder, dataFolder);
    const QByteArray path = found.isEmpty() ? found : LinksFollowed(found);
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationName());
    // No window says that nothing opens: one line tells why.
    if (path.isEmpty()) {
        std::fprintf(stderr, "%s: no help document %s in %s\n", program.constData(), document.constData(),
                     Joined(DocumentFolders(programFolder, currentFolder, dataFolder)).constData());
        return;
    }
    // Detached: the program neither waits nor looks at what the opener does.
    if (!StartOpener(path)) {
        std::fprintf(stderr, "%s: could not start %s from PATH to open %s\n", program.constData(), OpenerName,
                     path.constData());
    }
}
