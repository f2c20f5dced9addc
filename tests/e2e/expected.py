# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end tests expect to see, written out once for all of them and
apart from the program's own tables: the windows' titles, the figures' names in
the selection list and as their pages' titles, and the test's answer key."""

START = "Площадь геометрических фигур"
SELECTION = "Выбор фигуры"
TEST_START = "Начало теста"
TEST = "ТЕСТ"
CONFIRM = "Confirm"
MESSAGE = "area-tutor"  # the message box carries the program file's name
DOCUMENT = "СПРАВКА.HLP"

# The figures 1..11 as the selection list names them (and a screen reader names
# their pictures) ...
NAMES = ["Прямоугольник", "Круг", "Параллелограм", "Треугольник", "Параллелепипед", "Сфера", "Тетраэдр",
         "Пирамида", "Конус", "Цилиндр", "Призма"]
# ... and the titles of their pages, which differ for the triangle and the parallelepiped.
PAGES = ["Прямоугольник", "Круг", "Параллелограм", "треугольник", "Параллелипипед", "Сфера", "Тетраэдр",
         "Пирамида", "Конус", "Цилиндр", "Призма"]

# The option that scores, by the figure whose picture is shown, as a screen reader
# names it: by its formula read aloud ("S=a*b" is "эс равно а умножить на бэ").
ANSWER_KEY = {
    "Прямоугольник": "эс равно а умножить на бэ",
    "Круг": "эс равно пи (эр умножить на эр)",
    "Параллелограм": "эс равно а умножить на аш",
    "Треугольник": "эс равно а умножить на бэ разделить на 2",
    "Параллелепипед": "эс равно 2 умножить на (а умножить на бэ) плюс 2 умножить на (а умножить на аш) "
                      "плюс 2 умножить на (бэ умножить на аш)",
    "Сфера": "эс равно 4 пи (эр умножить на эр)",
    "Тетраэдр": "эс равно эс основания плюс эс боковой поверхности",
    "Пирамида": "эс равно эс основания плюс эс боковой поверхности",
    "Конус": "эс равно пи умножить на эр (эль плюс эр)",
    "Цилиндр": "эс равно 2 пи эр (эр плюс аш)",
    "Призма": "эс равно пэ аш плюс 2 эс основания",
}
