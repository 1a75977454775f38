#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {
class BytesReadStream;
class BytesWriteStream;
class VornaLoader;
}  // namespace VornaEngine

namespace Vorna {

class BaseConfig;
class ConfigReadData;

/// Turns `config.bin` into the installed tables: parsed on the assist thread, installed on the main thread.
class ConfigControl : public Object {
public:
    int splitConfigVersion = 1;

    virtual void preInit();

    /// Loads the packaged file. `failCall` (which may be empty) runs when it cannot be fetched; a file that cannot be
    /// parsed installs nothing and ends the application.
    void load(Action overCall, Action failCall);
    void loadBytes(std::vector<uint8_t> bytes, Action over);
    /// Merges the rows of another configuration stream into the installed tables. No bytes at all do nothing; empty
    /// bytes are a stream like any other, and are refused as one.
    void loadHotfix(std::optional<std::vector<uint8_t>> bytes);
    void loadSyncForEditor();
    void loadSyncForEditorAll();

    /// True while the tables of a full load are being installed.
    bool isIniting() const { return _initing; }

    virtual int getMsgDataVersion() const { return 1; }
    /// The version of the player's save.
    virtual int getDBDataVersion() const { return 1; }
    virtual int getGameConfigVersion() const { return 0; }
    virtual int getHotfixConfigVersion() const { return 0; }
    virtual void refreshConfig() {}
    virtual void refreshConfigForLanguage();

    // Tables that are stored one row to a file.
    static std::string getSplitConfigPath(const std::string& configName, int key);
    void loadSplit(int type, const std::string& configName, int key, Callback<void(Ref<BaseConfig>)> overFunc);
    /// Empty unless the file is loaded already.
    Ref<BaseConfig> getSplitConfigSync(int type, const std::string& configName, int key);
    void unloadSplit(const std::string& configName, int key);
    void writeSplitConfigVersion(BytesWriteStream& stream) const;

    /// The framework's own header, which is not the one that the game's reader accepts.
    void writeConfigVersion(BytesWriteStream& stream) const;

protected:
    /// Asks the game's factory.
    virtual Ref<ConfigReadData> createReadData() const;

private:
    void loadOver();
    void loadSync(const std::string& path);
    /// Empty, after logging why, for a stream that is refused.
    Ref<ConfigReadData> doRead(BytesReadStream& stream) const;
    /// Like `doRead`, and a refusal ends the application.
    Ref<ConfigReadData> toRead(BytesReadStream& stream) const;
    bool checkStream(BytesReadStream& stream) const;
    void finishLoad(const Ref<ConfigReadData>& data, int64_t startTime);
    void afterReadConfig(const Ref<ConfigReadData>& data);
    void afterReadConfigForHotfix(ConfigReadData& data);
    /// False when the file is not loaded or is refused.
    bool readSplit(int type, int resourceID, Ref<BaseConfig>& record);
    bool checkSplitStream(BytesReadStream& stream) const;

    bool _initing = false;
    Action _overCall;
    Ref<VornaLoader> _loader;
    Ref<ConfigReadData> _useData;
    Ref<ConfigReadData> _readData;
};

}  // namespace Vorna
