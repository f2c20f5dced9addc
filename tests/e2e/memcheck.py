#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under valgrind's memcheck, on the end-to-end desktop:
start-up, a walk through every screen and box by keys and clicks, and the end
by the exit question. Passes when the program ends with status 0, memcheck saw
no error and no definite leak beyond the suppressions (tests/valgrind.supp).

    memcheck.py PROGRAM SUPPRESSIONS OUTPUT_DIR
"""

import os
import pathlib
import re
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from desktop import Desktop  # noqa: E402
from expected import CONFIRM, MESSAGE, PAGES, SELECTION, START, TEST, TEST_START  # noqa: E402


# Tabs from the first button of each page (Form3..Form12) to its next-figure
# button: the pages with next before previous in tab order need two.
TABS_TO_NEXT = [2, 2, 3, 3, 3, 2, 3, 3, 2, 3]

# The test screen has no menu: these are places in its client area, as in
# screens/TestScreen.cpp.
ACCEPT = (500, 364)
NEXT = (500, 404)
AGAIN = (573, 444)
LEAVE = (677, 444)
OPTION_1 = (420, 140)

SLOW = 120  # seconds: everything runs some twenty times slower under memcheck
ERROR_STATUS = 99


class Walk:
    def __init__(self, desk, output):
        self.desk = desk
        self.output = output

    def shows(self, *titles):
        self.desk.wait_titles(list(titles), timeout=SLOW)
        return self.desk.window_titled(titles[0], timeout=SLOW)

    def keys(self, title, *keys):
        self.desk.key(self.desk.window_titled(title, timeout=SLOW), *keys)

    def click(self, title, at):
        self.desk.click(self.desk.window_titled(title, timeout=SLOW), *at)


def walk(desk, program, suppressions, output, log):
    with tempfile.TemporaryDirectory() as bin_folder:
        # A document opener that does nothing, so that help is asked for and comes to an end.
        opener = os.path.join(bin_folder, "xdg-open")
        with open(opener, "w") as script:
            script.write("#!/bin/sh\nexit 0\n")
        os.chmod(opener, 0o755)
        desk.map_keys("п")  # typed below; a key of its own, so that it is not lost
        desk.start(program, extra_env={"PATH": bin_folder + os.pathsep + os.environ.get("PATH", "")},
                   wrapper=["valgrind", "--tool=memcheck", "--error-exitcode=%d" % ERROR_STATUS,
                            "--leak-check=full", "--errors-for-leak-kinds=definite",
                            "--show-leak-kinds=definite", "--num-callers=40", "--gen-suppressions=all",
                            # The forks that start the document opener are not the program.
                            "--child-silent-after-fork=yes",
                            "--suppressions=" + suppressions, "--log-file=" + log])
        w = Walk(desk, output)
        start = w.shows(START)
        desk.activate(start)
        desk.screenshot(start, os.path.join(output, "memcheck-start.png"))
        # The theory: the selection list, a name that is no figure, then every page in turn.
        w.keys(START, "Return")
        w.shows(SELECTION)
        w.keys(SELECTION, "ctrl+a", "x", "Return")
        w.shows(MESSAGE, SELECTION)
        w.keys(MESSAGE, "Return")
        w.shows(SELECTION)
        w.keys(SELECTION, "ctrl+a", "BackSpace", "U041F")  # "П" completes the rectangle
        w.keys(SELECTION, "Return")
        w.shows(PAGES[0])
        for figure, tabs in enumerate(TABS_TO_NEXT, start=1):
            w.keys(PAGES[figure - 1], *(["Tab"] * tabs), "Return")
            w.shows(PAGES[figure])
        w.keys(PAGES[10], "Return")  # back to the selection screen
        w.shows(SELECTION)
        w.keys(SELECTION, "Tab", "Return")  # "В начальное меню"
        w.shows(START)
        # The test: five questions, the result line, a new run, and the way back.
        w.keys(START, "Tab", "Return")
        w.shows(TEST_START)
        w.keys(TEST_START, "Tab", "Return")
        w.shows(TEST)
        for _ in range(5):
            w.click(TEST, OPTION_1)
            w.click(TEST, ACCEPT)
            w.click(TEST, NEXT)
        desk.screenshot(desk.window_titled(TEST, timeout=SLOW), os.path.join(output, "memcheck-result.png"))
        w.click(TEST, AGAIN)
        w.click(TEST, LEAVE)
        w.shows(CONFIRM, TEST)
        w.keys(CONFIRM, "Return")
        w.shows(START)
        # Help from the start screen's menu bar ("Справка" is its second item).
        w.click(START, (83, 9))
        w.shows(START)
        # The end: "Выход" (across the seam of the panels, below the menu bar), and Yes.
        w.click(START, (341, 18 + 244))
        w.shows(CONFIRM, START)
        w.keys(CONFIRM, "Return")
        return desk.exit_status(timeout=SLOW)


def main():
    program, suppressions, output = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    os.makedirs(output, exist_ok=True)
    log = os.path.join(os.path.abspath(output), "memcheck.log")
    with Desktop() as desk:
        status = walk(desk, program, suppressions, output, log)
    with open(log, encoding="utf-8", errors="replace") as f:
        report = f.read()
    summary = re.findall(r"ERROR SUMMARY: .*", report)
    definite = re.findall(r"definitely lost: .*", report)
    print("\n".join(summary + definite))
    if status != 0:
        print(report[-20000:])
        print("FAILED: the program ended with %r under memcheck (%d: memcheck found errors); see %s"
              % (status, ERROR_STATUS, log))
        return 1
    print("passed: no memcheck errors, no definite leaks")
    return 0


if __name__ == "__main__":
    sys.exit(main())
