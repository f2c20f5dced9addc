// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Application.h"

#include <QTimer>

#include "toolkit/Accessibility.h"
#include "toolkit/AfterFirstPaint.h"
#include "toolkit/DesktopSession.h"
#include "toolkit/EndingSignals.h"
#include "toolkit/Fonts.h"
#include "toolkit/Form.h"
#include "toolkit/Style.h"

void SetUpToolkit(QApplication& app) {
    InstallFontSubstitutes();
    InstallAccessibility();
    QApplication::setStyle(new TStyle(StyleAskedFor()));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(WindowFont());
    app.setQuitOnLastWindowClosed(false);
    SetUpDesktopSession(app);
}

TApplication::TApplication(int& argc, char** argv) : startUp_(argc, argv), app_(argc, argv) {
    startUp_.Started(&app_);
    SetUpToolkit(app_);
}

TApplication::~TApplication() = default;

int TApplication::Run(std::function<void()> rest) { return RunEventLoop(std::move(rest)); }

int RunEventLoop(std::function<void()> rest) {
    AfterFirstPaint(std::move(rest));
    QTimer::singleShot(0, [] {
        EndingSignalsReachTheLoop();
        if (TForm* main = TForm::MainForm()) {
            main->Show();
        }
    });
    QApplication::exec();
    DropStartUpStep();  // the run ended before the main form was painted
    return 0;
}
