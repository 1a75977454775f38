/*
 * Fills the boards that present one kungfu, from the catalogue, when it is learnt and when it
 * gains a level, and the board that names the tower floor still needed. The catalogue board and
 * the unlock board share one card, whose texts and figure come from fill; present then names the
 * kungfu at once, while celebrate leaves that to its entrance transition. Each board does its work
 * in onShow, from the data it was shown with or from the current state of the systems, so that
 * state must be up to date before a board opens.
 */
#include "vorna-game/cultivation/kungfu/KungfuBoards.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/app/SkeletonLoader.h"
#include "vorna-game/economy/bag/ItemDetails.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-game/main/topbar/BoardUpCapacityLogic.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/teach/TeachSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

/// The tutorial step that follows the first kungfu.
constexpr int TeachBattle = 2;
// Page of the card's c1 controller that stands for a gift still to be claimed.
// BoardKungfuInfoLogic selects it on showing and reads it back on the button, so the page doubles
// as the flag.
constexpr int AwardPage = 1;

/// 0.125 reads "12.5", and 0.3 "30" although its product is a hair above.
std::string percent(float fraction) { return fmt::format("{:g}", fraction * 100); }

/// These boards dim the screen themselves, so they must cover all of it.
void coverScreen(LogicConfig& config) {
    config.isHaveMask = false;
    config.isNotFullScreen = false;
}

}  // namespace

// Only a teshuaction of exactly 1 picks the special attack; any other value falls back to the
// plain one.
void performKungfu(SkeletonLoader& figure, const kungfuData& kungfu) {
    const bool isSpecial = kungfu.config->teshuaction == 1;
    figure.setOffset({static_cast<float>(kungfu.config->lgfmove), 0, 0});
    figure.playAnim(kungfu.getAction(isSpecial ? KungfuAction::specialAttack : KungfuAction::attack), true);
}

// The template of text2 must be in place before its variables, and the single flushVars at the end
// applies all four together. The three fractions go through percent, so a jilv of 0.125 fills in
// "12.5", while huihe is written as it is.
void ItemUnlockKFLogic::fill(const kungfuData& kungfu, std::string_view figure) {
    const GKungfuConfig& row = *kungfu.config;
    model().text3->setText(row.name);
    model().text1->setText(row.desc1);
    model().text2->setText(row.desc2);
    model().text2->setVar("jilv", percent(row.jilv)).setVar("huihe", std::to_string(row.huihe));
    model().text2->setVar("value0", percent(row.value0)).setVar("value1", percent(row.value1)).flushVars();
    skeletonloader = SkeletonLoader::create(model().role, figure);
    skeletonloader->scale(kungfu.scale());
    performKungfu(*skeletonloader, kungfu);
}

void ItemUnlockKFLogic::present(const kungfuData& kungfu) {
    fill(kungfu, std::to_string(GLeadConfig::getG(kungfu.config->zsmodelid)->model));
    model().nameitem->logic()->initName(kungfu.name());
}

// Both hooks run later, when the entrance reaches its "playkf" and "playname" labels, which the
// transition must therefore contain. The second one captures the config handle instead of the
// kungfu, because the reference need not outlive this call.
void ItemUnlockKFLogic::celebrate(const kungfuData& kungfu) {
    fill(kungfu, kungfu.model());
    ui::Transition& entrance = *model().t0;
    entrance.play();
    entrance.setHook("playkf",
                     guarded(this, [this] { Utils::playEffect("UI_Fireworks", model().effectpos1->effectpos1); }));
    entrance.setHook("playname",
                     guarded(this, [this, row = kungfu.config] { model().nameitem->logic()->initName(row->name); }));
}

void BoardKungfuInfoLogic::onShow() {
    coverScreen(config);
    model().button1->onClick.add(bind(this, &BoardKungfuInfoLogic::onButton1));
    kungufdata = MartialSystemUtils::getKungfu(showData().id);
    // The gift page needs both the caller's wish and a gift that can still be had; otherwise the
    // card stays on its present page and the button merely closes.
    if (showData().isAward && kungufdata->isCanAward()) model().Item1->c1->setSelectedIndex(AwardPage);
    const auto card = model().Item1->logic();
    showData().type == BoardKungfuInfoData::catalogue ? card->present(*kungufdata) : card->celebrate(*kungufdata);
}

// isCanAward is asked again here because the gift may have been taken since the board opened. The
// rewards are worked out and given before onGetAward is told.
void BoardKungfuInfoLogic::onButton1() {
    if (model().Item1->c1->selectedIndex() == AwardPage && kungufdata->isCanAward()) {
        BoardGetpropsLogic::give(UserSystemUtils::getRewards(kungufdata->unLockAward()));
        kungufdata->onGetAward();
    }
    dispose(serialID());
}

void BoardUnlockKungfuLogic::onShow() {
    coverScreen(config);
    model().button1->onClick.add(bind(this, &BoardUnlockKungfuLogic::onButton1));
    model().Item1->logic()->celebrate(*MartialSystemUtils::getKungfu(showData().id));
    playCommonSound("unlockkf");
}

// The tutorial step is shown first, since closing the board leads to onDispose and with it to the
// callback that pays and unlocks.
void BoardUnlockKungfuLogic::onButton1() {
    if (TeachSystemUtils::isCurTeach(TeachBattle)) TeachSystemUtils::showTeach(TeachBattle);
    close();
}

void BoardUnlockFailureLogic::onShow() {
    coverScreen(config);
    model().button1->onClick.add(bind(this, &BoardUnlockFailureLogic::onButton1));
    model().text1->setText(
        fmt::format("通关声望塔{}层\n才能解锁新武功哦！", MartialSystemUtils::curKungfu()->unLockRenown()));
    model().text2->setText(fmt::format("(当前声望塔层数:{}层)", UserSystemUtils::stage()));
    model().item1->logic()->initItem(Way::tower, bind(this, &BoardUnlockFailureLogic::onButton2));
}

// Expects the level-up to have been applied already: the totals read here are the new ones, and
// the old ones are found by taking off what this level added. With a total speed of 120, and a
// kungfu that gives 25 at level 4 and 30 at level 5, the gain is 5 and the row reads 115 and 120.
void BoardUplevelKungfuLogic::onShow() {
    coverScreen(config);
    model().button1->onClick.add(bind(this, &BaseLogic::close));
    const auto kungfu = MartialSystemUtils::getKungfu(showData().id);
    model().text1->setText(kungfu->name());

    const auto showGain = [](const Ref<ItemHouse_1>& row, std::string_view label, int64_t total, int gain) {
        row->logic()->initItem(label, std::to_string(total - gain), std::to_string(total));
    };
    const int level = showData().level;
    showGain(model().item1, "等级", level, 1);
    showGain(model().item2, "练武速度", MartialSystemUtils::addExpSpeed(),
             kungfu->getAddExpSpeed(level) - kungfu->getAddExpSpeed(level - 1));
    // Each entry of hhd starts with an attribute type, and an empty entry would make at(0) throw.
    // The total is the hero's whole attribute, not just this kungfu's share.
    for (const std::vector<int>& attribute : kungfu->config->hhd) {
        const int type = attribute.at(0);
        showGain(model().list1->addItemFromPool<ItemHouse_1>(), GAttrTypeConfig::getG(type)->describe,
                 UserSystemUtils::getRoleAttr(type), kungfu->getAttr(type, level) - kungfu->getAttr(type, level - 1));
    }
}

}  // namespace Vorna
