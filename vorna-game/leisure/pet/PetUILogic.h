#pragma once

#include <array>

#include "elements/PetUI.h"

namespace Vorna {

struct EventSetBagItemNumData;

/// The role screen's pet page: feeding, and the transformation from each stage to the next.
class PetUILogic final : public ItemLogicOf<PetUI> {
public:
    /// The panel that was shown last.
    static inline Weak<PetUILogic> Instance;

    /// What is left of the wait after a failed transformation, in its largest unit.
    static std::string getTimeStr();
    void updateUI();

private:
    enum Page { Levelling, Transformation, Cooldown, FinalStage };
    /// The experience of one feeding, by critical tier.
    using FeedTotals = std::array<int, 3>;

    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void onUpdate(int delay) override;
    void ONEvent(EventSetBagItemNumData& event);

    void showFood();
    void showSlots();
    /// Feeds one item, or as many as the stage can take.
    void doLvUP(bool oneItem);
    FeedTotals feed(bool oneItem);
    void showFeedLabel(int tier, int total);
    void transform();
};

}  // namespace Vorna
