#pragma once

#include <memory>

#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// A payload that is reset after each dispatch.
struct IEvt {
    virtual ~IEvt() = default;
    virtual void clear() = 0;
};

/// The shared payload of simple notifications.
struct NormalEvt : IEvt {
    int int0 = 0;
    int int1 = 0;
    int64_t long0 = 0;
    std::string str0;

    void clear() override {}
};

struct EnumCommonEvent {
    static constexpr int refreshLanguage = 100;
};

/// Numbered listeners by event type: all of a register that does not depend on the payload's type.
class ListenerTables {
public:
    ListenerTables();
    ~ListenerTables();

    void removeListener(int type, int index);
    void removeListener(int index);
    /// Numbers go on from where they were.
    void removeAllListener();

protected:
    int add(int type, Callback<void(void*)> listener);
    /// Runs, once each, the listeners that are there at the start and still there at their turn. They run in the slot
    /// order of their numbers, not in the order of adding, and one that throws does not stop the others.
    void run(int type, void* data);

private:
    struct Tables;
    std::unique_ptr<Tables> _tables;
};

/// Listeners that receive a `T`.
template <class T>
class SBaseEventRegister : public ListenerTables {
public:
    /// Gives the listener's number. It may take the payload or nothing.
    int addListener(int type, Callback<void(T&)> listener) {
        return add(type, [listener = std::move(listener)](void* data) { listener(*static_cast<T*>(data)); });
    }

    void dispatch(int type, T& data) {
        run(type, &data);
        if constexpr (std::is_base_of_v<IEvt, T>) data.clear();
    }
    void dispatch(int type, T&& data) { dispatch(type, data); }
};

/// A register for notifications with little or no payload, such as a change of language.
class SEventRegister : public SBaseEventRegister<NormalEvt> {
public:
    void dispatchNormal(int type) { dispatch(type, nEvt); }

    NormalEvt nEvt;
};

}  // namespace Vorna
