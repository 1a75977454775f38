#pragma once

#include <memory>
#include <span>
#include <vector>

#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {
class BytesReadStream;
class BytesWriteStream;
}  // namespace VornaEngine

namespace Vorna {

/// A save taken apart: its data version and the JSON text of its record, which is empty when it holds none.
struct SaveDataInfo {
    int version = 0;
    std::string data;
};

/// What a save takes of the record on the main thread. Its bytes, which any thread may make from it, are those of the
/// record as it was then, whatever the main thread has changed since.
struct SaveSnapshot {
    int version = 0;
    Callback<void(BytesWriteStream&)> payload;

    std::vector<uint8_t> bytes() const;
};

/// Owns the player's save file: loads it at login, writes it every few seconds and once more on the way out.
class GameOfflineControl : public Object {
public:
    struct LoadResult {
        bool isNew = false;
        bool success = false;
        std::string message;
    };

    /// Whether the last successful load found no progress.
    static inline bool isNewPlayer = false;

    static constexpr std::string_view NewerSaveMessage = "客户端版本低于存档要求版本,无法进入游戏,尝试升级客户端版本";

    void init();
    /// Writes the save a last time, unless it is as the quit left it.
    void dispose() override;

    /// Loads or creates the player. Fails for a save of a newer game, and throws for one that is damaged or cannot be
    /// read; in both cases nothing is ever written over it.
    LoadResult loadPlayer(int64_t playerID);
    /// The loaded save turned out to be one that the game cannot play: it stays as it is, and no write replaces it.
    void abandonPlayer() { _playerSavePath.clear(); }
    /// Takes the record as it is now, writes it in the background and then runs `over`. Does nothing before a load.
    void saveOnce(Action over = nullptr);
    void onSave(Action over = nullptr) { saveOnce(std::move(over)); }
    void autoSave();
    /// Writes the save and waits until it is on disk.
    void onApplicationQuit();

    static std::string getSavePath(int64_t playerID, bool isCache);
    /// Stores a whole save that replaces the present one at the next start.
    bool cacheNewPlayer(std::span<const uint8_t> data);
    /// Has the save deleted at the next start.
    bool cacheDeletePlayerFlag();

    /// The save's bytes for the record as it is now.
    static std::vector<uint8_t> serialise();
    /// All that a save asks of the main thread; the IO thread makes the bytes from it and writes them.
    static SaveSnapshot takeSnapshot();
    std::string getBase64SaveData();
    static std::vector<uint8_t> getByteArrayFromBase64SaveData(std::string_view data);
    /// Throws for a damaged save.
    static SaveDataInfo decodeSaveData(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> encodeSaveData(const SaveDataInfo& save);

    void setCurrentIndex(int value) { _currentIndex = value; }

private:
    enum class Found { Nothing, Progress, Newer };

    void applyPendingFiles();
    static Found findSave(const std::string& path);
    static Found readSave(BytesReadStream& stream);
    static void initNewPlayer();
    static void levelUpData();
    /// Queues a write of the record as it is now; gives the bytes, which are there once the IO thread is idle, or null
    /// when nothing was queued.
    std::shared_ptr<const std::vector<uint8_t>> write(Action over = nullptr);

    /// On the main thread, with how a write ended: tells the game when saving starts to fail and when it works again.
    void noteWrite(bool written);

    /// Empty unless the last load succeeded; nothing is written then.
    std::string _playerSavePath;
    bool _playerLoaded = false;
    bool _lastWritten = true;
    int64_t _currentPlayerID = -1;
    int _currentIndex = 0;
    std::shared_ptr<const std::vector<uint8_t>> _savedAtQuit;  ///< What the quit wrote.
};

}  // namespace Vorna
