/*
 * Draws the pet's figure, its name, its attribute rows and its food. The stage cells share one
 * path: setData() pins a stage or EventPetStageupData arrives, and both end in the virtual
 * updateUI(), which reads shownStage(). The attribute and food cells bind no events here and are
 * filled by their callers.
 */
#include "vorna-game/leisure/pet/PetCells.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/app/SkeletonLoader.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/pet/PetSystem.h"

namespace Vorna {

void PetStageCell::bindEvents(EventBinder& events) { events.on<EventPetStageupData>(this, &PetStageCell::updateUI); }

void PetStageCell::setData(int fixedStage) {
    stage = fixedStage;
    updateUI();
}

Ref<const GPet1Config> PetStageCell::shownStage() const {
    return GPet1Config::getG(stage.value_or(PetSystem::instance->stage()));
}

void PetCellUILogic::onShow() {
    // updateUI() draws through this loader, so onShow() has to come before setData().
    pet = make<SkeletonLoader>(model().loader);
    updateUI();
}

void PetCellUILogic::updateUI() {
    pet->loadAnim(shownStage()->model);
    pet->setAnimBattle(true, 0, "idle", true);
}

void petUIWithNameLogic::setData(int fixedStage) {
    // The inner cell keeps a stage of its own; without this call the figure would follow the pet
    // while the name stayed on the given stage.
    model().loader->logic()->setData(fixedStage);
    PetStageCell::setData(fixedStage);
}

void petUIWithNameLogic::updateUI() { model().namelb->setText(shownStage()->name); }

void PetAttribUPLogic::updateUI(int lv) {
    const auto level = GPet2Config::getG(lv);
    if (!level) return;
    auto next = GPet2Config::getG(lv + 1);
    // The last level has no successor and is compared with itself: with levels 1 to 100, 101 is
    // missing and the table's size leads back to row 100.
    if (!next) next = GPet2Config::getG(GPet2Config::getGDic().size());

    const PetSystem& pet = *PetSystem::instance.lock();
    for (int i = 0; i < model().alist->numChildren(); ++i) {
        const auto line = model().alist->getChildAt<petline>(i);
        line->setVisible(i < std::ssize(level->initialAttribute));
        if (!line->visible()) continue;
        const int type = level->initialAttribute.at(i).at(0);
        line->logic()->initItem(fmt::format("{}: {}", GAttrTypeConfig::getG(type)->describe, pet.getAttValue(type, lv)),
                                next ? std::to_string(pet.getAttValue(type, next->lv)) : "");
    }
}

void PetItemLogic::setItem(int id) {
    const PetItem& m = model();
    const BagItemInfo item = BagSystemUtils::getItem(id);
    const auto effect = GItemEffectConfig::getG(id);
    m.namelb->setText(item.name());
    m.icon->setUrl(item.icon());
    m.numlb->setColor(item.num() != 0 ? platform::Color::white() : platform::Color::rgb(0xff0000));
    m.numlb->setText(std::to_string(item.num()));
    m.addnumlb->setText(effect ? fmt::format("{}", effect->num) : "none");
}

}  // namespace Vorna
