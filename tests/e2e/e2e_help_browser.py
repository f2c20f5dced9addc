# SPDX-License-Identifier: GPL-3.0-or-later
"""Help in a real browser: F1 on the start screen hands the document to the
desktop's real opener, which starts the web browser the desktop has for HTML, a
headless Chromium (headless_browser.py, through a desktop entry of a scratch
home); the page must come out rendered: its headings, the formula table and
the figures in the DOM, no source text in a <pre>, the formulas laid out as
MathML, the pictures decoded. Each way a desktop opens a document is a case: a
generic session's xdg-open, its last resort mimeopen, a GNOME session's xdg-open
(gio open), a KDE session's (kde-open5, where installed), and the program
installed into a prefix rather than run from its build. Screenshots of the page's top and of one figure go into the output folder."""

import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import urllib.parse

from desktop import Desktop

START = "Площадь геометрических фигур"
DOCUMENT = "СПРАВКА.HLP"
BROWSER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "headless_browser.py")

# The eleven names of the selection list, and the sizes of the twelve pictures.
LIST_NAMES = ["Прямоугольник", "Круг", "Параллелограм", "Треугольник", "Параллелепипед", "Сфера",
              "Тетраэдр", "Пирамида", "Конус", "Цилиндр", "Призма"]
PICTURES = [(319, 232), (228, 228), (179, 142), (236, 213), (249, 261), (191, 185), (191, 185), (191, 185),
            (193, 185), (191, 185), (191, 185), (193, 185)]
SECTIONS = ["Для чего эта программа", "Начальное окно", "Выбор фигуры", "Страница фигуры", "Тест", "Клавиши",
            "С программой экранного доступа", "Крупный масштаб экрана", "Справка", "Все формулы", "Фигуры"]

# What tells xdg-open, gio and Qt which desktop they are in; a case sets its own.
SESSION_VARIABLES = ["XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID",
                     "KDE_FULL_SESSION", "KDE_SESSION_VERSION", "BROWSER", "DBUS_SESSION_BUS_ADDRESS"]

# The last resort of a generic session's xdg-open, as it runs it: mimeopen on the file.
MIMEOPEN_OPENER = """#!/bin/sh
exec mimeopen -L -n "$(%s -c 'import sys, urllib.parse; print(urllib.parse.unquote(urllib.parse.urlparse(sys.argv[1]).path))' "$1")"
""" % sys.executable


def scratch_home(root):
    """A home whose only browser for HTML is the headless one, its default."""
    home = os.path.join(root, "home")
    applications = os.path.join(home, ".local", "share", "applications")
    config = os.path.join(home, ".config")
    os.makedirs(applications)
    os.makedirs(config)
    # Unquoted: xdg-mime takes the first word of Exec, quotes and all, for the program.
    assert " " not in sys.executable + BROWSER, (sys.executable, BROWSER)
    with open(os.path.join(applications, "area-tutor-test-browser.desktop"), "w") as entry:
        entry.write("[Desktop Entry]\nType=Application\nName=Headless browser\nNoDisplay=true\n"
                    "Exec=%s %s %%u\nMimeType=text/html;\n" % (sys.executable, BROWSER))
    with open(os.path.join(config, "mimeapps.list"), "w") as defaults:
        defaults.write("[Default Applications]\ntext/html=area-tutor-test-browser.desktop\n")
    return {"HOME": home, "XDG_DATA_HOME": os.path.join(home, ".local", "share"), "XDG_CONFIG_HOME": config,
            "XDG_DATA_DIRS": "/usr/local/share:/usr/share", "XDG_CONFIG_DIRS": "/etc/xdg"}


def installed_copy(program, root):
    """The build installed into a prefix of its own; gives its program."""
    prefix = os.path.join(root, "prefix")
    subprocess.run(["cmake", "--install", os.path.dirname(program), "--prefix", prefix],
                   check=True, stdout=subprocess.DEVNULL)
    return os.path.join(prefix, "bin", os.path.basename(program))


def check_rendered(facts, dom):
    assert facts["contentType"] == "text/html", facts["contentType"]
    assert facts["pre"] == 0 and "<pre" not in dom, "shown as source text: %s" % dom[:300]
    assert facts["bodyChildren"][0] == "h1", facts["bodyChildren"][:5]
    assert facts["h1"] == [START], facts["h1"]
    for section in SECTIONS:
        assert section in facts["h2"], (section, facts["h2"])
    assert [h.split(". ")[0] for h in facts["h3"]] == [str(n) for n in range(1, 12)], facts["h3"]
    assert len(facts["rows"]) == 11, facts["rows"]
    for number, (row, name) in enumerate(zip(facts["rows"], LIST_NAMES), start=1):
        assert row[:2] == [str(number), "«%s»" % name], row
        assert row[3].startswith("S="), row
    # Every formula is MathML that Chromium laid out, named by its reading.
    maths = facts["maths"]
    assert len(maths) >= 22, len(maths)
    for math in maths:
        assert math["namespace"] == "http://www.w3.org/1998/Math/MathML", math
        assert math["display"] in ("math", "block math"), math
        assert math["box"][2] > 0 and math["box"][3] > 0, math
    assert all(math["label"] for math in maths if math["label"] is not None)
    assert sum(1 for math in maths if math["label"]) == 22, [m["label"] for m in maths]
    # The circle's exponent stands raised after its r, not in line with it.
    raised = facts["raised"]
    assert raised is not None
    base, exponent = raised["base"], raised["exponent"]
    assert exponent[3] < base[3] and exponent[1] < base[1] and exponent[0] >= base[2] - 1, raised
    images = facts["images"]
    assert [(i["width"], i["height"]) for i in images] == PICTURES, images
    for image in images:
        assert image["complete"] and image["alt"], image
        assert image["shown"][2] >= image["width"], image  # shown at its size, not shrunk


def help_opens_rendered_in_a_real_browser_by_every_opener(program, output):
    cases = [
        # what, session variables, opener put first on PATH, run the installed program
        ("generic", {}, None, False),
        ("mimeopen", {}, MIMEOPEN_OPENER, False),
        ("gnome", {"XDG_CURRENT_DESKTOP": "GNOME"}, None, False),
        ("installed", {}, None, True),
    ]
    # A KDE Plasma 5 session's xdg-open runs kde-open5, of the many packages of
    # KDE's frameworks, which the setup leaves out; where it is installed, it is tried.
    if shutil.which("kde-open5"):
        cases.append(("kde", {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5", "KDE_FULL_SESSION": "true"},
                      None, False))
    else:
        print("kde-open5 is not installed: the KDE session's opener is not tried")
    for what, session, opener, installed in cases:
        with tempfile.TemporaryDirectory() as root, Desktop() as desk:
            env = scratch_home(root)
            env.update(session)
            out = os.path.join(root, "browser")
            env["HEADLESS_BROWSER_OUT"] = out
            if opener is not None:
                bin_folder = os.path.join(root, "bin")
                os.makedirs(bin_folder)
                path = os.path.join(bin_folder, "xdg-open")
                with open(path, "w") as script:
                    script.write(opener)
                os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
                env["PATH"] = bin_folder + os.pathsep + os.environ.get("PATH", "")
            started = installed_copy(program, root) if installed else program
            if installed:
                page = os.path.join(root, "prefix", "share", "area-tutor", "справка.html")
            else:
                page = os.path.join(os.path.dirname(program), "справка.html")
            work = os.path.join(root, "work")
            os.makedirs(work)
            desk.start(started, extra_env=env, cwd=work, unset=[v for v in SESSION_VARIABLES if v not in session])
            window = desk.window_titled(START)
            desk.activate(window)
            desk.key(window, "F1")
            facts_file = os.path.join(out, "facts.json")
            try:
                desk.wait(lambda: os.path.exists(facts_file), "the page in the browser (%s)" % what, timeout=60)
            except Exception:
                desk.close_box(window)
                desk.exit_status()
                raise AssertionError("%s: nothing shown; the program said %r" % (
                    what, desk.program.stderr.read().decode("utf-8", "replace")))
            with open(os.path.join(out, "url.txt"), encoding="utf-8") as f:
                given = f.read().strip()
            # The opener hands on the page the document leads to, as a path or a URL.
            given_path = given[len("file://"):] if given.startswith("file://") else given
            assert urllib.parse.unquote(given_path) == page, (what, given, page)
            with open(facts_file, encoding="utf-8") as f:
                facts = json.load(f)
            with open(os.path.join(out, "dom.html"), encoding="utf-8") as f:
                dom = f.read()
            for shot in ("top", "figure"):
                shutil.copy(os.path.join(out, shot + ".png"), os.path.join(output, "help-%s-%s.png" % (what, shot)))
            try:
                check_rendered(facts, dom)
            except AssertionError as failure:
                raise AssertionError("%s: %s" % (what, failure)) from None
            assert desk.visible_titles() == [START], desk.visible_titles()
            desk.close_box(window)
            assert desk.exit_status() == 0


SCENARIOS = {
    "help_opens_rendered_in_a_real_browser_by_every_opener": help_opens_rendered_in_a_real_browser_by_every_opener,
}
