#pragma once

#include <atomic>
#include <optional>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "vorna-framework/engine/collections/SList.h"
#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {

namespace detail {
/// Raised by each `takeSnapshot`. A value made since the last one is in no snapshot.
inline std::atomic<uint64_t> snapshotCount{0};
}  // namespace detail

/// A value of a record that snapshots share: reading it copies nothing, and its first change after a snapshot copies
/// it, so that the snapshot keeps what it saw. Reads use `->`; changes go through `edit`. It may be empty, like a
/// `Ref`, and is written and read as JSON just as its value would be.
///
/// Change a value only through the holder that the record keeps: a copy of the holder copies the value before its own
/// first change, and so never changes the record. What `->` and `get` give is the value as it is then: a change after a
/// snapshot goes to a new copy, so what shows a value later keeps the way to find it in the record, such as its key,
/// and reads it there again. Only the thread that changes the record copies, edits or snapshots it; a snapshot may be
/// read on any thread.
template <class T>
class CopyOnWrite : private Ref<T> {
public:
    using element_type = T;

    CopyOnWrite() = default;
    /// Takes a value that nothing else changes from now on.
    CopyOnWrite(Ref<T> value) : Ref<T>(std::move(value)), _madeAt(detail::snapshotCount.load()) {}
    CopyOnWrite(const CopyOnWrite& other) : Ref<T>(other.base()) {}
    CopyOnWrite(CopyOnWrite&& other) noexcept = default;
    CopyOnWrite& operator=(const CopyOnWrite& other) { return *this = CopyOnWrite(other); }
    CopyOnWrite& operator=(CopyOnWrite&& other) noexcept = default;
    CopyOnWrite& operator=(Ref<T> value) { return *this = CopyOnWrite(std::move(value)); }
    ~CopyOnWrite() = default;

    void reset() { *this = CopyOnWrite(); }

    explicit operator bool() const { return static_cast<bool>(base()); }
    const T& operator*() const { return *base(); }
    const T* operator->() const { return base().operator->(); }
    Ref<const T> get() const { return base(); }
    /// The value to change: a copy of its own when another may see this one. Throws when empty.
    T& edit() {
        if (_madeAt != detail::snapshotCount.load()) *this = make<T>(*base());
        return *base();
    }
    /// The same as `edit`; the JSON reader fills a value through it.
    T& operator*() { return edit(); }

private:
    /// Never the count: the value is shared.
    static constexpr uint64_t Shared = ~uint64_t{0};

    const Ref<T>& base() const { return *this; }

    uint64_t _madeAt = Shared;
};

namespace detail {

template <class T>
struct IsCopyOnWrite : std::false_type {};
template <class T>
struct IsCopyOnWrite<CopyOnWrite<T>> : std::true_type {};

template <class T>
concept Reference = std::is_base_of_v<Ref<typename T::element_type>, T>;
template <class T>
concept Container = !std::is_convertible_v<const T&, std::string_view> && requires {
    typename T::value_type;
};

template <class T>
constexpr bool holdsReferences();

template <class T>
constexpr bool anyMemberHoldsReferences() {
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    bool any = false;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        using Value = std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>;
        any = any || holdsReferences<Value>();
    });
    return any;
}

/// Whether a copy of a `T` can still share something that the original changes in place.
template <class T>
constexpr bool holdsReferences() {
    if constexpr (IsCopyOnWrite<T>::value) {
        return false;
    } else if constexpr (Reference<T>) {
        return true;
    } else if constexpr (ISMap<T>) {
        return holdsReferences<typename T::Value>();
    } else if constexpr (Container<T>) {
        return holdsReferences<typename T::value_type>();
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        return anyMemberHoldsReferences<T>();
    } else {
        return false;
    }
}

/// Gives a copied value copies of its own of all that it shares, except what is `CopyOnWrite`.
template <class T>
void ownParts(T& value) {
    if constexpr (!holdsReferences<T>()) {
        return;
    } else if constexpr (Reference<T>) {
        if (value) {
            value = make<typename T::element_type>(*value);
            ownParts(*value);
        }
    } else if constexpr (ISMap<T>) {
        for (const auto& key : value.getSortedKeyList()) ownParts(*value.find(key));
    } else if constexpr (ISList<T>) {
        for (int index = 0; index < value.size(); ++index) ownParts(value[index]);
    } else if constexpr (requires { value.has_value(); }) {
        if (value) ownParts(*value);
    } else if constexpr (requires { value.begin(); }) {
        for (auto& element : value) ownParts(element);
    } else {
        using Members =
            boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
        boost::mp11::mp_for_each<Members>([&](auto member) { ownParts(value.*member.pointer); });
    }
}

}  // namespace detail

/// A copy of a record that the original's later changes leave as it is, so that another thread may read it while this
/// one goes on. Its `CopyOnWrite` parts are shared, and everything else is copied, so only they should grow large.
template <class T>
Ref<const T> takeSnapshot(const T& record) {
    ++detail::snapshotCount;
    Ref<T> copy = make<T>(record);
    detail::ownParts(*copy);
    return copy;
}

}  // namespace VornaEngine
