#pragma once

#include <vector>

#include "vorna-platform/engine/Random.h"
#include "vorna-platform/engine/SceneObject.h"

namespace platform {

struct Emitter;

/// The particles of one emitter, in their object's space. It starts by itself on entering the scene, and moves on
/// whether or not anybody draws it.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(Ref<const Emitter> emitter);

    /// Starts a stopped system again, with those of the object's descendants.
    void play();
    /// Ends the emission; living particles finish their lives.
    void stop() { _emitting = false; }
    /// Emission is over and no particle is alive, here and in the object's descendants.
    bool isStopped() const;
    bool isPlaying() const { return !isStopped(); }
    bool loops() const;
    int particleCount() const { return static_cast<int>(_particles.size()); }
    /// Moves this system on; the frame loop does so for those in the scene.
    void advance(float seconds);

    Ref<Component> clone() const override;
    void draw(Canvas& canvas) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float size;
        float rotation;
        float spin;
        Color tint;
    };

    void onEnabled() override { restart(); }
    void onAnimate(float seconds) override { advance(seconds); }
    void restart();
    void emit(float seconds);
    void spawn(int index);
    bool isIdle() const { return !_emitting && _particles.empty(); }

    Ref<const Emitter> _emitter;
    std::vector<Particle> _particles;
    RandomSource _random;
    float _time = 0;
    float _owed = 0;
    bool _burstDone = false;
    bool _emitting = true;
};

}  // namespace platform
