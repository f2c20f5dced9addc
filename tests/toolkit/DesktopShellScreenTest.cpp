// The desktop shell: where the help document's bare name is looked for, and that
// a request this platform cannot carry out comes back at once with nothing shown.
// That the document reaches the desktop's opener is tried end to end under X.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "toolkit/DesktopShell.h"
#include "toolkit/Platform.h"

namespace {

const QString Document = QStringLiteral("СПРАВКА.HLP");

void Put(const QString& folder, const QString& name) {
    QFile file(QDir(folder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("help\n");
}

TEST(ResolveDocument, LooksBesideTheProgramThenInTheCurrentFolderElseNamesTheProgramsFolder) {
    struct TCase {
        const char* What;
        bool BesideProgram;
        bool InCurrent;
        const char* Expected;  // "program" or "current"
    } cases[] = {
        {"in both", true, true, "program"},
        {"beside the program only", true, false, "program"},
        {"in the current folder only", false, true, "current"},
        {"in neither", false, false, "program"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QTemporaryDir program;
        QTemporaryDir current;
        if (c.BesideProgram) {
            Put(program.path(), Document);
        }
        if (c.InCurrent) {
            Put(current.path(), Document);
        }
        const QString folder = QLatin1StringView(c.Expected) == QLatin1StringView("program") ? program.path()
                                                                                             : current.path();
        EXPECT_EQ(ResolveDocument(Document, program.path(), current.path()), QDir(folder).filePath(Document));
    }
}

TEST(ResolveDocument, PassesOverAFolderOfThatNameAndKeepsAbsoluteNames) {
    QTemporaryDir program;
    QTemporaryDir current;
    ASSERT_TRUE(QDir(program.path()).mkdir(Document));
    Put(current.path(), Document);
    EXPECT_EQ(ResolveDocument(Document, program.path(), current.path()), QDir(current.path()).filePath(Document));

    const QString absolute = QDir(current.path()).filePath(QStringLiteral("sub/../") + Document);
    EXPECT_EQ(ResolveDocument(absolute, program.path(), QStringLiteral("/nowhere")),
              QDir(current.path()).filePath(Document));
}

TEST(ResolveDocument, GivesAnAbsolutePathEvenForRelativeFolders) {
    const QString resolved = ResolveDocument(Document, QStringLiteral("."), QStringLiteral("."));
    EXPECT_TRUE(QDir::isAbsolutePath(resolved)) << resolved.toStdString();
    EXPECT_TRUE(resolved.endsWith(QStringLiteral("/СПРАВКА.HLP")));
}

TEST(DesktopShell, IsTheShellInForceAndARequestItCannotCarryOutShowsNothing) {
    SetShell(nullptr);
    auto* shell = dynamic_cast<TDesktopShell*>(&Shell());
    ASSERT_NE(shell, nullptr);
    // The offscreen platform has no document opener: the request fails inside Qt.
    const THelpRequest& request = HelpRequest();
    shell->Execute(request);
    shell->Execute(request);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    }
}

}  // namespace
