// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DesktopSession.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QTimer>
#include <QTranslator>

#include "toolkit/AfterFirstPaint.h"
#include "toolkit/OwnIconPixels.h"

#ifndef TUTOR_VERSION
#define TUTOR_VERSION "0"
#endif

namespace {

constexpr char PlatformVariable[] = "QT_QPA_PLATFORM";
constexpr char AccessibilityVariable[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

// Set when the platform was picked here, so that it is taken back once the toolkit is up.
bool platformPicked = false;
// Set when the program asked to be on the accessibility bus itself, so that the
// programs it starts are not asked to.
bool accessibilityAsked = false;

bool HasValue(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

}  // namespace

QByteArray SessionPlatform(const TSessionFacts& facts) {
    if (facts.PlatformChosen || !facts.Wayland || !facts.XDisplay) {
        return {};
    }
    // Wayland itself when the X server named cannot be reached.
    return QByteArrayLiteral("xcb;wayland");
}

TSessionFacts ThisSession(const QStringList& arguments) {
    TSessionFacts facts;
    // The toolkit reads -platform and --platform alike.
    facts.PlatformChosen = HasValue(PlatformVariable) || arguments.contains(QStringLiteral("-platform")) ||
                           arguments.contains(QStringLiteral("--platform"));
    facts.Wayland =
        HasValue("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE").compare(QStringLiteral("wayland"), Qt::CaseInsensitive) == 0;
    facts.XDisplay = HasValue("DISPLAY");
    return facts;
}

void PrepareDesktopSession(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const QByteArray platform = SessionPlatform(ThisSession(arguments));
    if (!platform.isEmpty()) {
        qputenv(PlatformVariable, platform);
        platformPicked = true;
    }
    // Qt 6.4 reads the accessibility bus's status once, as it makes the first
    // window, and never again: a screen reader turned on later (GNOME and Plasma
    // set the status then) would hear nothing until the program was started anew.
    // Asked to be on the bus whenever there is one, as GTK programs are, the
    // program is heard by a screen reader started at any time. The toolkit reads
    // the variable when the bus appears, which may be later, so it stays set.
    if (!qEnvironmentVariableIsSet(AccessibilityVariable)) {
        qputenv(AccessibilityVariable, "1");
        accessibilityAsked = true;
    }
}

QProcessEnvironment EnvironmentToHandOn() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (accessibilityAsked) {
        environment.remove(QString::fromLatin1(AccessibilityVariable));
    }
    return environment;
}

QIcon OwnIcon() {
    QIcon own;
    for (const TIconPixels& icon : OwnIconPixels) {
        const QImage image(reinterpret_cast<const uchar*>(icon.Argb), icon.Width, icon.Height,
                           icon.Width * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_ARGB32);
        own.addPixmap(QPixmap::fromImage(image));
    }
    return own;
}

// Null when the theme has none.
QIcon ThemeIcon() {
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(DesktopFileName));
    return icon.isNull() || icon.availableSizes().isEmpty() ? QIcon() : icon;
}

QIcon ProgramIcon() {
    const QIcon themed = ThemeIcon();
    return themed.isNull() ? OwnIcon() : themed;
}

void SetUpDesktopSession(QApplication& app) {
    if (platformPicked) {
        qunsetenv(PlatformVariable);
        platformPicked = false;
    }
    // The name stays the program file's, which the desktop entry's window class names.
    QCoreApplication::setApplicationName(QStringLiteral("area-tutor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TUTOR_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
    // Looking the icon up in the theme reads the theme's folders, some 3 ms: the
    // windows start with the program's own and take the theme's once the start
    // screen is up.
    QApplication::setWindowIcon(OwnIcon());
    QTimer::singleShot(ThemeIconDelayMs, &app, [] {
        FinishStartUp();  // the program's own timers come after every screen is built
        QApplication::setWindowIcon(ProgramIcon());
    });
    // Every text of the program is Russian, whatever the user's language: so are
    // the toolkit's own (a text field's context menu, for one).
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}
