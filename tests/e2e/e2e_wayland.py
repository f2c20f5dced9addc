# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program in Wayland sessions: under Weston with Xwayland it runs on X11,
so its windows are X11 windows that open where their layouts put them and whose
close boxes work as on an X11 desktop; without Xwayland it runs on Wayland itself,
where screens switch and the close box ends it all the same."""

import os
import tempfile

from e2e_start import lines_of, start_with_stand_in_opener
from weston import NativeWaylandDesktop, XwaylandDesktop, session_env

START = "Площадь геометрических фигур"
TEST_START = "Начало теста"
SKY_BLUE = (166, 202, 240)
SILVER = (192, 192, 192)

# Client coordinates of the start screen's real window, with its 18 px menu bar.
MENU_BAR = 18
HELP_ITEM = (83, 9)
TESTING_BUTTON = (344 + 56 + 108, 112 + 36)        # "Тестирование", in the layout's client area
BACK_TO_START_BUTTON = (8 + 108, 280 + 8)          # the test start screen's "Назад в начальное меню"
RIGHT_PANEL = (344, 0)                              # the sky-blue panel, inside its 1 px bevel from (345, 1)
START_CLIENT_WIDTH, TEST_START_CLIENT_WIDTH = 698 - 8, 472 - 8


def start_screen_client(desk):
    """The top-left corner of the start screen's client area, wherever Weston put it:
    the sky-blue panel with the silver one at its left, drawn in full (a window that
    Weston fades out has neither colour)."""
    found = []

    def drawn():
        panel = desk.first_pixel(SKY_BLUE)
        if panel is None or panel[0] < 340:
            return False
        found[:] = [(panel[0] - RIGHT_PANEL[0] - 1, panel[1] - RIGHT_PANEL[1] - 1)]
        return desk.pixel(found[0][0] + 5, found[0][1] + 10) == SILVER

    desk.wait(drawn, "the start screen drawn")
    return found[0]


def under_xwayland_the_program_runs_on_x11_switches_asks_for_help_and_closes_with_0(program, output):
    with XwaylandDesktop() as desk, tempfile.TemporaryDirectory() as bin_folder:
        record = start_with_stand_in_opener(desk, program, bin_folder)
        # An X11 window with its caption: the platform was chosen for the session.
        start = desk.window_titled(START)
        desk.wait_titles([START])
        x, y, width, height = desk.geometry(start)
        assert width == START_CLIENT_WIDTH, (x, y, width, height)
        desk.screenshot(start, os.path.join(output, "xwayland-start-screen.png"))

        desk.send_key(start, "F1")
        desk.wait(lambda: len(lines_of(record)) >= 1, "help asked for by F1")
        desk.send_click(start, *HELP_ITEM)
        desk.wait(lambda: len(lines_of(record)) >= 2, "help asked for by its menu item")
        opened = lines_of(record)
        assert len(opened) == 2 and opened[0] == opened[1], opened
        assert opened[0].startswith("file:///") and opened[0].endswith(".html"), opened

        desk.send_click(start, TESTING_BUTTON[0], MENU_BAR + TESTING_BUTTON[1])
        desk.wait_titles([TEST_START])
        test_start = desk.window_titled(TEST_START)
        desk.send_click(test_start, BACK_TO_START_BUTTON[0], MENU_BAR + BACK_TO_START_BUTTON[1])
        desk.wait_titles([START])

        desk.close_box(desk.window_titled(START))
        status = desk.exit_status()
        assert status == 0, status


def natively_on_wayland_the_start_screen_shows_switches_and_its_close_box_ends_with_0(program, output):
    with NativeWaylandDesktop() as desk:
        desk.start_native(program)
        readers = desk.accessibility
        desk.wait(lambda: readers.frame(START) is not None, "the start screen on show")
        # Weston puts the window where it likes; its colours tell where it is.
        left, top = start_screen_client(desk)
        desk.screenshot_all(os.path.join(output, "wayland-start-screen.png"))

        desk.click_at(left + TESTING_BUTTON[0], top + TESTING_BUTTON[1])
        desk.wait(lambda: readers.frame(TEST_START) is not None and readers.frame(START) is None,
                  "the test start screen in place of the start screen")
        desk.wait(lambda: desk.first_pixel(SKY_BLUE) != (left + RIGHT_PANEL[0] + 1, top + 1),
                  "the test start screen drawn")
        # Sky blue from its menu bar down: the window's colour is the menu bar's too.
        left, top = desk.wait_pixel(SKY_BLUE, "the test start screen")
        top += MENU_BAR
        desk.screenshot_all(os.path.join(output, "wayland-test-start-screen.png"))
        desk.click_at(left + BACK_TO_START_BUTTON[0], top + BACK_TO_START_BUTTON[1])
        desk.wait(lambda: readers.frame(START) is not None and readers.frame(TEST_START) is None,
                  "the start screen back")

        left, top = start_screen_client(desk)
        desk.click_at(*desk.close_box_at(left + START_CLIENT_WIDTH, top))
        status = desk.exit_status()
        assert status == 0, status


def with_an_x_display_that_does_not_answer_the_program_runs_on_wayland(program, output):
    with NativeWaylandDesktop() as desk:
        desk.start(program, extra_env=dict(session_env({}, desk.runtime, desk.socket), DISPLAY=":987"),
                   unset=("QT_QPA_PLATFORM",))
        desk.wait(lambda: desk.accessibility.frame(START) is not None, "the start screen on Wayland")
        assert desk.running()
        left, top = start_screen_client(desk)
        desk.click_at(*desk.close_box_at(left + START_CLIENT_WIDTH, top))
        status = desk.exit_status()
        assert status == 0, status


SCENARIOS = {
    "wayland.DeadXDisplayFallsBackToWayland": with_an_x_display_that_does_not_answer_the_program_runs_on_wayland,
    "wayland.XwaylandRunsOnX11SwitchesHelpsAndCloses":
        under_xwayland_the_program_runs_on_x11_switches_asks_for_help_and_closes_with_0,
    "wayland.NativeStartScreenSwitchAndCloseBox":
        natively_on_wayland_the_start_screen_shows_switches_and_its_close_box_ends_with_0,
}
