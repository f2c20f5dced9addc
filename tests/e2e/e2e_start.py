# SPDX-License-Identifier: GPL-3.0-or-later
"""The start screen of the real program: the exit question answered on the real
box, and help handed to the desktop's document opener (a stand-in xdg-open that
writes down what it was given)."""

import os
import stat
import tempfile
import time
import urllib.parse

from Xlib import error as xerror

from desktop import Desktop

START = "Площадь геометрических фигур"
CONFIRM = "Confirm"
DOCUMENT = "СПРАВКА.HLP"

# Client coordinates of the real window, which holds the 18 px menu bar above
# the layout's client area.
MENU_BAR = 18
HELP_ITEM = (83, 9)                # "Справка", second on the bar
EXIT_BUTTON = (341, MENU_BAR + 244)  # the middle of "Выход"


def stand_in_opener(folder, record):
    """An xdg-open that appends its arguments, one a line, to record."""
    path = os.path.join(folder, "xdg-open")
    with open(path, "w") as script:
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + record + "'; done\n")
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


def start_with_stand_in_opener(desk, program, folder):
    """Starts the program with the stand-in xdg-open first on its PATH; gives the record."""
    record = os.path.join(folder, "opened.txt")
    stand_in_opener(folder, record)
    desk.start(program, extra_env={"PATH": folder + os.pathsep + os.environ.get("PATH", "")})
    return record


def wait_titles(desk, titles, timeout=10):
    """desk.wait_titles that rides over a window going away while it is looked at
    (the confirmation box, just answered)."""
    def shown():
        try:
            return desk.visible_titles() == sorted(titles)
        except xerror.XError:
            return False

    desk.wait(shown, "windows %r" % (titles,), timeout)


def lines_of(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return f.read().splitlines()


def help_reaches_the_opener_once_per_choice_as_the_document_beside_the_program(program, output):
    with Desktop() as desk, tempfile.TemporaryDirectory() as bin_folder:
        record = start_with_stand_in_opener(desk, program, bin_folder)
        window = desk.window_titled(START)
        beside = os.path.join(os.path.dirname(program), DOCUMENT)
        assert os.path.isfile(beside), "the build puts no help document beside the program"
        # The document is a link to the page; the opener gets the page.
        expected = os.path.realpath(beside)
        for choice in (1, 2):
            desk.click(window, *HELP_ITEM)
            desk.wait(lambda: len(lines_of(record)) >= choice, "request %d at the opener" % choice)
        time.sleep(0.3)
        opened = lines_of(record)
        assert len(opened) == 2, opened
        for url in opened:
            assert url.startswith("file:///"), url
            path = urllib.parse.unquote(urllib.parse.urlparse(url).path)
            assert path == expected, (path, expected)
        desk.screenshot(window, os.path.join(output, "start-screen-after-help.png"))
        assert desk.visible_titles() == [START], desk.visible_titles()
        assert desk.running()


def help_without_an_opener_changes_nothing(program, output):
    with Desktop() as desk, tempfile.TemporaryDirectory() as empty:
        desk.start(program, extra_env={"PATH": empty})
        window = desk.window_titled(START)
        desk.click(window, *HELP_ITEM)
        time.sleep(0.5)
        assert desk.running(), "the program ended"
        assert desk.visible_titles() == [START], desk.visible_titles()
        # It still answers: the exit question comes up and No keeps it going.
        desk.click(window, *EXIT_BUTTON)
        wait_titles(desk, [CONFIRM, START])


def exit_asks_and_no_keeps_it_yes_ends_it_with_0(program, output):
    with Desktop() as desk:
        desk.start(program)
        window = desk.window_titled(START)
        for no in ("Escape", "alt+n"):
            desk.click(window, *EXIT_BUTTON)
            box = desk.window_titled(CONFIRM)
            desk.key(box, no)
            wait_titles(desk, [START])
            assert desk.running()
        desk.click(window, *EXIT_BUTTON)
        box = desk.window_titled(CONFIRM)
        desk.screenshot(box, os.path.join(output, "exit-question.png"))
        desk.key(box, "Return")  # Yes is the default button
        status = desk.exit_status()
        assert status == 0, status


SCENARIOS = {
    "help_reaches_the_opener_once_per_choice_as_the_document_beside_the_program":
        help_reaches_the_opener_once_per_choice_as_the_document_beside_the_program,
    "help_without_an_opener_changes_nothing": help_without_an_opener_changes_nothing,
    "exit_asks_and_no_keeps_it_yes_ends_it_with_0": exit_asks_and_no_keeps_it_yes_ends_it_with_0,
}
