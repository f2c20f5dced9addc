// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the screen tests on the offscreen platform with the toolkit set up as the program sets it up.

#include <QApplication>
#include <gtest/gtest.h>

#include "toolkit/Application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", TUTOR_OFFSCREEN_PLATFORM);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    SetUpToolkit(app);
    return RUN_ALL_TESTS();
}
