# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program walked as a person walks it: every switch between screens by
its button and by its menu item, help from every screen that has a menu, the
exit question both ways, a whole test to its result, typing and picking in the
selection list, and the close boxes. Controls are found by what a screen reader
sees (their names and places); the mouse and the keyboard are xdotool's. Every
screen and box is saved as a screenshot in the output folder."""

import os
import signal
import stat
import tempfile
import time
import urllib.parse

from desktop import Desktop

START = "Площадь геометрических фигур"
SELECTION = "Выбор фигуры"
PAGES = ["Прямоугольник", "Круг", "Параллелограм", "треугольник", "Параллелипипед", "Сфера", "Тетраэдр",
         "Пирамида", "Конус", "Цилиндр", "Призма"]
NAMES = ["Прямоугольник", "Круг", "Параллелограм", "Треугольник", "Параллелепипед", "Сфера", "Тетраэдр",
         "Пирамида", "Конус", "Цилиндр", "Призма"]
TEST_START = "Начало теста"
TEST = "ТЕСТ"
CONFIRM = "Confirm"
MESSAGE = "area-tutor"  # the message box carries the program file's name
DOCUMENT = "СПРАВКА.HLP"

BUTTON = "push button"
ITEM = "menu item"
RADIO = "radio button"
LABEL = "label"

# The option that scores, by the figure whose picture is shown.
ANSWER_KEY = {
    "Прямоугольник": "S=a*b", "Круг": "S=П(r*r)", "Параллелограм": "S=a*h", "Треугольник": "S=a*b/2",
    "Параллелепипед": "S=2*(a*b)+2*(a*h)+2*(b*h)", "Сфера": "S=4П(r*r)", "Тетраэдр": "S=Sосн+Sбок.поверх.",
    "Пирамида": "S=Sосн+Sбок.поверх.", "Конус": "S=П*r(L+r)", "Цилиндр": "S=2Пr(r+h)", "Призма": "S=Ph+2Sосн",
}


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


# --- the switching table --------------------------------------------------------------

def switches_of_the_start_selection_and_test_start_screens(desk, person, program):
    start(desk, person, program)
    steps = [
        (START, ("Теория",), SELECTION),
        (SELECTION, ("В начальное меню",), START),
        (START, ("Начать", "Теория"), SELECTION),
        (SELECTION, ("Переход", "Назад в начальное меню"), START),
        (START, ("Тестирование",), TEST_START),
        (TEST_START, ("Назад в начальное меню",), START),
        (START, ("Начать", "Тестирование"), TEST_START),
        (TEST_START, ("Переход", "В начальное меню"), START),
        (START, ("Тестирование",), TEST_START),
        (TEST_START, ("Перейти к теории",), SELECTION),
        (SELECTION, ("В начальное меню",), START),
        (START, ("Тестирование",), TEST_START),
        (TEST_START, ("Переход", "Перейти к ТЕОРИИ"), SELECTION),
        (SELECTION, ("В начальное меню",), START),
        (START, ("Тестирование",), TEST_START),
        (TEST_START, ("НАЧАТЬ ТЕСТ",), TEST),
    ]
    for screen, command, target in steps:
        if len(command) == 1:
            person.click(screen, command[0])
        else:
            person.choose(screen, *command)
        person.sees(target)
    # The test screen's way out, after the question, back to the start screen.
    person.click(TEST, "Выход из теста")
    person.answer(yes=True, behind=TEST)
    person.sees(START)
    person.click(START, "Тестирование")
    person.sees(TEST_START)
    person.choose(TEST_START, "Переход", "Начать тест")
    person.sees(TEST)


def choose_commands_open_each_page_and_the_pages_lead_back(desk, person, program):
    start(desk, person, program)
    to_selection(person)
    for figure in range(1, 12):
        type_name(desk, person, NAMES[figure - 1])
        if figure % 2:
            person.click(SELECTION, "Выбрать фигуру")
        else:
            person.choose(SELECTION, "Переход", "Выбор фигуры")
        page = PAGES[figure - 1]
        person.sees(page)
        # Back to the selection screen by the button and the menu item in turn,
        # to the start screen now and then.
        if figure % 3 == 0:
            person.click(page, "В начальное меню")
            person.sees(START)
            to_selection(person)
        elif figure % 3 == 1:
            person.click(page, "Назад в меню выбора фигур")
            person.sees(SELECTION)
        else:
            person.choose(page, "Переход", "В меню выбора фигур")
            person.sees(SELECTION)
    type_name(desk, person, NAMES[4])
    person.click(SELECTION, "Выбрать фигуру")
    person.sees(PAGES[4])
    person.choose(PAGES[4], "Переход", "В начальное меню")
    person.sees(START)


def the_pages_chain_forwards_to_the_prism_and_back(desk, person, program):
    start(desk, person, program)
    to_selection(person)
    to_page(desk, person, 1)
    assert person.name_of(PAGES[0], BUTTON, ["Предыдущая фигура"]) is None, "the first page has a previous figure"
    person.click(PAGES[0], "следующая фигура")
    for figure in range(2, 12):
        person.sees(PAGES[figure - 1])
        if figure < 11:
            person.click(PAGES[figure - 1], "Следующая фигура")
    assert person.name_of(PAGES[10], BUTTON, ["Следующая фигура", "следующая фигура"]) is None, \
        "the last page has a next figure"
    for figure in range(11, 1, -1):
        person.click(PAGES[figure - 1], "Предыдущая фигура")
        person.sees(PAGES[figure - 2])


# --- help ---------------------------------------------------------------------------------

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


def help_from_every_screen_reaches_the_opener_once_per_choice(desk, person, program):
    with tempfile.TemporaryDirectory() as bin_folder:
        record = os.path.join(bin_folder, "opened.txt")
        stand_in_opener(bin_folder, record)
        start(desk, person, program, {"PATH": bin_folder + os.pathsep + os.environ.get("PATH", "")})
        asked = []

        def ask(title):
            person.choose(title, "Справка")
            asked.append(title)
            desk.wait(lambda: len(lines_of(record)) == len(asked), "request %d at the opener" % len(asked))
            person.sees(title)  # the screen stays, nothing else comes up

        every_screen_with_a_menu(desk, person, ask)
        time.sleep(0.3)
        opened = lines_of(record)
        assert len(opened) == 14, opened
        for url in opened:
            path = urllib.parse.unquote(urllib.parse.urlparse(url).path)
            # The document beside the program, a link, as the page it leads to.
            assert path == os.path.realpath(os.path.join(os.path.dirname(program), DOCUMENT)), url


# --- the exit question ----------------------------------------------------------------

def exit_item_asks_no_keeps_the_program_yes_ends_it_with_0(desk, person, program):
    start(desk, person, program)
    person.choose(START, "Начать", "Выход")
    person.answer(yes=False, behind=START)
    person.sees(START)
    assert desk.running()
    # The box's close box counts as No.
    person.click(START, "Выход")
    person.sees(CONFIRM, START)
    desk.close_box(desk.window_titled(CONFIRM))
    person.sees(START)
    assert desk.running()
    person.choose(START, "Начать", "Выход")
    person.answer(yes=True, behind=START)
    status = desk.exit_status()
    assert status == 0, status


# --- the test -------------------------------------------------------------------------------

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


def take_the_test(desk, person, right):
    """Answers five questions, each right or wrong as right(number) says; gives the result line."""
    for number in range(1, 6):
        desk.wait(lambda: question_number(person) == str(number), "question %d" % number)
        figure = shown_figure(person)
        assert figure is not None, "no picture on the test screen"
        key = ANSWER_KEY[figure]
        options = [name for role, name, node in person.a11y.controls(TEST) if role == RADIO]
        assert len(options) == 4 and key in options, (figure, options)
        pick = key if right(number) else next(option for option in options if option != key)
        person.click(TEST, pick, RADIO)
        desk.wait(lambda: person.a11y.has_state(person.control(TEST, pick, RADIO), "CHECKED"), "the option checked")
        person.click(TEST, "Принять ответ")
        next_button = person.control(TEST, "Следующий вопрос")
        desk.wait(lambda: person.a11y.has_state(next_button, "ENABLED"), "\"Следующий вопрос\" enabled")
        assert not person.a11y.has_state(person.control(TEST, "Принять ответ"), "ENABLED")
        for option in options:
            assert not person.a11y.has_state(person.control(TEST, option, RADIO), "ENABLED"), option
        person.shoot(TEST, "test-answered-%d" % number)
        person.click(TEST, "Следующий вопрос")
    desk.wait(lambda: person.name_of(TEST, LABEL, ["Результат %dбаллов" % n for n in range(6)]) is not None,
              "the result line")
    person.shoot(TEST, "test-result-%d" % sum(1 for n in range(1, 6) if right(n)))
    return person.name_of(TEST, LABEL, ["Результат %dбаллов" % n for n in range(6)])


def a_whole_test_to_its_result_and_again(desk, person, program):
    start(desk, person, program)
    reach(desk, person, TEST)
    result = take_the_test(desk, person, lambda number: True)
    assert result == "Результат 5баллов", result
    person.click(TEST, "Заново")
    result = take_the_test(desk, person, lambda number: number in (2, 4))
    assert result == "Результат 2баллов", result
    # Leaving and coming back shows the result line again.
    person.click(TEST, "Выход из теста")
    person.answer(yes=True, behind=TEST)
    person.sees(START)
    reach(desk, person, TEST)
    assert person.name_of(TEST, LABEL, ["Результат 2баллов"]) is not None


def leaving_the_test_answered_no_changes_nothing(desk, person, program):
    start(desk, person, program)
    reach(desk, person, TEST)
    figure = shown_figure(person)
    person.click(TEST, ANSWER_KEY[figure], RADIO)
    person.click(TEST, "Принять ответ")
    person.click(TEST, "Выход из теста")
    person.answer(yes=False, behind=TEST)
    person.sees(TEST)
    assert shown_figure(person) == figure
    assert person.a11y.has_state(person.control(TEST, ANSWER_KEY[figure], RADIO), "CHECKED")
    assert person.a11y.has_state(person.control(TEST, "Следующий вопрос"), "ENABLED")
    # Escape on the box is No as well.
    person.click(TEST, "Выход из теста")
    person.sees(CONFIRM, TEST)
    person.keys(CONFIRM, "Escape")
    person.sees(TEST)


# --- the selection list ------------------------------------------------------------------

def typing_completes_names_and_enter_chooses(desk, person, program):
    start(desk, person, program)
    to_selection(person)
    window = desk.window_titled(SELECTION)
    assert person.list_text() == "Выберите фигуру из списка", person.list_text()
    # The prompt is no figure: the button's message.
    desk.key(window, "Return")
    person.sees(MESSAGE, SELECTION)
    assert person.name_of(MESSAGE, LABEL, ["Такой фигуры нет!!!"]) is not None
    desk.key(desk.window_titled(MESSAGE), "Return")
    person.sees(SELECTION)
    # "К" completes to "Круг", and Enter opens it.
    desk.key(window, "ctrl+a", keysym("К"))
    desk.wait(lambda: person.list_text() == "Круг", "the text Круг (it is %r)" % person.list_text())
    desk.key(window, "Return")
    person.sees(PAGES[1])
    person.click(PAGES[1], "Назад в меню выбора фигур")
    person.sees(SELECTION)
    assert person.list_text() == "Круг", person.list_text()
    # Lower case completes to "круг", which names nothing.
    desk.key(window, "ctrl+a", keysym("к"))
    desk.wait(lambda: person.list_text() == "круг", "the text круг (it is %r)" % person.list_text())
    desk.key(window, "Return")
    person.sees(MESSAGE, SELECTION)
    person.shoot(MESSAGE, "message-no-such-figure")
    desk.key(desk.window_titled(MESSAGE), "Escape")
    person.sees(SELECTION)
    assert person.list_text() == "круг", person.list_text()
    # The menu form answers without the exclamation mark.
    person.choose(SELECTION, "Переход", "Выбор фигуры")
    person.sees(MESSAGE, SELECTION)
    assert person.name_of(MESSAGE, LABEL, ["Выберите фигуру из списка"]) is not None
    desk.key(desk.window_titled(MESSAGE), "Return")
    person.sees(SELECTION)
    # An empty text: the button's other message.
    desk.key(window, "ctrl+a", "BackSpace")
    desk.wait(lambda: person.list_text() == "", "an empty text")
    person.click(SELECTION, "Выбрать фигуру")
    person.sees(MESSAGE, SELECTION)
    assert person.name_of(MESSAGE, LABEL, ["Выберите фигуру из списка!"]) is not None
    desk.key(desk.window_titled(MESSAGE), "Return")
    person.sees(SELECTION)
    # "П", "а", then on to "Параллел" and "е": the parallelepiped. The button
    # clicked last has the keyboard: a click into the list first.
    person.click_into_list()
    desk.key(window, keysym("П"))
    desk.wait(lambda: person.list_text() == "Прямоугольник", "Прямоугольник (it is %r)" % person.list_text())
    desk.key(window, keysym("а"))
    desk.wait(lambda: person.list_text() == "Параллелограм", "Параллелограм (it is %r)" % person.list_text())
    desk.key(window, *[keysym(c) for c in "раллел"])
    desk.wait(lambda: person.list_text() == "Параллелограм", "still Параллелограм")
    desk.key(window, keysym("е"))
    desk.wait(lambda: person.list_text() == "Параллелепипед", "Параллелепипед (it is %r)" % person.list_text())
    desk.key(window, "Return")
    person.sees(PAGES[4])


def picking_from_the_open_list_and_typing_a_whole_name(desk, person, program):
    start(desk, person, program)
    to_selection(person)
    window = desk.window_titled(SELECTION)
    # The open list: it opens on the first item; two down, Enter keeps the third
    # and closes the list.
    # The pointer out of the way, so that it highlights no item.
    desk.xdotool("mousemove", "--sync", 5, 1000)
    desk.key(window, "alt+Down")
    time.sleep(0.3)
    desk.screenshot_all(os.path.join(person.output, "selection-list-open.png"))
    desk.key(window, "Down", "Down", "Return")
    desk.wait(lambda: person.list_text() == "Параллелограм", "Параллелограм (it is %r)" % person.list_text())
    person.sees(SELECTION)  # Enter only closed the list
    desk.key(window, "Return")
    person.sees(PAGES[2])
    person.click(PAGES[2], "Назад в меню выбора фигур")
    person.sees(SELECTION)
    # A whole name typed, with a blank after it: no figure.
    type_name(desk, person, "Призма ")
    desk.wait(lambda: person.list_text() == "Призма ", "'Призма ' (it is %r)" % person.list_text())
    desk.key(window, "Return")
    person.sees(MESSAGE, SELECTION)
    desk.key(desk.window_titled(MESSAGE), "Return")
    person.sees(SELECTION)
    desk.key(window, "BackSpace", "Return")
    person.sees(PAGES[10])


# --- close boxes ------------------------------------------------------------------------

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


def close_boxes(titles):
    """The close box of each screen, reached by commands, ends the run with 0: it
    leaves no screen on show."""
    def scenario(desk, person, program):
        for title in titles:
            start(desk, person, program)
            reach(desk, person, title)
            desk.close_box(desk.window_titled(title))
            status = desk.exit_status()
            assert status == 0, "closing %r: the program %s" % (
                title, "runs on" if status is None else "ended with %d" % status)
    return scenario


def close_boxes_of_the_pages_end_the_program_with_0(desk, person, program):
    close_boxes(PAGES)(desk, person, program)


def close_boxes_of_the_selection_and_test_screens_end_the_program_with_0(desk, person, program):
    close_boxes([SELECTION, TEST_START, TEST])(desk, person, program)


def close_box_with_a_box_open_is_ignored(desk, person, program):
    """While the leave question is open the test screen's close box does nothing;
    once it is answered, the close box ends the run."""
    start(desk, person, program)
    reach(desk, person, TEST)
    person.click(TEST, "Выход из теста")
    person.sees(CONFIRM, TEST)
    desk.close_box(desk.window_titled(TEST))
    time.sleep(0.5)
    person.sees(CONFIRM, TEST)
    assert desk.running(), "the program ended with the question open"
    person.click(CONFIRM, "No")
    person.sees(TEST)
    desk.close_box(desk.window_titled(TEST))
    status = desk.exit_status()
    assert status == 0, status


def close_box_of_the_start_screen_ends_it_after_a_walk(desk, person, program):
    """Shown again after a walk, the start screen's close box still ends the program at once."""
    start(desk, person, program)
    reach(desk, person, PAGES[5])
    person.click(PAGES[5], "В начальное меню")
    person.sees(START)
    desk.close_box(desk.window_titled(START))
    status = desk.exit_status()
    assert status == 0, status


SCENARIOS = {scenario.__name__: with_desktop(scenario) for scenario in (
    switches_of_the_start_selection_and_test_start_screens,
    choose_commands_open_each_page_and_the_pages_lead_back,
    the_pages_chain_forwards_to_the_prism_and_back,
    help_from_every_screen_reaches_the_opener_once_per_choice,
    exit_item_asks_no_keeps_the_program_yes_ends_it_with_0,
    a_whole_test_to_its_result_and_again,
    leaving_the_test_answered_no_changes_nothing,
    typing_completes_names_and_enter_chooses,
    picking_from_the_open_list_and_typing_a_whole_name,
    close_boxes_of_the_pages_end_the_program_with_0,
    close_boxes_of_the_selection_and_test_screens_end_the_program_with_0,
    close_box_with_a_box_open_is_ignored,
    close_box_of_the_start_screen_ends_it_after_a_walk,
)}
