// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Carries out a help request on this desktop: the document, a bare relative
// name, is looked for beside the program first, then in the current folder, then
// in the installed program's data folder, and handed as a local file, its links
// followed, to the desktop's document opener, started detached as a program with its argument,
// never through a shell or a command line. With no document anywhere, or no
// opener to start, nothing opens and one line on standard error says why.
// Folders are the system's own bytes, which need not be UTF-8.

#include <QByteArray>
#include <QList>

#include "core/HelpRequest.h"

class TDesktopShell : public TShell {
public:
    void Execute(const THelpRequest& request) override;
};

// The folders a bare name is looked for in, in order, as absolute paths; an
// empty dataFolder leaves the third out.
QList<QByteArray> DocumentFolders(const QByteArray& programFolder, const QByteArray& currentFolder,
                                  const QByteArray& dataFolder = {});

// The first regular file of that name in those folders, as an absolute path;
// empty when none holds one (a folder of that name is no document). An
// absolute name is taken as it is, if it is a regular file.
QByteArray ResolveDocument(const QByteArray& document, const QByteArray& programFolder,
                           const QByteArray& currentFolder, const QByteArray& dataFolder = {});

// The program's own folder and the current one, as the system names them.
QByteArray ProgramFolder();
QByteArray CurrentFolder();

// The data folder of an installed program, found from the program's own folder
// (bin/ -> share/area-tutor/); empty when the build names none.
QByteArray InstalledDataFolder(const QByteArray& programFolder);

// The file's URL, every byte outside the unreserved ones percent-encoded.
QByteArray FileUrl(const QByteArray& path);

// The program that opens documents on this desktop, looked for on PATH.
inline constexpr char OpenerName[] = "xdg-open";

// Starts the opener on the file, detached; false when it could not be started.
bool StartOpener(const QByteArray& path);
