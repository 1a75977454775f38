#pragma once

// The health panels of a battle, and the small things that float round a fighter.

#include "elements/BattleCellUI2.h"
#include "elements/BattleCellUI2Right.h"
#include "elements/bufficon.h"
#include "elements/hurt.h"
#include "vorna-system/battle/BattleCell.h"

namespace Vorna {

/// The parts of a health panel, whichever side it is on.
struct BattleCellUILeftAndRight {
    BattleCellUILeftAndRight() = default;
    template <class Panel>
    explicit BattleCellUILeftAndRight(const Ref<Panel>& d)
        : model(d->model), hp(d->hp), list(d->list), t0(d->t0), face(d->face) {}

    /// The fighter's name.
    Ref<WidgetTextField> model;
    Ref<ui::ProgressBar> hp;
    /// Of buff icons.
    Ref<ui::List> list;
    Ref<ui::Transition> t0;
    Ref<WidgetLoader> face;
};

/// The enemy's health bar. In the factory it lights a mark for every fifth that has been taken.
class hprightLogic final : public ItemLogicOf<hpright> {
public:
    void setFQGC() { model().feiqigongchang->setVisible(true); }

private:
    void onUpdate(int dt) override;
};

/// A floating number. Its maker fills `txt` and moves it.
class hurtLogic final : public ItemLogicOf<hurt> {
public:
    /// Disposes the label so many seconds from now.
    void MyShow(float time);
    /// Nothing to prepare: the label is filled by its maker.
    void HurtLogic() {}
};

/// One buff in a health panel.
class bufficonLogic final : public ItemLogicOf<bufficon> {
public:
    void setIcon(const Buff& shown);

    Buff buff;
};

}  // namespace Vorna
