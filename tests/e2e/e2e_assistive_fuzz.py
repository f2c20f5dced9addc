# SPDX-License-Identifier: GPL-3.0-or-later
"""Three clients of the accessibility bus at once, each doing random things to
every control it has met, on show or not: actions, text changes, questions
about the field's text at any offset. Meanwhile a watcher checks what a person
would see: never two screens on show, never a change on the screen behind an
open box; and every call of a client is answered. The run is bounded in time
and its seed printed (AREA_TUTOR_FUZZ_SEED sets it)."""

import json
import os
import random
import subprocess
import sys
import tempfile
import threading
import time

from desktop import Desktop, application_on_bus
from e2e_start import lines_of, start_with_stand_in_opener

SCREENS = {"Площадь геометрических фигур", "Выбор фигуры", "Начало теста", "ТЕСТ", "Прямоугольник", "Круг",
           "Параллелограм", "Треугольник", "Параллелепипед", "Сфера", "Тетраэдр", "Пирамида", "Конус",
           "Цилиндр", "Призма"}
BOXES = {"Confirm", "area-tutor"}
CLIENTS = 3
SECONDS = 20
TEXTS = ["", "Круг", "Кон", "Параллелограм", "abc def", "Сфера  ", "x", "Призма, конус."]
CLIENT_TIMEOUT_MS = 5000  # an answer later than this is no answer


# --- a client (run as its own process) --------------------------------------
def _atspi():
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    return Atspi, GLib


def _meet(Atspi, app, pool):
    """Adds every control of every window of the program to the pool; an answer
    Yes to the exit question would end the run, so that one is left out."""
    def walk(node, labels, found, depth):
        if depth > 12:
            return
        role = node.get_role_name()
        name = node.get_name() or ""
        if role == "label":
            labels.append(name)
        if node.get_action_iface() is not None or node.get_text_iface() is not None:
            found[(role, name, hash(node))] = node
        if role == "list":
            return  # a drop-down list's items
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                walk(child, labels, found, depth + 1)

    for i in range(app.get_child_count()):
        frame = app.get_child_at_index(i)
        if frame is None:
            continue
        labels = []
        found = {}
        try:
            walk(frame, labels, found, 0)
            leaving = frame.get_name() == "Confirm" and any("выйти" in label for label in labels)
        except Exception:
            continue
        for key, node in found.items():
            if not (leaving and key[:2] == ("push button", "Yes")):
                pool[key] = node


def _one_operation(Atspi, rng, node):
    kinds = [Atspi.TextBoundaryType.CHAR, Atspi.TextBoundaryType.WORD_START, Atspi.TextBoundaryType.WORD_END,
             Atspi.TextBoundaryType.SENTENCE_START, Atspi.TextBoundaryType.SENTENCE_END,
             Atspi.TextBoundaryType.LINE_START, Atspi.TextBoundaryType.LINE_END]
    actions = node.get_action_iface()
    editable = node.get_editable_text_iface()
    text = node.get_text_iface()
    choices = []
    if actions is not None and actions.get_n_actions() > 0:
        choices += ["act"] * 3
    if editable is not None:
        choices += ["set", "insert", "delete"]
    if text is not None:
        choices += ["read", "caret"]
    if not choices:
        return None
    what = rng.choice(choices)
    if what == "act":
        actions.do_action(rng.randrange(actions.get_n_actions()))
    elif what == "set":
        editable.set_text_contents(rng.choice(TEXTS))
    elif what == "insert":
        editable.insert_text(rng.randint(-1, 5), rng.choice(TEXTS), -1)
    elif what == "delete":
        editable.delete_text(rng.randint(-1, 3), rng.randint(-1, 8))
    elif what == "read":
        length = text.get_character_count()
        ask = rng.choice([text.get_text_at_offset, text.get_text_before_offset, text.get_text_after_offset])
        ask(rng.randint(-2, length + 1), rng.choice(kinds))
    else:
        text.set_caret_offset(rng.randint(-1, 10))
    return what


def client(seed, seconds, report):
    Atspi, GLib = _atspi()
    Atspi.init()
    Atspi.set_timeout(CLIENT_TIMEOUT_MS, -1)
    rng = random.Random(seed)
    done = {}
    unanswered = []
    pool = {}
    deadline = time.monotonic() + seconds
    operations = 0
    while time.monotonic() < deadline:
        if operations % 25 == 0 or not pool:
            app = application_on_bus(Atspi)
            if app is None:
                unanswered.append("the program is gone from the bus")
                break
            try:
                _meet(Atspi, app, pool)
            except GLib.GError as error:
                if "reply" in str(error):
                    unanswered.append("reading the windows: %s" % error)
        operations += 1
        if not pool:
            time.sleep(0.05)
            continue
        key = rng.choice(list(pool))
        try:
            what = _one_operation(Atspi, rng, pool[key])
            if what is not None:
                done[what] = done.get(what, 0) + 1
        except GLib.GError as error:
            if "reply" in str(error):
                unanswered.append("%s %r: %s" % (key[0], key[1], error))
            else:
                pool.pop(key, None)  # gone: renewed or closed
        except Exception:
            pool.pop(key, None)
        if len(unanswered) > 3:
            break
    with open(report, "w", encoding="utf-8") as f:
        json.dump({"done": done, "unanswered": unanswered}, f, ensure_ascii=False)


# --- the watcher --------------------------------------------------------------
def _screen_state(a11y, title):
    """What a person sees of the screen: each control's role, name, and whether it
    is checked, enabled and on show; the field's text."""
    state = []
    for role, name, node in a11y.controls(title):
        try:
            states = node.get_state_set()
            line = (role, name, states.contains(a11y.atspi.StateType.CHECKED),
                    states.contains(a11y.atspi.StateType.ENABLED), states.contains(a11y.atspi.StateType.SHOWING))
            text = node.get_text_iface() if role in ("text", "entry") else None
            state.append(line + ((text.get_text(0, -1),) if text is not None else ()))
        except Exception:
            return None  # renewed while read
    return state


def _on_show(desk):
    try:
        return [(window.id, title) for window, title in desk.visible_windows()]
    except Exception:
        return None


def _drain(stream, kept):
    for line in iter(stream.readline, b""):
        kept.append(line.decode("utf-8", "replace").rstrip())
        del kept[:-50]


def three_clients_at_once_never_show_two_screens_nor_change_a_screen_behind_a_box(program, output):
    seed = int(os.environ.get("AREA_TUTOR_FUZZ_SEED", random.SystemRandom().randrange(1 << 30)))
    print("seed %d" % seed)
    with Desktop(accessibility=True) as desk, tempfile.TemporaryDirectory() as folder:
        record = start_with_stand_in_opener(desk, program, folder)
        said = []
        for stream in (desk.program.stdout, desk.program.stderr):
            threading.Thread(target=_drain, args=(stream, said), daemon=True).start()
        a11y = desk.accessibility
        desk.window_titled("Площадь геометрических фигур")
        reports = [os.path.join(folder, "client-%d.json" % i) for i in range(CLIENTS)]
        clients = [subprocess.Popen([sys.executable, os.path.abspath(__file__), str(seed + i), str(SECONDS), report],
                                    env=dict(desk.env, DBUS_SESSION_BUS_ADDRESS=os.environ["DBUS_SESSION_BUS_ADDRESS"]))
                   for i, report in enumerate(reports)]
        faults = []
        boxes_seen = set()
        behind = {}  # box window -> (screen title, its state when the box had come)
        deadline = time.monotonic() + SECONDS
        while time.monotonic() < deadline and not faults:
            if not desk.running():
                faults.append("the program ended (%s)" % desk.program.returncode)
                break
            shown = _on_show(desk)
            if shown is None:
                continue
            screens = sorted(title for _, title in shown if title in SCREENS)
            if len(screens) > 1:
                # A switch shows the next screen just before it hides this one, and the
                # clients switch many times a second: two screens count only when they
                # stay on show together, the same windows, at every look for a second.
                both = sorted(window for window, title in shown if title in SCREENS)
                for _ in range(10):
                    time.sleep(0.1)
                    again = _on_show(desk) or []
                    if sorted(window for window, title in again if title in SCREENS) != both:
                        break
                else:
                    faults.append("two screens on show: %r" % screens)
                continue
            boxes = [window for window, title in shown if title in BOXES]
            if len(boxes) != 1 or len(screens) != 1:
                continue
            box, screen = boxes[0], screens[0]
            if box not in behind:
                # The screen reaches the bus as it was when the box came, its states
                # through the bus's events, which lag on a loaded machine: the state
                # behind the box is taken once two reads a moment apart agree.
                time.sleep(0.3)
                state = _screen_state(a11y, screen)
                time.sleep(0.3)
                if state is not None and state == _screen_state(a11y, screen) and \
                        box in [window for window, _ in (_on_show(desk) or [])]:
                    behind[box] = (screen, state)
                    boxes_seen.add(box)
                continue
            was_screen, was_state = behind[box]
            state = _screen_state(a11y, screen)
            still = [window for window, _ in (_on_show(desk) or [])]
            if state is not None and box in still:
                if screen != was_screen:
                    faults.append("the screen behind the box went from %r to %r" % (was_screen, screen))
                elif state != was_state:
                    changed = [(a, b) for a, b in zip(was_state, state) if a != b] or (was_state, state)
                    faults.append("the screen %r changed behind its box: %r" % (screen, changed[:3]))
            time.sleep(0.05)
        for process in clients:
            try:
                process.wait(timeout=SECONDS + 30)
            except subprocess.TimeoutExpired:
                process.kill()
                faults.append("a client did not finish")
        totals = {}
        for report in reports:
            if not os.path.exists(report):
                faults.append("a client wrote no report")
                continue
            with open(report, encoding="utf-8") as f:
                result = json.load(f)
            for what, count in result["done"].items():
                totals[what] = totals.get(what, 0) + count
            faults += ["unanswered: " + line for line in result["unanswered"]]
        print("operations: %r; boxes watched: %d; help requests: %d" % (totals, len(boxes_seen),
                                                                         len(lines_of(record))))
        if faults:
            print("the program's last words:\n" + "\n".join(said[-20:]))
        assert not faults, "seed %d: %s" % (seed, faults)
        assert sum(totals.values()) > 0, "the clients did nothing"
        assert desk.running(), "the program ended"


SCENARIOS = {
    "three_clients_at_once_never_show_two_screens_nor_change_a_screen_behind_a_box":
        three_clients_at_once_never_show_two_screens_nor_change_a_screen_behind_a_box,
}

if __name__ == "__main__":
    client(int(sys.argv[1]), float(sys.argv[2]), sys.argv[3])
