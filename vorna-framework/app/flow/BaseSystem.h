#pragma once

#include "vorna-framework/app/flow/EventBinder.h"

namespace Vorna {

/// A game system: the rules of one feature. Every hook but `onUpdate` logs its call, so overrides call the base first.
class IBSystem : public Object {
public:
    /// For a new player only, after `onInitSystem`.
    virtual void onRegist();
    /// At login, once every system has its record and its handlers.
    virtual void onInitSystem();
    /// When the game starts; `onUpdate` follows from the next frame on.
    virtual void onStartUpdate();
    virtual void onUpdate(int /*dt*/) {}
    virtual void bindEvents(EventBinder& /*events*/) {}
    virtual void onDispose();

    const std::string& name() const { return _name; }

private:
    friend class LogicSystemControl;

    void log(std::string_view what) const;

    std::string _name;
    EventBinder _events;
};

/// A system with its own record `T` of the player's save.
template <class T>
class BaseSystem : public IBSystem {
public:
    using SaveData = T;

    void init(Ref<T> data) { saveData = std::move(data); }

    Ref<T> saveData;
};

}  // namespace Vorna
