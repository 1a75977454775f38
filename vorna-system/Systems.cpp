/*
 * Builds the registry of game systems in a single run of declarations. Each one ties a system
 * class to its name, to the member of PlayerData that holds its saved record, and to its place in
 * the order. The lines are sorted by name, so the order in which the systems run has to be read
 * from the numbers and not from the page. The places go from 1 to 32 without a gap or a repeat;
 * putting a new system in the middle means moving the ones behind it.
 */
#include "vorna-system/Systems.h"

#include "vorna-framework/app/flow/LogicSystemControl.h"
#include "vorna-system/artifact/ShenqiSystem.h"
#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/boardwalk/BusSystem.h"
#include "vorna-system/boat/ChuanSystem.h"
#include "vorna-system/currency/CurrencySystem.h"
#include "vorna-system/equip/EquipSystem.h"
#include "vorna-system/factory/FeiQiGongChangSystem.h"
#include "vorna-system/giftcode/CdkSystem.h"
#include "vorna-system/house/HouseSystem.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/loft/BattleLouSystem.h"
#include "vorna-system/love/LoveSystem.h"
#include "vorna-system/mail/EmailSystem.h"
#include "vorna-system/offline/OfflineSystem.h"
#include "vorna-system/pavilion/WudaogeSystem.h"
#include "vorna-system/pet/PetSystem.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/shop/ShopSystem.h"
#include "vorna-system/sign/SignSystem.h"
#include "vorna-system/teach/TeachSystem.h"
#include "vorna-system/time/TimeManageSystem.h"
#include "vorna-system/tower/TabattleSystem.h"
#include "vorna-system/treasure/TreasureSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/unlock/UnlockSystem.h"
#include "vorna-system/user/UserSystem.h"
#include "vorna-system/visitor/VideoRewardSystem.h"
#include "vorna-system/wheel/Wheel2System.h"
#include "vorna-system/wheel/WheelSystem.h"

namespace Vorna {

// The number is a system's place in every walk over them, and the rules rely on it. Kungfu starts before the house, so
// an absence trains without the furniture; the user's gift comes before the starting balances; and the order in which
// the systems hear an event follows from it.
void registerSystems() {
    using Registry = LogicSystemControl;
    // Last of all, though ShenqiSystem at 3 already counts items when it starts. That works
    // because BagSystemUtils reads the saved record directly and does not need this system to have
    // started.
    Registry::declare<BagSystem>("BagSystem", &PlayerData::bag, 32);
    Registry::declare<BattleLouSystem>("BattleLouSystem", &PlayerData::battleLou, 29);
    Registry::declare<BattleSystem>("BattleSystem", &PlayerData::battle, 24);
    Registry::declare<BusSystem>("BusSystem", &PlayerData::bus, 9);
    Registry::declare<CdkSystem>("CdkSystem", &PlayerData::cdk, 17);
    Registry::declare<ChuanSystem>("ChuanSystem", &PlayerData::chuan, 11);
    // 20 against 14 for UserSystem is what puts the gift ahead of the balances.
    Registry::declare<CurrencySystem>("CurrencySystem", &PlayerData::currency, 20);
    Registry::declare<EmailSystem>("EmailSystem", &PlayerData::email, 27);
    Registry::declare<EquipSystem>("EquipSystem", &PlayerData::equip, 10);
    Registry::declare<FeiQiGongChangSystem>("FeiQiGongChangSystem", &PlayerData::feiQiGongChang, 18);
    Registry::declare<HouseSystem>("HouseSystem", &PlayerData::house, 26);
    Registry::declare<LoveSystem>("LoveSystem", &PlayerData::love, 5);
    // 6 against 26 for HouseSystem keeps the absence training free of the furniture; a number
    // above 26 would turn that round.
    Registry::declare<MartialSystem>("MartialSystem", &PlayerData::martial, 6);
    Registry::declare<OfflineSystem>("OfflineSystem", &PlayerData::offline, 30);
    Registry::declare<PetSystem>("PetSystem", &PlayerData::pet, 21);
    Registry::declare<QuestSystem>("QuestSystem", &PlayerData::quest, 2);
    Registry::declare<RedPositionSystem>("RedPositionSystem", &PlayerData::redPosition, 22);
    Registry::declare<SetTeachIDSystem>("SetTeachIDSystem", &PlayerData::setTeachID, 7);
    Registry::declare<SettingsystemSystem>("SettingsystemSystem", &PlayerData::settingsystem, 15);
    // At 3 it comes before UnlockSystem at 13 and RedPositionSystem at 22, yet its start already
    // asks about unlocks and sets a red dot, so both have to answer before their own turn.
    Registry::declare<ShenqiSystem>("ShenqiSystem", &PlayerData::shenqi, 3);
    Registry::declare<ShopSystem>("ShopSystem", &PlayerData::shop, 19);
    Registry::declare<SignSystem>("SignSystem", &PlayerData::sign, 25);
    Registry::declare<TabattleSystem>("TabattleSystem", &PlayerData::tabattle, 4);
    Registry::declare<TeachSystem>("TeachSystem", &PlayerData::teach, 23);
    Registry::declare<TimeManageSystem>("TimeManageSystem", &PlayerData::timeManage, 16);
    Registry::declare<TreasureSystem>("TreasureSystem", &PlayerData::treasure, 8);
    Registry::declare<UnlockSystem>("UnlockSystem", &PlayerData::unlock, 13);
    Registry::declare<UserSystem>("UserSystem", &PlayerData::user, 14);
    Registry::declare<VideoRewardSystem>("VideoRewardSystem", &PlayerData::videoReward, 28);
    // The first in the walk, although it stands near the end of the list. WheelSystem has a record
    // and a place of its own, 12.
    Registry::declare<Wheel2System>("Wheel2System", &PlayerData::wheel2, 1);
    Registry::declare<WheelSystem>("WheelSystem", &PlayerData::wheel, 12);
    Registry::declare<WudaogeSystem>("WudaogeSystem", &PlayerData::wudaoge, 31);
}

}  // namespace Vorna
