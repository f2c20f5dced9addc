// SPDX-License-Identifier: GPL-3.0-or-later
// The help document of an installed program: after the program's folder and the
// current one, it is looked for in the installed data folder.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "toolkit/DesktopShell.h"

namespace {

const QString Document = QStringLiteral("СПРАВКА.HLP");

// Three folders, the program's, the current one and the data folder, each of
// which may hold the document.
class InstalledHelp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        for (const char* name : {"bin", "work", "share"}) {
            ASSERT_TRUE(QDir(root_.path()).mkpath(QString::fromLatin1(name)));
        }
    }
    QString Folder(const char* name) const { return QDir(root_.path()).filePath(QString::fromLatin1(name)); }
    void PutDocumentIn(const char* name) const {
        QFile file(QDir(Folder(name)).filePath(Document));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QByteArray Resolved() const {
        return ResolveDocument(Document.toUtf8(), Bytes(Folder("bin")), Bytes(Folder("work")),
                               Bytes(Folder("share")));
    }
    QByteArray In(const char* name) const { return Bytes(QDir(Folder(name)).filePath(Document)); }
    static QByteArray Bytes(const QString& path) { return QFile::encodeName(path); }

private:
    QTemporaryDir root_;
};

TEST_F(InstalledHelp, TheDataFolderComesOnlyAfterTheOtherTwo) {
    struct TCase {
        std::vector<const char*> HeldBy;
        const char* Found;
    };
    const TCase cases[] = {
        {{"share"}, "share"},
        {{"bin", "share"}, "bin"},
        {{"work", "share"}, "work"},
        {{"bin", "work", "share"}, "bin"},
        {{}, nullptr},  // nowhere
    };
    for (const TCase& testCase : cases) {
        for (const char* name : {"bin", "work", "share"}) {
            QFile::remove(QFile::decodeName(In(name)));
        }
        for (const char* name : testCase.HeldBy) {
            PutDocumentIn(name);
        }
        EXPECT_EQ(Resolved(), testCase.Found != nullptr ? In(testCase.Found) : QByteArray())
            << "held by " << testCase.HeldBy.size() << " folders";
    }
}

TEST_F(InstalledHelp, AFolderOfTheDocumentsNameIsNoDocument) {
    ASSERT_TRUE(QDir(Folder("share")).mkpath(Document));
    EXPECT_EQ(Resolved(), QByteArray());
}

TEST_F(InstalledHelp, WithoutADataFolderOnlyTheFirstTwoCount) {
    PutDocumentIn("share");
    EXPECT_EQ(ResolveDocument(Document.toUtf8(), Bytes(Folder("bin")), Bytes(Folder("work"))), QByteArray());
}

TEST(InstalledDataFolder, IsTheProgramsOwnFolderUnderTheInstalledTree) {
    const QByteArray folder = InstalledDataFolder("/opt/tutor/bin");
    EXPECT_EQ(folder, "/opt/tutor/share/area-tutor");
}

}  // namespace
