# SPDX-License-Identifier: GPL-3.0-or-later
"""A small desktop for end-to-end tests: Xvfb with openbox, the program started in
it, and the ways a person meets it: the windows on show, the keyboard and mouse
(xdotool), close boxes (WM_DELETE_WINDOW) and screenshots."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

from Xlib import X, Xatom, display, protocol

SCREEN = "1280x1024x24"


class Desktop:
    def __init__(self, window_manager=True, accessibility=False, screen=SCREEN):
        self.accessibility = None
        self.tmp = tempfile.mkdtemp(prefix="area-tutor-e2e-")
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen, "-nolisten", "tcp", "-ac"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb did not start")
                number += chunk
        self.name = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.x = display.Display(self.name)
        self.root = self.x.screen().root
        self.wm = None
        if window_manager:
            self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.wait(lambda: self._atom_value(self.root, "_NET_SUPPORTING_WM_CHECK") is not None,
                      "openbox to manage the screen")
            self.wait(self._window_manager_maps_a_window, "openbox to map a window")
        self.program = None
        if accessibility:
            self.accessibility = Accessibility(self)

    def _window_manager_maps_a_window(self):
        """Maps a small window and sees whether openbox takes it in within a while.
        Openbox names itself on the root before its start is over, and a window
        mapped in between may be left unmapped for good."""
        probe = self.root.create_window(0, 0, 8, 8, 0, self.x.screen().root_depth)
        probe.map()
        self.x.sync()
        deadline = time.monotonic() + 2
        managed = False
        while not managed and time.monotonic() < deadline:
            managed = probe.get_full_property(self._atom("WM_STATE"), X.AnyPropertyType) is not None
            if not managed:
                time.sleep(0.02)
        probe.destroy()
        self.x.sync()
        return managed

    # --- the program -------------------------------------------------------
    def start(self, program, extra_env=None, cwd=None, wrapper=(), unset=(), args=()):
        """Starts the program with its arguments, under the wrapper's command line
        (valgrind) if one is given, without the environment variables named in unset."""
        env = dict(self.env)
        env.update(extra_env or {})
        for name in unset:
            env.pop(name, None)
        if "strict_string_checks=1" in env.get("ASAN_OPTIONS", ""):
            # libxkbcommon-x11, which Qt's xcb plugin loads, copies the X server's
            # atom names with strndup and their length, as they come unterminated;
            # strict string checks make ASan's strndup read on to a terminator
            # past the reply's end and report libxkbcommon. Only strndup is spared.
            env["ASAN_OPTIONS"] += ":intercept_strndup=0"
        self.program = subprocess.Popen([*wrapper, program, *args], env=env, cwd=cwd or self.tmp,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        return self.program

    def exit_status(self, timeout=60):
        try:
            return self.program.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def running(self):
        return self.program is not None and self.program.poll() is None

    # --- windows -----------------------------------------------------------
    def _atom(self, name):
        return self.x.intern_atom(name)

    def _atom_value(self, window, name):
        prop = window.get_full_property(self._atom(name), X.AnyPropertyType)
        return None if prop is None else prop.value

    def title(self, window):
        value = self._atom_value(window, "_NET_WM_NAME")
        if value is None:
            value = self._atom_value(window, "WM_NAME")
        if value is None:
            return ""
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)

    def _program_windows(self, window):
        """Top-level windows of the program, below the window manager's frames."""
        found = []
        try:
            tree = window.query_tree()
        except Exception:
            return found
        for child in tree.children:
            try:
                if child.get_wm_class() is not None and child.get_attributes().map_state == X.IsViewable:
                    found.append(child)
                else:
                    found.extend(self._program_windows(child))
            except Exception:
                continue
        return found

    def visible_windows(self):
        """(window, title) of every mapped top-level window of the program."""
        self.x.sync()
        windows = []
        for window in self._program_windows(self.root):
            # A window may go while it is read (a box just answered): then it is not on show.
            try:
                wm_class = window.get_wm_class()
                if wm_class and "area-tutor" in " ".join(wm_class).lower():
                    windows.append((window, self.title(window)))
            except Exception:
                continue
        return windows

    def visible_titles(self):
        return sorted(title for _, title in self.visible_windows())

    def window_titled(self, title, timeout=60):
        found = []

        def look():
            found[:] = [w for w, t in self.visible_windows() if t == title]
            return bool(found)

        self.wait(look, "a window titled %r" % title, timeout)
        return found[0]

    def wait_titles(self, titles, timeout=60):
        titles = sorted(titles)
        self.wait(lambda: self.visible_titles() == titles,
                  "windows %r (on show: %r)" % (titles, self.visible_titles()), timeout)

    def close_box(self, window):
        """What the close box sends: a WM_DELETE_WINDOW client message."""
        event = protocol.event.ClientMessage(
            window=window, client_type=self._atom("WM_PROTOCOLS"),
            data=(32, [self._atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        self.x.flush()

    def frame(self, window):
        """The window manager's frame around the window, in root coordinates:
        the outermost ancestor below the root."""
        node = window
        while True:
            parent = node.query_tree().parent
            if parent is None or parent.id == self.root.id:
                break
            node = parent
        g = node.get_geometry()
        return (g.x, g.y, g.width + 2 * g.border_width, g.height + 2 * g.border_width)

    def geometry(self, window):
        """The window's client area in root coordinates."""
        g = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        return (-origin.x, -origin.y, g.width, g.height)

    # --- input -------------------------------------------------------------
    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def activate(self, window):
        self.xdotool("windowactivate", "--sync", window.id)

    def key(self, window, *keys):
        self.activate(window)
        for key in keys:
            self.xdotool("key", "--clearmodifiers", key)
            time.sleep(0.05)

    def map_keys(self, characters):
        """Puts the characters' key symbols (lower case with upper case on the
        shift level) on keys of their own, so that xdotool finds them in the
        keymap and need not change the mapping while it types: the program may
        read a key before it has heard of such a change, and the letter is lost.
        Call before the program starts."""
        first = self.x.display.info.min_keycode
        count = self.x.display.info.max_keycode - first + 1
        mapping = self.x.get_keyboard_mapping(first, count)
        width = len(mapping[0])
        # Keys with no symbol, then the multimedia keys nothing here presses.
        spare = [first + i for i, syms in enumerate(mapping) if all(sym == 0 for sym in syms)]
        spare += [first + i for i, syms in enumerate(mapping) if 0x1008FF00 <= syms[0] <= 0x1008FFFF]
        pairs = []
        for character in characters:
            pair = (character.lower(), character.upper())
            if pair not in pairs:
                pairs.append(pair)
        if len(pairs) > len(spare):
            raise RuntimeError("no room in the keymap for %d more keys" % len(pairs))
        for keycode, (lower, upper) in zip(spare, pairs):
            syms = [0x01000000 + ord(lower), 0x01000000 + ord(upper)]
            self.x.change_keyboard_mapping(keycode, [tuple((syms * width)[:width])])
        self.x.sync()

    def click(self, window, x, y):
        """A left click at client coordinates of the window."""
        self.activate(window)
        self.xdotool("mousemove", "--window", window.id, x, y)
        self.xdotool("click", 1)

    def screenshot(self, window, path):
        subprocess.run(["import", "-window", str(window.id), path], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def burst(self, key=None, click_at=None, times=3):
        """The key, or a click at the screen point, given again and again in one
        go through the XTEST extension: the server takes all of it in before the
        program can answer the first, so every repeat is addressed as the first
        was, the way input queues up on a busy program."""
        from Xlib import XK
        from Xlib.ext import xtest
        if click_at is not None:
            xtest.fake_input(self.x, X.MotionNotify, x=click_at[0], y=click_at[1])
        keycode = self.x.keysym_to_keycode(XK.string_to_keysym(key)) if key is not None else None
        for _ in range(times):
            if keycode is not None:
                xtest.fake_input(self.x, X.KeyPress, keycode)
                xtest.fake_input(self.x, X.KeyRelease, keycode)
            else:
                xtest.fake_input(self.x, X.ButtonPress, 1)
                xtest.fake_input(self.x, X.ButtonRelease, 1)
        self.x.sync()

    def pixels(self, x, y, width, height):
        """The screen's colours in that box, as rows of (red, green, blue)."""
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        stride = len(data) // height if height else 0
        return [[(data[row * stride + 4 * col + 2], data[row * stride + 4 * col + 1], data[row * stride + 4 * col])
                 for col in range(width)] for row in range(height)]

    def screenshot_all(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    # --- helpers -----------------------------------------------------------
    @staticmethod
    def wait(condition, what, timeout=60):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.05)
        raise AssertionError("timed out waiting for " + what)

    def close(self):
        if self.program is not None and self.program.poll() is None:
            self.program.send_signal(signal.SIGKILL)
            self.program.wait()
        elif self.program is not None and self.program.returncode != 0 and self.program.stderr is not None:
            # It ended by itself, and not well: what it said (a sanitizer's report) is the clue.
            said = self.program.stderr.read().decode("utf-8", "replace")
            print("the program ended with %d; the end of what it wrote:\n%s" % (self.program.returncode, said[-8000:]))
        if self.accessibility is not None:
            self.accessibility.close()
        for process in (self.wm, self.xvfb):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Accessibility:
    """What a screen reader sees: a private session bus with the accessibility
    bus on it, the program made to publish its windows there (AT-SPI), and the
    controls of a visible window by role and name, with their places on the
    screen. Only for reading the screen and finding where to click; the input
    itself still goes through xdotool."""

    def __init__(self, desk):
        started = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                                 capture_output=True, text=True, check=True)
        address, pid = started.stdout.split()
        self.bus_pid = int(pid)
        # This process reads the same bus.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        desk.env.update(DBUS_SESSION_BUS_ADDRESS=address, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                         env=desk.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, Gio, GLib
        # Until the launcher holds its name, asking for the bus would make the session
        # bus start a second launcher with an accessibility bus of its own, and the
        # program and this reader could end up on different buses.
        session = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)

        def launcher_on_the_bus():
            owned = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                      "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)),
                                      None, Gio.DBusCallFlags.NONE, -1, None)
            return owned.unpack()[0]

        Desktop.wait(launcher_on_the_bus, "the accessibility bus launcher")
        session.close_sync(None)
        self.atspi = Atspi
        Atspi.init()

    def application(self):
        return application_on_bus(self.atspi)

    def frame(self, title):
        """The accessible of the program's window with that title, or None."""
        app = self.application()
        if app is None:
            return None
        for i in range(app.get_child_count()):
            child = app.get_child_at_index(i)
            try:
                if child is not None and child.get_name() == title and self.showing(child):
                    return child
            except Exception:
                continue
        return None

    def showing(self, node):
        states = node.get_state_set()
        return states.contains(self.atspi.StateType.SHOWING) or states.contains(self.atspi.StateType.VISIBLE)

    def controls(self, title, skip_lists=True):
        """(role, name, node) of every control in the window, in tree order."""
        found = []

        def walk(node):
            try:
                role = node.get_role_name()
                found.append((role, node.get_name() or "", node))
                if role == "list" and skip_lists:
                    return  # the items of a drop-down list
                for i in range(node.get_child_count()):
                    child = node.get_child_at_index(i)
                    if child is not None:
                        walk(child)
            except Exception:
                pass

        frame = self.frame(title)
        if frame is not None:
            walk(frame)
        return found

    def find(self, title, name, role=None, timeout=60):
        """The first control of that name (and role) in the window, once it is there."""
        found = []

        def look():
            for control_role, control_name, node in self.controls(title):
                if control_name == name and (role is None or control_role == role):
                    found[:] = [node]
                    return True
            return False

        Desktop.wait(look, "%s %r in the window %r" % (role or "a control", name, title), timeout)
        return found[0]

    def centre(self, node):
        """The middle of the control in screen coordinates."""
        box = node.get_extents(self.atspi.CoordType.SCREEN)
        return box.x + box.width // 2, box.y + box.height // 2

    def extents(self, node):
        box = node.get_extents(self.atspi.CoordType.SCREEN)
        return box.x, box.y, box.width, box.height

    def has_state(self, node, state):
        return node.get_state_set().contains(getattr(self.atspi.StateType, state))

    def close(self):
        if self.launcher.poll() is None:
            self.launcher.terminate()
            try:
                self.launcher.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.launcher.kill()
        try:
            os.kill(self.bus_pid, signal.SIGTERM)
        except ProcessLookupError:
            pass


def application_on_bus(atspi):
    """The program's accessible on the accessibility bus, or None; for any client."""
    desktop = atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and (app.get_name() or "") == "area-tutor":
                return app
        except Exception:
            continue
    return None
