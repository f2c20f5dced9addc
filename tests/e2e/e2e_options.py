# SPDX-License-Identifier: GPL-3.0-or-later
"""Every option of Qt's on each platform the tests can start (X11, offscreen,
native Wayland): the program runs with it; an option the platform does not take
gives one warning line naming it, and nothing else of the program's."""

import fcntl
import os
import signal
import tempfile

from desktop import Desktop
from weston import NativeWaylandDesktop, session_env

START = "Площадь геометрических фигур"
SKY_BLUE = (166, 202, 240)

# The options X11's platform alone takes: elsewhere Qt leaves them unused.
X11_ONLY = {"-display", "-geometry", "-name", "-title", "-icon", "-visual", "-nograb", "-dograb"}


def options(desk, style_sheet):
    """Each option Qt reads besides -platform (which every run gives), with a value where it takes one.
    The titles are the start screen's own, so that it is found by them."""
    return [
        ["-platformpluginpath", "/nonexistent"], ["-platformtheme", "none"], ["-plugin", "nonesuch"],
        ["-qwindowgeometry", "700x360+40+40"], ["-qwindowicon", "dialog-question"], ["-qwindowtitle", START],
        ["-session", "area-tutor-test"], ["-style", "Windows"], ["-style=Fusion"], ["-stylesheet", style_sheet],
        ["-stylesheet=" + style_sheet], ["-qmljsdebugger=port:34567"], ["-reverse"], ["-widgetcount"],
        ["-testability"], ["-display", desk.name], ["-geometry", "+40+40"], ["-name", "tutor-instance"],
        ["-title", START], ["-icon", "dialog-question"], ["-visual", "0x%x" % desk.x.screen().root_visual],
        ["-nograb"], ["-dograb"],
    ]


def program_lines(said, program):
    prefix = os.path.basename(program) + ": "
    return [line for line in said.decode("utf-8", "replace").splitlines() if line.startswith(prefix)]


class Said:
    """What the program has written on standard error so far, read as it comes."""

    def __init__(self, process):
        self.pipe = process.stderr
        fcntl.fcntl(self.pipe, fcntl.F_SETFL, fcntl.fcntl(self.pipe, fcntl.F_GETFL) | os.O_NONBLOCK)
        self.text = b""

    def now(self):
        try:
            self.text += self.pipe.read() or b""
        except BlockingIOError:
            pass
        return self.text


def shown(desk, said):
    """The start screen is up: on the bus, or, offscreen, where no bus is served, as
    Qt's offscreen platform says at the show that it does not raise windows."""
    if desk.accessibility_served:
        return desk.accessibility.frame(START) is not None
    return b"does not support raise()" in said.now()


def every_option_runs(desk, program, platform, start):
    desk.accessibility_served = platform != "offscreen"
    with tempfile.NamedTemporaryFile("w", suffix=".qss") as sheet:
        sheet.write("QLabel { }\n")
        sheet.flush()
        for option in options(desk, sheet.name):
            said = Said(start(["-platform", platform, *option]))
            what = "%s on %s" % (" ".join(option), platform)
            desk.wait(lambda: shown(desk, said) or not desk.running(), "the start screen with " + what)
            assert desk.running(), "%s: ended with %r: %r" % (what, desk.program.returncode, said.now())
            desk.program.send_signal(signal.SIGTERM)
            status = desk.exit_status()
            said = program_lines(said.now(), program)
            assert status == 0, "%s: status %r, said %r" % (what, status, said)
            name = option[0].split("=")[0]
            if platform != "xcb" and name in X11_ONLY:
                assert said == ["area-tutor: параметр «%s» здесь не действует / option '%s' has no effect here"
                                % (name, name)], "%s: said %r" % (what, said)
            else:
                assert said == [], "%s: said %r" % (what, said)
            if desk.accessibility_served:
                desk.wait(lambda: desk.accessibility.frame(START) is None, "the program gone from the bus")


def every_option_runs_on_x11(program, output):
    with Desktop(accessibility=True) as desk:
        every_option_runs(desk, program, "xcb", lambda args: desk.start(program, args=args))


def every_option_runs_offscreen(program, output):
    with Desktop(window_manager=False) as desk:
        every_option_runs(desk, program, "offscreen", lambda args: desk.start(program, args=args))


def every_option_runs_natively_on_wayland(program, output):
    with NativeWaylandDesktop() as desk:
        env = session_env({}, desk.runtime, desk.socket)
        every_option_runs(desk, program, "wayland",
                          lambda args: desk.start(program, extra_env=env, unset=("DISPLAY",), args=args))


def style_changes_the_look_and_the_programs_own_stays_the_default(program, output):
    """The start screen as drawn by default, with -style Fusion and with -style Windows."""
    looks = {}
    with Desktop() as desk:
        for style in (None, "Fusion", "Windows"):
            desk.start(program, args=["-style", style] if style else [])
            window = desk.window_titled(START)
            desk.wait(lambda: desk.visible_titles() == [START], "the start screen")
            x, y, width, height = desk.geometry(window)
            # Drawn once its right panel's sky blue is there and the picture holds still.
            last = []

            def drawn():
                now = desk.pixels(x, y, width, height)
                steady = now == last
                last[:] = now
                return steady and any(SKY_BLUE in row for row in now)

            desk.wait(drawn, "the start screen drawn")
            desk.screenshot(window, os.path.join(output, "style-%s.png" % (style or "default")))
            looks[style] = desk.pixels(x, y, width, height)
            desk.close_box(window)
            assert desk.exit_status() == 0
            said = program_lines(desk.program.stderr.read(), program)
            assert said == [], said
    assert looks[None] == looks["Fusion"], "the default look is not the program's own over Fusion"
    assert looks["Windows"] != looks[None], "-style Windows changed nothing"


SCENARIOS = {scenario.__name__: scenario for scenario in (
    style_changes_the_look_and_the_programs_own_stays_the_default,
    every_option_runs_on_x11,
    every_option_runs_offscreen,
    every_option_runs_natively_on_wayland,
)}
