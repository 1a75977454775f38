#pragma once

#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-platform/audio/AudioSource.h"

namespace Vorna {

/// Plays one clip on its object's audio source, whatever the player's volumes, and then removes the object.
class BattleSound final : public platform::Component {
public:
    void PlayOneShot(const Ref<platform::AudioClip>& clip, float volumeScale) {
        if (!clip) return removeObject();
        sceneObject()->getComponent<platform::AudioSource>()->playOneShot(clip, volumeScale);
        TimeDriver::instance.setTimeOut(bind(this, &BattleSound::removeObject), toInt(clip->length() * 1000) + 1);
    }

private:
    void removeObject() { sceneObject()->destroy(); }
};

}  // namespace Vorna
