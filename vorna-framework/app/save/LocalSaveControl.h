#pragma once

#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

struct KeepSaveData;

/// The keys of the local save.
struct LocalSaveType {
    static constexpr int MusicVolume = 2;
    static constexpr int SoundVolume = 3;
    static constexpr int MusicSwitch = 4;
    static constexpr int SoundSwitch = 5;
    static constexpr int Language = 6;
    static constexpr int FLowStep = 7;
    static constexpr int RealName = 8;
    static constexpr std::string_view VisitorUID = "visitorUID";
    static constexpr std::string_view LanguageType = "languageType";
    static constexpr std::string_view PrivacyEula = "vorna_privacy_eula";
};

/// Settings that belong to the device and not to the player's progress. Changes are written at most once a frame.
class LocalSaveControl : public Object {
public:
    LocalSaveControl();

    void init();
    void load();
    /// Queues a write of the store as it is now.
    void save();
    /// Writes what is unsaved and waits until it is on disk.
    void flush();

    void setBool(int key, bool value);
    bool getBool(int key) const;
    bool hasBool(int key) const;
    void removeBool(int key);

    void setInt(int key, int value);
    int getInt(int key) const;
    bool hasInt(int key) const;
    void removeInt(int key);

    void setString(std::string_view key, std::string_view value);
    std::string getString(std::string_view key) const;
    bool hasString(std::string_view key) const;
    void removeString(std::string_view key);

private:
    void saveIfDirty();
    KeepSaveData& edit();

    Ref<KeepSaveData> _data;
    bool _dirty = false;
};

}  // namespace Vorna
