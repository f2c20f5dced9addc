// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop shell: where the help document's bare name is looked for, how the
// opener is started, and what happens with no document anywhere.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <cstdio>

#include "toolkit/DesktopShell.h"
#include "toolkit/DialogsAndShell.h"

namespace {

const QString Document = QStringLiteral("СПРАВКА.HLP");
const QByteArray DocumentName = Document.toUtf8();

void Put(const QString& folder, const QString& name) {
    QFile file(QDir(folder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("help\n");
}

QByteArray Bytes(const QString& path) {
    return QFile::encodeName(path);
}

TEST(ResolveDocument, LooksBesideTheProgramThenInTheCurrentFolderElseGivesNone) {
    struct TCase {
        const char* What;
        bool BesideProgram;
        bool InCurrent;
        const char* Expected;  // "program", "current" or none
    } cases[] = {
        {"in both", true, true, "program"},
        {"beside the program only", true, false, "program"},
        {"in the current folder only", false, true, "current"},
        {"in neither", false, false, nullptr},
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
        const QByteArray found = ResolveDocument(DocumentName, Bytes(program.path()), Bytes(current.path()));
        if (c.Expected == nullptr) {
            EXPECT_EQ(found, QByteArray());
            continue;
        }
        const QString folder =
            QLatin1StringView(c.Expected) == QLatin1StringView("program") ? program.path() : current.path();
        EXPECT_EQ(found, Bytes(QDir(folder).filePath(Document)));
    }
}

TEST(ResolveDocument, PassesOverFoldersOfThatNameAndKeepsAbsoluteNames) {
    QTemporaryDir program;
    QTemporaryDir current;
    const QByteArray programFolder = Bytes(program.path());
    const QByteArray currentFolder = Bytes(current.path());
    ASSERT_TRUE(QDir(program.path()).mkdir(Document));
    Put(current.path(), Document);
    EXPECT_EQ(ResolveDocument(DocumentName, programFolder, currentFolder),
              Bytes(QDir(current.path()).filePath(Document)));
    // A folder beside the program and none anywhere else: nothing to open.
    QFile::remove(QDir(current.path()).filePath(Document));
    EXPECT_EQ(ResolveDocument(DocumentName, programFolder, currentFolder), QByteArray());
    ASSERT_TRUE(QDir(current.path()).mkdir(Document));
    EXPECT_EQ(ResolveDocument(DocumentName, programFolder, currentFolder), QByteArray());

    Put(current.path(), QStringLiteral("other"));
    const QByteArray absolute = Bytes(QDir(current.path()).filePath(QStringLiteral("sub/../other")));
    EXPECT_EQ(ResolveDocument(absolute, programFolder, "/nowhere"),
              Bytes(QDir(current.path()).filePath("other")));
    EXPECT_EQ(ResolveDocument(Bytes(QDir(program.path()).filePath(Document)), currentFolder, currentFolder),
              QByteArray());
}

TEST(ResolveDocument, GivesAnAbsolutePathEvenForRelativeFolders) {
    QTemporaryDir current;
    Put(current.path(), Document);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    const QByteArray resolved = ResolveDocument(DocumentName, ".", "bin/..");
    QDir::setCurrent(before);
    EXPECT_EQ(resolved, Bytes(QDir(current.path()).filePath(Document))) << resolved.toStdString();
}

// A folder named by bytes that are no UTF-8 (FF FE) holds the program and its
// document; another beside it, whose name the toolkit's text would give for it,
// holds a planted one.
TEST(ResolveDocument, FindsTheDocumentInAFolderNamedByBytesThatAreNoText) {
    QTemporaryDir root;
    const QByteArray odd = Bytes(root.path()) + "/\xFF\xFE";
    ASSERT_EQ(::mkdir(odd.constData(), 0700), 0);
    const QByteArray document = odd + "/" + DocumentName;
    FILE* written = std::fopen(document.constData(), "w");
    ASSERT_NE(written, nullptr);
    std::fclose(written);
    const QString asText = QFile::decodeName(odd);
    ASSERT_NE(Bytes(asText), odd);  // the text names another folder: a planted document there
    ASSERT_TRUE(QDir().mkpath(asText));
    Put(asText, Document);

    QTemporaryDir current;
    Put(current.path(), Document);
    EXPECT_EQ(ResolveDocument(DocumentName, odd, Bytes(current.path())), document);
    EXPECT_EQ(DocumentFolders(odd, Bytes(current.path())).front(), odd);
    EXPECT_TRUE(InstalledDataFolder(odd + "/bin").startsWith(odd + "/"))
        << InstalledDataFolder(odd + "/bin").data();
    EXPECT_EQ(FileUrl(document), "file://" + Bytes(root.path()).toPercentEncoding("/") + "/%FF%FE/" +
                                     DocumentName.toPercentEncoding());
}

// A folder "X/my bin" first on PATH holds the opener, which writes its arguments
// into opened.txt; beside that folder stands an executable "X/my", which writes
// into wrong.txt: a command line split at the blank would run it.
class TOpenerOnPath {
public:
    TOpenerOnPath() : path_(qgetenv("PATH")), current_(QDir::currentPath()) {
        QDir(root_.path()).mkpath(QStringLiteral("my bin"));
        Script(QStringLiteral("my bin/xdg-open"), Opened());
        Script(QStringLiteral("my"), Wrong());
        qputenv(
            "PATH",
            (QDir(root_.path()).filePath(QStringLiteral("my bin")) + QLatin1Char(':')).toLocal8Bit() + path_);
        QDir(root_.path()).mkpath(QStringLiteral("work"));
        QDir::setCurrent(QDir(root_.path()).filePath(QStringLiteral("work")));
    }
    ~TOpenerOnPath() {
        qputenv("PATH", path_);
        QDir::setCurrent(current_);
    }
    QString Work() const { return QDir(root_.path()).filePath(QStringLiteral("work")); }
    QString Opened() const { return QDir(root_.path()).filePath(QStringLiteral("opened.txt")); }
    QString Wrong() const { return QDir(root_.path()).filePath(QStringLiteral("wrong.txt")); }
    static QString Read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    void Script(const QString& name, const QString& record) {
        QFile file(QDir(root_.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + record + "'; done\n").toUtf8());
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    QTemporaryDir root_;
    QByteArray path_;
    QString current_;
};

// What the call wrote on standard error.
template <class TCall>
QString StandardError(TCall call) {
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(file.handle(), 2);
    call();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    file.seek(0);
    return QString::fromLocal8Bit(file.readAll());
}

TEST(DesktopShell, StartsTheOpenerFromPathAsAProgramWithItsArgumentEvenWithABlankInAFolder) {
    SetShell(nullptr);
    TOpenerOnPath opener;
    Put(opener.Work(), Document);
    Shell().Execute(HelpRequest());
    QTRY_COMPARE_WITH_TIMEOUT(TOpenerOnPath::Read(opener.Opened()).count(QLatin1Char('\n')), 1, 10000);
    EXPECT_EQ(StandardError([] {}), QString());
    const QString url = TOpenerOnPath::Read(opener.Opened()).trimmed();
    EXPECT_EQ(QUrl(url).toLocalFile(), QDir(opener.Work()).filePath(Document)) << url.toStdString();
    EXPECT_EQ(TOpenerOnPath::Read(opener.Wrong()), QString());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The shipped document is a link to the page, whose name tells a browser it is HTML:
// the opener gets the page itself, so that neither it nor the browser types the
// file by the link's name.
TEST(DesktopShell, HandsTheOpenerThePageTheDocumentLinksTo) {
    SetShell(nullptr);
    TOpenerOnPath opener;
    QDir(opener.Work()).mkdir(QStringLiteral("pages"));
    Put(QDir(opener.Work()).filePath(QStringLiteral("pages")), QStringLiteral("справка.html"));
    ASSERT_TRUE(QFile::link(QStringLiteral("pages/справка.html"), QDir(opener.Work()).filePath(Document)));
    Shell().Execute(HelpRequest());
    QTRY_COMPARE_WITH_TIMEOUT(TOpenerOnPath::Read(opener.Opened()).count(QLatin1Char('\n')), 1, 10000);
    const QString url = TOpenerOnPath::Read(opener.Opened()).trimmed();
    EXPECT_EQ(QUrl(url).toLocalFile(), QDir(opener.Work()).filePath(QStringLiteral("pages/справка.html")))
        << url.toStdString();
}

TEST(DesktopShell, WithNoDocumentAnywhereStartsNothingAndSaysInOneLineWhereItLooked) {
    SetShell(nullptr);
    TOpenerOnPath opener;
    // A folder of the document's name in the current folder, none beside the test program.
    ASSERT_TRUE(QDir(opener.Work()).mkdir(Document));
    const QString said = StandardError([] { Shell().Execute(HelpRequest()); });
    QTest::qWait(300);
    EXPECT_EQ(TOpenerOnPath::Read(opener.Opened()), QString());
    EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(Document)) << said.toStdString();
    EXPECT_TRUE(said.contains(QCoreApplication::applicationDirPath())) << said.toStdString();
    EXPECT_TRUE(said.contains(opener.Work())) << said.toStdString();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    }
}

TEST(DesktopShell, WithNoOpenerOnPathSaysSoInOneLineNamingIt) {
    SetShell(nullptr);
    TOpenerOnPath opener;
    Put(opener.Work(), Document);
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", Bytes(empty.path()));
    const QString said = StandardError([] { Shell().Execute(HelpRequest()); });
    qputenv("PATH", path);
    EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
    EXPECT_TRUE(said.startsWith(QCoreApplication::applicationName() + QStringLiteral(": ")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("xdg-open"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QDir(opener.Work()).filePath(Document))) << said.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    }
}

}  // namespace
