#pragma once

#include "elements/ItemBubble.h"
#include "elements/ItemPetPark1.h"
#include "vorna-system/pet/PetSystem.h"

namespace Vorna {

class SkeletonLoader;

/// One stage of the pet in the park, with its box. It chatters while the box counts down.
class ItemPetPark1Logic final : public ItemLogicOf<ItemPetPark1> {
public:
    void initItem(int id);
    bool isUnlock() const { return info && info->isUnlock(); }

private:
    enum Page { Locked, Unlocked };

    void bindEvents(EventBinder& events) override;
    void onUpdate(int dt) override;
    void handleSetRedPos(EventSetRedPositionData& event) { setRedpos(event.id); }
    void setRedpos(int type);

    void initFigure();
    void initBox();
    void initTimeText();
    void openBox();

    void setBubbleOpen(bool isOpen);
    void bubbleUpdate(int dt);
    void showBubble();
    void removeBubble();

    std::optional<PetInof> info;
    Ref<SkeletonLoader> _figure;
    /// Milliseconds towards the countdown's next refresh.
    int index = 0;

    bool isBubble = false;
    /// Milliseconds until the next bubble, and until the present one goes.
    int bubbleCD = 0, showTime = 0;
    Ref<ItemBubble> itembubble;
};

}  // namespace Vorna
