# SPDX-License-Identifier: GPL-3.0-or-later
"""The start screen of the real program: the exit question answered on the real
box, and help handed to the desktop's document opener (a stand-in xdg-open that
writes down what it was given). Controls are found by what a screen reader sees."""

import os
import tempfile
import time
import urllib.parse

from expected import CONFIRM, DOCUMENT, START
from person import lines_of, start_with_stand_in_opener, wait_titles, with_desktop


def help_reaches_the_opener_once_per_choice_as_the_document_beside_the_program(desk, person, program):
    with tempfile.TemporaryDirectory() as bin_folder:
        record = start_with_stand_in_opener(desk, program, bin_folder)
        person.sees(START)
        desk.activate(desk.window_titled(START))
        beside = os.path.join(os.path.dirname(program), DOCUMENT)
        assert os.path.isfile(beside), "the build puts no help document beside the program"
        # The document is a link to the page; the opener gets the page.
        expected = os.path.realpath(beside)
        for choice in (1, 2):
            person.choose(START, "Справка")
            desk.wait(lambda: len(lines_of(record)) >= choice, "request %d at the opener" % choice)
        time.sleep(0.3)
        opened = lines_of(record)
        assert len(opened) == 2, opened
        for url in opened:
            assert url.startswith("file:///"), url
            path = urllib.parse.unquote(urllib.parse.urlparse(url).path)
            assert path == expected, (path, expected)
        desk.screenshot(desk.window_titled(START), os.path.join(person.output, "start-screen-after-help.png"))
        assert desk.visible_titles() == [START], desk.visible_titles()
        assert desk.running()


def help_without_an_opener_changes_nothing(desk, person, program):
    with tempfile.TemporaryDirectory() as empty:
        desk.start(program, extra_env={"PATH": empty})
        person.sees(START)
        desk.activate(desk.window_titled(START))
        person.choose(START, "Справка")
        time.sleep(0.5)
        assert desk.running(), "the program ended"
        assert desk.visible_titles() == [START], desk.visible_titles()
        # It still answers: the exit question comes up and No keeps it going.
        person.click(START, "Выход")
        wait_titles(desk, [CONFIRM, START])


def exit_asks_and_no_keeps_it_yes_ends_it_with_0(desk, person, program):
    desk.start(program)
    person.sees(START)
    desk.activate(desk.window_titled(START))
    for no in ("Escape", "alt+n"):
        person.click(START, "Выход")
        box = desk.window_titled(CONFIRM)
        desk.key(box, no)
        wait_titles(desk, [START])
        assert desk.running()
    person.click(START, "Выход")
    box = desk.window_titled(CONFIRM)
    desk.screenshot(box, os.path.join(person.output, "exit-question.png"))
    desk.key(box, "Return")  # Yes is the default button
    status = desk.exit_status()
    assert status == 0, status


SCENARIOS = {scenario.__name__: with_desktop(scenario) for scenario in (
    help_reaches_the_opener_once_per_choice_as_the_document_beside_the_program,
    help_without_an_opener_changes_nothing,
    exit_asks_and_no_keeps_it_yes_ends_it_with_0,
)}
