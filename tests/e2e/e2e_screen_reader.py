# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind student with the real screen reader: Orca in Russian, keys only,
flat review to read a window. Each scenario writes down what Orca spoke at each
moment (printed, and saved beside the screenshots), then checks it."""

import json
import os
import subprocess

from desktop import Desktop
from screen_reader import ScreenReader

from expected import CONFIRM, PAGES, SELECTION, START, TEST, TEST_START
from expected import NAMES as FIGURES

CIRCLE_PAGE = PAGES[1]


class Student:
    """Hears the program through Orca and uses the keyboard only; the moments
    and what was heard at each are kept for the record."""

    def __init__(self, desk, output, name):
        self.desk = desk
        self.output = output
        self.name = name
        self.heard = {}
        self.reader = ScreenReader(desk, os.path.join(output, name + "-orca.log"))

    def note(self, moment, speech):
        self.heard[moment] = speech
        print("%s:" % moment)
        for utterance in speech:
            print("    " + utterance)

    def arrives(self, moment, title, *keys):
        """Presses the keys (none: the program is starting) and waits for the
        window, then for Orca to finish what it says about it."""
        start = self.reader.mark()
        if keys:
            self.reader.press(*keys)
        window = self.desk.window_titled(title)
        self.reader.settle()
        self.note(moment, self.reader.spoken(start))
        return window

    def hears(self, moment, *keys):
        self.note(moment, self.reader.after(*keys))
        return self.heard[moment]

    def reads_window(self, moment):
        self.note(moment, self.reader.read_window())
        return self.heard[moment]

    def shoot(self, title, file):
        self.desk.screenshot(self.desk.window_titled(title), os.path.join(self.output, file))

    def showing_figure(self):
        """The figure of the test screen's picture on show, as a fresh AT-SPI client reads it."""
        a11y = self.desk.accessibility
        for role, name, node in a11y.controls(TEST):
            if role == "image" and name in FIGURES and a11y.has_state(node, "SHOWING"):
                return name
        return None

    def close(self):
        with open(os.path.join(self.output, self.name + ".json"), "w", encoding="utf-8") as f:
            json.dump(self.heard, f, ensure_ascii=False, indent=1)
        self.reader.close()


def with_student(scenario):
    def run(program, output):
        with Desktop(accessibility=True) as desk:
            desk.map_keys("К")
            student = Student(desk, output, "screen-reader-" + scenario.__name__)
            try:
                desk.start(program)
                scenario(desk, student)
            finally:
                student.close()
    run.__name__ = scenario.__name__
    return run


def joined(speech):
    return " ".join(speech)


def says(speech, *parts):
    text = joined(speech)
    missing = [part for part in parts if part not in text]
    assert not missing, "Orca did not say %r; it said %r" % (missing, speech)


def says_not(speech, *parts):
    text = joined(speech)
    found = [part for part in parts if part in text]
    assert not found, "Orca said %r: %r" % (found, speech)


@with_student
def theory(desk, student):
    student.arrives("start screen, arrival", START)
    start_review = student.reads_window("start screen, flat review")
    student.shoot(START, "screen-reader-start.png")
    student.arrives("selection screen, arrival", SELECTION, "Return")
    typed = student.hears("selection screen, typing К", "U041A")
    student.shoot(SELECTION, "screen-reader-selection.png")
    student.arrives("circle page, arrival", CIRCLE_PAGE, "Return")
    page_review = student.reads_window("circle page, flat review")
    student.shoot(CIRCLE_PAGE, "screen-reader-circle.png")

    says(student.heard["start screen, arrival"], "Площадь геометрических фигур", "Теория")
    # The whole window, both panels and the exit button, not the left panel alone.
    says(start_review, "Для изучения теоретического материала", "Теория", "Тестирование", "Выход",
         "Программный продукт Тарвенского студента 333гр")
    says(student.heard["selection screen, arrival"],
         "Выберите геометрическую фигуру для изучения формулы нахождения её площади.")
    # The instruction once on arrival.
    assert joined(student.heard["selection screen, arrival"]).count("Выберите геометрическую фигуру") == 1, \
        student.heard["selection screen, arrival"]
    says(typed, "Круг")
    says_not(typed, "спискак")
    arrival = student.heard["circle page, arrival"]
    says(arrival, "Круг рамка", "Круг - это плоскость ограниченная окружностью.", "эс равно пи эр в квадрате",
         "где пи - это 3,14, эр - радиус круга", "Назад в меню выбора фигур")
    # The figure's name with the window's title, not again as the page's area; the definition once.
    says_not(arrival, "Круг панель")
    assert joined(arrival).count("Круг - это плоскость") == 1, arrival
    # The figure and its formula before the focused button.
    text = joined(arrival)
    assert text.index("эс равно пи") < text.index("Назад в меню выбора фигур"), arrival
    # The formula once, its exponent not as a line of its own; pi as pi, in the legend too.
    says(page_review, "эс равно пи эр в квадрате", "где пи - это 3,14")
    assert "2" not in page_review, page_review
    says_not(page_review, " П ", "П-это", "S равно")


@with_student
def test(desk, student):
    student.arrives("start screen, arrival", START)
    student.arrives("test start screen, arrival", TEST_START, "Tab", "Return")
    student.arrives("question 1, arrival", TEST, "Tab", "Return")
    first = student.showing_figure()
    student.shoot(TEST, "screen-reader-question-1.png")
    for number, key in enumerate(("Tab", "Down", "Down", "Down"), 1):
        student.hears("question 1, option %d" % number, key)
    student.hears("question 1, where am I", "KP_Enter")
    student.hears("question 1, back to the first option", "Up", "Up", "Up")
    student.hears("question 1, choosing the first option", "space")
    student.hears("question 1, accepting", "shift+Tab", "Return")
    student.hears("question 2, arrival", "Return")
    second = student.showing_figure()
    for number in (3, 4, 5):
        student.hears("question %d, accepting" % (number - 1), "Return")
        student.hears("question %d, arrival" % number, "Return")
    student.hears("question 5, accepting", "Return")
    result = student.hears("result, arrival", "Return")
    student.shoot(TEST, "screen-reader-result.png")
    student.hears("to the leave button", "Tab")
    student.arrives("leave question, arrival", CONFIRM, "Return")
    student.arrives("leave question answered No", TEST, "Escape")

    says(student.heard["test start screen, arrival"], "Начало теста", "Для того чтобы начать тест",
         "Назад в начальное меню")
    says(student.heard["question 1, arrival"], "Вопрос номер 1", first)
    says(student.heard["question 2, arrival"], "Вопрос номер 2", second)
    for moment in ("question 1, arrival", "question 2, arrival"):
        says_not(student.heard[moment], "№")
    question = "Вопрос номер 1. "
    # Coming into the options, the question once, then the option; each option read
    # as a formula is read aloud, with its place among the four; none as it is written.
    entering = student.heard["question 1, option 1"]
    says(entering, question, first, "эс равно", "Вариант ответа номер 1 из 4")
    assert joined(entering).count(question) == 1, entering
    assert joined(entering).index(question) < joined(entering).index("эс равно"), entering
    for number in (1, 2, 3, 4):
        option = student.heard["question 1, option %d" % number]
        says(option, "эс равно", "Вариант ответа номер %d из 4" % number)
        says_not(option, "S=", "звёздочка", "№")
    for number in (2, 3, 4):
        says_not(student.heard["question 1, option %d" % number], question)
    # "Where am I" names the question and the place.
    says(student.heard["question 1, where am I"], question, first, "эс равно", "4 из 4")
    says(result, "Результат ", "баллов", "Заново")
    says_not(result, "Вопрос номер", "Выход из теста")
    says(student.heard["leave question, arrival"], "Confirm", "вы хотите закончить тест?", "Yes")


def reader_started_mid_test(program, output):
    """The program is in the middle of a question, the focus on an option, when the
    screen reader starts: its first words on the test screen include the question."""
    with Desktop(accessibility=True) as desk:
        desk.map_keys("К")
        desk.start(program)
        desk.key(desk.window_titled(START), "Tab", "Return")
        desk.key(desk.window_titled(TEST_START), "Tab", "Return")
        seen = type("Seen", (), {"desk": desk})()
        desk.wait(lambda: Student.showing_figure(seen) is not None, "the first question on show")
        figure = Student.showing_figure(seen)
        desk.key(desk.window_titled(TEST), "Tab")
        student = Student(desk, output, "screen-reader-started-mid-test")
        try:
            student.note("Orca started in the options", student.reader.spoken())
            student.hears("to the accept button", "shift+Tab")
            says(student.heard["Orca started in the options"], TEST, "Вопрос номер 1. ", figure, "эс равно",
                 "Вариант ответа номер 1 из 4")
            says(student.heard["to the accept button"], "Принять ответ", "Вопрос номер 1. ", figure)
        finally:
            student.close()


def screen_reader_turned_on(desk):
    """What GNOME and Plasma do as the user turns the screen reader on: the
    accessibility bus's status says a screen reader is enabled."""
    subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
                    "--method", "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", "ScreenReaderEnabled",
                    "<true>"], env=desk.env, check=True, stdout=subprocess.DEVNULL)


def reader_turned_on_after_the_program(program, output):
    """The program starts on a desktop whose screen reader is off, the way a
    session starts it (no variable of Qt's own), and goes to the test; the
    screen reader is turned on and started: it hears the program from then on."""
    with Desktop(accessibility=True) as desk:
        desk.map_keys("К")
        desk.start(program, unset=("QT_LINUX_ACCESSIBILITY_ALWAYS_ON",))
        desk.key(desk.window_titled(START), "Tab", "Return")
        desk.key(desk.window_titled(TEST_START), "Tab", "Return")
        desk.window_titled(TEST)
        screen_reader_turned_on(desk)
        student = Student(desk, output, "screen-reader-turned-on-after-the-program")
        try:
            student.note("Orca started", student.reader.spoken())
            student.hears("Tab into the options", "Tab")
            student.hears("back to the accept button", "shift+Tab")
            says(student.heard["Tab into the options"], "Вопрос номер 1. ", "эс равно", "Вариант ответа номер 1 из 4")
            says(student.heard["back to the accept button"], "Принять ответ", "Вопрос номер 1. ")
        finally:
            student.close()


@with_student
def words(desk, student):
    """Moving by words in the list's field to its end, where the screen reader asks
    for the word at the end of the text: the program answers and goes on."""
    student.arrives("start screen, arrival", START)
    student.arrives("selection screen, arrival", SELECTION, "Return")
    student.hears("typing abc def", "ctrl+a", "a", "b", "c", "space", "d", "e", "f")
    student.hears("to the start of the field", "Home")
    first = student.hears("a word on", "ctrl+Right")
    second = student.hears("a word on, to the end", "ctrl+Right")
    back = student.hears("a word back", "ctrl+Left")
    typed = student.hears("typing at the caret", "x")
    a11y = desk.accessibility
    field = next((node for role, name, node in a11y.controls(SELECTION)
                  if role in ("text", "entry") and node.get_text_iface() is not None), None)
    assert field is not None, "the program no longer answers on the bus"
    text = field.get_text_iface()

    says(first, "abc")
    says(second, "def")
    says(back, "def")
    says(typed, "x")
    # The keys after the end reached the field: the program did not stop there.
    assert text.get_text(0, -1) == "abc xdef", text.get_text(0, -1)
    assert text.get_caret_offset() == 5, text.get_caret_offset()


SCENARIOS = {
    "screen_reader_words": words,
    "screen_reader_theory": theory,
    "screen_reader_test": test,
    "screen_reader_started_mid_test": reader_started_mid_test,
    "screen_reader_turned_on_after_the_program": reader_turned_on_after_the_program,
}
