# SPDX-License-Identifier: GPL-3.0-or-later
"""The ways a person meets the real program in the end-to-end tests: a Person
who reads the windows through the accessibility bus and uses the mouse and the
keyboard (xdotool), the roads from the start screen to each screen, typing in
the selection list, the test's picture and question number, and a stand-in
document opener that writes down what it is handed."""

import os
import stat
import time

from Xlib import error as xerror

from desktop import Desktop
from expected import CONFIRM, NAMES, PAGES, SELECTION, START, TEST, TEST_START

# Roles of the controls, as the accessibility tree names them.
BUTTON = "push button"
ITEM = "menu item"
RADIO = "radio button"
LABEL = "label"


class Person:
    """Reads the screen through the accessibility bus and uses the mouse and the
    keyboard; saves one screenshot of every window it meets."""

    def __init__(self, desk, output, prefix=""):
        self.desk = desk
        self.a11y = desk.accessibility
        self.output = output
        self.prefix = prefix
        self.shots = set()

    def sees(self, *titles):
        """Waits until exactly these windows are on show; shoots each new one."""
        self.desk.wait_titles(list(titles))
        for title in titles:
            self.shoot(title)

    def shoot(self, title, name=None):
        name = name or title
        if name in self.shots:
            return
        self.shots.add(name)
        window = self.desk.window_titled(title)
        # Let the window paint before it is taken.
        self.a11y.frame(title)
        time.sleep(0.1)
        file = "%s%02d-%s.png" % (self.prefix, len(self.shots), name.replace(" ", "_").replace("/", "_"))
        self.desk.screenshot(window, os.path.join(self.output, file))

    def control(self, title, name, role=BUTTON):
        return self.a11y.find(title, name, role)

    def click_at(self, x, y, repeat=1):
        self.desk.xdotool("mousemove", "--sync", x, y)
        if repeat == 1:
            self.desk.xdotool("click", 1)
        else:
            self.desk.xdotool("click", "--repeat", repeat, "--delay", 1, 1)

    def click(self, title, name, role=BUTTON, repeat=1):
        node = self.control(title, name, role)
        self.desk.wait(lambda: self.a11y.has_state(node, "SHOWING"), "%r to show" % name)
        self.click_at(*self.a11y.centre(node), repeat=repeat)

    def choose(self, title, top, item=None):
        """A menu command: the bar item, then, for a submenu, the item in it."""
        bar_item = self.control(title, top, ITEM)
        self.click_at(*self.a11y.centre(bar_item))
        if item is None:
            return
        node = []

        def opened():
            for i in range(bar_item.get_child_count()):
                popup = bar_item.get_child_at_index(i)
                for j in range(popup.get_child_count()):
                    entry = popup.get_child_at_index(j)
                    if entry.get_name() == item and self.a11y.has_state(entry, "SHOWING"):
                        node[:] = [entry]
                        return True
            return False

        self.desk.wait(opened, "the menu item %r under %r" % (item, top))
        time.sleep(0.1)  # the menu's own opening
        self.click_at(*self.a11y.centre(node[0]))

    def keys(self, title, *keys):
        self.desk.key(self.desk.window_titled(title), *keys)

    def name_of(self, title, role, among):
        """The name of the first control of that role whose name is in among."""
        for control_role, name, node in self.a11y.controls(title):
            if control_role == role and name in among and self.a11y.has_state(node, "SHOWING"):
                return name
        return None

    def click_into_list(self):
        """A click into the list's text field (not its arrow), which gives it the keyboard."""
        for role, name, node in self.a11y.controls(SELECTION):
            if role == "combo box":
                x, y, width, height = self.a11y.extents(node)
                self.click_at(x + 30, y + height // 2)
                return
        raise AssertionError("no list on the selection screen")

    def list_text(self):
        """The text in the selection screen's list, as its editable text reads."""
        for role, name, node in self.a11y.controls(SELECTION):
            if role == "combo box":
                for candidate in [node] + [node.get_child_at_index(i) for i in range(node.get_child_count())]:
                    text = candidate.get_text_iface() if candidate is not None else None
                    if text is not None:
                        return text.get_text(0, text.get_character_count())
                return name
        return None

    def answer(self, yes, behind):
        """Answers the confirmation box, standing over the screen behind, with its Yes or No button."""
        self.sees(CONFIRM, behind)
        self.click(CONFIRM, "Yes" if yes else "No")


def with_desktop(scenario, **desk_options):
    def run(program, output):
        with Desktop(accessibility=True, **desk_options) as desk:
            scenario(desk, Person(desk, output, scenario.__name__ + "-"), program)
    run.__name__ = scenario.__name__
    return run


RUSSIAN = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"


def start(desk, person, program, extra_env=None, unset=()):
    if not getattr(desk, "russian_keys", False):
        desk.map_keys(RUSSIAN)
        desk.russian_keys = True
    desk.start(program, extra_env=extra_env, unset=unset)
    person.sees(START)
    # The first window up is active once the window manager has it.
    desk.activate(desk.window_titled(START))


def to_selection(person):
    person.click(START, "Теория")
    person.sees(SELECTION)


def keysym(character):
    """The key that types the character: Latin letters and digits by themselves,
    a blank as space, anything else (Cyrillic) by its Unicode key symbol."""
    if character == " ":
        return "space"
    if character.isascii() and character.isalnum():
        return character
    return "U%04X" % ord(character)


def type_text(desk, title, text):
    """Types the text into the window, at a typist's pace."""
    if text:
        desk.activate(desk.window_titled(title))
        desk.xdotool("key", "--clearmodifiers", "--delay", 40, *[keysym(c) for c in text])


def type_name(desk, person, name):
    """Replaces the list's text by typing the name, letter by letter, and looks
    that it reads so."""
    person.click_into_list()
    desk.key(desk.window_titled(SELECTION), "ctrl+a", "BackSpace")
    type_text(desk, SELECTION, name)
    desk.wait(lambda: person.list_text() == name, "the list to read %r" % name)


def to_page(desk, person, figure):
    """From the selection screen to the page of figure 1..11, by typing its name."""
    type_name(desk, person, NAMES[figure - 1])
    person.click(SELECTION, "Выбрать фигуру")
    person.sees(PAGES[figure - 1])


def stand_in_opener(folder, record):
    """An xdg-open that appends its arguments, one a line, to record."""
    path = os.path.join(folder, "xdg-open")
    with open(path, "w") as script:
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + record + "'; done\n")
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


def lines_of(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return f.read().splitlines()


def every_screen_with_a_menu(desk, person, visit):
    """Calls visit(title) on each of the fourteen screens with a menu, reached by commands."""
    visit(START)
    to_selection(person)
    visit(SELECTION)
    to_page(desk, person, 1)
    for figure in range(1, 12):
        visit(PAGES[figure - 1])
        if figure < 11:
            person.click(PAGES[figure - 1], "следующая фигура" if figure == 1 else "Следующая фигура")
            person.sees(PAGES[figure])
    person.click(PAGES[10], "В начальное меню")
    person.sees(START)
    person.click(START, "Тестирование")
    person.sees(TEST_START)
    visit(TEST_START)


def shown_figure(person):
    """The figure whose picture is on the test screen."""
    figure = person.name_of(TEST, "image", NAMES) or person.name_of(TEST, "", NAMES)
    if figure is None:
        for role, name, node in person.a11y.controls(TEST):
            if name in NAMES and person.a11y.has_state(node, "SHOWING"):
                return name
    return figure


def question_number(person):
    return person.name_of(TEST, LABEL, ["1", "2", "3", "4", "5"])


def reach(desk, person, title):
    """From the start screen to that screen by commands."""
    if title in PAGES:
        to_selection(person)
        to_page(desk, person, PAGES.index(title) + 1)
    elif title == SELECTION:
        to_selection(person)
    elif title in (TEST_START, TEST):
        person.click(START, "Тестирование")
        person.sees(TEST_START)
        if title == TEST:
            person.click(TEST_START, "НАЧАТЬ ТЕСТ")
            person.sees(TEST)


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
