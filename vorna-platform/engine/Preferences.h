#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Small named values that outlast the run, in one file of the persistent folder. A value that is absent or of another
/// type reads as the fallback. Main thread only.
struct Preferences {
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    /// Writes the changes; the engine also does so at a pause and at the end. False when the write failed.
    static bool save();
};

}  // namespace platform
