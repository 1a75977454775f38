/*
 * Shows the list of girls' cards, and the wedding page when one of them marries. The list is
 * rebuilt when a girl is unlocked or married, as she then belongs to another group, while stage
 * and key events only update the cards in place. A card leads to the girl's own page, where gifts
 * and fragments are spent; the events raised by that come back to the list and its cards.
 */
#include "vorna-game/leisure/love/BoardLoveLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/app/SkeletonLoader.h"
#include "vorna-game/leisure/love/BoardUplevelLoveLogic.h"
#include "vorna-game/leisure/love/ColorMatrixFilter.h"
#include "vorna-game/leisure/love/GirlLooks.h"
#include "vorna-game/main/UIMainLogic.h"

namespace Vorna {
namespace {

constexpr platform::Color Silhouette{0.2734375f, 0.17578125f, 0.140625f, 1};

}  // namespace

void BoardLoveLogic::bindEvents(EventBinder& events) {
    events.on(this, &BoardLoveLogic::handleMarryGirl);
    events.on<EventUnLockGirlData>(this, &BoardLoveLogic::initList);
}

void BoardLoveLogic::onShow() {
    config.isNotFullScreen = false;
    UIMainLogic::addChildPanel(refOf(this));
    const BoardLove& m = model();
    const auto notch = static_cast<float>(Utils::getLexTopHeight());
    m.top->setY(m.top->y() + notch);
    m.bg->topg->setY(m.bg->topg->y() + notch);
    m.list1->setY(m.list1->y() + notch);
    // The list gets shorter by as much as it moves down, so its lower edge stays put: with a notch
    // of 40, y 200 and height 1000 become 240 and 960, and both end at 1200.
    m.list1->setHeight(m.list1->height() - notch);
    m.bg->closebtn->onClick.add(guarded(this, [this] { dispose(serialID()); }));
    initList();
}

void BoardLoveLogic::initList() {
    model().list1->removeChildrenToPool();
    // The order of the states is the order of the cards on the page.
    for (const int state : {girlInfo::married, girlInfo::courted, girlInfo::locked}) {
        for (const int id : LoveSystemUtils::getGirlIds(state)) {
            model().list1->addItemFromPool<ItemLove2>()->logic()->initItem(id);
        }
    }
}

void BoardLoveLogic::handleMarryGirl(EventMarryGirlData& event) {
    const auto wedding = BoardLoveMarryLogic::newData();
    wedding->id = event.id;
    initList();
    Utils::showListView(make<BoardLoveMarryLogic>(), wedding, 0);
    // The new power is announced here for a marriage, because ItemLove5Logic::onButton1 leaves
    // that case to this handler.
    announce<EventSetCapacityData>();
}

void ItemLove2Logic::bindEvents(EventBinder& events) {
    events.on<EventSetGirlStageData>(this, &ItemLove2Logic::showProgress);
    events.on<EventSetGirlKeynumData>(this, &ItemLove2Logic::showProgress);
    events.on<EventMarryGirlData>(this, &ItemLove2Logic::showProgress);
    events.on(this, &ItemLove2Logic::handleSetRedPos);
}

void ItemLove2Logic::initItem(int id) {
    info = LoveSystemUtils::getGirlInfo(id);
    const ItemLove2& m = model();
    m.c1->setSelectedIndex(info->state());
    m.text1->setText(info->name());
    m.text3->setText(info->name());
    m.text2->setText(UserSystemUtils::getAddEffectText(info->skill()));
    m.text6->setText(unlockHint(*info));
    m.button1->onClick.add(bind(this, &ItemLove2Logic::onButton1));
    m.loader2->setUrl(info->icon());
    defifiter = m.loader2->filter();
    // A married girl gets a plain ColorMatrixFilter, any other one filled with the Silhouette
    // colour.
    m.loader2->setFilter(info->isMarry() ? make<ColorMatrixFilter>() : make<ColorMatrixFilter>(Silhouette));
    showProgress();
    setRedpos(RedDot::girls);
}

// Redraws what can change while the card is on show: stage, bonus and the skill text, which
// appears only for a married girl. Until initItem has set info, events are ignored.
void ItemLove2Logic::showProgress() {
    if (!info) return;
    model().loader1->setUrl(LoveSystemUtils::getStageIcon(info->stage()));
    model().text5->setText(bonusText(*info, info->attr()));
    model().text2->setVisible(info->isMarry());
}

void ItemLove2Logic::setRedpos(int type) {
    // The red dot is asked for by the girl's id, so each card shows its own and not that of the
    // whole group.
    if (info && type == RedDot::girls) model().button1->red->setVisible(redDot(type).isRed_tag(info->id()));
}

void ItemLove2Logic::onButton1() {
    const auto data = BoardUplevelLoveLogic::newData();
    data->id = info->id();
    BoardUplevelLoveLogic::show(data);
}

void BoardLoveMarryLogic::onShow() {
    // The girl is looked up by the id that handleMarryGirl put into the page's data.
    const girlInfo info = LoveSystemUtils::getGirlInfo(showData().id);
    config.isNotFullScreen = false;
    const BoardLoveMarry& m = model();
    m.button1->onClick.add(guarded(this, [this] { dispose(serialID()); }));
    m.text1->setText(UserSystemUtils::getAddEffectText(info.skill()));
    m.text2->setText(bonusText(info, info.attr()));
    sploader = SkeletonLoader::create(m.loader1, info.model());
    sploader->playAnim("0/idle_02", true);
    Utils::playLoopingEffect("UI_Yingqu", m.effect);
    playCommonSound("yingqu");
    Utils::downBgSoundSomeTime(2);
}

}  // namespace Vorna
