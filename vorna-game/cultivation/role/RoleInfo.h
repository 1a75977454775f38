#pragma once

// The role's attributes and the effects of its kungfu. They are read once, when they are built.

#include "elements/BoardRoleEffectInfo.h"
#include "elements/BoardUserInfo.h"
#include "elements/ItemRoleEffectInfo.h"
#include "elements/ItemRoleInfo.h"
#include "elements/ItemRoleinfo_1.h"

namespace Vorna {

class SkeletonLoader;

/// Stands the hero, in the look of the present rank, in a loader.
Ref<SkeletonLoader> showIdleHero(const Ref<ui::Loader3D>& loader);

/// The first panel of the role screen.
class ItemRoleInfoLogic final : public ItemLogicOf<ItemRoleInfo> {
    void onShow() override;
    void addEffectRow(int effectId);
    void onButton1();
};

/// How often an effect fires, and for how long.
class ItemRoleinfo_1Logic final : public ItemLogicOf<ItemRoleinfo_1> {
public:
    void initItem(std::string_view effect, int chance, int turns);
};

/// Explains every effect.
class BoardRoleEffectInfoLogic final : public ViewLogic<BoardRoleEffectInfoLogic, BoardRoleEffectInfo> {
    void onShow() override;
    void onButton1() { dispose(-1); }
};

/// What one effect does.
class ItemRoleEffectInfoLogic final : public ItemLogicOf<ItemRoleEffectInfo> {
public:
    void initItem(int effectId);
};

/// The nine attributes on a board of their own. No screen opens it.
class BoardUserInfoLogic final : public ViewLogic<BoardUserInfoLogic, BoardUserInfo> {
    void onShow() override;
    void onButton1() { dispose(-1); }
};

/// No layout uses it.
class ItemRole_1Logic final : public ItemLogic {
    std::string_view getModelName() const override { return "ItemRole_1"; }
};

}  // namespace Vorna
