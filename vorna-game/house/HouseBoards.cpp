/*
 * Covers buying furniture, listing the house's bonuses and moving to the next house. A move takes
 * two boards: UIMoveHouseLogic checks the floor and the diamonds and passes on the price, then
 * BoardMoveHomeLogic plays the move and charges only when its first animation ends. The furniture
 * board charges at the tap and closes once the piece is unlocked.
 */
#include "vorna-game/house/HouseBoards.h"

#include "elements/ItemHouse_4.h"
#include "vorna-game/app/Screen.h"
#include "vorna-system/house/HouseSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

// The price belongs to the row of the present level, not of the house being moved to, so it
// changes as soon as the level is raised.
BigInteger movingPrice() { return GHouseConfig::getG(HouseSystemUtils::level())->egm; }

void addLine(ui::List& list, std::string_view text) { list.addItemFromPool<ItemHouse_4>()->text1->setText(text); }

// Clears the list first, so any extra line must be added after this call, as the training speed is
// in BoardHouseAttrInfoLogic.
void listBonuses(ui::List& list, std::initializer_list<int> attributes) {
    list.removeChildrenToPool();
    for (const int type : attributes) {
        addLine(list,
                fmt::format("{}: +{}%", UserSystemUtils::getRoleAttrName(type), HouseSystemUtils::getAttrRate(type)));
    }
}

}  // namespace

std::string houseIcon(int level) { return fmt::format("ui://house/house_{}_1", level); }

// A floor of 0 or less sets no condition. The stage itself still counts as ahead: at stage 12,
// floor 12 is not yet cleared but floor 11 is.
bool isFloorAhead(int floor) { return floor > 0 && floor >= UserSystemUtils::stage(); }

std::string clearFloorText(int floor) { return fmt::format("通关声望塔[color=#FBF8E8]{}[/color]层", floor); }

void ItemHouse_3Logic::initItem(std::string_view label, std::string_view value) {
    model().text1->setText(label);
    model().text2->setText(value);
}

void BoardBuyFurnitureLogic::onShow() {
    BoardBuyFurniture& m = model();
    m.exitBtn->onClick.add([] { dispose(-1); });
    m.unlockBtn->onClick.add(bind(this, &BoardBuyFurnitureLogic::onUnlock));
    const auto furnitureData = HouseSystemUtils::getFurnitureData(showData().id);
    m.unlockBtn->setTitle(NumberExtension::ToLargeNum(furnitureData->egm));
    m.text1->setText(furnitureData->name);
    const auto newRow = [&] { return m.list1->addItemFromPool<ItemHouse_3>()->logic(); };
    newRow()->initItem("练武速度", fmt::format("+{}", furnitureData->addspeed));
    // Each bonus is a pair of attribute type and percentage; at() throws if an entry is shorter.
    for (const auto& bonus : furnitureData->addattr) {
        newRow()->initItem(UserSystemUtils::getRoleAttrName(bonus.at(0)), fmt::format("+{}%", bonus.at(1)));
    }
    m.iconLoader->setUrl(fmt::format("ui://house/item_{}", furnitureData->id));
}

void BoardBuyFurnitureLogic::onUnlock() {
    const int level = showData().level, id = showData().id;
    // A piece that is already unlocked skips the payment and just closes the board. A refused
    // payment returns early and leaves the board open with nothing unlocked.
    if (!HouseSystemUtils::isUnLock(level, id)) {
        if (!Utils::pay(ECurrencyType::diamond, HouseSystemUtils::getItemPrice(id), ECurrencyAddTag::unlockFurniture)) {
            return;
        }
        HouseSystemUtils::unLockFurniture(level, id);
    }
    dispose(-1);
}

void BoardHouseAttrInfoLogic::onShow() {
    config.isNotFullScreen = false;
    model().closebtn->onClick.add(bind(this, &BoardHouseAttrInfoLogic::onCloseButton));
    listBonuses(*model().list1, {Attribute::attack, Attribute::defence, Attribute::hp});
    addLine(*model().list1, fmt::format("练功速度：+{}/秒", HouseSystemUtils::getAddSpeed()));
    listBonuses(*model().list2, {Attribute::critical, Attribute::criticalResistance, Attribute::hit, Attribute::dodge,
                                 Attribute::block, Attribute::blockBreak});
}

void UIMoveHouseLogic::onShow() {
    config.isNotFullScreen = false;
    config.isCenter = true;
    model().button1->onClick.add(bind(this, &UIMoveHouseLogic::onButton1));
    model().nextLevelBtn->onClick.add(bind(this, &UIMoveHouseLogic::onNextLevel));
    initWin();
}

void UIMoveHouseLogic::initWin() {
    nextid = HouseSystemUtils::nextLevel();
    model().text1->setText(GHouseConfig::getG(nextid)->name);
    model().nextLevelIcon->setUrl(fmt::format("ui://house/house_{}_0", nextid));
    model().nextLevelBtn->setTitle(NumberExtension::ToLargeNum(movingPrice()));
}

void UIMoveHouseLogic::onNextLevel() {
    // Ignores taps while a move is already playing, so a second one cannot start over it.
    if (BoardMoveHomeLogic::getViewCount() > 0) return;
    const int floor = GHouseConfig::getG(nextid)->unlock;
    if (isFloorAhead(floor)) return Utils::Tip(clearFloorText(floor) + "解锁");
    const auto data = BoardMoveHomeLogic::newData();
    data->price = movingPrice();
    // Only a check; nothing is taken until the move arrives, which is why the price travels in the
    // data.
    if (!CurrencySystemUtils::isEnough(ECurrencyType::diamond, data->price)) return Utils::Tip("钻石不足");
    BoardMoveHomeLogic::show(data);
    dispose(-1);
}

void BoardMoveHomeLogic::onShow() {
    config.isHaveMask = false;
    config.isBackDispose = false;
    config.isNotFullScreen = false;
    // Both pictures are set before the animation, while the level is still the old one; after
    // onArrived they would be one house too far.
    model().icon1->setUrl(houseIcon(HouseSystemUtils::level()));
    model().icon2->setUrl(houseIcon(HouseSystemUtils::nextLevel()));
    // The hook has to be in place before play, or the sound could be missed.
    model().t0->setHook("playsound", guarded(this, [this] { playCommonSound("banjia"); }));
    model().t0->play(bind(this, &BoardMoveHomeLogic::onArrived));
}

void BoardMoveHomeLogic::onArrived() {
    // Diamonds or level may have changed since the tap, so both are tested again. The level test
    // comes first, so nothing is charged at the top level. If either fails the house stays as it
    // is, but the closing animation still plays and removes the board.
    if (!HouseSystemUtils::isLevelMax() && Utils::pay(ECurrencyType::diamond, showData().price)) {
        HouseSystemUtils::setLevel(HouseSystemUtils::nextLevel());
    }
    model().t2->play([] { dispose(-1); });
}

}  // namespace Vorna
