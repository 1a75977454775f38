#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

/// The text form of any value, as log lines show it.
namespace VornaEngine::ValueText {

void writeFloat(std::string& sb, float value);
void writeDouble(std::string& sb, double value);

/// A type's name as the source spells it, with its namespace.
std::string typeName(const std::type_info& type);

/// Enough of a text to know it by, its first 24 characters (of UTF-8) marked "...": what a report quotes of a text that
/// may be of any length.
std::string shortened(std::string_view text);

/// Appends one value. A missing one is "null"; a list is opened in place, its elements separated by commas.
template <class T>
void write(std::string& sb, const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
        sb += "null";
    } else if constexpr (std::is_pointer_v<T> && std::convertible_to<T, const char*>) {
        sb += value ? value : "null";
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        sb += std::string_view(value);
    } else if constexpr (std::same_as<T, bool>) {
        sb += value ? "true" : "false";
    } else if constexpr (std::same_as<T, char>) {
        sb += value;
    } else if constexpr (std::integral<T>) {
        sb += std::to_string(value);
    } else if constexpr (std::same_as<T, float>) {
        writeFloat(sb, value);
    } else if constexpr (std::floating_point<T>) {
        writeDouble(sb, value);
    } else if constexpr (std::is_enum_v<T>) {
        sb += std::to_string(static_cast<int64_t>(value));
    } else if constexpr (std::derived_from<T, std::exception>) {
        sb += value.what();
    } else if constexpr (requires { sb += value.toString(); }) {
        sb += value.toString();
    } else if constexpr (requires { sb += value.ToString(); }) {
        sb += value.ToString();
    } else if constexpr (requires { *value, static_cast<bool>(value); }) {
        if (value) {
            write(sb, *value);
        } else {
            sb += "null";
        }
    } else if constexpr (requires { value.begin() != value.end(); }) {
        const char* separator = "";
        for (const auto& element : value) {
            sb += separator;
            write(sb, element);
            separator = ",";
        }
    } else {
        sb += typeName(typeid(value));
    }
}

/// Appends the values, separated by commas.
template <class... Values>
void writeAll(std::string& sb, const Values&... values) {
    [[maybe_unused]] const char* separator = "";
    ((sb += separator, write(sb, values), separator = ","), ...);
}

template <class... Values>
std::string join(const Values&... values) {
    std::string sb;
    writeAll(sb, values...);
    return sb;
}

}  // namespace VornaEngine::ValueText
