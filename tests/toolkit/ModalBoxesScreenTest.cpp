// SPDX-License-Identifier: GPL-3.0-or-later
// The confirmation box and the message box as the program builds and runs them.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "toolkit/ModalBoxes.h"

namespace {

// Run under a platform theme, the caption it gives a standard OK button.
TEST(PlatformTheme, GivesTheStandardOkButtonTheCaptionExpectedOfIt) {
    const QByteArray expected = qgetenv("TUTOR_THEME_OK_CAPTION");
    QMessageBox plain(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("t"), QMessageBox::Ok);
    EXPECT_EQ(plain.button(QMessageBox::Ok)->text(), expected.isEmpty() ? QStringLiteral("OK") : QString::fromUtf8(expected));
}

TEST(ConfirmBox, HasTheFixedTitleIconAndButtons) {
    const auto box = MakeConfirmBox(QStringLiteral("Вы действительно хотите выйти?"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->text(), QStringLiteral("Вы действительно хотите выйти?"));
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    const auto buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 2);
    auto* yes = qobject_cast<QPushButton*>(box->defaultButton());
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->text(), QStringLiteral("&Yes"));
    ASSERT_NE(box->escapeButton(), nullptr);
    EXPECT_EQ(box->escapeButton()->text(), QStringLiteral("&No"));
}

TEST(MessageBox, HasNoIconOneOkButtonAndTheApplicationTitle) {
    const auto box = MakeMessageBox(QStringLiteral("Такой фигуры нет!!!"));
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("toolkit_screen_tests"));
    const auto buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), QStringLiteral("OK"));
    EXPECT_EQ(box->escapeButton(), buttons.front());
    EXPECT_EQ(box->defaultButton(), buttons.front());
}

TEST(MessageBox, TitleLowersEveryLetterAfterTheFirstInAnyScript) {
    struct TCase {
        const char* Path;
        const char* Title;
    } cases[] = {
        {"/usr/bin/area-tutor", "area-tutor"},
        {"/opt/ПЛОЩАДЬ-ФИГУР.EXE", "Площадь-фигур"},
        {"/opt/ЁЛКА", "Ёлка"},
        {"/opt/ÄPFEL.bin", "Äpfel"},
        {"/opt/ΣΧΗΜΑ", "Σχημα"},
        {"/opt/площадь", "площадь"},
        {"/opt/Ω1", "Ω1"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(BoxTitle(QString::fromUtf8(c.Path)), QString::fromUtf8(c.Title)) << c.Path;
    }
}

// Runs the box and answers it, once it has the keyboard, with the given action. On X
// the focus comes after the expose, and a mnemonic sent before it is lost; an answer
// that does not close the box fails the case instead of leaving it waiting.
bool AnswerConfirm(const std::function<void(QMessageBox&)>& answer) {
    const auto box = MakeConfirmBox(QStringLiteral("вы хотите закончить тест?"));
    QTimer::singleShot(0, box.get(), [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(box.get()));
        answer(*box);
    });
    QTimer::singleShot(20000, box.get(), [&] {
        ADD_FAILURE() << "the answer did not close the box";
        box->done(QMessageBox::Cancel);
    });
    box->exec();
    return IsYes(*box);
}

TEST(Boxes, StandInTheMiddleOfTheScreenWithPlainButtons) {
    for (const auto& box : {MakeConfirmBox(QStringLiteral("вы хотите закончить тест?")),
                            MakeMessageBox(QStringLiteral("Выберите фигуру из списка"))}) {
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
        EXPECT_LE((box->frameGeometry().center() - middle).manhattanLength(), 2);
        for (const QAbstractButton* button : box->buttons()) {
            EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
        }
        box->hide();
    }
}

TEST(ConfirmBox, OnlyYesCountsAsYes) {
    EXPECT_TRUE(AnswerConfirm([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }));
    EXPECT_TRUE(AnswerConfirm([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Y, Qt::AltModifier); }));
    EXPECT_FALSE(AnswerConfirm([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }));
    EXPECT_FALSE(AnswerConfirm([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_N, Qt::AltModifier); }));
    EXPECT_FALSE(AnswerConfirm([](QMessageBox& box) { box.close(); }));
}

}  // namespace
