// The edges of the house page: the ways into the features, and the visitors.

#include "elements/Button5.h"
#include "elements/houseButton1.h"
#include "elements/houseButton2.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/cultivation/artifact/Artifacts.h"
#include "vorna-game/cultivation/kungfu/Advancement.h"
#include "vorna-game/cultivation/kungfu/BoardManualLogic.h"
#include "vorna-game/cultivation/role/LayerRoleLogic.h"
#include "vorna-game/economy/quest/UIQuestLogic.h"
#include "vorna-game/economy/shop/BoardShopLogic.h"
#include "vorna-game/economy/sign/BoardSignLogic.h"
#include "vorna-game/economy/visitor/Visitors.h"
#include "vorna-game/house/LayerHouseLogic.h"
#include "vorna-game/leisure/love/BoardLoveLogic.h"
#include "vorna-game/leisure/turntable/UIWheel2Logic.h"
#include "vorna-game/main/settings/UISettingLogic.h"
#include "vorna-system/user/UserSystem.h"
#include "vorna-system/visitor/VideoRewardSystem.h"
#include "vorna-system/wheel/Wheel2System.h"

namespace Vorna {
namespace {

// The red-dot positions that only this page knows.
constexpr int Furnishing = 10;
constexpr int Role = 15;
constexpr int Settings = 17;

// Names the list on the page that holds a button: rightBtns, topBtns or leftBtns.
enum class Side { right, top, left };

// Ties a red-dot position to the place of its button: which list, and which child of it counting
// from 0.
struct Entrance {
    int position;
    Side side;
    int index;

    Ref<ui::Button> button(const LayerHouseLogic& page) const {
        switch (side) {
            case Side::right: return page.getRightBtn(index);
            case Side::top: return page.getTopBtn(index);
            case Side::left: return page.getLeftBtn(index);
        }
        // Reached only if side holds none of the three values.
        return nullptr;
    }
};

// The one table behind the dots, locks and taps of these buttons. Each index must match the order
// of the children in its list: shop is the first child on the left and quests the second. A new
// entrance needs a row here and a case in openFeature; without the case its button appears but
// does nothing.
constexpr Entrance Entrances[] = {
    {Furnishing, Side::right, 0},        {Role, Side::right, 1},
    {RedDot::girls, Side::right, 2},     {RedDot::kungfuTier, Side::right, 3},
    {RedDot::artifacts, Side::right, 4}, {Settings, Side::top, 0},
    {RedDot::kungfuAward, Side::top, 1}, {RedDot::shop, Side::left, 0},
    {RedDot::quests, Side::left, 1},     {RedDot::signIn, Side::left, 2},
    {RedDot::turntable, Side::left, 3},
};

/// Empty for a position that has no button on the page.
Ref<ui::Button> buttonOf(const LayerHouseLogic& page, int position) {
    // Positions are unique in the table, so the first match is the only one.
    const auto entrance = std::ranges::find(Entrances, position, &Entrance::position);
    return entrance == std::end(Entrances) ? nullptr : entrance->button(page);
}

}  // namespace

Ref<Button5> LayerHouseLogic::getRightBtn(int index) const { return model().rightBtns->getChildAt<Button5>(index); }

Ref<houseButton1> LayerHouseLogic::getTopBtn(int index) const {
    return model().topBtns->getChildAt<houseButton1>(index);
}

Ref<houseButton2> LayerHouseLogic::getLeftBtn(int index) const {
    return model().leftBtns->getChildAt<houseButton2>(index);
}

// Gives each button its dot, its visibility and its tap. It adds listeners without removing any,
// so a second call on the same buttons would make one tap open the feature twice. The turntable is
// hidden after the loop because setFeatureLock leaves it alone.
void LayerHouseLogic::initFeatureButtons() {
    for (const Entrance& entrance : Entrances) {
        const int type = entrance.position;
        setFeatureRedpos(type);
        setFeatureLock(type);
        entrance.button(*this)->onClick.add(guarded(this, [this, type] { openFeature(type); }));
    }
    // Only the arrival of the turntable's season shows it.
    buttonOf(*this, RedDot::turntable)->setVisible(false);
}

// Takes any red-dot position and ignores those without a button here, so a caller need not know
// which ones the page shows. The button must have a child named "red".
void LayerHouseLogic::setFeatureRedpos(int type) {
    const Ref<ui::Button> button = buttonOf(*this, type);
    if (!button) return;
    // The turntable's dot comes from Wheel2System; the others come from the red-dot table under
    // the same position number.
    button->getChild("red")->setVisible(type == RedDot::turntable ? Wheel2System::instance->isRed
                                                                  : redDot(type).isRed());
}

void LayerHouseLogic::setFeatureLock(int type) {
    const Ref<ui::Button> button = buttonOf(*this, type);
    // The turntable is left out because updateWheel2Btn decides when it shows; setting it here
    // would overrule that.
    if (button && type != RedDot::turntable) button->setVisible(redDot(type).isUnlock());
}

void LayerHouseLogic::openFeature(int type) {
    switch (type) {
        case Furnishing: showFurnishing(); break;

        case Role: LayerRoleLogic::show(); break;

        case RedDot::girls: BoardLoveLogic::show(); break;

        case RedDot::kungfuTier: UIJinjieLogic::show(); break;

        case RedDot::artifacts: UIShenqiLogic::show(); break;

        case Settings: UISettingLogic::show(); break;

        case RedDot::kungfuAward: BoardManualLogic::show(); break;

        case RedDot::shop: BoardShopLogic::show(); break;

        case RedDot::quests: UIQuestLogic::show(); break;

        case RedDot::signIn: BoardSignLogic::show(); break;

        case RedDot::turntable: UIWheel2Logic::show(); break;

        default: break;
    }
}

// Must run after initFeatureButtons, which hides the button. Either a present config or
// isUnLockGame is enough to show it.
void LayerHouseLogic::updateWheel2Btn() {
    // Colour parts run from 0 to 1, so 206 becomes about 0.81. The float suffix matters: 206 / 255
    // in whole numbers would be 0.
    constexpr platform::Color Festive{1, 206 / 255.f, 47 / 255.f};
    const Ref<ui::Button> button = buttonOf(*this, RedDot::turntable);
    button->setVisible(Wheel2System::instance->config || UserSystemUtils::isUnLockGame());
    button->setTitleColor(Festive);
}

// Starts from an empty list, so it can be called again without doubling the icons. Each icon goes
// in at the front, so ids 1, 2, 3 end up as 3, 2, 1.
void LayerHouseLogic::initVisitors() {
    model().bottomBtns->removeChildrenToPool();
    for (const int id : VideoRewardSystemUtils::getShowIds()) addVideoReward(id);
}

// Does not look for an icon with the same id, so the id must not be on show already. Every icon
// gets its visitor here, which removeVideoReward relies on when it reads info from each one.
void LayerHouseLogic::addVideoReward(int id) {
    const auto icon = model().bottomBtns->getFromPool().as<ItemVideoRewardIcon>();
    model().bottomBtns->addChildAt(icon, 0);
    icon->logic()->initItem(id);
}

void LayerHouseLogic::removeVideoReward(int id) {
    for (const Ref<ui::Widget>& icon : model().bottomBtns->getChildren()) {
        // Removes the first match and leaves at once, so the loop never goes on over a list that
        // has just changed. An id that is not on show changes nothing.
        if (icon.as<ItemVideoRewardIcon>()->logic()->info->id() == id)
            return model().bottomBtns->removeChildToPool(icon);
    }
}

void LayerHouseLogic::handleAddVideoReward(EventAddVideoRewardData& event) { addVideoReward(event.id); }

void LayerHouseLogic::handleRemoveVideoReward(EventRemoveVideoRewardData& event) { removeVideoReward(event.id); }

}  // namespace Vorna
