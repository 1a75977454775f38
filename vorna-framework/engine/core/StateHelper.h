#pragma once

#include <fmt/format.h>

#include "vorna-framework/engine/collections/PrimitiveMap.h"
#include "vorna-framework/engine/collections/SQueue.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/IdWalk.h"

// A kit of state machines for any owner `T`. The owner keeps the helper, so both refer back to it weakly.

namespace VornaEngine {

/// What a helper asks of the object that stands for one state.
template <class T>
class IStateObject {
public:
    virtual ~IStateObject() = default;

    virtual void retainLock() = 0;
    virtual void releaseLock() = 0;
    virtual void onUnLock() = 0;
    /// While locked, the state is not left.
    virtual bool isLock() const = 0;
    virtual void initGetTargetFunc(Callback<Ref<T>()> func) = 0;
    virtual Ref<T> targetObject() const = 0;
    virtual void onEnter() = 0;
    virtual void onUpdate(int dt) = 0;
    virtual void onExit() = 0;
    virtual void onDispose() = 0;
};

/// A state object with a counted lock and hooks that do nothing.
template <class T>
class AStateObject : public IStateObject<T> {
public:
    void retainLock() override { ++_isLockCount; }
    void releaseLock() override {
        if (--_isLockCount == 0) this->onUnLock();
    }
    void onUnLock() override {}
    bool isLock() const override { return _isLockCount != 0; }
    void initGetTargetFunc(Callback<Ref<T>()> func) override { _targetFunc = std::move(func); }
    Ref<T> targetObject() const override { return _targetFunc(); }
    void onEnter() override {}
    void onUpdate(int /*dt*/) override {}
    void onExit() override {}
    void onDispose() override {}

private:
    Callback<Ref<T>()> _targetFunc;
    int _isLockCount = 0;
};

/// What every helper offers.
template <class T>
class IStateObjectHelper {
public:
    virtual ~IStateObjectHelper() = default;

    virtual void addStateObject(int state, const Ref<IStateObject<T>>& stateObject) = 0;
    virtual void removeStateObject(int state) = 0;
    virtual void dispose() = 0;
};

/// A helper of one state at a time, whatever its owner.
class ISingleStateHelper {
public:
    /// Hears the last and the current state.
    using Listener = Callback<void(int, int)>;

    virtual ~ISingleStateHelper() = default;

    virtual int curState() const = 0;
    virtual int lastState() const = 0;
    virtual int targetState() const = 0;
    virtual void alterState(int state) = 0;
    virtual void addStateEvent(Listener action) = 0;
    virtual void removeStateEvent(const Listener& action) = 0;
};

/// A helper of many states at once, whatever its owner.
class IParallelStateHelper {
public:
    /// Hears the state code and whether it is now on.
    using Listener = Callback<void(int, bool)>;

    virtual ~IParallelStateHelper() = default;

    virtual void enableState(int stateCode) = 0;
    virtual void disableState(int stateCode) = 0;
    virtual bool isEnableState(int stateCode) const = 0;
    virtual void addStateEvent(Listener listener) = 0;
    virtual void removeStateEvent(const Listener& listener) = 0;
};

/// Keeps one state object for each state code.
template <class T>
class AStateObjectHelper : public IStateObjectHelper<T> {
public:
    using StateObject = Ref<IStateObject<T>>;

    /// A second object for a code is logged and replaces the first.
    void addStateObject(int state, const StateObject& stateObject) override {
        if (_stateObjectMap.contains(state)) report("[重复添加状态处理对象]", state);
        stateObject->initGetTargetFunc([target = _targetObject] { return target.lock(); });
        _stateObjectMap.put(state, stateObject);
    }

    void removeStateObject(int state) override {
        if (!_stateObjectMap.remove(state)) report("[状态处理对象不存在]", state);
    }

    /// Disposes the state objects, without leaving any state.
    void dispose() override {
        IdWalk()(_stateObjectMap, [](int, const StateObject& stateObject) { stateObject->onDispose(); });
        _stateObjectMap.clear();
    }

    const IntObjectMap<StateObject>& stateObjectMap() const { return _stateObjectMap; }

protected:
    explicit AStateObjectHelper(const Ref<T>& targetObj) : _targetObject(targetObj) {
        if (!targetObj) Ctrl::errorLog("[状态目标对象不可为空]");
    }

private:
    void report(std::string_view what, int state) const {
        Ctrl::errorLog(fmt::format("{} state:{} 类型:{}", what, state, ValueText::typeName(typeid(*this))));
    }

    Weak<T> _targetObject;
    IntObjectMap<StateObject> _stateObjectMap;
};

/// One state at a time; -1 is none. A change waits while the current state's object is locked.
template <class T>
class ASingleStateHelper : public AStateObjectHelper<T>, public ISingleStateHelper {
public:
    int curState() const override { return _curState; }
    int lastState() const override { return _lastState; }
    int targetState() const override { return _targetState; }
    Ref<IStateObject<T>> getCurStateObject() const { return this->stateObjectMap().get(_curState); }

    /// During a change this only sets the target, which the running change then goes on to.
    void alterState(int state) override {
        _targetState = state;
        doAlterState();
    }

    /// The owner calls this in every frame.
    void update(int dt) {
        doAlterState();
        if (const auto current = getCurStateObject()) current->onUpdate(dt);
    }

    void addStateEvent(Listener action) override { _stateChangeEvent.add(action); }
    void removeStateEvent(const Listener& action) override { _stateChangeEvent.remove(action); }

    void dispose() override {
        AStateObjectHelper<T>::dispose();
        _stateChangeEvent.clear();
    }

protected:
    explicit ASingleStateHelper(const Ref<T>& targetObj) : AStateObjectHelper<T>(targetObj) {}

    /// Runs inside every change, between the exit and the entry.
    virtual void initNextState() {}
    bool isAltering() const { return _isAltering; }

    int _targetState = -1;

private:
    bool isLocked() const {
        const auto current = getCurStateObject();
        return current && current->isLock();
    }

    void doAlterState() {
        if (std::exchange(_isAltering, true)) return;
        try {
            while (_curState != _targetState && !isLocked()) changeTo(_targetState);
        } catch (...) {
            _isAltering = false;
            throw;
        }
        _isAltering = false;
    }

    void changeTo(int state) {
        if (const auto left = getCurStateObject()) left->onExit();
        _lastState = std::exchange(_curState, state);
        initNextState();
        if (const auto entered = getCurStateObject()) entered->onEnter();
        _stateChangeEvent(_lastState, _curState);
    }

    Signal<int, int> _stateChangeEvent;
    int _curState = -1;
    int _lastState = -1;
    bool _isAltering = false;
};

/// Like the single helper, but requests queue up and are run one after the other.
template <class T>
class ASingleQueueStateHelper : public ASingleStateHelper<T> {
public:
    void alterState(int state) override { alterStateArr({state}); }

    void alterStateArr(const std::vector<int>& stateArr) {
        for (const int state : stateArr) _stateQueue.offer(state);
        if (this->curState() == this->targetState() && !this->isAltering()) initNextState();
        ASingleStateHelper<T>::alterState(this->targetState());
    }

protected:
    explicit ASingleQueueStateHelper(const Ref<T>& targetObj) : ASingleStateHelper<T>(targetObj) {}

    void initNextState() override {
        if (!_stateQueue.isEmpty()) this->_targetState = _stateQueue.poll();
    }

private:
    IntQueue _stateQueue;
};

/// Any number of states at once. Only listeners hear of a switch; the state objects' hooks are not driven.
template <class T>
class AParallelStateHelper : public AStateObjectHelper<T>, public IParallelStateHelper {
public:
    void enableState(int stateCode) override { setState(stateCode, true); }
    void disableState(int stateCode) override { setState(stateCode, false); }
    bool isEnableState(int stateCode) const override {
        return stateCode >= 0 && stateCode < std::ssize(_stateData) && _stateData[stateCode];
    }
    /// How many words of 32 states are held.
    int stateMaxSize() const { return static_cast<int>(_stateData.size()) / WordBits; }

    void addStateEvent(Listener listener) override { _callBack.add(listener); }
    void removeStateEvent(const Listener& listener) override { _callBack.remove(listener); }

    void dispose() override {
        AStateObjectHelper<T>::dispose();
        _callBack.clear();
    }

protected:
    explicit AParallelStateHelper(const Ref<T>& targetObj, int stateSize = 0) : AStateObjectHelper<T>(targetObj) {
        makeRoomFor(stateSize);
    }

private:
    static constexpr int WordBits = 32;

    void makeRoomFor(int stateCode) {
        _stateData.resize(static_cast<size_t>(std::max(stateMaxSize(), stateCode / WordBits + 1)) * WordBits);
    }

    void setState(int stateCode, bool enabled) {
        if (isEnableState(stateCode) == enabled) return;
        makeRoomFor(stateCode);
        _stateData.at(stateCode) = enabled;
        _callBack(stateCode, enabled);
    }

    Signal<int, bool> _callBack;
    std::vector<bool> _stateData;
};

}  // namespace VornaEngine
