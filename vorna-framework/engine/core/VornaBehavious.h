#pragma once

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/engine/SceneObject.h"

namespace VornaEngine {

/// The script on the root object that turns the engine's calls into clock refreshes, timer ticks and queue drains.
class VornaBehavious : public platform::Component {
public:
    /// Skips all frame work for `time` ms.
    void testPause(int time);

    /// A new copy of a template; empty when the asset is no scene object.
    static Ref<platform::SceneObject> instantiate(const Ref<platform::Asset>& original);

protected:
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onPause(bool paused) override;
    void onQuit() override;
    void onDestroyed() override;

private:
    void runFrame();
    void refreshClocks(int delay);

    int64_t _lastTime = 0;
    /// Milliseconds until the next refresh of the local and of the server clock.
    int _dateFixDelayTick = 0;
    int _serverDateFixDelayTick = 0;
    bool _testPause = false;
    int64_t _resumeTime = 0;
};

}  // namespace VornaEngine
