#include "vorna-framework/engine/core/ValueText.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

namespace VornaEngine::ValueText {

void writeFloat(std::string& sb, float value) { sb += fmt::to_string(value); }

void writeDouble(std::string& sb, double value) { sb += fmt::to_string(value); }

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string shortened(std::string_view text) {
    size_t end = 24;
    if (text.size() <= end) return std::string(text);
    // Not within a character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) --end;
    return std::string(text.substr(0, end)) + "...";
}

}  // namespace VornaEngine::ValueText
