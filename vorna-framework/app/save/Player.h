#pragma once

#include "vorna-framework/app/flow/SEventRegister.h"

namespace VornaEngine {
class BytesReadStream;
class BytesWriteStream;
class JsonData;
}  // namespace VornaEngine

namespace Vorna {

struct PlayerBaseSaveData;

/// The player: holds the root of the save and turns it into bytes and back. The game's subclass knows its form.
class Player : public Object, public SEventRegister {
public:
    /// Empty until the player has logged in.
    virtual Ref<PlayerBaseSaveData> getData();
    virtual void setData(const Ref<PlayerBaseSaveData>& /*data*/) {}
    virtual void preConstruct() {}
    virtual void construct() {}
    virtual void init() {}
    /// Makes a fresh root.
    virtual void initNewPlayer() {}
    /// The summary sent with a cloud upload; null in the base.
    virtual JsonData createArchiveInfo();
    /// Reads all that is left of the stream, and throws when that is damaged. False when the stream held no record, so
    /// that a root that `getData` may give is not the save's.
    virtual bool loadFromStream(BytesReadStream& /*stream*/) { return false; }
    virtual void writeToStream(BytesWriteStream& /*stream*/) {}
    /// What `writeToStream` would write now, to be written later on any thread while this one goes on changing the
    /// record. The base writes it at once.
    virtual Callback<void(BytesWriteStream&)> takePayload();
    /// After the first load.
    virtual void onPlayerLoaded() {}
    virtual void onReloadConfig() {}

    /// The scrambled form of a record's JSON text: compressed, then mixed with the setting `saveKey`.
    virtual std::vector<uint8_t> onEncryptData(std::string_view json);
    virtual std::string onDencryptData(std::vector<uint8_t> bytes);

    /// Runs `write` while the root holds no access token.
    void withoutSecrets(const Action& write);
    void setLanguage(int type);
    /// What support needs to know, one fact a line.
    std::string getPlayerDesInfo();

    /// The data version of the save being loaded, raised by each upgrade step.
    int curVersion = 0;
};

/// Upgrades a save from data version `getVersion()` to the next. The data module declares its steps.
struct BaseSaveDataLevelUp {
    virtual ~BaseSaveDataLevelUp() = default;
    virtual int getVersion() const = 0;
    virtual void onLevelUp(Player& player) = 0;
};

}  // namespace Vorna
