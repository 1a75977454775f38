#pragma once

#include "vorna-framework/app/flow/MainApp.h"
#include "vorna-platform/engine/SceneObject.h"

namespace Vorna {

/// The first stage with the game's settings.
class GMainApp final : public MainApp {
    void initSetting() override;
};

/// The script of the first scene, which starts everything.
class Main final : public platform::Component {
    void onStart() override { make<GMainApp>()->start(sceneObject()); }
};

}  // namespace Vorna
