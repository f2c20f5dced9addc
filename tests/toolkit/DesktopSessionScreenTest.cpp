// SPDX-License-Identifier: GPL-3.0-or-later
// The program on the desktop: the platform it starts on in each kind of session,
// its names and icon, and the toolkit's own texts in Russian beside the boxes'
// texts, which stay as given.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "core/ScreenSet.h"
#include "support/ScreenTesting.h"
#include "toolkit/DesktopSession.h"
#include "toolkit/Form.h"
#include "toolkit/ModalBoxes.h"

namespace {

TEST(DesktopSession, PlatformIsX11InAWaylandSessionWithAnXServerUnlessTheUserChoseOne) {
    struct TCase {
        TSessionFacts Facts;
        const char* Platform;
    };
    const TCase cases[] = {
        {{.PlatformChosen = false, .Wayland = true, .XDisplay = true}, "xcb;wayland"},
        {{.PlatformChosen = false, .Wayland = true, .XDisplay = false}, ""},  // no Xwayland: native
        {{.PlatformChosen = false, .Wayland = false, .XDisplay = true}, ""},  // X11 session: the toolkit's
        {{.PlatformChosen = false, .Wayland = false, .XDisplay = false}, ""},
        {{.PlatformChosen = true, .Wayland = true, .XDisplay = true}, ""},  // the user's choice holds
        {{.PlatformChosen = true, .Wayland = true, .XDisplay = false}, ""},
    };
    for (const TCase& each : cases) {
        SCOPED_TRACE(testing::Message() << each.Facts.PlatformChosen << each.Facts.Wayland << each.Facts.XDisplay);
        EXPECT_EQ(SessionPlatform(each.Facts), QByteArray(each.Platform));
    }
}

// Sets environment variables for one test and puts them back.
class TEnvironment {
public:
    void Set(const char* name, const char* value) {
        saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        if (value == nullptr) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~TEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->WasSet) {
                qputenv(it->Name, it->Value);
            } else {
                qunsetenv(it->Name);
            }
        }
    }

private:
    struct TSaved {
        const char* Name;
        bool WasSet;
        QByteArray Value;
    };
    std::vector<TSaved> saved_;
};

TEST(DesktopSession, ReadsTheSessionFromTheEnvironmentAndTheCommandLine) {
    TEnvironment environment;
    environment.Set("QT_QPA_PLATFORM", nullptr);
    environment.Set("XDG_SESSION_TYPE", nullptr);
    environment.Set("WAYLAND_DISPLAY", "wayland-0");
    environment.Set("DISPLAY", ":0");
    TSessionFacts facts = ThisSession({});
    EXPECT_TRUE(facts.Wayland);
    EXPECT_TRUE(facts.XDisplay);
    EXPECT_FALSE(facts.PlatformChosen);
    EXPECT_TRUE(ThisSession({QStringLiteral("-platform"), QStringLiteral("wayland")}).PlatformChosen);
    EXPECT_TRUE(ThisSession({QStringLiteral("--platform"), QStringLiteral("wayland")}).PlatformChosen);

    environment.Set("WAYLAND_DISPLAY", nullptr);
    environment.Set("XDG_SESSION_TYPE", "wayland");
    environment.Set("DISPLAY", "");
    facts = ThisSession({});
    EXPECT_TRUE(facts.Wayland);
    EXPECT_FALSE(facts.XDisplay);

    environment.Set("XDG_SESSION_TYPE", "x11");
    EXPECT_FALSE(ThisSession({}).Wayland);
    environment.Set("QT_QPA_PLATFORM", "wayland");
    EXPECT_TRUE(ThisSession({}).PlatformChosen);
}

TEST(DesktopSession, NamesTheProgramAndGivesEveryWindowItsIcon) {
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("area-tutor"));
    EXPECT_FALSE(QCoreApplication::applicationVersion().isEmpty());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("io.github.areatutor.AreaTutor"));
    // No display name: the toolkit would add it to every caption.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());

    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 24}) {
        SCOPED_TRACE(size);
        const QPixmap pixmap = icon.pixmap(size);
        EXPECT_EQ(pixmap.size(), QSize(size, size));
        // The small pictures are drawn for their size: opaque edge pixels, not a blur.
        EXPECT_EQ(qAlpha(pixmap.toImage().pixel(size / 2, 1)), 255);
    }
    TScreenFixture fixture;
    for (std::string_view name : ScreenSet::Names) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(fixture.Form<TForm>(name).windowIcon().cacheKey(), icon.cacheKey());
    }
}

TEST(DesktopSession, TheIconComesFromTheIconThemeWhenInstalledThereElseFromTheProgram) {
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QTemporaryDir icons;
    ASSERT_TRUE(icons.isValid());
    ASSERT_TRUE(QDir(icons.path()).mkpath(QStringLiteral("hicolor/16x16/apps")));
    QFile index(icons.filePath(QStringLiteral("hicolor/index.theme")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=16x16/apps\n\n[16x16/apps]\nSize=16\nType=Fixed\n");
    index.close();
    QImage installed(16, 16, QImage::Format_ARGB32);
    installed.fill(Qt::red);
    ASSERT_TRUE(installed.save(icons.filePath(QStringLiteral("hicolor/16x16/apps/io.github.areatutor.AreaTutor.png"))));
    QIcon::setThemeName(QStringLiteral("hicolor"));

    QIcon::setThemeSearchPaths({icons.path()});
    EXPECT_EQ(ProgramIcon().pixmap(16).toImage().pixel(8, 8), qRgb(255, 0, 0));
    // At start-up the windows carry the program's own icon, then the theme's.
    SetUpDesktopSession(*qApp);
    EXPECT_NE(QApplication::windowIcon().pixmap(16).toImage().pixel(8, 8), qRgb(255, 0, 0));
    QTest::qWait(ThemeIconDelayMs + 100);
    EXPECT_EQ(QApplication::windowIcon().pixmap(16).toImage().pixel(8, 8), qRgb(255, 0, 0));
    QApplication::setWindowIcon(OwnIcon());

    QTemporaryDir empty;
    QIcon::setThemeSearchPaths({empty.path()});
    // The program's own: the packaged pictures, pixel for pixel.
    for (const int size : {16, 24}) {
        SCOPED_TRACE(size);
        const QImage own(QStringLiteral(TUTOR_PACKAGING_DIR "/io.github.areatutor.AreaTutor-%1.png").arg(size));
        ASSERT_FALSE(own.isNull());
        EXPECT_EQ(ProgramIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                  own.convertToFormat(QImage::Format_ARGB32));
    }

    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
}

TEST(ToolkitTexts, TheFigureListsContextMenuIsInRussian) {
    TScreenFixture fixture;
    auto& form = fixture.Form<TForm>("Form2");
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* list = Child<QComboBox>(&form, "ComboBox1");
    list->setEditText(QStringLiteral("Круг"));
    const std::unique_ptr<QMenu> menu(list->lineEdit()->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section(u'\t', 0, 0);
        }
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("&Отменить действие"), QStringLiteral("&Повторить действие"),
                                  QStringLiteral("&Вырезать"), QStringLiteral("&Копировать"),
                                  QStringLiteral("В&ставить"), QStringLiteral("Удалить"),
                                  QStringLiteral("Выделить всё")}));
}

TEST(ToolkitTexts, TheBoxesKeepTheirOwnEnglishTexts) {
    const auto confirm = MakeConfirmBox(QStringLiteral("Вы действительно хотите выйти?"));
    EXPECT_EQ(confirm->windowTitle(), QStringLiteral("Confirm"));
    QStringList captions;
    for (const QAbstractButton* button : confirm->buttons()) {
        captions << button->text();
    }
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}));
    const auto message = MakeMessageBox(QStringLiteral("Такой фигуры нет!!!"));
    ASSERT_EQ(message->buttons().size(), 1);
    EXPECT_EQ(message->buttons().front()->text(), QStringLiteral("OK"));
}

}  // namespace
