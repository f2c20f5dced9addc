# SPDX-License-Identifier: GPL-3.0-or-later
"""What an assistive technology that is already listening gets from the real
program over the accessibility bus: controls that the test screen shows and
hides come and go as showing and visible; a modal box keeps its actions
(AT-SPI doAction, a screen reader's "activate") and text changes from the
windows behind it, their menu items, the list and its field included: neither a
command nor a submenu or the list over the box; a screen not on show takes no
action at all; every action answers at once; and the field answers every
question about its text, at any offset, at once."""

import tempfile
import time

from desktop import Desktop
from e2e_start import lines_of, start_with_stand_in_opener

START = "Площадь геометрических фигур"
SELECTION = "Выбор фигуры"
TEST_START = "Начало теста"
TEST = "ТЕСТ"
CONFIRM = "Confirm"
MESSAGE = "area-tutor"
FIGURES = ["Прямоугольник", "Круг", "Параллелограм", "Треугольник", "Параллелепипед", "Сфера", "Тетраэдр",
           "Пирамида", "Конус", "Цилиндр", "Призма"]


class Listener:
    """A client that listens to the program's events from before anything changes
    and keeps what it has read, as a screen reader does: what it reads, it reads
    inside the accessibility main loop, where its cache is in force."""

    def __init__(self, a11y):
        self.a11y = a11y
        Atspi = a11y.atspi
        self.listener = Atspi.EventListener.new(lambda event: None)
        for kind in ("object:state-changed", "object:children-changed", "object:property-change"):
            self.listener.register(kind)

    def within_loop(self, work, settle=0.5):
        """Runs the loop for a while (events arrive and update the cache), then the work inside it."""
        from gi.repository import GLib
        result = []

        def run():
            try:
                result.append(work())
            finally:
                self.a11y.atspi.event_quit()
            return False

        GLib.timeout_add(int(settle * 1000), run)
        self.a11y.atspi.event_main()
        return result[0] if result else None

    def on_show(self, title, role):
        """(name, showing, visible) of every control of that role in the window, as this client has it."""
        def read():
            found = []
            for control_role, name, node in self.a11y.controls(title):
                if control_role == role:
                    states = node.get_state_set()
                    found.append((name, states.contains(self.a11y.atspi.StateType.SHOWING),
                                  states.contains(self.a11y.atspi.StateType.VISIBLE)))
            return found
        return self.within_loop(read)


def act(a11y, title, name, role="push button"):
    """A screen reader's activate: the control's first action through AT-SPI."""
    node = a11y.find(title, name, role)
    node.get_action_iface().do_action(0)


def shown(entries):
    return [name for name, showing, visible in entries if showing and visible]


def with_program(scenario):
    def run(program, output):
        with Desktop(accessibility=True) as desk:
            scenario(desk, program)
    run.__name__ = scenario.__name__
    return run


@with_program
def shown_controls_are_showing_and_visible_to_a_listening_client(desk, program):
    a11y = desk.accessibility
    listener = Listener(a11y)
    desk.start(program)
    desk.window_titled(START)
    act(a11y, START, "Тестирование")
    desk.window_titled(TEST_START)
    act(a11y, TEST_START, "НАЧАТЬ ТЕСТ")
    desk.window_titled(TEST)
    # The client reads the screen with the result and "Заново" still hidden.
    first = listener.on_show(TEST, "image")
    assert len(shown(first)) == 1, first
    labels = listener.on_show(TEST, "label")
    assert not any(name.startswith("Результат") for name in shown(labels)), labels
    for number in range(2, 6):
        act(a11y, TEST, "Принять ответ")
        time.sleep(0.3)
        act(a11y, TEST, "Следующий вопрос")
        time.sleep(0.3)
        images = listener.on_show(TEST, "image")
        on_show = shown(images)
        assert len(on_show) == 1 and on_show[0] in FIGURES, (number, images)
        numbers = shown(listener.on_show(TEST, "label"))
        assert str(number) in numbers, (number, numbers)
    act(a11y, TEST, "Принять ответ")
    time.sleep(0.3)
    act(a11y, TEST, "Следующий вопрос")
    time.sleep(0.3)
    labels = shown(listener.on_show(TEST, "label"))
    assert any(name.startswith("Результат ") and name.endswith("баллов") for name in labels), labels
    assert "Вопрос №" not in labels, labels
    assert "Заново" in shown(listener.on_show(TEST, "push button"))
    assert shown(listener.on_show(TEST, "image")) == [], "a question's picture stayed"
    # And back: the next run hides the result and shows a question again.
    act(a11y, TEST, "Заново")
    time.sleep(0.3)
    labels = shown(listener.on_show(TEST, "label"))
    assert not any(name.startswith("Результат") for name in labels), labels
    assert len(shown(listener.on_show(TEST, "image"))) == 1


def refused_behind(desk, a11y, box, behind, attempts):
    """Each attempt (window, control, role) is an action on a control behind the open
    box; each is answered at once (an unanswered one raises), and none may change
    what is on show."""
    on_show = desk.visible_titles()
    assert sorted(on_show) == sorted([box, behind]), on_show
    for window, name, role in attempts:
        act(a11y, window, name, role)
        time.sleep(0.3)
        assert desk.visible_titles() == on_show, (name, desk.visible_titles())


def field_of(a11y, title):
    """The list's field: the one editable text of the window."""
    return next(node for role, name, node in a11y.controls(title)
                if role in ("text", "entry") and node.get_editable_text_iface() is not None)


def list_of(a11y, title):
    return next(node for role, name, node in a11y.controls(title) if role == "combo box")


def every_change(a11y, nodes):
    """Every action of each control and every change of a text: what a client can
    do to a window's controls. Each call must be answered."""
    for node in nodes:
        actions = node.get_action_iface()
        if actions is not None:
            for index in range(actions.get_n_actions()):
                actions.do_action(index)
        editable = node.get_editable_text_iface()
        if editable is not None:
            editable.set_text_contents("Круг")
            editable.insert_text(0, "Кон", -1)
            editable.delete_text(0, 1)
            text = node.get_text_iface()
            text.set_caret_offset(1)
            text.set_selection(0, 0, 1)


def text_of(node):
    text = node.get_text_iface()
    return text.get_text(0, -1)


def nothing_changed(desk, a11y, on_show, field, before):
    time.sleep(0.5)
    assert desk.visible_titles() == on_show, desk.visible_titles()
    assert text_of(field) == before, text_of(field)


def a_modal_box_refuses_assistive_actions_behind_it(program, output):
    with Desktop(accessibility=True) as desk, tempfile.TemporaryDirectory() as bin_folder:
        record = start_with_stand_in_opener(desk, program, bin_folder)
        refusals_behind_every_box(desk)
        assert lines_of(record) == [], "help was asked for behind a box"


def refusals_behind_every_box(desk):
    a11y = desk.accessibility
    desk.window_titled(START)

    # The exit question; the menu gives the same commands, and help.
    act(a11y, START, "Выход")
    desk.window_titled(CONFIRM)
    refused_behind(desk, a11y, CONFIRM, START,
                   [(START, "Выход", "push button"), (START, "Теория", "push button"),
                    (START, "Тестирование", "push button"), (START, "Выход", "menu item"),
                    (START, "Теория", "menu item"), (START, "Тестирование", "menu item"),
                    (START, "Начать", "menu item"), (START, "Справка", "menu item")])
    act(a11y, CONFIRM, "No")
    desk.wait_titles([START])

    # The exit question asked from the menu: the item's action is answered while its
    # box is open, and so is every refused one.
    act(a11y, START, "Выход", "menu item")
    desk.window_titled(CONFIRM)
    refused_behind(desk, a11y, CONFIRM, START,
                   [(START, "Выход", "menu item"), (START, "Теория", "push button")])
    act(a11y, CONFIRM, "No")
    desk.wait_titles([START])

    # The message box of the selection screen: the prompt names no figure.
    act(a11y, START, "Теория")
    desk.window_titled(SELECTION)
    act(a11y, SELECTION, "Выбрать фигуру")
    desk.window_titled(MESSAGE)
    refused_behind(desk, a11y, MESSAGE, SELECTION,
                   [(SELECTION, "Выбрать фигуру", "push button"), (SELECTION, "В начальное меню", "push button"),
                    (SELECTION, "Переход", "menu item"), (SELECTION, "Выбор фигуры", "menu item"),
                    (SELECTION, "Назад в начальное меню", "menu item"),
                    (SELECTION, "Справка", "menu item")])
    # The list and its field behind the same box: no list over it, no text typed behind it.
    field = field_of(a11y, SELECTION)
    before = text_of(field)
    on_show = desk.visible_titles()
    every_change(a11y, [list_of(a11y, SELECTION), field])
    nothing_changed(desk, a11y, on_show, field, before)
    assert not a11y.has_state(list_of(a11y, SELECTION), "EXPANDED")
    act(a11y, MESSAGE, "OK")
    desk.wait_titles([SELECTION])

    # The leave question over the test screen: no option, no answer, no second box.
    act(a11y, SELECTION, "В начальное меню")
    desk.window_titled(START)
    act(a11y, START, "Тестирование")
    desk.window_titled(TEST_START)
    act(a11y, TEST_START, "НАЧАТЬ ТЕСТ")
    desk.window_titled(TEST)
    option = next(node for role, name, node in a11y.controls(TEST) if role == "radio button")
    act(a11y, TEST, "Выход из теста")
    desk.window_titled(CONFIRM)
    refused_behind(desk, a11y, CONFIRM, TEST,
                   [(TEST, option.get_name(), "radio button"), (TEST, "Принять ответ", "push button"),
                    (TEST, "Выход из теста", "push button")])
    assert not a11y.has_state(option, "CHECKED"), "an option was chosen behind the box"
    accept = a11y.find(TEST, "Принять ответ")
    assert a11y.has_state(accept, "ENABLED"), "the answer was taken behind the box"
    act(a11y, CONFIRM, "No")
    desk.wait_titles([TEST])
    # With the box gone the same actions act again.
    act(a11y, TEST, "Выход из теста")
    desk.window_titled(CONFIRM)
    act(a11y, CONFIRM, "Yes")
    desk.wait_titles([START])
    assert desk.running()


def every_text_question(text, length):
    """Every boundary kind, before, at and after, at every offset from -2 to past the end."""
    answers = []
    from gi.repository import Atspi
    kinds = [getattr(Atspi.TextBoundaryType, name) for name in
             ("CHAR", "WORD_START", "WORD_END", "SENTENCE_START", "SENTENCE_END", "LINE_START", "LINE_END")]
    for kind in kinds:
        for offset in range(-2, length + 2):
            for ask in (text.get_text_at_offset, text.get_text_before_offset, text.get_text_after_offset):
                piece = ask(offset, kind)
                answers.append((piece.content, piece.start_offset, piece.end_offset))
    return answers


@with_program
def the_field_answers_every_question_about_its_text(desk, program):
    a11y = desk.accessibility
    desk.start(program)
    desk.window_titled(START)
    act(a11y, START, "Теория")
    desk.window_titled(SELECTION)
    field = field_of(a11y, SELECTION)
    for contents in ("", "Круг", "abc def", "Конус, круг. Шар  "):
        field.get_editable_text_iface().set_text_contents(contents)
        desk.wait(lambda: text_of(field) == contents, "the field to hold %r" % contents, 10)
        text = field.get_text_iface()
        text.set_caret_offset(len(contents))
        for content, start, end in every_text_question(text, len(contents)):
            if start >= 0:
                assert content == contents[start:end], (contents, content, start, end)
    # Still answering, and still drawing: the next screen comes.
    act(a11y, SELECTION, "В начальное меню")
    desk.wait_titles([START])


@with_program
def a_screen_not_on_show_takes_no_action(desk, program):
    a11y = desk.accessibility
    desk.start(program)
    desk.window_titled(START)
    start_controls = [node for role, name, node in a11y.controls(START)
                      if role in ("push button", "menu item")]
    assert len(start_controls) >= 8, start_controls
    act(a11y, START, "Теория")
    desk.wait_titles([SELECTION])
    every_change(a11y, start_controls)
    time.sleep(0.5)
    assert desk.visible_titles() == [SELECTION], desk.visible_titles()

    # The selection screen hidden in turn: its list, field, buttons and menu.
    field = field_of(a11y, SELECTION)
    before = text_of(field)
    selection_controls = [node for role, name, node in a11y.controls(SELECTION)
                          if role in ("push button", "menu item", "combo box")] + [field]
    act(a11y, SELECTION, "В начальное меню")
    desk.wait_titles([START])
    every_change(a11y, selection_controls)
    nothing_changed(desk, a11y, [START], field, before)

    # Two presses sent together: the first acts, the second finds its screen gone.
    theory = a11y.find(START, "Теория")
    testing = a11y.find(START, "Тестирование")
    theory.get_action_iface().do_action(0)
    testing.get_action_iface().do_action(0)
    time.sleep(0.5)
    assert desk.visible_titles() == [SELECTION], desk.visible_titles()
    act(a11y, SELECTION, "В начальное меню")
    desk.wait_titles([START])
    # The exit question and a switch sent together: the question, over its screen.
    leave = a11y.find(START, "Выход")
    theory = a11y.find(START, "Теория")
    leave.get_action_iface().do_action(0)
    theory.get_action_iface().do_action(0)
    desk.window_titled(CONFIRM)
    time.sleep(0.5)
    assert desk.visible_titles() == sorted([CONFIRM, START]), desk.visible_titles()
    act(a11y, CONFIRM, "Yes")
    assert desk.exit_status(timeout=10) == 0


SCENARIOS = {
    "the_field_answers_every_question_about_its_text": the_field_answers_every_question_about_its_text,
    "a_screen_not_on_show_takes_no_action": a_screen_not_on_show_takes_no_action,
    "shown_controls_are_showing_and_visible_to_a_listening_client":
        shown_controls_are_showing_and_visible_to_a_listening_client,
    "a_modal_box_refuses_assistive_actions_behind_it": a_modal_box_refuses_assistive_actions_behind_it,
}
