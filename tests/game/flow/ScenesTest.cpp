#include <gtest/gtest.h>

#include "vorna-data/event/GGameEventType.h"
#include "vorna-framework/engine/core/EventType.h"
#include "vorna-game/app/Scenes.h"

namespace Vorna {

namespace {

// The game opens no scene, but the scenes and the event ids stay built.
TEST(Scenes, TheLoadingSceneNamesItsOwnSceneFileAndTheSampleSceneNone) {
    LoadScene loading;
    EXPECT_EQ(loading.getSceneName(), "loadscene");
    EXPECT_EQ(loading.getDefine()->sceneResSet.size(), 1);

    SampleScene sample;
    EXPECT_EQ(sample.getDefine(), nullptr);

    static_assert(VornaEngine::EventPriorityType::num == VornaEngine::EventPriorityType::After + 1);
    static_assert(GGameEventType::EnterScene != GGameEventType::LeaveScene);
}

}  // namespace

}  // namespace Vorna
