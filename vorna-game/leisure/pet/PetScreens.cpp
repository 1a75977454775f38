/*
 * Shows the outcome of a transformation, the choice of an item for it, the wait after a failure
 * and the list of stages. The screens read their state from PetSystem and write two things back: a
 * slot in choose() and the end of the wait in shortenCooldown(). The pet panel notices the first
 * because choose() calls it, the second because its own onUpdate() polls the wait.
 */
#include "vorna-game/leisure/pet/PetScreens.h"

#include "elements/PetItemLine.h"
#include "elements/yulancell.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/leisure/pet/PetCells.h"
#include "vorna-game/leisure/pet/PetUILogic.h"
#include "vorna-game/main/rewards/ItemGoodsLogic.h"
#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/pet/PetSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

constexpr int CooldownAdType = 11;

void shortenCooldown() {
    UIPetTimeLogic::dispose(-1);
    // The end of the wait is kept in milliseconds, constTimePlus in seconds: 7200 takes off
    // 7,200,000.
    PetSystem::instance->saveData->timeJinjieAble -= PetSystem::instance->constTimePlus * 1000.0;
}

}  // namespace

void UIPetLevelUPLogic::onShow() {
    UIPetLevelUP& m = model();
    const bool success = showData().success;
    const auto stage = PetSystem::instance->stageConfig();
    m.c1->setSelectedIndex(success ? 0 : 1);
    m.alist->logic()->updateUI(PetSystem::instance->level() - 1);
    m.onClick.set([] { dispose(-1); });
    m.efflb->setText(UserSystemUtils::getAddEffectText(stage->initialSkill));
    m.infolb->setText(stage->desc1);
    // After a failure the pet is still at its old stage, so the one it missed is id + 1: from
    // stage 2, stage 3 appears in grey.
    m.petui->logic()->setData(success ? stage->id : stage->id + 1);
    m.petui->loader->setGrayed(!success);
    if (success) playCommonSound("pethxcg");
}

void UIPetSelectItemLogic::onShow() {
    model().closebtn->onClick.set(bind(this, &BaseLogic::close));
    for (const int id : PetSystem::stageupitems) {
        const BagItemInfo item = BagSystemUtils::getItem(id);
        // Items placed in slots still count as owned: 3 owned with 2 placed leave 1 to choose, and
        // at 0 the row is disabled.
        const int spare = item.num() - PetSystem::instance->getItemNumUsed(id);
        const auto row = model().alist->addItemFromPool<PetItemLine>();
        row->item->logic()->setData(id, spare);
        row->setEnabled(spare > 0);
        row->namelb->setText(item.name());
        row->infolb->setText(fmt::format("成功率+{}%", toInt(GItemEffectConfig::getG(id)->num * 100)));
        row->onClick.set(guarded(this, [this, id] { choose(id); }));
    }
}

void UIPetSelectItemLogic::choose(int id) {
    PetSystem::instance->itemsid.at(showData().index) = id;
    // The panel can be gone by now, and a disposed one may still be referenced, hence both checks.
    if (const auto panel = PetUILogic::Instance.lock(); panel && !panel->IsDisposed()) panel->updateUI();
    dispose(-1);
}

void UIPetTimeLogic::onShow() {
    const UIPetTime& m = model();
    m.closebtn->onClick.set(bind(this, &BaseLogic::close));
    m.infolb->setText(fmt::format("看一次视频，立刻恢复{}小时？", PetSystem::instance->constTimePlus / 3600));
    m.okbtn->onClick.set([] { AdUtils::showRewardVideo(CooldownAdType, EAdScene::GAME, &shortenCooldown); });
    onUpdate(0);
}

void UIPetTimeLogic::onUpdate(int /*dt*/) {
    if (hasModel()) model().timelb->setText("化形恢复还需要：" + PetUILogic::getTimeStr());
}

void UIPetYuLanLogic::onShow() {
    model().closebtn->onClick.set([] { dispose(-1); });
    for (int i = 0; i < model().alist->numChildren(); ++i) {
        const auto cell = model().alist->getChildAt<yulancell>(i);
        // Stages count from 1, so child 0 shows stage 1; cells beyond the table are hidden.
        const auto stage = GPet1Config::getG(i + 1);
        cell->setVisible(static_cast<bool>(stage));
        if (!stage) continue;
        cell->namelb->setText(stage->name);
        cell->infolb->setText(UserSystemUtils::getAddEffectText(stage->initialSkill));
        cell->setGrayed(PetSystem::instance->stage() < stage->id);
    }
}

}  // namespace Vorna
