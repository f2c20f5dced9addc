# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program at the device pixel ratios desktops set (QT_SCALE_FACTOR 1.5
and 2), on a screen that is as large in logical pixels as the others' is in its
own: a figure page and the test screen, their windows as many times larger as the
ratio says and their pictures drawn for it. Screenshots of both go into the output
folder for a person to look at."""

import os

from desktop import Desktop
from expected import PAGES, SELECTION, START, TEST, TEST_START

CYLINDER = PAGES[9]


def client_size(desk, window):
    _, _, width, height = desk.geometry(window)
    return width, height


def a_page_and_the_test_screen_at_device_pixel_ratios_1_5_and_2(program, output):
    # The client areas of the cylinder page and of the test screen, menu bar
    # included, at ratio 1 and at each ratio, compared at the end.
    sizes = {}
    for ratio, screen in (("1", "1280x1024x24"), ("1.5", "1920x1536x24"), ("2", "2560x2048x24")):
        with Desktop(screen=screen) as desk:
            desk.start(program, extra_env={"QT_SCALE_FACTOR": ratio})
            start = desk.window_titled(START)
            desk.key(start, "Return")  # the focus is on "Теория"
            selection = desk.window_titled(SELECTION)
            desk.wait_titles([SELECTION])
            # The list opens on its first item; the cylinder is the tenth.
            desk.key(selection, "alt+Down", *["Down"] * 9, "Return", "Return")
            page = desk.window_titled(CYLINDER)
            desk.wait_titles([CYLINDER])
            desk.screenshot(page, os.path.join(output, "page-at-ratio-%s.png" % ratio))
            sizes[(ratio, "page")] = client_size(desk, page)
            desk.key(page, "alt+F4")  # closing the page alone on show ends the run
            assert desk.exit_status() == 0
        with Desktop(screen=screen) as desk:
            desk.start(program, extra_env={"QT_SCALE_FACTOR": ratio})
            start = desk.window_titled(START)
            desk.key(start, "Tab", "Return")  # "Тестирование"
            test_start = desk.window_titled(TEST_START)
            desk.wait_titles([TEST_START])
            # The focus starts on "Назад в начальное меню"; Tab leads on to "НАЧАТЬ ТЕСТ".
            desk.key(test_start, "Tab", "Return")
            test = desk.window_titled(TEST)
            desk.wait_titles([TEST])
            desk.screenshot(test, os.path.join(output, "test-screen-at-ratio-%s.png" % ratio))
            sizes[(ratio, "test")] = client_size(desk, test)
            desk.key(test, "alt+F4")
            assert desk.exit_status() == 0
    for screen in ("page", "test"):
        width, height = sizes[("1", screen)]
        for ratio, factor in (("1.5", 1.5), ("2", 2)):
            scaled = sizes[(ratio, screen)]
            # The menu bar may come out a device pixel taller or shorter.
            assert abs(scaled[0] - width * factor) <= 1 and abs(scaled[1] - height * factor) <= 2, \
                (screen, ratio, scaled, (width, height))


SCENARIOS = {
    "a_page_and_the_test_screen_at_device_pixel_ratios_1_5_and_2":
        a_page_and_the_test_screen_at_device_pixel_ratios_1_5_and_2,
}
