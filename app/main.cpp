// The program: sets up the toolkit, builds the fifteen screens hidden, shows the
// start screen and runs until it is closed. Reads no arguments; exits with 0.

#include "core/ScreenSet.h"
#include "app/Screens.h"
#include "toolkit/Application.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    const ScreenSet screens(BuildScreen);
    return application.Run();
}
