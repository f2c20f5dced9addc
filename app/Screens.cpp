// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Screens.h"

#include <array>

#include "screens/CirclePage.h"
#include "screens/ConePage.h"
#include "screens/CylinderPage.h"
#include "screens/ParallelepipedPage.h"
#include "screens/ParallelogramPage.h"
#include "screens/PrismPage.h"
#include "screens/PyramidPage.h"
#include "screens/RectanglePage.h"
#include "screens/SelectionScreen.h"
#include "screens/SpherePage.h"
#include "screens/StartScreen.h"
#include "screens/TestScreen.h"
#include "screens/TestStartScreen.h"
#include "screens/TetrahedronPage.h"
#include "screens/TrianglePage.h"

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
        [](ScreenSet& screens) -> std::unique_ptr<TScreen> {
            return std::make_unique<TFormClasses>(screens);
        }...};
};

using TProgramScreens =
    TScreenClasses<TStartScreen, TSelectionScreen, TRectanglePage, TCirclePage, TParallelogramPage,
                   TTrianglePage, TParallelepipedPage, TSpherePage, TTetrahedronPage, TPyramidPage, TConePage,
                   TCylinderPage, TPrismPage, TTestStartScreen, TTestScreen>;
static_assert(TProgramScreens::InBuildOrder());

}  // namespace

std::unique_ptr<TScreen> BuildScreen(TScreenId id, ScreenSet& screens) {
    return TProgramScreens::Makers.at(ScreenIndex(id))(screens);
}
