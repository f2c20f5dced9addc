#pragma once
// Carries out a help request on this desktop: the document, a bare relative
// name, is looked for beside the program first, then in the current folder, then
// in the installed program's data folder, and handed to the desktop's document
// opener as a local file. Never a command line:
// the opener is started detached, so the program neither waits nor blocks.

#include <QString>

#include "core/HelpRequest.h"

class TDesktopShell : public TShell {
public:
    void Execute(const THelpRequest& request) override;
};

// The file the request names, as an absolute path: beside the program if it is
// there, else in the current folder if it is there, else beside the program (the
// opener then reports it missing). An absolute name is taken as it is.
QString ResolveDocument(const QString& document, const QString& programFolder, const QString& currentFolder);

// The same with a third place, the installed program's data folder, looked in
// after the other two; an empty dataFolder leaves it out.
QString ResolveDocument(const QString& document, const QString& programFolder, const QString& currentFolder,
                        const QString& dataFolder);

// The data folder of an installed program, found from the program's own folder
// (bin/ -> share/area-tutor/); empty when the build names none.
QString InstalledDataFolder(const QString& programFolder);
