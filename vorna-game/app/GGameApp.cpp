/*
 * Ties the game's own classes into the second stage of the start. `GGameApp` hands over a factory
 * whose methods make the game's classes but return them as `Ref`s to the base types, and it sets
 * the frame rate.
 */
#include "vorna-game/app/GGameApp.h"

#include "vorna-data/config/GConfigReadData.h"
#include "vorna-data/save/GPlayer.h"
#include "vorna-framework/app/flow/GameFactoryControl.h"
#include "vorna-framework/app/view/InputControls.h"
#include "vorna-game/app/GGameMainControl.h"
#include "vorna-game/app/GWidgetControl.h"
#include "vorna-platform/engine/Application.h"

namespace Vorna {

namespace {

/// The game has no keys of its own besides the back key.
class GKeyboardControl final : public KeyboardControl {};

// Keeps nothing: each call makes a new object, `createGameApp` included, so the caller has to hold
// on to what it gets.
class GGameFactoryControl final : public GameFactoryControl {
    Ref<GameMainControl> createGameMainControl() override { return make<GGameMainControl>(); }
    Ref<Player> createPlayer() override { return make<GPlayer>(); }
    Ref<KeyboardControl> createKeyboardControl() override { return make<GKeyboardControl>(); }
    Ref<ConfigReadData> createConfigReadData() override { return make<GConfigReadData>(); }
    Ref<GameApp> createGameApp() override { return make<GGameApp>(); }
    Ref<WidgetControl> createWidgetControl() override { return make<GWidgetControl>(); }
};

}  // namespace

void GGameApp::initSetting() {
    GameApp::initSetting();
    // Set after the base call, so that this value stands whatever the base chose.
    platform::Application::targetFrameRate = 60;
}

Ref<GameFactoryControl> GGameApp::createGameFactoryControl() { return make<GGameFactoryControl>(); }

}  // namespace Vorna
