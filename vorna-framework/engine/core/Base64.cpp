/*
 * Converts through OpenSSL's block functions, which fill a buffer sized beforehand; each direction
 * then cuts the result to its true length.
 */
#include "vorna-framework/engine/core/Base64.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace VornaEngine {

std::string Base64::encode(platform::ByteSpan bytes) {
    // Four characters for each started group of three, plus the terminating zero: 4 bytes reserve
    // 9, and the resize leaves 8.
    platform::Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(platform::asText(text));
}

platform::Bytes Base64::decode(std::string_view text) {
    platform::Bytes digits = platform::toBytes(text);
    std::erase_if(digits, [](uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.empty()) return {};

    // The library reads padding as zeros wherever it stands, and counts it in the size.
    const std::string_view compact = platform::asText(digits);
    // Everything from the first = on, which must be nothing, "=" or "==", so "QQ=A" is refused.
    const std::string_view padding = compact.substr(std::min(compact.find('='), compact.size()));
    platform::Bytes bytes(digits.size() / 4 * 3);
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding) ||
        EVP_DecodeBlock(bytes.data(), digits.data(), static_cast<int>(digits.size())) != std::ssize(bytes)) {
        throw std::invalid_argument("text that is not Base64");
    }
    // "QQ==" decodes to 3 bytes, of which 1 remains.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace VornaEngine
