/*
 * Shows the hero's attributes and the effects of its kungfu, and provides the idle figure of the
 * hero. Two views share showAttributes, and both the effect rows and the board that explains them
 * walk the sorted keys of GEffectConfig, so they list the effects in the same order. Nothing here
 * listens for changes.
 */
#include "vorna-game/cultivation/role/RoleInfo.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/app/SkeletonLoader.h"
#include "vorna-game/cultivation/Growth.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

/// Fills the children "text1" to "text9".
void showAttributes(const ui::Component& panel) {
    // The place in this list decides the text child: attack goes to "text1" and blockBreak to
    // "text9". A new entry needs a further child in both layouts that use it.
    constexpr int Order[] = {
        Attribute::attack, Attribute::defence, Attribute::hp,    Attribute::critical,  Attribute::criticalResistance,
        Attribute::hit,    Attribute::dodge,   Attribute::block, Attribute::blockBreak};
    for (int line = 1; const int type : Order) {
        panel.getChild(fmt::format("text{}", line++))->setText(attributeText(type, UserSystemUtils::getRoleAttr(type)));
    }
}

}  // namespace

Ref<SkeletonLoader> showIdleHero(const Ref<ui::Loader3D>& loader) {
    Ref<SkeletonLoader> hero = SkeletonLoader::create(loader, std::to_string(UserSystemUtils::model()));
    hero->scale(UserSystemUtils::scale());
    hero->playAnim(MartialSystemUtils::getActionName(0, KungfuAction::idle), true);
    return hero;
}

void ItemRoleInfoLogic::onShow() {
    showAttributes(model());
    for (const int id : GEffectConfig::getGDic().getSortedMapKeys()) addEffectRow(id);
    model().button1->onClick.add(bind(this, &ItemRoleInfoLogic::onButton1));
}

// An effect without a kungfu still gets its row, with 0% and 0 turns. The cast drops the fraction
// of the percentage, so a chance of 0.125 shows as 12%.
void ItemRoleInfoLogic::addEffectRow(int effectId) {
    const Ref<kungfuData> kungfu = MartialSystemUtils::getKungfuByType(effectId);
    const auto row = model().list1->addItemFromPool<ItemRoleinfo_1>();
    row->logic()->initItem(GEffectConfig::getG(effectId)->name, kungfu ? static_cast<int>(kungfu->jilv(true) * 100) : 0,
                           kungfu ? kungfu->huihe(true) : 0);
}

void ItemRoleInfoLogic::onButton1() { BoardRoleEffectInfoLogic::show(); }

void ItemRoleinfo_1Logic::initItem(std::string_view effect, int chance, int turns) {
    model().text1->setText(effect);
    model().text2->setText(fmt::format("{}%", chance));
    model().text3->setText(std::to_string(turns));
}

void BoardRoleEffectInfoLogic::onShow() {
    // Only the full-screen flag is changed; the mask setting is left as it was.
    config.isNotFullScreen = false;
    model().button1->onClick.add(bind(this, &BoardRoleEffectInfoLogic::onButton1));
    for (const int id : GEffectConfig::getGDic().getSortedMapKeys()) {
        model().list1->addItemFromPool<ItemRoleEffectInfo>()->logic()->initItem(id);
    }
}

void ItemRoleEffectInfoLogic::initItem(int effectId) {
    const auto effect = GEffectConfig::getG(effectId);
    model().text1->setText(effect->name);
    model().text2->setText(effect->des);
}

// The board itself is passed as the panel, so the nine text children must lie directly in it.
void BoardUserInfoLogic::onShow() {
    model().button1->onClick.add(bind(this, &BoardUserInfoLogic::onButton1));
    showAttributes(model());
}

}  // namespace Vorna
