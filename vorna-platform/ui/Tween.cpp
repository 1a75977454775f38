/*
 * Steps values through time, once a frame. `Tween::to` makes a tween and lists it at once,
 * `stepAll` steps whatever is listed, and an animator that is over or disposed drops out of the
 * list. Within a step, `_elapsed` less the delay goes to `showTime`, which turns it into a pass
 * and a progress, bends the progress through `eased` and hands the mixed value to `_write` and
 * then `_onUpdate`. The setters work after `to` because the first step comes in a later round.
 */
#include "vorna-platform/ui/Tween.h"

#include <cmath>
#include <utility>
#include <vector>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/ui/Stage.h"

namespace platform::ui {
namespace {

std::vector<Ref<Animator>>& running() {
    static auto* const list = new std::vector<Ref<Animator>>;
    return *list;
}

// Four pieces of one parabola, each reaching 1 where it meets the next. As `Gravity` is `Span`
// squared, the first ends at 7.5625 * (1 / 2.75)² = 1, and the second starts at 0.5² + 0.75 = 1.
float bounceOut(float t) {
    constexpr float Gravity = 7.5625f, Span = 2.75f;
    const auto arc = [t](float middle, float floor) {
        return Gravity * (t - middle / Span) * (t - middle / Span) + floor;
    };
    if (t < 1 / Span) return arc(0, 0);
    if (t < 2 / Span) return arc(1.5f, 0.75f);
    if (t < 2.5f / Span) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float eased(Ease ease, float t) {
    constexpr float Overshoot = 1.70158f, ElasticPeriod = 0.3f;
    // The exact ends matter: the elastic formula does not give 0 at 0, and `showTime` compares the
    // share with 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // An out curve is its in curve turned about the middle: `QuadOut` at 0.25 gives 1 - 0.75² =
    // 0.4375.
    const auto mirrored = [t](Ease in) { return 1 - eased(in, 1 - t); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return mirrored(Ease::QuadIn);
        case Ease::QuadInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::CubicIn: return t * t * t;
        case Ease::CubicOut: return mirrored(Ease::CubicIn);
        case Ease::SineIn: return 1 - std::cos(t * Pi / 2);
        case Ease::SineOut: return mirrored(Ease::SineIn);
        case Ease::SineInOut: return (1 - std::cos(t * Pi)) / 2;
        case Ease::BackIn: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Ease::BackOut: return mirrored(Ease::BackIn);
        case Ease::ElasticIn: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / ElasticPeriod);
        case Ease::ElasticOut: return mirrored(Ease::ElasticIn);
        case Ease::BounceOut: return bounceOut(t);
    }
    return t;
}

void Animator::run() {
    // A second entry in the list would step the animator twice a frame.
    if (isDisposed() || std::exchange(_listed, true)) return;
    Stage::start();
    running().push_back(refOf(this));
}

void Animator::stepAll(float seconds) {
    // The count is taken first, so animators listed during the round wait for the next. Finished
    // slots are only set to null inside the loop, which keeps the indices valid.
    for (size_t i = 0, count = running().size(); i < count; ++i) {
        const Ref<Animator> animator = running()[i];
        bool goesOn = false;
        if (!animator->isDisposed()) contain("animation", [&] { goesOn = animator->step(seconds); });
        if (goesOn) continue;
        animator->_listed = false;
        running()[i] = nullptr;
    }
    std::erase(running(), nullptr);
}

Ref<Tween> Tween::to(float from, float end, float seconds) { return to(Vec2{from, 0}, Vec2{end, 0}, seconds); }

Ref<Tween> Tween::to(Vec2 from, Vec2 end, float seconds) {
    Ref<Tween> tween = make<Tween>();
    tween->_from = tween->_value = from;
    tween->_end = end;
    tween->_duration = seconds;
    tween->run();
    return tween;
}

Ref<Tween> Tween::drive(const Ref<Object>& target, Callback<Vec2()> read, Callback<void(Vec2)> write, Vec2 end,
                        float seconds) {
    Ref<Tween> tween = to(read(), end, seconds);
    tween->_read = std::move(read);
    tween->_write = std::move(write);
    return tween->setTarget(target);
}

Ref<Tween> Tween::setDelay(float seconds) {
    _delay = seconds;
    return refOf(this);
}

Ref<Tween> Tween::setEase(Ease ease) {
    _ease = ease;
    return refOf(this);
}

Ref<Tween> Tween::setRepeat(int times, bool yoyo) {
    _repeat = times;
    _yoyo = yoyo;
    return refOf(this);
}

Ref<Tween> Tween::setTarget(const Ref<Object>& target) {
    _target = target;
    _hasTarget = true;
    return refOf(this);
}

Ref<Tween> Tween::onStart(Action callback) {
    _onStart = std::move(callback);
    return refOf(this);
}

Ref<Tween> Tween::onUpdate(Callback<void(const Tween&)> callback) {
    _onUpdate = std::move(callback);
    return refOf(this);
}

Ref<Tween> Tween::onComplete(Action callback) {
    _onComplete = std::move(callback);
    return refOf(this);
}

void Tween::dispose() {
    if (!markDisposed()) return;
    _onStart = _onComplete = nullptr;
    _onUpdate = nullptr;
}

bool Tween::lostTarget() const { return _hasTarget && (!_target || _target->isDisposed()); }

// With a duration of 2, one repeat and yoyo, time 3.5 is 1.75 passes: pass 1 runs backwards at
// progress 0.75, so `eased` gets 0.25. At time 4 it is over, and the value rests at `_from`.
bool Tween::showTime(float time) {
    const float passes = _duration > 0 ? time / _duration : static_cast<float>(_repeat) + 1;
    const bool over = _repeat != Endless && passes >= static_cast<float>(_repeat) + 1;
    const float pass = over ? static_cast<float>(_repeat) : std::floor(passes);
    const float progress = over ? 1 : passes - pass;
    const bool backwards = _yoyo && std::fmod(pass, 2.0f) >= 1;
    const float share = eased(_ease, backwards ? 1 - progress : progress);
    _value = share == 1 ? _end : mix(_from, _end, share);
    _write(_value);
    _onUpdate(*this);
    return over;
}

bool Tween::step(float seconds) {
    _elapsed += seconds;
    if (!lostTarget() && _elapsed >= _delay && !std::exchange(_started, true)) {
        _onStart();
        // Read after `_onStart`, so that callback may still set the place to start from.
        if (_read) _from = _read();
    }
    // Asked again, since `_onStart` may have disposed the target.
    if (lostTarget()) kill();
    if (isDisposed()) return false;
    if (!_started || !showTime(_elapsed - _delay)) return true;
    // Copied because `kill` clears `_onComplete`; the tween is already disposed when the callback
    // runs.
    const Action complete = _onComplete;
    kill();
    if (!lostTarget()) complete();
    return false;
}

}  // namespace platform::ui
