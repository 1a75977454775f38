#pragma once

// The cells that the pet's screens are built from.

#include "elements/PetAttribUP.h"
#include "elements/PetCellUI.h"
#include "elements/PetItem.h"
#include "elements/petUIWithName.h"

namespace Vorna {

class SkeletonLoader;
struct GPet1Config;

/// A cell that follows the pet's stage, unless it is given one to show.
class PetStageCell : public ItemLogic {
public:
    virtual void setData(int fixedStage);
    virtual void updateUI() = 0;

protected:
    Ref<const GPet1Config> shownStage() const;

private:
    void bindEvents(EventBinder& events) override;

    std::optional<int> stage;
};

/// The pet, idling.
class PetCellUILogic final : public ItemLogicOf<PetCellUI, PetStageCell> {
public:
    void updateUI() override;

private:
    void onShow() override;

    Ref<SkeletonLoader> pet;
};

/// The pet over the name of its stage.
class petUIWithNameLogic final : public ItemLogicOf<petUIWithName, PetStageCell> {
public:
    void setData(int fixedStage) override;
    void updateUI() override;

private:
    void onShow() override { updateUI(); }
};

/// The pet's attributes at a level, beside those of the next.
class PetAttribUPLogic final : public ItemLogicOf<PetAttribUP> {
public:
    void updateUI(int lv);
};

/// A food: how many are in the bag, and the experience of each.
class PetItemLogic final : public ItemLogicOf<PetItem> {
public:
    void setItem(int id);
};

}  // namespace Vorna
