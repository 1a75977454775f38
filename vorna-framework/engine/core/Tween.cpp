#include "vorna-framework/engine/core/Tween.h"

#include "vorna-framework/engine/collections/ObjectPool.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/IdWalk.h"
#include "vorna-framework/engine/core/TimeDriver.h"

namespace VornaEngine {

template <class T>
TweenBase<T>& TweenBase<T>::setRecycle(bool needRevert) {
    _needRecycle = true;
    _needRevert = needRevert;
    return *this;
}

template <class T>
void TweenBase<T>::onFrame(int delay) {
    _time = wrapAdd(_time, delay);
    if (_time >= 0 && _time < _delay) {
        const float progress = _easeFunc(static_cast<float>(_time), 0, 1, static_cast<float>(_delay));
        return _func(TweenFactoryBase<T>::getValueFunc(_start, _end, progress));
    }

    // The callback may kill this tween, and the object may then serve a new one.
    const int running = index;
    const bool delivered = Ctrl::catchFault([this] { _func(_end); });
    if (index != running) return;

    if (!_needRecycle) {
        const Action overFunc = _overFunc;
        _factory.kill(index);
        overFunc();
    } else if (!delivered || _func.expired()) {
        _factory.kill(index);
    } else {
        _time = 0;
        _needRevert ? std::swap(_start, _end) : _func(_start);
    }
}

template <class T>
void TweenBase<T>::dispose() {
    index = -1;
    _needRecycle = _needRevert = false;
    _func = nullptr;
    _overFunc = nullptr;
}

template <class T>
struct TweenFactoryBase<T>::State {
    explicit State(TweenFactoryBase& factory) : pool([&factory] { return make<TweenBase<T>>(factory); }) {}

    ObjectPool<TweenBase<T>> pool;
    IntObjectMap<Ref<TweenBase<T>>> dic;
    int lastIndex = 0;
    IdWalk walk;
};

template <class T>
TweenFactoryBase<T>::TweenFactoryBase() : _state(std::make_unique<State>(*this)) {}

template <class T>
TweenFactoryBase<T>::~TweenFactoryBase() = default;

template <class T>
int TweenFactoryBase<T>::create(T start, T end, int delay, Callback<void(T)> func, Action overFunc, int ease) {
    return createTween(start, end, delay, std::move(func), std::move(overFunc), ease)->index;
}

template <class T>
Ref<TweenBase<T>> TweenFactoryBase<T>::createTween(T start, T end, int delay, Callback<void(T)> func, Action overFunc,
                                                   int ease) {
    if (delay < 1) Ctrl::throwError("tween delay不能小于0");
    Ref<TweenBase<T>> tween = _state->pool.getOne();
    tween->index = ++_state->lastIndex;
    tween->_start = start;
    tween->_end = end;
    tween->_delay = delay;
    tween->_time = 0;
    tween->_func = std::move(func);
    tween->_overFunc = std::move(overFunc);
    tween->_easeFunc = Ease::getEaseFunc(ease);
    _state->dic.put(tween->index, tween);
    return tween;
}

template <class T>
void TweenFactoryBase<T>::kill(int index) {
    if (const Ref<TweenBase<T>> tween = _state->dic.remove(index)) {
        tween->dispose();
        release(tween);
    }
}

template <class T>
void TweenFactoryBase<T>::tick(int delay) {
    _state->walk(_state->dic, [delay](int, const Ref<TweenBase<T>>& tween) { tween->onFrame(delay); });
}

template <class T>
void TweenFactoryBase<T>::release(const Ref<TweenBase<T>>& tween) {
    _state->pool.back(tween);
}

template class TweenBase<float>;
template class TweenBase<platform::Vec2>;
template class TweenBase<platform::Vec3>;
template class TweenFactoryBase<float>;
template class TweenFactoryBase<platform::Vec2>;
template class TweenFactoryBase<platform::Vec3>;

FloatTweenFactory& Tween::normal = *new FloatTweenFactory;
Vector3TweenFactory& Tween::vector3 = *new Vector3TweenFactory;
Vector2TweenFactory& Tween::vector2 = *new Vector2TweenFactory;

void Tween::init() { TimeDriver::instance.setFrame(&tick); }

void Tween::tick(int delay) {
    normal.tick(delay);
    vector3.tick(delay);
    vector2.tick(delay);
}

}  // namespace VornaEngine
