#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline Bytes toBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string_view asText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

/// Fewer bytes than `maxLength` where the file ends sooner; none when it cannot be read.
std::optional<Bytes> readFile(const std::string& path, size_t offset = 0, size_t maxLength = SIZE_MAX);
/// Makes the folders, and replaces the file whole or not at all. False when it failed.
bool writeFile(const std::string& path, ByteSpan bytes);

}  // namespace platform
