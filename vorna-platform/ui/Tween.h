#pragma once

#include "vorna-platform/base/Callback.h"
#include "vorna-platform/engine/Math.h"
#include "vorna-platform/ui/Property.h"

namespace platform::ui {

/// Maps progress from 0 to 1 onto the eased share of the way.
float eased(Ease ease, float progress);

/// Something that moves on with every frame while it runs, whether or not it can be seen.
class Animator : public Object {
public:
    static void stepAll(float seconds);

protected:
    /// Its first step comes with the next round of steps, never inside this call.
    void run();
    /// False when it is over.
    virtual bool step(float seconds) = 0;

private:
    bool _listed = false;
};

/// Moves a number or a pair of numbers to a goal. Times are seconds. The setters return the tween, for chaining.
class Tween final : public Animator {
public:
    static constexpr int Endless = -1;

    static Ref<Tween> to(float from, float end, float seconds);
    static Ref<Tween> to(Vec2 from, Vec2 end, float seconds);
    /// Starts from what `read` gives once the delay is over, and ends silently when `target` is disposed.
    static Ref<Tween> drive(const Ref<Object>& target, Callback<Vec2()> read, Callback<void(Vec2)> write, Vec2 end,
                            float seconds);

    Ref<Tween> setDelay(float seconds);
    Ref<Tween> setEase(Ease ease);
    /// How many passes follow the first. With `yoyo` every other one runs backwards.
    Ref<Tween> setRepeat(int times, bool yoyo = false);
    Ref<Tween> setTarget(const Ref<Object>& target);
    /// After the delay, before the starting value is read.
    Ref<Tween> onStart(Action callback);
    Ref<Tween> onUpdate(Callback<void(const Tween&)> callback);
    Ref<Tween> onComplete(Action callback);

    float value() const { return _value.x; }
    Vec2 pair() const { return _value; }
    /// Stops it where it is, without completing.
    void kill() { dispose(); }
    void dispose() override;

private:
    bool step(float seconds) override;
    bool lostTarget() const;
    /// True when the last pass is over.
    bool showTime(float time);

    Vec2 _from, _end, _value;
    float _duration = 0, _delay = 0, _elapsed = 0;
    int _repeat = 0;
    Ease _ease = Ease::QuadOut;
    bool _yoyo = false, _started = false, _hasTarget = false;
    Weak<Object> _target;
    Callback<Vec2()> _read;
    Callback<void(Vec2)> _write;
    Action _onStart, _onComplete;
    Callback<void(const Tween&)> _onUpdate;
};

}  // namespace platform::ui
