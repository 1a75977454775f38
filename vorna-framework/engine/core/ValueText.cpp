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
    constexpr size_t shown = 24;
    // Up to the first byte of the character after them: the bytes that go on a character are counted with it.
    size_t end = 0;
    for (size_t characters = 0; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0U) != 0x80U && characters++ == shown) break;
    }
    if (end == text.size()) return std::string(text);
    return std::string(text.substr(0, end)) + "...";
}

}  // namespace VornaEngine::ValueText
