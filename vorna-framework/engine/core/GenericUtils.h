#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {

/// Reaches a record's public members, inherited ones included, by the names in its member list.
struct GenericUtils {
    /// None when there is no such field. Throws `std::bad_cast` when the field holds another type.
    template <class Value, class T>
    static std::optional<Value> getObjectFieldValue(const T& t, std::string_view propertyName) {
        std::optional<Value> value;
        withMember<T, 0>(propertyName, [&](auto pointer) { assign(value.emplace(), t.*pointer); });
        return value;
    }

    /// Does nothing when there is no such field.
    template <class T, class Value>
    static void setObjectFieldValue(T& t, std::string_view propertyName, const Value& v) {
        withMember<T, 0>(propertyName, [&](auto pointer) { assign(t.*pointer, v); });
    }

    /// A property is a listed method.
    template <class T>
    static bool containProperty(const T* instance, std::string_view propertyName) {
        bool found = false;
        withMember<T, boost::describe::mod_function>(propertyName, [&](auto) { found = true; });
        return instance && found;
    }

private:
    template <class T, unsigned Kind, class Visitor>
    static void withMember(std::string_view name, Visitor visit) {
        using Members =
            boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited | Kind>;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if (name == member.name) visit(member.pointer);
        });
    }

    /// Takes the same type, or a reference to a subclass; it converts no numbers.
    template <class To, class From>
    static void assign(To& to, const From& from) {
        if constexpr (std::is_same_v<To, From> || (std::is_class_v<To> && std::is_convertible_v<const From&, To>)) {
            to = from;
        } else {
            throw std::bad_cast();
        }
    }
};

}  // namespace VornaEngine
