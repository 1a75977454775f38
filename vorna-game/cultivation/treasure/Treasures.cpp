/*
 * Shows the treasures as a list, one treasure on a board where it can gain stars, and the result
 * of such a gain. The info board pays and sets the new level but does not redraw anything itself:
 * the list, its rows and the board refresh when they receive EventTreasureUplevelData. Red dots
 * and bag counts reach the rows and the board through events of their own.
 */
#include "vorna-game/cultivation/treasure/Treasures.h"

#include "elements/xingButton.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/cultivation/Growth.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-game/main/topbar/BoardUpCapacityLogic.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

constexpr int StarsPerRow = 10;

}  // namespace

void ItemTreasureLogic::bindEvents(EventBinder& events) {
    events.on<EventTreasureUplevelData>(this, &ItemTreasureLogic::handleTreasureUplevel);
}

void ItemTreasureLogic::onShow() {
    initTreasure();
    model().c1->onChanged.add(bind(this, &ItemTreasureLogic::initTreasure));
}

// Runs on showing, on each change of c1 and after each level-up, so the old rows must go back to
// the pool first or the list would grow each time.
void ItemTreasureLogic::initTreasure() {
    model().list1->removeChildrenToPool();
    for (const int id : TreasureSystemUtils::getTreasureIds()) {
        model().list1->addItemFromPool<ItemTreasure_1>()->logic()->initItem(id);
    }
}

// The whole list is rebuilt, not just one row, since a star gained by one treasure can be what
// another was waiting for.
void ItemTreasureLogic::handleTreasureUplevel() {
    initTreasure();
    UserSystemUtils::announceCapacity();
}

void ItemTreasure_1Logic::bindEvents(EventBinder& events) {
    events.on(this, &ItemTreasure_1Logic::handleSetRedPos);
    events.on(this, &ItemTreasure_1Logic::handleTreasureUplevel);
}

void ItemTreasure_1Logic::onShow() { model().button1->onClick.add(bind(this, &ItemTreasure_1Logic::onButton1)); }

// The id is stored first because setRedpos looks up the dot by it. A pooled row can be filled
// again for another treasure, so nothing is added to the button here.
void ItemTreasure_1Logic::initItem(int treasureId) {
    id = treasureId;
    model().loader1->setUrl(info().icon());
    setXing();
    setRedpos(RedDot::treasures);
}

void ItemTreasure_1Logic::setXing() {
    model().text1->setText(fmt::format("{}星", info().level()));
    // The controller pages are chosen by name, so the layout must have pages called "owned" and
    // "missing".
    model().c1->setSelectedPage(info().isUnlock() ? "owned" : "missing");
}

void ItemTreasure_1Logic::setRedpos(int type) {
    if (type == RedDot::treasures) model().red->setVisible(redDot(type).isRed_tag(id));
}

// An owned treasure opens its board. One that waits for another names the condition: with an
// unlockID of 3 and an unlockLevel of 5, the tip asks for treasure 3 to reach 5 stars. An unlockID
// below 1 means there is no such condition, and the click does nothing.
void ItemTreasure_1Logic::onButton1() {
    const TreasureInfo treasure = info();
    if (treasure.isUnlock()) {
        const auto data = BoardTreasureInfoLogic::newData();
        data->id = id;
        BoardTreasureInfoLogic::show(data);
    } else if (treasure.unlockID() >= 1) {
        Utils::Tip(fmt::format("{}藏品升到{}星解锁", TreasureInfo(treasure.unlockID()).name(), treasure.unlockLevel()));
    }
}

void ItemTreasure_1Logic::handleSetRedPos(EventSetRedPositionData& event) { setRedpos(event.id); }

void ItemTreasure_1Logic::handleTreasureUplevel(EventTreasureUplevelData& event) {
    // Every row hears of every level-up, so all but the one concerned must ignore it.
    if (event.id == id) setXing();
}

// The bag event keeps the cost on the button up to date while the board is open, for instance when
// materials are spent or gained.
void BoardTreasureInfoLogic::bindEvents(EventBinder& events) {
    events.on<EventSetBagItemNumData>(this, &BoardTreasureInfoLogic::initItemNum);
    events.on<EventTreasureUplevelData>(this, &BoardTreasureInfoLogic::handleTreasureUplevel);
}

void BoardTreasureInfoLogic::onShow() {
    config.isNotFullScreen = false;
    BoardTreasureInfo& board = model();
    board.button1->onClick.add(bind(this, &BoardTreasureInfoLogic::onButton1));
    board.button2->onClick.add(bind(this, &BoardTreasureInfoLogic::onButton2));
    board.button3->onClick.add(bind(this, &BoardTreasureInfoLogic::onButton3));
    board.loader1->setUrl(info().icon());
    board.text1->setText(info().name());
    board.text2->setText(info().desc());
    setXing();
    initItemNum();
}

void BoardTreasureInfoLogic::setXing() {
    const TreasureInfo treasure = info();
    // Capped so that a treasure at its last star compares with itself. At level 4 of 5 the next is
    // 5; at level 5 of 5 it is 5 again, and both columns show the same value.
    const int next = std::min(treasure.level() + 1, treasure.levelmax());
    model().text4->setText(fmt::format("{}星", treasure.level()));
    showStars(*model().list1, treasure.level(), StarsPerRow);
    model().attritem->logic()->initItem(attributeText(treasure.getAttrType(), treasure.getAttr()),
                                        std::to_string(treasure.getAttr(next)));
    model().skillitem->logic()->initItem(UserSystemUtils::getAddEffectTextSimple1(treasure.skillId()),
                                         UserSystemUtils::getAddEffectTextSimple2(treasure.getSkillId(next)));
}

// showCost goes first, so that at the last star the full-level title and the hidden dot have the
// final word.
void BoardTreasureInfoLogic::initItemNum() {
    const TreasureInfo treasure = info();
    Button11_1& button = *model().button2;
    showCost(button, BagItemInfo(treasure.itemid()), treasure.itemMax());
    if (treasure.level() < treasure.levelmax()) return;
    button.title1->setText("满级");
    button.setEnabled(false);
    button.red->setVisible(false);
}

// The level is checked before the payment, so no materials are lost at the last star, and a failed
// payment stops everything that follows. The new stars are not drawn here but in
// handleTreasureUplevel.
void BoardTreasureInfoLogic::onButton2() {
    const TreasureInfo treasure = info();
    if (treasure.level() >= treasure.levelmax()) return;
    if (!spendItems(BagItemInfo(treasure.itemid()), treasure.itemMax())) return;
    treasure.setLevel(treasure.level() + 1);
    QuestSystem::onQuestEvent(QuestEvent::treasureLevelUp);
    model().effloader->logic()->load();
}

void BoardTreasureInfoLogic::onButton3() {
    UIMainLogic::gotoPanel(Way::boardWalk);
    dispose(-1);
}

void BoardTreasureInfoLogic::handleTreasureUplevel() {
    setXing();
    initItemNum();
}

// Stars and skill text are read from the treasure as it is now, while the old and new attribute
// come with the data. It should therefore open after the level has risen.
void BoardTreasureUpLevelLogic::onShow() {
    config.isNotFullScreen = false;
    const TreasureInfo treasure = TreasureSystemUtils::getTreasure(showData().id);
    BoardTreasureUpLevel& board = model();
    board.list2->logic()->initItem(treasure.level(), treasure.levelmax());
    board.button1->onClick.add(bind(this, &BoardTreasureUpLevelLogic::onButton1));
    board.text1->setText(showData().tiled);
    board.text2->setText(treasure.name());
    board.text3->setText(UserSystemUtils::getAddEffectText(treasure.skillId()));
    board.loader1->setUrl(treasure.icon());
    board.list1->addItemFromPool<ItemHouse_1>()->logic()->initItem(
        UserSystemUtils::getRoleAttrName(treasure.getAttrType()), std::to_string(showData().oldattr),
        std::to_string(showData().newattr));
}

// Lays out one star for each possible level, then lights those already reached. With 3 of 5, the
// stars at index 0, 1 and 2 are lit.
void ItemTreasure_3Logic::initItem(int num, int max) {
    model().list1->removeChildrenToPool();
    for (int i = 0; i < max; ++i) model().list1->addItemFromPool();
    setNum(num);
}

// Works on the stars already in the list, so the count can change without a rebuild. The
// comparison turns into page 1 for lit and 0 for unlit, and a num above the number of stars simply
// lights them all.
void ItemTreasure_3Logic::setNum(int num) {
    const ui::List& stars = *model().list1;
    for (int i = 0; i < stars.numChildren(); ++i) stars.getChildAt<xingButton>(i)->button->setSelectedIndex(i < num);
}

}  // namespace Vorna
