// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Carries out a help request on this desktop: the document, a bare relative
// name, is looked for beside the program first, then in the current folder, then
// in the installed program's data folder, and handed as a local file to the
// desktop's document opener, started detached as a program with its argument,
// never through a shell or a command line. With no document anywhere nothing is
// started and one line on standard error names the folders looked in.

#include <QString>
#include <QStringList>

#include "core/HelpRequest.h"

class TDesktopShell : public TShell {
public:
    void Execute(const THelpRequest& request) override;
};

// The folders a bare name is looked for in, in order, as absolute paths; an
// empty dataFolder leaves the third out.
QStringList DocumentFolders(const QString& programFolder, const QString& currentFolder, const QString& dataFolder);

// The first regular file of that name in those folders, as an absolute path;
// empty when none holds one (a folder of that name is no document). An
// absolute name is taken as it is, if it is a regular file.
QString ResolveDocument(const QString& document, const QString& programFolder, const QString& currentFolder);
QString ResolveDocument(const QString& document, const QString& programFolder, const QString& currentFolder,
                        const QString& dataFolder);

// Starts the desktop's opener (xdg-open) on the file, detached; false when it
// could not be started.
bool StartOpener(const QString& path);

// The data folder of an installed program, found from the program's own folder
// (bin/ -> share/area-tutor/); empty when the build names none.
QString InstalledDataFolder(const QString& programFolder);
