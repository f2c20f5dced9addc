# SPDX-License-Identifier: GPL-3.0-or-later
"""The program met from outside: what the help opener inherits and how it is
found on PATH, help with no document, no display, signals at start-up and
later, a closed standard error, and windows on screens too small for them."""

import os
import shutil
import signal
import socket
import stat
import subprocess
import tempfile
import threading
import time
import urllib.parse

from desktop import Desktop
from e2e_walk import (DOCUMENT, PAGES, SELECTION, START, TEST, TEST_START, every_screen_with_a_menu, lines_of,
                      start, to_selection, type_name, with_desktop)

# Where each screen's frame stands by its layout: Left, Top.
LAYOUT_PLACES = {
    START: (203, 180), SELECTION: (205, 243), TEST_START: (285, 142), TEST: (199, 169),
    PAGES[0]: (234, 167), PAGES[1]: (293, 169), PAGES[2]: (283, 170), PAGES[3]: (195, 122),
    PAGES[4]: (208, 142), PAGES[5]: (284, 165), PAGES[6]: (256, 186), PAGES[7]: (237, 120),
    PAGES[8]: (250, 189), PAGES[9]: (226, 192), PAGES[10]: (240, 193),
}


def script(path, body):
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + body)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


class OpenerBehindABlank:
    """A folder "my bin" holding a stand-in xdg-open, which writes its arguments
    into opened.txt and its open descriptors into fds.txt, and beside that folder
    an executable "my", which writes into wrong.txt: a command line split at the
    blank would run it."""

    def __init__(self, root, folder="my bin"):
        self.folder = os.path.join(root, folder)
        os.makedirs(self.folder)
        self.opened = os.path.join(root, "opened.txt")
        self.fds = os.path.join(root, "fds.txt")
        self.wrong = os.path.join(root, "wrong.txt")
        self.opener = os.path.join(self.folder, "xdg-open")
        # The descriptors are read first, each with what it leads to; the one
        # that read the listing is closed by then.
        with open(self.opener, "w") as f:
            f.write("#!/usr/bin/python3\nimport os, sys\nfolder = '/proc/%%d/fd' %% os.getpid()\n"
                    "held = []\nfor n in os.listdir(folder):\n"
                    "    try:\n        held.append((n, os.readlink(os.path.join(folder, n))))\n"
                    "    except OSError:\n        pass\n"
                    "with open(%r, 'w') as out:\n"
                    "    out.writelines('%%s %%s\\n' %% (n, t) for n, t in held)\n"
                    "with open(%r, 'a') as out:\n"
                    "    out.writelines(a + '\\n' for a in sys.argv[1:])\n" % (self.fds, self.opened))
        os.chmod(self.opener, 0o755)
        script(os.path.join(root, "my"), "printf '%%s\\n' \"$@\" >> '%s'\n" % self.wrong)
        self.env = {"PATH": self.folder + os.pathsep + os.environ.get("PATH", "")}

    def descriptors(self):
        """(number, target) of each descriptor the opener was started with."""
        held = []
        for line in lines_of(self.fds):
            if " " not in line:
                continue
            number, target = line.split(" ", 1)
            held.append((int(number), target))
        held.sort()
        return held


def help_opener_holds_no_descriptor_of_the_program(desk, person, program):
    with tempfile.TemporaryDirectory() as root:
        opener = OpenerBehindABlank(root, "bin")
        start(desk, person, program, opener.env)
        person.choose(START, "Справка")
        desk.wait(lambda: len(lines_of(opener.opened)) == 1, "the opener to be started")
        held = opener.descriptors()
        # Its standard input, output and error lead nowhere, and nothing else is open.
        assert held == [(0, "/dev/null"), (1, "/dev/null"), (2, "/dev/null")], "the opener holds %r" % held


def help_opener_is_found_in_a_path_folder_with_a_blank(desk, person, program):
    with tempfile.TemporaryDirectory() as root:
        opener = OpenerBehindABlank(root)
        start(desk, person, program, opener.env)
        person.choose(START, "Справка")
        desk.wait(lambda: len(lines_of(opener.opened)) == 1 or os.path.exists(opener.wrong), "an opener to be started")
        time.sleep(0.3)
        assert not os.path.exists(opener.wrong), "ran %r with %r" % (os.path.join(root, "my"), lines_of(opener.wrong))
        opened = lines_of(opener.opened)
        assert len(opened) == 1 and opened[0].startswith("file:///"), opened


def help_without_a_document_starts_nothing_and_says_where_it_looked(desk, person, program):
    """The program alone in a folder of its own, without the document beside it,
    in its data folder or in the current folder; a folder of the document's name
    is no document. Once the current folder holds it, it is opened."""
    with tempfile.TemporaryDirectory() as root:
        opener = OpenerBehindABlank(root, "opener")
        alone = os.path.join(root, "bin")
        work = os.path.join(root, "work")
        os.makedirs(alone)
        os.makedirs(work)
        os.makedirs(os.path.join(alone, DOCUMENT))
        copy = os.path.join(alone, os.path.basename(program))
        shutil.copy2(program, copy)
        desk.start(copy, extra_env=opener.env, cwd=work)
        person.sees(START)
        desk.activate(desk.window_titled(START))
        person.choose(START, "Справка")
        time.sleep(1)
        person.sees(START)
        assert not os.path.exists(opener.opened), "handed to the opener: %r" % lines_of(opener.opened)
        with open(os.path.join(work, DOCUMENT), "w") as f:
            f.write("help\n")
        person.choose(START, "Справка")
        desk.wait(lambda: len(lines_of(opener.opened)) == 1, "the document in the current folder at the opener")
        desk.close_box(desk.window_titled(START))
        assert desk.exit_status() == 0
        said = [line for line in desk.program.stderr.read().decode("utf-8", "replace").splitlines()
                if DOCUMENT in line]
        assert len(said) == 1, said
        for folder in (alone, work, os.path.join(root, "share", "area-tutor")):
            assert folder in said[0], (folder, said[0])


def help_beside_a_program_in_a_folder_named_by_bytes_that_are_no_text(desk, person, program):
    """The program and its document copied into a folder named by the bytes FF FE;
    the current folder holds a planted document: the one beside the program opens."""
    with tempfile.TemporaryDirectory() as root:
        opener = OpenerBehindABlank(root, "opener")
        odd = os.path.join(os.fsencode(root), b"\xff\xfe")
        work = os.path.join(root, "work")
        os.makedirs(odd)
        os.makedirs(work)
        copy = os.path.join(odd, os.fsencode(os.path.basename(program)))
        shutil.copy2(program, copy)
        with open(os.path.join(odd, os.fsencode(DOCUMENT)), "w") as f:
            f.write("help\n")
        with open(os.path.join(work, DOCUMENT), "w") as f:
            f.write("planted\n")
        desk.start(os.fsdecode(copy), extra_env=opener.env, cwd=work)
        person.sees(START)
        desk.activate(desk.window_titled(START))
        person.choose(START, "Справка")
        desk.wait(lambda: len(lines_of(opener.opened)) == 1, "the opener to be started")
        url = lines_of(opener.opened)[0]
        assert url.startswith("file://"), url
        opened = urllib.parse.unquote_to_bytes(url[len("file://"):])
        assert opened == os.path.join(odd, os.fsencode(DOCUMENT)), (url, opened)


def qt_options_are_taken_with_their_meaning(desk, person, program):
    """Options of Qt's X11 platform and of QGuiApplication that the program
    takes: -name names the windows' instance for the window manager."""
    visual = "0x%x" % desk.x.screen().root_visual
    desk.start(program, args=["-name", "tutor-instance", "-visual", visual, "--testability", "-nograb"])
    person.sees(START)
    window = desk.window_titled(START)
    assert window.get_wm_class()[0] == "tutor-instance", window.get_wm_class()
    desk.close_box(window)
    assert desk.exit_status() == 0
    said = desk.program.stderr.read().decode("utf-8", "replace")
    assert "option" not in said, said


# --- typing with the list open ---------------------------------------------------------------

def typing_with_the_list_open_completes_as_with_it_closed(desk, person, program):
    start(desk, person, program)
    to_selection(person)
    type_name(desk, person, "")
    window = desk.window_titled(SELECTION)
    desk.key(window, "alt+Down")
    time.sleep(0.3)
    desk.xdotool("key", "--clearmodifiers", "U043A")  # к
    desk.wait(lambda: person.list_text() == "круг", "the text to read 'круг' (it is %r)" % person.list_text())
    desk.xdotool("key", "--clearmodifiers", "Escape")
    time.sleep(0.3)
    assert person.list_text() == "круг", person.list_text()
    person.sees(SELECTION)


# --- the message box's title ---------------------------------------------------------------

def message_box_title_lowers_every_letter_after_the_first(program, output):
    """The program file named in capitals, Cyrillic ones too: the box's title has
    every letter after the first in lower case."""
    with Desktop() as desk, tempfile.TemporaryDirectory() as root:
        copy = os.path.join(root, "AREA-TUTOR-ПЛОЩАДЬ")
        shutil.copy2(program, copy)
        desk.start(copy)
        desk.key(desk.window_titled(START), "Return")  # "Теория" has the focus
        desk.wait_titles([SELECTION])
        desk.key(desk.window_titled(SELECTION), "Return")  # the prompt is no figure's name
        desk.wait_titles(["Area-tutor-площадь", SELECTION])
        desk.screenshot(desk.window_titled("Area-tutor-площадь"), os.path.join(output, "message-box-title.png"))


# --- no display -----------------------------------------------------------------------

def free_display_number():
    number = 90
    while os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
        number += 1
    return number


def no_display_gives_one_line_and_status_1(program, output):
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        base = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        base["XDG_RUNTIME_DIR"] = runtime
        cases = [
            ("a display nobody serves", dict(base, DISPLAY=":%d" % free_display_number(), QT_QPA_PLATFORM="xcb")),
            ("no display named", dict(base, QT_QPA_PLATFORM="xcb")),
            ("no Wayland display", dict(base, QT_QPA_PLATFORM="wayland")),
        ]
        for what, env in cases:
            done = subprocess.run([program], env=env, capture_output=True, timeout=60, cwd=runtime)
            said = [line for line in done.stderr.decode("utf-8", "replace").splitlines() if line.strip()]
            assert done.returncode == 1, "%s: status %d, said %r" % (what, done.returncode, said)
            assert len(said) == 1, "%s: said %r" % (what, said)
            assert said[0].startswith(os.path.basename(program) + ": "), "%s: said %r" % (what, said)


# --- signals and a closed standard error ----------------------------------------------

def a_closed_standard_error_does_not_end_the_program(program, output):
    """Without XDG_RUNTIME_DIR the toolkit warns on standard error while it
    starts; with nobody reading it the program runs on."""
    with Desktop() as desk:
        read_end, write_end = os.pipe()
        os.close(read_end)
        env = {k: v for k, v in desk.env.items() if k != "XDG_RUNTIME_DIR"}
        desk.program = subprocess.Popen([program], env=env, cwd=desk.tmp, stdout=subprocess.DEVNULL, stderr=write_end)
        os.close(write_end)
        desk.window_titled(START)
        time.sleep(0.5)
        assert desk.running(), "the program ended with %r" % desk.program.returncode
        desk.close_box(desk.window_titled(START))
        status = desk.exit_status()
        assert status == 0, status


class HeldDisplay:
    """A display on a TCP port that takes the program's connection and holds it
    for a while before passing it on to the real display: meanwhile the program
    stands inside the toolkit's start, waiting for the display's answer."""

    def __init__(self, real_display, hold):
        self.real = "/tmp/.X11-unix/X" + real_display.lstrip(":").split(".")[0]
        self.hold = hold
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        number = 50
        while True:
            try:
                self.listener.bind(("127.0.0.1", 6000 + number))
                break
            except OSError:
                number += 1
        self.listener.listen(4)
        self.name = "127.0.0.1:%d" % number
        self.connected = threading.Event()
        threading.Thread(target=self._serve, daemon=True).start()

    def _serve(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            self.connected.set()
            threading.Thread(target=self._pass_on, args=(client,), daemon=True).start()

    def _pass_on(self, client):
        time.sleep(self.hold)
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.connect(self.real)

        def pump(source, sink):
            try:
                while True:
                    data = source.recv(65536)
                    if not data:
                        break
                    sink.sendall(data)
            except OSError:
                pass
            for s in (source, sink):
                try:
                    s.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass

        threading.Thread(target=pump, args=(client, server), daemon=True).start()
        pump(server, client)

    def close(self):
        self.listener.close()


def a_signal_while_the_toolkit_starts_ends_the_program_with_0(program, output):
    for number, sent in ((1, signal.SIGTERM), (2, signal.SIGHUP)):
        with Desktop() as desk:
            held = HeldDisplay(desk.name, hold=1.0)
            try:
                desk.start(program, extra_env={"DISPLAY": held.name})
                assert held.connected.wait(30), "the program did not reach the display"
                time.sleep(0.2)
                desk.program.send_signal(sent)
                status = desk.exit_status()
                assert status == 0, "%s while starting: status %r" % (sent.name, status)
            finally:
                held.close()


class SilentDisplay:
    """A display that takes the program's connection and never answers: a Unix
    socket in the display folder under a free number. The program then waits
    inside the toolkit's start for good."""

    def __init__(self):
        self.number = free_display_number()
        self.path = "/tmp/.X11-unix/X%d" % self.number
        os.makedirs("/tmp/.X11-unix", exist_ok=True)
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(self.path)
        self.listener.listen(4)
        self.held = []
        self.connected = threading.Event()
        threading.Thread(target=self._hold, daemon=True).start()

    def _hold(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            self.held.append(client)
            self.connected.set()

    def close(self):
        self.listener.close()
        for client in self.held:
            client.close()
        os.unlink(self.path)


def a_signal_while_the_display_never_answers_ends_the_program_with_0(program, output):
    """Start-up blocked for good inside the toolkit: each ending signal ends the
    program at once with status 0, as its default action would have."""
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        for sent in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            silent = SilentDisplay()
            try:
                env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
                env.update(DISPLAY=":%d" % silent.number, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
                started = subprocess.Popen([program], env=env, cwd=runtime,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                try:
                    assert silent.connected.wait(30), "the program did not reach the display"
                    time.sleep(0.3)
                    assert started.poll() is None, "the program ended by itself: %r" % started.returncode
                    started.send_signal(sent)
                    status = started.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    raise AssertionError("%s did not end the program" % sent.name)
                finally:
                    if started.poll() is None:
                        started.kill()
                        started.wait()
                assert status == 0, "%s: status %r" % (sent.name, status)
            finally:
                silent.close()


# --- small screens ------------------------------------------------------------------------

def each_screen(desk, person, visit):
    every_screen_with_a_menu(desk, person, visit)
    person.click(TEST_START, "НАЧАТЬ ТЕСТ")
    person.sees(TEST)
    visit(TEST)


def on_a_screen(size):
    def scenario(desk, person, program):
        width, height = (int(n) for n in size.split("x"))
        start(desk, person, program)
        seen = []

        def inside(title):
            window = desk.window_titled(title)
            x, y, w, h = desk.frame(window)
            seen.append(title)
            person.shoot(title, "%s-%s" % (size, title))
            assert x >= 0 and y >= 0, "%r at %r on %s" % (title, (x, y, w, h), size)
            if w <= width:
                assert x + w <= width, "%r at %r on %s" % (title, (x, y, w, h), size)
            else:
                assert x == 0, "%r at %r on %s" % (title, (x, y, w, h), size)
            if h <= height:
                assert y + h <= height, "%r at %r on %s" % (title, (x, y, w, h), size)
            else:
                assert y == 0, "%r at %r on %s" % (title, (x, y, w, h), size)

        each_screen(desk, person, inside)
        if size == "1024x600":
            # The test screen fits whole: its answers and its commands are on the screen.
            for name in ("Принять ответ", "Выход из теста"):
                x, y, w, h = person.a11y.extents(person.control(TEST, name))
                assert 0 <= x and x + w <= width and 0 <= y and y + h <= height, (name, (x, y, w, h))
        assert len(seen) == 15, seen
    scenario.__name__ = "windows_stay_inside_a_%s_screen" % size
    return scenario


def windows_open_at_their_layout_places_where_they_fit(desk, person, program):
    start(desk, person, program)

    def placed(title):
        x, y, w, h = desk.frame(desk.window_titled(title))
        assert (x, y) == LAYOUT_PLACES[title], "%r at %r, its layout place %r" % (title, (x, y), LAYOUT_PLACES[title])

    each_screen(desk, person, placed)


SCENARIOS = {scenario.__name__: scenario for scenario in (
    message_box_title_lowers_every_letter_after_the_first,
    no_display_gives_one_line_and_status_1,
    a_closed_standard_error_does_not_end_the_program,
    a_signal_while_the_toolkit_starts_ends_the_program_with_0,
    a_signal_while_the_display_never_answers_ends_the_program_with_0,
)}
SCENARIOS.update({scenario.__name__: with_desktop(scenario) for scenario in (
    help_opener_holds_no_descriptor_of_the_program,
    help_opener_is_found_in_a_path_folder_with_a_blank,
    help_without_a_document_starts_nothing_and_says_where_it_looked,
    help_beside_a_program_in_a_folder_named_by_bytes_that_are_no_text,
    qt_options_are_taken_with_their_meaning,
    typing_with_the_list_open_completes_as_with_it_closed,
    windows_open_at_their_layout_places_where_they_fit,
)})
for small in ("640x480", "1024x600"):
    scenario = on_a_screen(small)
    SCENARIOS[scenario.__name__] = with_desktop(scenario, screen=small + "x24")
