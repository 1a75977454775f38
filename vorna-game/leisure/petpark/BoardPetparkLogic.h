#pragma once

#include "elements/BoardPetpark.h"
#include "elements/BoardPetparkHelp.h"

namespace Vorna {

struct EventSetRedPositionData;

/// The park, where every stage that the pet has reached digs up boxes. One button hurries them all.
class BoardPetparkLogic final : public ViewLogic<BoardPetparkLogic, BoardPetpark> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void onUpdate(int dt) override;
    void handleSetRedPos(EventSetRedPositionData& event);

    void initSpeedUpButton();
    void showAttemptsLeft();
    void celebrateSpeedUp();
    void cheerPets();

    /// By stage.
    std::vector<Ref<ItemPetPark1>> list;
};

/// Explains the park.
class BoardPetparkHelpLogic final : public ViewLogic<BoardPetparkHelpLogic, BoardPetparkHelp> {
    void onShow() override;
};

}  // namespace Vorna
