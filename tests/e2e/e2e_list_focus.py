# SPDX-License-Identifier: GPL-3.0-or-later
"""The selection list under a real window manager: its text is wholly selected
whenever the list receives the focus by its screen's show (the first time and
every later return) or by Tab and Shift+Tab, so that typing replaces it; a click
into the text places the caret."""

import time

from expected import MESSAGE, PAGES, SELECTION, START
from person import keysym, start, with_desktop


def selection(person):
    """(text, selected part) of the list's field, as its editable text reads."""
    for role, _, node in person.a11y.controls(SELECTION):
        if role != "combo box":
            continue
        for candidate in [node] + [node.get_child_at_index(i) for i in range(node.get_child_count())]:
            text = candidate.get_text_iface() if candidate is not None else None
            if text is None:
                continue
            whole = text.get_text(0, text.get_character_count())
            if text.get_n_selections() == 0:
                return whole, ""
            part = text.get_selection(0)
            return whole, whole[part.start_offset:part.end_offset]
    raise AssertionError("no list on the selection screen")


def wholly_selected(desk, person, text, moment):
    desk.wait(lambda: selection(person) == (text, text),
              "%r wholly selected %s (it is %r)" % (text, moment, selection(person)), timeout=10)


def press(desk, *keys):
    """Keys at the window that has the keyboard, without activating any."""
    for key in keys:
        desk.xdotool("key", "--clearmodifiers", key)


def the_lists_text_is_selected_whenever_it_receives_the_focus(desk, person, program):
    start(desk, person, program)
    press(desk, "Return")  # "Теория" has the focus
    person.sees(SELECTION)
    wholly_selected(desk, person, "Выберите фигуру из списка", "on the first arrival")
    press(desk, keysym("К"))
    desk.wait(lambda: person.list_text() == "Круг", "Круг (it is %r)" % person.list_text())
    press(desk, "Return")
    person.sees(PAGES[1])
    press(desk, "Return")  # "Назад в меню выбора фигур" has the focus
    person.sees(SELECTION)
    wholly_selected(desk, person, "Круг", "on the return from the page")
    press(desk, keysym("Т"))
    desk.wait(lambda: person.list_text() == "Треугольник", "Треугольник (it is %r)" % person.list_text())

    # Round by Tab and round by Shift+Tab, each time after a click put the caret inside.
    for keys in (["Tab"] * 3, ["shift+Tab"] * 3):
        person.click_into_list()
        desk.wait(lambda: selection(person) == ("Треугольник", ""), "the caret placed by the click")
        press(desk, *keys)
        wholly_selected(desk, person, "Треугольник", "after %s" % " ".join(keys))

    # Out to the start screen and back: the focus stays on the button that left,
    # and the window's activation after the message box is no arrival of the list.
    person.click(SELECTION, "В начальное меню")
    person.sees(START)
    press(desk, "Return")
    person.sees(SELECTION)
    assert selection(person)[0] == "Треугольник", selection(person)
    person.click_into_list()
    press(desk, "End", keysym("ж"))
    desk.wait(lambda: selection(person) == ("Треугольникж", ""), "the letter typed at the caret")
    press(desk, "Return")
    person.sees(MESSAGE, SELECTION)
    press(desk, "Return")
    person.sees(SELECTION)
    time.sleep(0.5)
    assert selection(person) == ("Треугольникж", ""), selection(person)

SCENARIOS = {scenario.__name__: with_desktop(scenario) for scenario in (
    the_lists_text_is_selected_whenever_it_receives_the_focus,
)}
