/*
 * Simulates one emitter's particles and draws them. The frame loop calls `advance`, which ages and
 * moves the living, removes the dead and then lets `emit` decide how many to `spawn`. A particle's
 * random values are drawn once, at its birth, while `draw` works out colour, alpha and growth from
 * its share of life. `_time`, `_owed` and `_burstDone` carry the emission from one step to the
 * next, and `restart` sets them back together.
 */
#include "vorna-platform/particles/ParticleSystem.h"

#include <cmath>

#include "vorna-platform/particles/Emitter.h"
#include "vorna-platform/particles/Shapes.h"

namespace platform {

namespace {

constexpr float UnitsPerPixel = 0.01f;
// Holds for each system by itself. Births beyond it are dropped rather than put off, since `emit`
// pays off `_owed` all the same.
constexpr size_t MostParticles = 2000;

Vec2 heading(float degrees) { return {std::cos(radians(degrees)), std::sin(radians(degrees))}; }
float degreesOf(Vec2 way) { return std::atan2(way.y, way.x) * (180 / Pi); }

/// Each system has chance of its own, so that what is shown never changes what the rules draw.
uint64_t nextSeed() {
    static uint64_t systems = 0;
    return RandomSource(++systems).next();
}

}  // namespace

ParticleSystem::ParticleSystem(Ref<const Emitter> emitter) : _emitter(std::move(emitter)), _random(nextSeed()) {}

// The copy shares the emitter but has a seed of its own, and takes over none of the living
// particles.
Ref<Component> ParticleSystem::clone() const { return make<ParticleSystem>(_emitter); }
bool ParticleSystem::loops() const { return _emitter->loop; }

void ParticleSystem::play() {
    const Ref<SceneObject> object = sceneObject();
    if (!object) return;
    for (const Ref<ParticleSystem>& system : object->getComponentsInChildren<ParticleSystem>()) {
        // A system that still emits is left alone. One that has ended emission but has living
        // particles starts afresh and loses them.
        if (!system->_emitting) system->restart();
    }
}

bool ParticleSystem::isStopped() const {
    const Ref<SceneObject> object = sceneObject();
    if (!object) return true;
    return isIdle() && std::ranges::all_of(object->getComponentsInChildren<ParticleSystem>(),
                                           [](const Ref<ParticleSystem>& system) { return system->isIdle(); });
}

void ParticleSystem::restart() {
    constexpr float WarmingStep = 1.f / 20;
    _particles.clear();
    // Time below zero is the delay, during which `emit` neither spawns nor runs up a debt.
    _time = -_emitter->delay;
    _owed = 0;
    _burstDone = false;
    _emitting = true;
    // A warm system lives through its longest life before it is first shown: a `life.max` of 2
    // takes about 40 steps. The delay is used up by these steps too.
    for (float warmed = 0; _emitter->warm && warmed < _emitter->life.max; warmed += WarmingStep) advance(WarmingStep);
}

void ParticleSystem::advance(float seconds) {
    if (isIdle()) return;
    const Emitter& emitter = *_emitter;
    // The exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as a whole one.
    const float slowing = std::exp(-emitter.drag * seconds);
    const Affine turn = Affine::rotation(emitter.orbit * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = turn.apply(particle.velocity * slowing) + emitter.gravity * seconds;
        particle.position = turn.apply(particle.position) + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // The dead go before the births, which makes room under `MostParticles`. Newcomers are not
    // moved until the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_emitting) emit(seconds);
}

void ParticleSystem::emit(float seconds) {
    const Emitter& emitter = *_emitter;
    const float from = std::max(_time, 0.f);
    _time += seconds;
    if (_time < 0) return;

    // Only time after the delay and, without a loop, before the end counts. With a duration of 1,
    // a step from 0.9 to 1.1 earns a tenth of the rate.
    _owed += emitter.rate * ((emitter.loop ? _time : std::min(_time, emitter.duration)) - from);
    if (emitter.loop && _time >= emitter.duration) {
        _time = std::fmod(_time, emitter.duration);
        _burstDone = false;
    }
    if (!std::exchange(_burstDone, true)) {
        for (int i = 0; i < emitter.burst; ++i) spawn(i);
    }
    // The fraction is carried over: a rate of 10 at 60 steps a second owes a sixth each step, so
    // about every sixth step spawns one.
    for (; _owed >= 1; _owed -= 1) spawn(_random.range(0, emitter.burst));
    // Without a loop, a system with a burst alone ends its emission here, in the step that fired
    // it.
    _emitting = emitter.loop || (emitter.rate > 0 && _time < emitter.duration);
}

/// `index` is the particle's place in its burst.
void ParticleSystem::spawn(int index) {
    if (_particles.size() >= MostParticles) return;
    const Emitter& emitter = *_emitter;
    const auto draw = [this](Spread spread) { return _random.range(spread.min, spread.max); };
    // Even particles take the middles of equal slots: a burst of 4 over 0 to 360 degrees heads for
    // 45, 135, 225 and 315.
    const float share = emitter.even && emitter.burst > 0
                            ? (static_cast<float>(index) + 0.5f) / static_cast<float>(emitter.burst)
                            : draw({0, 1});
    const Vec2 way = heading(mix(emitter.angle.min, emitter.angle.max, share));

    Vec2 place{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    if (emitter.area != Emitter::Area::Box) {
        // The root spreads particles evenly over the disc: a draw of 0.25 gives half the radius,
        // which encloses a quarter of the area.
        const float reach = emitter.area == Emitter::Area::Ring ? 1 : std::sqrt(draw({0, 1}));
        place = (emitter.outwards ? way : heading(draw({0, 360}))) * (reach / 2);
    }
    _particles.push_back({.position = {place.x * emitter.areaSize.x, place.y * emitter.areaSize.y},
                          .velocity = way * draw(emitter.speed),
                          .age = 0,
                          .life = draw(emitter.life),
                          .size = draw(emitter.size),
                          .rotation = draw(emitter.rotation),
                          .spin = draw(emitter.spin),
                          .tint = emitter.tints.at(_random.range(0, static_cast<int>(emitter.tints.size())))});
}

void ParticleSystem::draw(Canvas& canvas) const {
    if (_particles.empty()) return;
    const Emitter& emitter = *_emitter;
    const Texture& texture = emitter.texture ? *emitter.texture : Shapes::sheet();
    const Rect source = emitter.texture ? texture.bounds() : Shapes::find(emitter.picture).value();
    // `size` is the width, and the height follows the picture's proportions: a 64 by 32 picture is
    // half as high as wide.
    const Vec2 extent{emitter.stretch.x, emitter.stretch.y * source.height / source.width};

    const Canvas::Scope system(canvas);
    canvas.scale({UnitsPerPixel, -UnitsPerPixel});
    canvas.transform(Affine::place(emitter.at, 0, emitter.scale));
    canvas.setBlend(emitter.blend);
    for (const Particle& particle : _particles) {
        const float share = particle.age / particle.life;
        const float degrees = particle.rotation + (emitter.align ? degreesOf(particle.velocity) : 0);
        Color color = particle.tint * emitter.color.at(share);
        color.a *= emitter.alpha.at(share);
        const Canvas::Scope one(canvas);
        canvas.transform(Affine::place(particle.position, degrees, extent * (particle.size * emitter.grow.at(share))));
        canvas.drawImage(texture, source, {-0.5f, -0.5f, 1, 1}, color);
    }
}

}  // namespace platform
