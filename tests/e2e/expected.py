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

# The option that scores, by the figure whose picture is shown.
ANSWER_KEY = {
    "Прямоугольник": "S=a*b", "Круг": "S=П(r*r)", "Параллелограм": "S=a*h", "Треугольник": "S=a*b/2",
    "Параллелепипед": "S=2*(a*b)+2*(a*h)+2*(b*h)", "Сфера": "S=4П(r*r)", "Тетраэдр": "S=Sосн+Sбок.поверх.",
    "Пирамида": "S=Sосн+Sбок.поверх.", "Конус": "S=П*r(L+r)", "Цилиндр": "S=2Пr(r+h)", "Призма": "S=Ph+2Sосн",
}
