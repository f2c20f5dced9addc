# SPDX-License-Identifier: GPL-3.0-or-later
"""Wayland sessions for end-to-end tests, in a Weston of their own:

- XwaylandDesktop: a headless Weston with Xwayland, as a Wayland desktop with X11
  programs; the program's X11 windows are read as on the X11 desktop. The headless
  compositor has no seat, and Xwayland has no input device that XTEST could drive,
  so clicks and keys are sent to the window as events.
- NativeWaylandDesktop: a Weston on its X11 back end inside an Xvfb of its own, for
  programs on the Wayland platform: what Weston shows is on the Xvfb's screen, and
  the pointer and keys given there reach the Wayland clients through Weston."""

import os
import re
import subprocess
import tempfile
import time

from Xlib import X, XK, display, protocol

from desktop import Desktop

# Weston's output; the Xvfb around the nested Weston is larger, so that the pointer
# can leave Weston's window and come in again, which is when Weston takes it up.
SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024


def private_runtime_folder(tmp):
    folder = os.path.join(tmp, "runtime")
    os.mkdir(folder, 0o700)
    return folder


def start_weston(env, runtime, backend_args, log):
    """Weston on the given back end, its socket in the runtime folder; returns (process, socket name)."""
    socket = "area-tutor-%d-%d" % (os.getpid(), int(time.monotonic() * 1000) % 100000)
    weston = subprocess.Popen(["weston", *backend_args, "--socket=" + socket, "--idle-time=0",
                               "--width=%d" % SCREEN_WIDTH, "--height=%d" % SCREEN_HEIGHT, "--log=" + log],
                              env=dict(env, XDG_RUNTIME_DIR=runtime),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    Desktop.wait(lambda: os.path.exists(os.path.join(runtime, socket)) or weston.poll() is not None,
                 "Weston's socket")
    if weston.poll() is not None:
        raise RuntimeError("Weston ended at start:\n" + read(log))
    return weston, socket


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def session_env(env, runtime, socket):
    """What a program started in the Wayland session finds: no platform chosen for it."""
    env = dict(env, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket, XDG_SESSION_TYPE="wayland")
    env.pop("QT_QPA_PLATFORM", None)
    return env


class XwaylandDesktop(Desktop):
    def __init__(self):
        # Desktop's window, screenshot and close-box methods, on Xwayland's display.
        self.accessibility = None
        self.xvfb = None
        self.program = None
        self.tmp = tempfile.mkdtemp(prefix="area-tutor-weston-")
        self.runtime = private_runtime_folder(self.tmp)
        self.log = os.path.join(self.tmp, "weston.log")
        self.wm, self.socket = start_weston(os.environ, self.runtime,
                                            ["--backend=headless-backend.so", "--xwayland"], self.log)
        found = []

        def listening():
            found[:] = re.findall(r"xserver listening on display (:\d+)", read(self.log))
            return bool(found)

        self.wait(listening, "Weston's Xwayland")
        self.name = found[0]
        self.env = dict(session_env(os.environ, self.runtime, self.socket), DISPLAY=self.name)
        self.x = display.Display(self.name)  # the first client: Weston starts Xwayland now
        self.root = self.x.screen().root

    def _send(self, window, event):
        window.send_event(event, event_mask=X.NoEventMask, propagate=False)
        self.x.flush()

    def send_click(self, window, x, y):
        """A left click at client coordinates, sent to the window."""
        for kind, state in ((protocol.event.ButtonPress, 0), (protocol.event.ButtonRelease, X.Button1Mask)):
            self._send(window, kind(time=X.CurrentTime, root=self.root, window=window, same_screen=1,
                                    child=X.NONE, root_x=0, root_y=0, event_x=x, event_y=y, state=state,
                                    detail=1))

    def send_key(self, window, name):
        """A key pressed and let go, sent to the window."""
        keycode = self.x.keysym_to_keycode(XK.string_to_keysym(name))
        assert keycode, "no key for " + name
        for kind in (protocol.event.KeyPress, protocol.event.KeyRelease):
            self._send(window, kind(time=X.CurrentTime, root=self.root, window=window, same_screen=1,
                                    child=X.NONE, root_x=0, root_y=0, event_x=1, event_y=1, state=0,
                                    detail=keycode))


class NativeWaylandDesktop(Desktop):
    def __init__(self):
        # Weston's window at the Xvfb's top left leaves room for the pointer outside it.
        super().__init__(window_manager=False, accessibility=True,
                         screen="%dx%dx24" % (SCREEN_WIDTH + 64, SCREEN_HEIGHT + 64))
        self.runtime = private_runtime_folder(self.tmp)
        self.log = os.path.join(self.tmp, "weston.log")
        self.wm, self.socket = start_weston(self.env, self.runtime, ["--backend=x11-backend.so"], self.log)

    def start_native(self, program, extra_env=None):
        env = dict(session_env({}, self.runtime, self.socket), QT_QPA_PLATFORM="wayland")
        env.update(extra_env or {})
        return self.start(program, extra_env=env, unset=("DISPLAY",))

    def screen_bytes(self):
        """Weston's output as the Xvfb shows it: rows of blue, green, red, pad."""
        image = self.root.get_image(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, X.ZPixmap, 0xFFFFFFFF)
        return image.data, len(image.data) // SCREEN_HEIGHT

    def first_pixel(self, colour):
        """The first pixel of that colour, row by row from the top: the top-left corner
        of the first area of it. None when there is none."""
        data, stride = self.screen_bytes()
        pattern = bytes((colour[2], colour[1], colour[0]))
        at = data.find(pattern)
        while at >= 0:
            if at % 4 == 0:
                return (at % stride) // 4, at // stride
            at = data.find(pattern, at + 1)
        return None

    def pixel(self, x, y):
        data, stride = self.screen_bytes()
        at = y * stride + 4 * x
        return data[at + 2], data[at + 1], data[at]

    def wait_pixel(self, colour, what, timeout=30):
        found = []

        def look():
            found[:] = [self.first_pixel(colour)]
            return found[0] is not None

        self.wait(look, what, timeout)
        return found[0]

    def close_box_at(self, client_right, client_top):
        """The middle of the close box that the program draws on its window's frame: the
        rightmost mark above the client area, at the right end of the title bar."""
        data, stride = self.screen_bytes()
        dark = []
        for y in range(max(client_top - 70, 0), client_top - 20):
            for x in range(client_right - 28, min(client_right + 6, SCREEN_WIDTH)):
                at = y * stride + 4 * x
                if data[at] + data[at + 1] + data[at + 2] < 200:
                    dark.append((x, y))
        assert dark, "no close box above the client area's right end"
        xs = [x for x, _ in dark]
        ys = [y for _, y in dark]
        return (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2

    def click_at(self, x, y):
        """A left click at a point of the screen. Weston takes the pointer's place
        from the motion it is told of, so the pointer moves there in steps first."""
        self.xdotool("mousemove", SCREEN_WIDTH + 20, SCREEN_HEIGHT + 20)
        time.sleep(0.05)
        for step in (x - 3, x - 1, x):
            self.xdotool("mousemove", step, y)
            time.sleep(0.05)
        self.xdotool("click", 1)

    def screenshot_all(self, path):
        """Weston's output."""
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+0+0" % (SCREEN_WIDTH, SCREEN_HEIGHT),
                        "+repage", path], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
