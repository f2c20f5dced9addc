// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program meets the desktop session it runs in: the window platform it
// starts on, its name, version, desktop entry and icon, and the toolkit's own texts
// in Russian. Leaves the screens, their texts and their places to others.

#include <QByteArray>
#include <QStringList>

class QApplication;
class QIcon;
class QProcessEnvironment;

struct TSessionFacts {
    bool PlatformChosen = false;  // QT_QPA_PLATFORM or -platform given by the user
    bool Wayland = false;         // a Wayland session (WAYLAND_DISPLAY or XDG_SESSION_TYPE)
    bool XDisplay = false;        // an X server to reach (DISPLAY), such as Xwayland
};

// The platforms to start on, in order, or empty for the toolkit's own choice: in a
// Wayland session with an X server the X11 platform, where windows open at their
// places, and Wayland should that server not answer.
QByteArray SessionPlatform(const TSessionFacts& facts);

// The facts of this process: its environment and command line.
TSessionFacts ThisSession(const QStringList& arguments);

// Before the application object: picks the platform the toolkit starts on, and
// asks the toolkit to publish the windows on the accessibility bus wherever one
// runs, so that a screen reader turned on after the program hears it.
void PrepareDesktopSession(int argc, char** argv);

// The environment for the programs the desktop opens for us: the program's own,
// without what it set for its toolkit alone.
QProcessEnvironment EnvironmentToHandOn();

// After it: the names, the icon and the toolkit's Russian texts. The platform
// picked above is not handed on to the programs the desktop opens for us.
void SetUpDesktopSession(QApplication& app);

inline constexpr const char* DesktopFileName = "io.github.areatutor.AreaTutor";

// The program's icon from the icon theme when installed there, else its own;
// the windows take it ThemeIconDelayMs after start-up.
QIcon ProgramIcon();
// Its own, built into the program.
QIcon OwnIcon();

// How long after start-up the windows take the theme's icon, which is slow to look
// up, in place of their own.
inline constexpr int ThemeIconDelayMs = 250;
