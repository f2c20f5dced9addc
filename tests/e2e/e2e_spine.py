# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up, the main window and the close boxes of the real program."""

import os
import signal

from desktop import Desktop

START = "Площадь геометрических фигур"
SELECTION = "Выбор фигуры"


def start_shows_only_the_start_screen(program, output):
    with Desktop() as desk:
        desk.start(program)
        window = desk.window_titled(START)
        desk.wait_titles([START])
        x, y, width, height = desk.geometry(window)
        # Client area: the outer 698 x 327 less a 4 px frame each side, the title bar and the menu bar.
        assert width == 690, (x, y, width, height)
        desk.screenshot(window, os.path.join(output, "start-screen.png"))


def close_box_of_the_start_screen_ends_the_program_with_0(program, output):
    with Desktop() as desk:
        desk.start(program)
        window = desk.window_titled(START)
        desk.close_box(window)
        status = desk.exit_status()
        assert status == 0, status


def close_box_of_another_screen_alone_on_show_ends_with_0(program, output):
    with Desktop() as desk:
        desk.start(program)
        start = desk.window_titled(START)
        desk.key(start, "Return")  # the focus is on "Теория"
        selection = desk.window_titled(SELECTION)
        desk.wait_titles([SELECTION])
        desk.close_box(selection)
        status = desk.exit_status()
        assert status == 0, "the program runs on without a window" if status is None else status


def sigint_sigterm_and_sighup_end_the_program_with_0(program, output):
    for sent in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        with Desktop() as desk:
            desk.start(program)
            desk.window_titled(START)
            desk.program.send_signal(sent)
            status = desk.exit_status()
            assert status == 0, "%s: %s" % (sent.name, status)


SCENARIOS = {
    "start_shows_only_the_start_screen": start_shows_only_the_start_screen,
    "close_box_of_the_start_screen_ends_the_program_with_0": close_box_of_the_start_screen_ends_the_program_with_0,
    "close_box_of_another_screen_alone_on_show_ends_with_0": close_box_of_another_screen_alone_on_show_ends_with_0,
    "sigint_sigterm_and_sighup_end_the_program_with_0": sigint_sigterm_and_sighup_end_the_program_with_0,
}
