/*
 * Leads the player through the buildings one step at a time. The step is kept in the save, so a
 * reopened screen goes on where the last one stopped; explore pays for the current step, and
 * updateUI reads the save again and closes the screen when all is explored.
 */
#include "vorna-game/leisure/wheel/UIQijiLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/city/LayerLifeLogic.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-system/user/UserSystem.h"
#include "vorna-system/wheel/WheelSystem.h"

namespace Vorna {

void UIQijiLogic::onShow() {
    UIQiji& page = model();
    // Both arrays are indexed by the saved step, so their order is the order of exploring.
    btns = {page.do0btn, page.do1btn, page.do2btn};
    clouds = {page.cloud0, page.cloud1, page.cloud2};
    UIMainLogic::addChildPanel(refOf(this));
    page.closebtn->onClick.set([] { dispose(-1); });
    page.dobtn->onClick.set(bind(this, &UIQijiLogic::explore));

    const Row<GFerrisWheelConfig> place = WheelSystem::instance->config();
    const std::array names{place->buildingName1, place->buildingName2, place->buildingName3};
    const std::array icons{place->buildingIcon1, place->buildingIcon2, place->buildingIcon3};
    for (size_t s = 0; s < btns.size(); ++s) {
        // Needs no index, since only the current step's building is enabled.
        btns.at(s)->onClick.set(bind(this, &UIQijiLogic::explore));
        btns.at(s)->setTitle(names.at(s));
        btns.at(s)->setIcon(UserSystemUtils::getResUrl("wheel", icons.at(s)));
    }
    updateUI();
}

void UIQijiLogic::updateUI() {
    WheelSystem& wheel = *WheelSystem::instance.lock();
    const int step = wheel.saveData->qijishiStep;
    for (int s = 0; s < std::ssize(btns); ++s) {
        // With two buildings and step 1, buttons 0 and 1 show, only 1 can be pressed, and cloud 2
        // remains.
        btns.at(s)->setVisible(s < wheel.numExplore());
        btns.at(s)->setEnabled(s == step);
        clouds.at(s)->setVisible(s > step);
    }
    if (!wheel.isExploreOver()) return;
    dispose(-1);
    // While it is still opening, this screen is not yet among those that `dispose` knows.
    close();
    LayerLifeLogic::onMotianlun();
}

void UIQijiLogic::explore() {
    const auto found = BoardGetpropsLogic::newData();
    WheelSystem::instance->explore(found->rewards);
    BoardGetpropsLogic::show(found);
    // Comes last because it may close this screen.
    updateUI();
}

void UIWheelMapLogic::onShow() {
    model().closebtn->onClick.set([] { dispose(-1); });
    UIMainLogic::addChildPanel(refOf(this));
    model().infolb->setText(WheelSystem::instance->config()->place);
}

}  // namespace Vorna
