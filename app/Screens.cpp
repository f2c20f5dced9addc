// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Screens.h"

#include <array>

#include "screens/Form1.h"
#include "screens/Form10.h"
#include "screens/Form11.h"
#include "screens/Form12.h"
#include "screens/Form13.h"
#include "screens/Form14.h"
#include "screens/Form16.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "screens/Form4.h"
#include "screens/Form5.h"
#include "screens/Form6.h"
#include "screens/Form7.h"
#include "screens/Form8.h"
#include "screens/Form9.h"

namespace {

using TMaker = std::unique_ptr<TScreen> (*)(ScreenSet&);

// The screen classes in build order, each knowing its own screen.
template <class... TFormClasses>
struct TScreenClasses {
    static constexpr bool InBuildOrder() {
        const std::array<TScreenId, sizeof...(TFormClasses)> ids = {TFormClasses::Id...};
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] != static_cast<TScreenId>(i)) {
                return false;
            }
        }
        return ids.size() == ScreenCount;
    }

    static constexpr std::array<TMaker, sizeof...(TFormClasses)> Makers = {
        [](ScreenSet& screens) -> std::unique_ptr<TScreen> { return std::make_unique<TFormClasses>(screens); }...};
};

using TProgramScreens = TScreenClasses<TForm1, TForm2, TForm3, TForm4, TForm5, TForm6, TForm7, TForm8, TForm9,
                                       TForm10, TForm11, TForm12, TForm13, TForm14, TForm16>;
static_assert(TProgramScreens::InBuildOrder());

}  // namespace

std::unique_ptr<TScreen> BuildScreen(TScreenId id, ScreenSet& screens) {
    return TProgramScreens::Makers.at(ScreenIndex(id))(screens);
}
