#include "app/Screens.h"

#include <stdexcept>
#include <string>

#include "screens/Form1.h"
#include "screens/Form14.h"
#include "screens/Form16.h"
#include "screens/Form10.h"
#include "screens/Form11.h"
#include "screens/Form12.h"
#include "screens/Form13.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "screens/Form4.h"
#include "screens/Form5.h"
#include "screens/Form6.h"
#include "screens/Form7.h"
#include "screens/Form8.h"
#include "screens/Form9.h"

namespace {

template <class TFormClass>
std::unique_ptr<TScreen> Make(ScreenSet& screens) {
    return std::make_unique<TFormClass>(screens);
}

using TMaker = std::unique_ptr<TScreen> (*)(ScreenSet&);

struct TScreenMaker {
    std::string_view Name;
    TMaker Maker;
};

constexpr TScreenMaker Makers[] = {
    {"Form1", Make<TForm1>},   {"Form2", Make<TForm2>},   {"Form3", Make<TForm3>},
    {"Form4", Make<TForm4>},   {"Form5", Make<TForm5>},   {"Form6", Make<TForm6>},
    {"Form7", Make<TForm7>},   {"Form8", Make<TForm8>},   {"Form9", Make<TForm9>},
    {"Form10", Make<TForm10>}, {"Form11", Make<TForm11>}, {"Form12", Make<TForm12>},
    {"Form13", Make<TForm13>}, {"Form14", Make<TForm14>}, {"Form16", Make<TForm16>},
};

}  // namespace

std::unique_ptr<TScreen> BuildScreen(std::string_view name, ScreenSet& screens) {
    for (const TScreenMaker& maker : Makers) {
        if (maker.Name == name) {
            return maker.Maker(screens);
        }
    }
    throw std::out_of_range("no screen class for " + std::string(name));
}
