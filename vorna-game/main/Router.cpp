// Where the go-to buttons of items, quests and boards lead.

#include "vorna-game/app/Screen.h"
#include "vorna-game/combat/factory/UIFeiQiGongChangLogic.h"
#include "vorna-game/combat/pavilion/UIWudaogeLogic.h"
#include "vorna-game/cultivation/artifact/Artifacts.h"
#include "vorna-game/cultivation/kungfu/Advancement.h"
#include "vorna-game/cultivation/role/LayerRoleLogic.h"
#include "vorna-game/economy/shop/BoardShopLogic.h"
#include "vorna-game/leisure/boardwalk/BoardBusLogic.h"
#include "vorna-game/leisure/boat/UIChuanLogic.h"
#include "vorna-game/leisure/love/BoardLoveLogic.h"
#include "vorna-game/leisure/petpark/BoardPetparkLogic.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/city/LayerLifeLogic.h"

namespace Vorna {
namespace {

// Picks the main page that must lie beneath a way's screen. Named cases win; any other way from
// Way::shop to Way::factory belongs to the house, so this rests on the numeric order of the
// constants. A way outside that range gives no page, and the present one stays.
std::optional<MainPage> pageOf(int way) {
    switch (way) {
        case Way::tower: return MainPage::tabattle;
        case Way::battle: return MainPage::battle;
        case Way::pavilion:
        case Way::loft:
        case Way::boardWalk:
        case Way::petPark:
        case Way::boat:
        case Way::factory: return MainPage::life;
        default: return way >= Way::shop && way <= Way::factory ? std::optional(MainPage::house) : std::nullopt;
    }
}

// Ways without a case here, such as the tower, end with the change of page.
void openScreenOf(int way, const Ref<IShowData>& data) {
    switch (way) {
        case Way::shop: BoardShopLogic::show(); break;

        case Way::pavilion: UIWudaogeLogic::show(); break;
        case Way::loft: LayerLifeLogic::openLou(); break;
        case Way::factory: UIFeiQiGongChangLogic::show(); break;

        case Way::boardWalk: BoardBusLogic::show(); break;
        // Data sent along with this way must be a UIChuanData; without data, the last girl is
        // used.
        case Way::boat: UIChuanLogic::show(data ? data.as<UIChuanData>()->girlId : UIChuanLogic::lastGirlID); break;

        case Way::petPark: BoardPetparkLogic::show(); break;
        case Way::girls: BoardLoveLogic::show(); break;

        case Way::equipment:
        case Way::pet:
        // Way::equipment gives tab 1 and a constant one higher gives tab 2, so these three must
        // keep the order of the tabs.
        case Way::treasures: LayerRoleLogic::showTab(way - Way::equipment + 1); break;
        case Way::advancement: UIJinjieLogic::show(); break;
        case Way::artifacts: UIShenqiLogic::show(); break;

        default: break;
    }
}

}  // namespace

bool UIMainLogic::isUnlockGoto(int id) {
    const auto way = GWayTypeConfig::getG(id);
    // An unknown id counts as locked. An `unlock` below 1 sets no condition; a higher one is the
    // number of the red dot that decides.
    return way && (way->unlock < 1 || redDot(way->unlock).isUnlock());
}

void UIMainLogic::gotoPanel(int id, const Ref<IShowData>& data) {
    if (!isUnlockGoto(id)) return Utils::Tip("对应玩法未解锁");
    // The page changes first, so that the screen opens over it. A locked way has returned by now
    // and changes neither.
    if (const auto page = pageOf(id)) selectPage(*page);
    openScreenOf(id, data);
}

}  // namespace Vorna
