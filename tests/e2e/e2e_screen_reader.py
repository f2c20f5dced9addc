# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind student with the real screen reader: Orca in Russian, keys only,
flat review to read a window. Each scenario writes down what Orca spoke at each
moment (printed, and saved beside the screenshots), then checks it."""

import json
import os

from desktop import Desktop
from screen_reader import ScreenReader

START = "Площадь геометрических фигур"
SELECTION = "Выбор фигуры"
CIRCLE_PAGE = "Круг"
TEST_START = "Начало теста"
TEST = "ТЕСТ"
CONFIRM = "Confirm"
FIGURES = ["Прямоугольник", "Круг", "Параллелограм", "Треугольник", "Параллелепипед", "Сфера", "Тетраэдр",
           "Пирамида", "Конус", "Цилиндр", "Призма"]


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
    says(typed, "Круг")
    says_not(typed, "спискак")
    arrival = student.heard["circle page, arrival"]
    says(arrival, "Круг панель", "Круг - это плоскость ограниченная окружностью.", "S равно пи r в квадрате",
         "Назад в меню выбора фигур")
    # The figure and its formula before the focused button.
    text = joined(arrival)
    assert text.index("S равно пи") < text.index("Назад в меню выбора фигур"), arrival
    # The formula once, its exponent not as a line of its own; pi as pi.
    says(page_review, "S равно пи r в квадрате")
    assert "2" not in page_review, page_review
    says_not(page_review, " П ")


@with_student
def test(desk, student):
    student.arrives("start screen, arrival", START)
    student.arrives("test start screen, arrival", TEST_START, "Tab", "Return")
    student.arrives("question 1, arrival", TEST, "Tab", "Return")
    first = student.showing_figure()
    student.shoot(TEST, "screen-reader-question-1.png")
    student.hears("question 1, choosing the first option", "Tab", "space")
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
    says(student.heard["question 1, arrival"], "Вопрос №", "1", first)
    says(student.heard["question 2, arrival"], "Вопрос №", "2", second)
    says(result, "Результат ", "баллов", "Заново")
    says_not(result, "Вопрос №", "Выход из теста")
    says(student.heard["leave question, arrival"], "Confirm", "вы хотите закончить тест?", "Yes")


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
}
