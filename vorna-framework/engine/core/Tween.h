#pragma once

#include <memory>

#include "vorna-framework/engine/core/Ease.h"
#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/engine/Math.h"

namespace VornaEngine {

template <class T>
class TweenFactoryBase;

/// One run of a value from a start to an end. The objects are pooled, so keep a tween's id and not the tween.
template <class T>
class TweenBase {
public:
    explicit TweenBase(TweenFactoryBase<T>& factory) : _factory(factory) {}

    /// Repeats until killed: back and forth with `needRevert`, else jumping back to the start.
    TweenBase& setRecycle(bool needRevert);
    bool isEnbaled() const { return index != -1; }

    /// The id; -1 while not running.
    int index = -1;

private:
    friend class TweenFactoryBase<T>;

    void onFrame(int delay);
    void dispose();

    TweenFactoryBase<T>& _factory;
    T _start{};
    T _end{};
    int _delay = 0;
    int _time = 0;
    bool _needRecycle = false;
    bool _needRevert = false;
    Callback<void(T)> _func;
    Action _overFunc;
    Ease::Func _easeFunc = nullptr;
};

/// Starts, advances and stops the tweens of one kind of value. Ids count from 1 in each factory.
template <class T>
class TweenFactoryBase {
public:
    TweenFactoryBase();
    ~TweenFactoryBase();

    /// Starts a tween of `delay` ms and gives its id. `func` gets a value in every frame from the next one on, and the
    /// last is exactly `end`; `overFunc` follows. `ease` is an `EaseType`.
    int create(T start, T end, int delay, Callback<void(T)> func, Action overFunc = nullptr,
               int ease = EaseType::Linear);
    Ref<TweenBase<T>> createTween(T start, T end, int delay, Callback<void(T)> func, Action overFunc = nullptr,
                                  int ease = EaseType::Linear);
    /// Stops without a callback. An id that is not running does nothing.
    void kill(int index);
    void tick(int delay);
    /// Returns a stopped tween to the pool.
    void release(const Ref<TweenBase<T>>& tween);

    static T getValueFunc(T start, T end, float progress) { return platform::mix(start, end, progress); }

private:
    struct State;
    std::unique_ptr<State> _state;
};

using FloatTweenFactory = TweenFactoryBase<float>;
using Vector2TweenFactory = TweenFactoryBase<platform::Vec2>;
using Vector3TweenFactory = TweenFactoryBase<platform::Vec3>;

/// The three shared factories. They are never destroyed, so that anything may kill its tweens while the program ends.
struct Tween {
    static FloatTweenFactory& normal;
    static Vector3TweenFactory& vector3;
    static Vector2TweenFactory& vector2;

    /// Registers `tick` with the timer driver.
    static void init();
    static void tick(int delay);
};

}  // namespace VornaEngine
