# SPDX-License-Identifier: GPL-3.0-or-later
"""Faults of the desktop around the real program that it must live through: no
document opener at all, none of the named fonts nor their stand-ins, no home
or runtime folder (or unwritable ones), and a person who clicks and presses
keys faster than the program answers."""

import os
import shutil
import tempfile
import time

from desktop import Desktop
from expected import ANSWER_KEY, CONFIRM, NAMES, PAGES, SELECTION, START, TEST, TEST_START
from person import (BUTTON, LABEL, RADIO, every_screen_with_a_menu, lines_of, question_number, reach, shown_figure,
                    stand_in_opener, start, to_page, to_selection, type_name, with_desktop)

FONTS = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"  # none of the faces the screens ask for, nor a stand-in


def nothing_more_comes_up(desk, person, title, settle=0.5):
    """The screen stays alone on show, also a moment later."""
    person.sees(title)
    time.sleep(settle)
    person.sees(title)


# --- no document opener -----------------------------------------------------------------

def help_without_any_opener_from_every_screen_changes_nothing(desk, person, program):
    with tempfile.TemporaryDirectory() as no_programs:
        start(desk, person, program, {"PATH": no_programs})

        def ask(title):
            person.choose(title, "Справка")
            nothing_more_comes_up(desk, person, title)
            assert desk.running(), "the program ended after help on %r" % title

        every_screen_with_a_menu(desk, person, ask)
        # Still answering: the way on to the test works.
        person.click(TEST_START, "НАЧАТЬ ТЕСТ")
        person.sees(TEST)


# --- none of the fonts the screens ask for --------------------------------------------------

def ink(desk, box, window_box):
    """How many pixels in the box (clipped to the window) stand out from its
    ground, the colour most of the box has, as letters do (grey ones included)."""
    x, y, width, height = box
    wx, wy, ww, wh = window_box
    left, top = max(x, wx), max(y, wy)
    right, bottom = min(x + width, wx + ww, 1280), min(y + height, wy + wh, 1024)
    if right <= left or bottom <= top:
        return 0
    pixels = [pixel for row in desk.pixels(left, top, right - left, bottom - top) for pixel in row]
    ground = max(set(pixels), key=pixels.count)
    return sum(1 for pixel in pixels if sum(abs(a - b) for a, b in zip(pixel, ground)) > 120)


def every_text_has_ink(desk, person, title):
    window = desk.window_titled(title)
    window_box = desk.geometry(window)
    person.shoot(title, "fonts-" + title)
    empty = []
    for role, name, node in person.a11y.controls(title):
        if role not in (LABEL, BUTTON, RADIO) or not person.a11y.has_state(node, "SHOWING"):
            continue
        if name == "":
            empty.append(node)
            continue
        dark = ink(desk, person.a11y.extents(node), window_box)
        assert dark >= 4, "%s %r on %r shows no letters (%d dark pixels)" % (role, name, title, dark)
    return empty


def every_text_shows_without_the_named_fonts_or_their_stand_ins(desk, person, program):
    with tempfile.TemporaryDirectory() as fonts:
        shutil.copy(FONTS, fonts)
        config = os.path.join(fonts, "fonts.conf")
        with open(config, "w") as f:
            f.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                    "  <dir>%s</dir>\n  <cachedir>%s/cache</cachedir>\n</fontconfig>\n" % (fonts, fonts))
        start(desk, person, program, {"FONTCONFIG_FILE": config})

        def look(title):
            empty = every_text_has_ink(desk, person, title)
            if title == PAGES[6]:
                # The tetrahedron's legend is the empty text: its label shows nothing,
                # which also says that the count sees letters and not the ground.
                assert empty, "no empty label on the tetrahedron's page"
                window_box = desk.geometry(desk.window_titled(title))
                for node in empty:
                    assert ink(desk, person.a11y.extents(node), window_box) == 0, "ink in an empty label"

        every_screen_with_a_menu(desk, person, look)
        person.click(TEST_START, "НАЧАТЬ ТЕСТ")
        person.sees(TEST)
        every_text_has_ink(desk, person, TEST)
        person.click(TEST, "Выход из теста")
        person.sees(CONFIRM, TEST)
        every_text_has_ink(desk, person, CONFIRM)
        person.click(CONFIRM, "No")
        person.sees(TEST)


# --- no home, no runtime folder ----------------------------------------------------------

def a_short_visit_and_the_end(desk, person, program, record, **starting):
    start(desk, person, program, **starting)
    to_selection(person)
    to_page(desk, person, 2)
    person.click(PAGES[1], "Следующая фигура")
    person.sees(PAGES[2])
    asked = len(lines_of(record))
    person.choose(PAGES[2], "Справка")
    desk.wait(lambda: len(lines_of(record)) == asked + 1, "help at the opener")
    person.click(PAGES[2], "В начальное меню")
    person.sees(START)
    reach(desk, person, TEST)
    person.click(TEST, "Принять ответ")
    person.click(TEST, "Выход из теста")
    person.answer(yes=True, behind=TEST)
    person.sees(START)
    person.click(START, "Выход")
    person.answer(yes=True, behind=START)
    status = desk.exit_status()
    assert status == 0, status


def runs_without_a_home_or_runtime_folder_and_with_unwritable_ones(desk, person, program):
    with tempfile.TemporaryDirectory() as bin_folder:
        record = os.path.join(bin_folder, "opened.txt")
        stand_in_opener(bin_folder, record)
        path = {"PATH": bin_folder + os.pathsep + os.environ.get("PATH", "")}
        a_short_visit_and_the_end(desk, person, program, record, extra_env=path,
                                  unset=("HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"))
        # A file where folders should be: nothing can be made in them, not even by root.
        unwritable = dict(path, HOME="/dev/null", XDG_RUNTIME_DIR="/dev/null/run", XDG_CACHE_HOME="/dev/null/cache",
                          XDG_CONFIG_HOME="/dev/null/config")
        a_short_visit_and_the_end(desk, person, program, record, extra_env=unwritable)


# --- faster than the program --------------------------------------------------------------

BURST = 3  # clicks all on their way before the first is handled


def keys_faster_than_the_program(desk, key, times=5):
    """The key pressed again and again, all of it on its way before the program
    has handled the first. (Presses further apart reach the screen the first one
    opened, and are commands there.)"""
    desk.burst(key=key, times=times)


def click_faster_than_the_program(person, title, name, role=BUTTON):
    node = person.control(title, name, role)
    person.desk.wait(lambda: person.a11y.has_state(node, "SHOWING"), "%r to show" % name)
    person.desk.burst(click_at=person.a11y.centre(node), times=BURST)


def fast_clicks_on_every_switching_button_switch_once(desk, person, program):
    start(desk, person, program)
    steps = [
        (START, "Теория", SELECTION),
        (SELECTION, "В начальное меню", START),
        (START, "Тестирование", TEST_START),
        (TEST_START, "Перейти к теории", SELECTION),
        (SELECTION, "В начальное меню", START),
        (START, "Тестирование", TEST_START),
        (TEST_START, "Назад в начальное меню", START),
        (START, "Теория", SELECTION),
    ]
    for screen, button, target in steps:
        click_faster_than_the_program(person, screen, button)
        nothing_more_comes_up(desk, person, target, settle=0.3)
    type_name(desk, person, NAMES[0])
    click_faster_than_the_program(person, SELECTION, "Выбрать фигуру")
    nothing_more_comes_up(desk, person, PAGES[0], settle=0.3)
    for figure in range(1, 11):
        click_faster_than_the_program(person, PAGES[figure - 1], "следующая фигура" if figure == 1 else "Следующая фигура")
        nothing_more_comes_up(desk, person, PAGES[figure], settle=0.3)
    for figure in range(11, 1, -1):
        click_faster_than_the_program(person, PAGES[figure - 1], "Предыдущая фигура")
        nothing_more_comes_up(desk, person, PAGES[figure - 2], settle=0.3)
    click_faster_than_the_program(person, PAGES[0], "Назад в меню выбора фигур")
    nothing_more_comes_up(desk, person, SELECTION, settle=0.3)
    assert person.list_text() == NAMES[0], person.list_text()
    click_faster_than_the_program(person, SELECTION, "Выбрать фигуру")
    nothing_more_comes_up(desk, person, PAGES[0], settle=0.3)
    click_faster_than_the_program(person, PAGES[0], "В начальное меню")
    nothing_more_comes_up(desk, person, START, settle=0.3)
    reach(desk, person, TEST_START)
    click_faster_than_the_program(person, TEST_START, "НАЧАТЬ ТЕСТ")
    nothing_more_comes_up(desk, person, TEST, settle=0.3)


def fast_clicks_in_the_test_accept_once_and_move_on_once(desk, person, program):
    start(desk, person, program)
    reach(desk, person, TEST)
    for number in range(1, 6):
        desk.wait(lambda: question_number(person) == str(number), "question %d (it is %s)" % (number, "?"))
        click_faster_than_the_program(person, TEST, ANSWER_KEY[shown_figure(person)], RADIO)
        click_faster_than_the_program(person, TEST, "Принять ответ")
        next_button = person.control(TEST, "Следующий вопрос")
        desk.wait(lambda: person.a11y.has_state(next_button, "ENABLED"), "\"Следующий вопрос\" enabled")
        click_faster_than_the_program(person, TEST, "Следующий вопрос")
        if number < 5:
            desk.wait(lambda: question_number(person) == str(number + 1), "question %d" % (number + 1))
            time.sleep(0.2)
            assert question_number(person) == str(number + 1), "one click moved on by two questions"
    results = ["Результат %dбаллов" % n for n in range(6)]
    desk.wait(lambda: person.name_of(TEST, LABEL, results) is not None, "the result line")
    assert person.name_of(TEST, LABEL, results) == "Результат 5баллов", person.name_of(TEST, LABEL, results)
    click_faster_than_the_program(person, TEST, "Заново")
    desk.wait(lambda: question_number(person) == "1", "question 1 after \"Заново\"")
    assert person.a11y.has_state(person.control(TEST, "Принять ответ"), "ENABLED")
    # The leave command asks once: the box blocks the clicks that follow.
    click_faster_than_the_program(person, TEST, "Выход из теста")
    person.sees(CONFIRM, TEST)
    person.click(CONFIRM, "No")
    nothing_more_comes_up(desk, person, TEST)


def held_keys_on_switching_buttons_switch_once(desk, person, program):
    start(desk, person, program)
    # "Теория" has the focus: a held Enter switches once, and none of its repeats
    # reaches the selection screen, where Enter would choose and answer with a message.
    desk.activate(desk.window_titled(START))
    keys_faster_than_the_program(desk, "Return")
    nothing_more_comes_up(desk, person, SELECTION)
    type_name(desk, person, NAMES[10])
    keys_faster_than_the_program(desk, "Return")
    nothing_more_comes_up(desk, person, PAGES[10])
    # The prism page's first button: back to the selection screen, once.
    keys_faster_than_the_program(desk, "Return")
    nothing_more_comes_up(desk, person, SELECTION)
    assert person.list_text() == NAMES[10], person.list_text()


SCENARIOS = {scenario.__name__: with_desktop(scenario) for scenario in (
    help_without_any_opener_from_every_screen_changes_nothing,
    every_text_shows_without_the_named_fonts_or_their_stand_ins,
    runs_without_a_home_or_runtime_folder_and_with_unwritable_ones,
    fast_clicks_on_every_switching_button_switch_once,
    fast_clicks_in_the_test_accept_once_and_move_on_once,
    held_keys_on_switching_buttons_switch_once,
)}
