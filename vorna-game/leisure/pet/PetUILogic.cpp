/*
 * Runs the pet page as four exclusive pages chosen from PetSystem's state. updateUI() makes that
 * choice, and feeding, filling a slot, a transformation and the end of the wait all come back to
 * it. Food goes through doLvUP() and feed() until the stage has no level left; then the slots take
 * over, and transform() tries for the next stage.
 */
#include "vorna-game/leisure/pet/PetUILogic.h"

#include "elements/petuiwithpulsbtn.h"
#include "elements/petuiwithpulsbtn2.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/combat/battle/FighterHud.h"
#include "vorna-game/leisure/pet/PetCells.h"
#include "vorna-game/leisure/pet/PetScreens.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-game/main/rewards/ItemGoodsLogic.h"
#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/common/SystemUtils.h"
#include "vorna-system/pet/PetSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

// How the number of one critical tier looks; rise is the distance it floats up. FeedTotals has one
// entry per look, so a further tier has to be added to both.
struct FeedLabel {
    std::string_view prefix;
    std::string_view color;
    int size;
    float rise;
};

/// By critical tier.
constexpr std::array<FeedLabel, 3> FeedLabels{
    {{"", "fbf8e8", 38, 80}, {"暴击", "ecaa1e", 40, 150}, {"超级暴击", "f27a51", 42, 220}}};
// About 16.7 degrees a second, or a full turn in 21.6 seconds.
constexpr float RingDegreesPerMillisecond = 0.1f / 30 * 5;

PetSystem& pet() { return *PetSystem::instance.lock(); }

int owned(int item) { return BagSystemUtils::getItem(item).num(); }

void goToSourceOf(int item) {
    const auto row = GItemConfig::getG(item);
    if (!row->jump.empty()) UIMainLogic::gotoPanel(row->jump.front());
}

void pickItemFor(int slot) {
    if (pet().stageUPJilv() >= 1) return Utils::Tip("已达最高成功率");
    const auto data = UIPetSelectItemLogic::newData();
    data->index = slot;
    UIPetSelectItemLogic::show(data);
}

}  // namespace

void PetUILogic::bindEvents(EventBinder& events) { events.on(this, &PetUILogic::ONEvent); }

void PetUILogic::ONEvent(EventSetBagItemNumData& event) {
    if (event.id == PetSystem::lvupitems.front()) updateUI();
}

void PetUILogic::onShow() {
    Instance = refOf(this);
    const PetUI& m = model();
    m.ylbtn->onClick.set([] { UIPetYuLanLogic::show(); });
    m.morebtn->onClick.set([] { UIMainLogic::gotoPanel(Way::petPark); });
    // false feeds until the food or the stage's levels run out, true a single item.
    m.sjbtn->onClick.set(guarded(this, [this] { doLvUP(false); }));
    m.onesjbtn->onClick.set(guarded(this, [this] { doLvUP(true); }));
    m.jinjiebtn->onClick.set(bind(this, &PetUILogic::transform));
    m.timebtn->onClick.set([] { UIPetTimeLogic::show(); });
    Utils::setRedPoint(m.jinjiebtn, true);
    Utils::setRedPoint(m.timebtn, true);
    Utils::maskProgressBar(m.jindup);
    updateUI();
}

void PetUILogic::updateUI() {
    // Comes first, since showSlots() and the chance it prints depend on what is left in the slots.
    pet().emptyUncoveredSlots();
    const PetUI& m = model();
    const auto stage = pet().stageConfig();
    const SDPetData& saved = *pet().saveData;
    m.lvtb->setText(fmt::format("{}级", pet().level()));
    m.infolb->setText(stage->desc1);
    m.alist->logic()->updateUI(pet().level());
    // Experience counts on across levels, so the bar subtracts the level's start: from 100 to 250
    // with 160 saved, it stands at 60 of 150.
    m.jindup->setMax(pet().config()->exp1 - pet().expStart());
    m.jindup->setValue(saved.exp - pet().expStart());
    m.efflb->setText(UserSystemUtils::getAddEffectText(stage->initialSkill));

    if (pet().isLevelUp()) {
        m.c1->setSelectedIndex(Levelling);
        m.maxlb->setText(fmt::format("距化形还差级{}级！", stage->levelmax - pet().level()));
        showFood();
    } else if (pet().haveNextStage()) {
        const bool mayTry = pet().stageUPTimeAble();
        m.c1->setSelectedIndex(mayTry ? Transformation : Cooldown);
        m.maxlb->setText("进入化形期");
        // onUpdate(0) writes the countdown at once and relies on the page set above. Should the
        // wait end in between, it calls updateUI() again, which then finds mayTry true and goes no
        // deeper.
        mayTry ? showSlots() : onUpdate(0);
    } else {
        m.c1->setSelectedIndex(FinalStage);
        m.maxlb->setText("满级");
    }
}

void PetUILogic::showFood() {
    const PetUI& m = model();
    int place = 0;
    for (const int id : PetSystem::lvupitems) {
        const auto cell = m.itemui->getChildAt<petuiwithpulsbtn>(place++);
        cell->item->logic()->setItem(id);
        cell->plusbtn->onClick.set([id] { goToSourceOf(id); });
    }
    const bool hasFood = std::ranges::any_of(PetSystem::lvupitems, [](int id) { return owned(id) > 0; });
    Utils::setRedPoint(m.sjbtn, hasFood);
    Utils::setRedPoint(m.onesjbtn, hasFood);
}

void PetUILogic::showSlots() {
    const bool hasSpare =
        std::ranges::any_of(PetSystem::stageupitems, [](int id) { return owned(id) > pet().getItemNumUsed(id); });
    for (int slot = 0; slot < std::ssize(pet().itemsid); ++slot) {
        // 0 stands for an empty slot: it shows the plus button, and a tap on a filled slot goes
        // back to it.
        const int id = pet().itemsid.at(slot);
        const auto cell = model().itemui2->getChildAt<petuiwithpulsbtn2>(slot);
        cell->plusbtn->setVisible(id == 0);
        cell->item->setVisible(id != 0);
        if (id > 0) cell->item->logic()->setData(id, -1);
        Utils::setRedPoint(cell->plusbtn, hasSpare);
        cell->plusbtn->onClick.set([slot] { pickItemFor(slot); });
        cell->item->onClick.set(guarded(this, [this, slot] {
            pet().itemsid.at(slot) = 0;
            updateUI();
        }));
    }
    const std::string percent = std::to_string(toInt(pet().stageUPJilv() * 100));
    model().cgllb->setText(Utils::colorTxt("成功率：", 25) + Utils::colorTxt(percent, 50) + Utils::colorTxt("%", 25));
}

void PetUILogic::doLvUP(bool oneItem) {
    const BagItemInfo food = BagSystemUtils::getItem(PetSystem::lvupitems.front());
    if (food.num() < 1) return Utils::Tip(food.name() + "不足");

    const FeedTotals totals = feed(oneItem);
    // Using an item can set off handlers that close the panel, and the steps below need its model.
    if (IsDisposed()) return;
    for (int tier = 0; tier < std::ssize(totals); ++tier) {
        if (totals.at(tier) > 0) showFeedLabel(tier, totals.at(tier));
    }
    announce<EventSetCapacityData>();
    playCommonSound("petpeiyang");
    model().loader->logic()->load("UI_Peiyang_01", true);
    updateUI();
}

// Adds the gains up by tier, so that a long run shows at most one label for each: 10 and 10 at
// tier 0 and 30 at tier 1 end as 20 and 30. The stop is checked after each item, because any of
// them may complete the stage's last level.
PetUILogic::FeedTotals PetUILogic::feed(bool oneItem) {
    FeedTotals totals{};
    for (const int id : PetSystem::lvupitems) {
        while (owned(id) > 0) {
            int tier = 0;
            const int gain = pet().useItem(id, tier);
            totals.at(tier) += gain;
            if (oneItem || IsDisposed() || !pet().isLevelUp()) return totals;
        }
    }
    return totals;
}

void PetUILogic::showFeedLabel(int tier, int total) {
    const FeedLabel& look = FeedLabels.at(tier);
    const Ref<hurt> label = hurt::create();
    model().addChild(label);
    label->txt->setText(Utils::colorTxt(look.color, fmt::format("{}+{}", look.prefix, total), look.size));
    label->setPosition(model().petui->position() + model().petui->loader->position() + platform::Vec2{150, -100});
    // Labels of one feeding start at the same point; their different rises leave neighbouring
    // tiers 70 apart.
    label->tweenMoveY(label->y() - look.rise, 1.2f);
    label->tweenFade(0, 0.1f)->setDelay(1.5f);
    label->logic()->MyShow(2);
}

void PetUILogic::transform() {
    const auto result = UIPetLevelUPLogic::newData();
    // Has to precede show(), as the result screen reads the stage from PetSystem.
    result->success = pet().stageUP();
    UIPetLevelUPLogic::show(result);
    updateUI();
}

std::string PetUILogic::getTimeStr() {
    // Clamped, so a wait that is over reads 0 seconds. The units below round down and begin above
    // their bound: 5400 seconds give 1 hour, but exactly 3600 give 60 minutes.
    const double seconds = std::max(0.0, pet().saveData->timeJinjieAble - SystemUtils::getNowTime()) / 1000;
    if (seconds > 3600) return fmt::format("{}小时", toInt(seconds / 3600));
    if (seconds > 60) return fmt::format("{}分", toInt(seconds / 60));
    return fmt::format("{}秒", toInt(seconds));
}

void PetUILogic::onUpdate(int delay) {
    const PetUI& m = model();
    if (m.c1->selectedIndex() == Cooldown) {
        m.timelb->setText("化形失败，恢复时间：" + getTimeStr());
        // This may turn the page, so the check below reads c1 again and the rings can start in the
        // same call.
        if (pet().stageUPTimeAble()) updateUI();
    }
    if (m.c1->selectedIndex() == Transformation) {
        const float turn = static_cast<float>(delay) * RingDegreesPerMillisecond;
        m.r0->setRotation(m.r0->rotation() + turn);
        m.r1->setRotation(m.r1->rotation() - turn);
    }
}

}  // namespace Vorna
