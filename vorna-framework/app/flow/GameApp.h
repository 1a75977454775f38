#pragma once

#include "vorna-framework/app/flow/App.h"

namespace Vorna {

class GameFactoryControl;

/// The second stage of start-up: makes the game's controls and runs the game-start flow.
class GameApp : public App {
public:
    /// Starts the controls that need the tables.
    void onConfigInitOver();
    /// Loads the tables for a tool, once.
    void initConfigForEditor();

protected:
    void onConstructed() override;
    virtual void initSetting();
    virtual Ref<GameFactoryControl> createGameFactoryControl();
    void preInit() override { initSetting(); }
    void makeControls() override;
    void onStart() override;
    void onExit() override;

private:
    bool _configInitedForEditor = false;
};

}  // namespace Vorna
