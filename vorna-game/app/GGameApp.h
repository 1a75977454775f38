#pragma once

#include "vorna-framework/app/flow/GameApp.h"

namespace Vorna {

/// The second stage with the game's own controls. The login flow calls its entry points by name.
class GGameApp final : public GameApp {
public:
    static void main() { make<GGameApp>()->start(); }
    static void mainForEditor() { make<GGameApp>()->startForEditor(); }

private:
    void initSetting() override;
    Ref<GameFactoryControl> createGameFactoryControl() override;
};

}  // namespace Vorna
