/*
 * Keeps a player's progress in a versioned binary file and decides at login what that file means.
 * loadPlayer() first carries out a pending deletion or replacement, then reads the save and either
 * upgrades it step by step or creates a new player. From then on autoSave() re-arms itself: the
 * main thread takes a snapshot, the IO thread turns it into bytes and writes them, and the outcome
 * returns to the main thread. An empty _playerSavePath blocks writing, so it is filled only once a
 * load has succeeded.
 */
#include "vorna-framework/app/save/GameOfflineControl.h"

#include <algorithm>
#include <filesystem>

#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/GameMainControl.h"
#include "vorna-framework/app/flow/config/ConfigControl.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/app/save/PlayerBaseSaveData.h"
#include "vorna-framework/app/sdk/NativeSDKControl.h"
#include "vorna-framework/engine/core/AssemblyControl.h"
#include "vorna-framework/engine/core/Base64.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesUtils.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/FileUtils.h"
#include "vorna-framework/engine/core/Guid.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/io/Bytes.h"

namespace Vorna {

namespace {

namespace fs = std::filesystem;

constexpr int64_t NoPlayer = -1;

// The folder tells the purpose and the player: "player" with 7 gives player_7/offlinePlayer.bin,
// while new_player_7 and delete_player_7 hold a pending replacement and a pending deletion.
std::string pathOf(std::string_view folder, int64_t playerID) {
    return fmt::format("{}/{}_{}/offlinePlayer.bin", platform::Folders::persistent(), folder, playerID);
}

std::string markerPathOf(int64_t playerID) { return pathOf("delete_player", playerID); }

/// Where a file lies while it is being written.
std::string unfinished(const std::string& path) { return path + ".tmp"; }

/// Throws when it cannot tell, since a save that is out of reach must not be taken for none.
bool isPresent(const std::string& path) {
    std::error_code error;
    // Tested ahead of the error code, which may be set for a missing file too. Links are not
    // followed, so a dangling one counts as present.
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found) return false;
    if (error) throw fs::filesystem_error("cannot look at", path, error);
    return true;
}

/// Removes the unfinished copy first, or an interruption would leave it to be read in place of the file.
void removeWithUnfinished(const std::string& path) {
    fs::remove(unfinished(path));
    fs::remove(path);
}

bool writeSaveFile(const std::string& path, platform::ByteSpan bytes) {
    if (FileUtils::writeFileForBytesSafe(path, bytes)) return true;
    Ctrl::errorLog("存档失败", "cannot write " + path);
    return false;
}

}  // namespace

void GameOfflineControl::init() {
    SystemControl::applicationQuitFunc.add(bind(this, &GameOfflineControl::onApplicationQuit));
}

void GameOfflineControl::dispose() {
    if (!markDisposed()) return;
    SystemControl::applicationQuitFunc.remove(bind(this, &GameOfflineControl::onApplicationQuit));
    // Closing the screens at exit may still have paid something after the save at quit; only then is it written again.
    if (!_playerLoaded || (_savedAtQuit && *_savedAtQuit == serialise())) return;
    onApplicationQuit();
}

std::string GameOfflineControl::getSavePath(int64_t playerID, bool isCache) {
    return pathOf(isCache ? "new_player" : "player", playerID);
}

GameOfflineControl::LoadResult GameOfflineControl::loadPlayer(int64_t playerID) {
    // Writes queued earlier must reach the disk before files are deleted, moved or read below.
    ThreadControl::waitUntilIdle();
    _currentPlayerID = playerID;
    _playerSavePath.clear();
    applyPendingFiles();

    const std::string path = getSavePath(playerID, false);
    const Found found = findSave(path);
    if (found == Found::Newer) return {.message = std::string(NewerSaveMessage)};
    found == Found::Progress ? levelUpData() : initNewPlayer();

    _playerSavePath = path;
    // Only the first load starts the save timer, because autoSave() keeps itself going and a
    // second start would run two chains side by side.
    if (!std::exchange(_playerLoaded, true)) {
        GameC::player->onPlayerLoaded();
        autoSave();
    }
    isNewPlayer = found == Found::Nothing;
    return {.isNew = isNewPlayer, .success = true};
}

void GameOfflineControl::applyPendingFiles() {
    const std::string save = getSavePath(_currentPlayerID, false);
    const std::string cache = getSavePath(_currentPlayerID, true);
    // Deletion comes before replacement and takes the cached save with it, so when both are
    // pending the player starts with no save.
    if (const std::string marker = markerPathOf(_currentPlayerID); isPresent(marker)) {
        // The marker goes last, so that an interrupted deletion is finished by the next start.
        for (const std::string& path : {cache, save, marker}) removeWithUnfinished(path);
    }
    if (isPresent(cache)) {
        Ctrl::log("GameOfflineControl 发现本地有缓冲新的存档");
        // rename() does not create folders, and a player who has never been saved may have none
        // yet.
        fs::create_directories(fs::path(save).parent_path());
        fs::rename(cache, save);
    }
}

GameOfflineControl::Found GameOfflineControl::findSave(const std::string& path) {
    // A finished file must be readable and sound, or the exception reaches the caller of
    // loadPlayer(). With only the .tmp copy there, content that cannot be parsed counts as no
    // progress, but a copy that cannot be read at all still throws.
    const bool isFinished = isPresent(path);
    if (!isFinished && !isPresent(unfinished(path))) return Found::Nothing;

    const FileReadResult file = FileUtils::readFileSafe(path);
    if (!file.stream && (isFinished || !platform::readFile(unfinished(path))))
        throw std::runtime_error("cannot read " + path);
    try {
        return readSave(*file.stream);
    } catch (const std::exception&) {
        if (isFinished) throw;
        Ctrl::warnLog("the first save was interrupted; starting anew");
        return Found::Nothing;
    }
}

GameOfflineControl::Found GameOfflineControl::readSave(BytesReadStream& stream) {
    if (stream.isEmpty()) throw std::runtime_error("the save file is empty");
    const int version = stream.readInt();
    // Checked before the player is touched, so a save of a newer game leaves the record in memory
    // unchanged.
    if (version > GameC::config->getDBDataVersion()) return Found::Newer;
    if (stream.isEmpty()) return Found::Nothing;

    GameC::player->curVersion = version;
    // A payload that holds no record keeps a root loaded before; without one, the player is new, with all that a new
    // player is given, although the file is there.
    const bool hadRoot = GameC::player->getData() != nullptr;
    // Loading stands on the left because it must run in either case; with the operands swapped, an
    // existing root would skip it.
    return GameC::player->loadFromStream(stream) || hadRoot ? Found::Progress : Found::Nothing;
}

void GameOfflineControl::initNewPlayer() {
    GameC::player->initNewPlayer();
    const Ref<PlayerBaseSaveData> root = GameC::player->getData();
    if (!root->saveDid.empty()) return;
    root->saveDid = GameC::nativeSdk->getDeviceID();
    root->saveUuid = Guid::newHex();
    root->createTime = std::to_string(DateControl::getCurrentTimeMillis());
}

void GameOfflineControl::levelUpData() {
    if (!AssemblyControl::dataAssembly) return Ctrl::errorLog("找不到 data 工程");
    auto steps = AssemblyControl::getTargetInterfaceType<BaseSaveDataLevelUp>(AssemblyControl::dataAssembly);
    // Each step works on the result of the one before, so they run from the lowest version up;
    // steps of equal version keep the order they were found in.
    std::ranges::stable_sort(steps, {}, &BaseSaveDataLevelUp::getVersion);

    Player& player = *GameC::player;
    const int from = player.curVersion;
    for (const Ref<BaseSaveDataLevelUp>& step : steps) {
        const int version = step->getVersion();
        // A step's version is the one it upgrades from. For a save at 3 and a game at 5, steps 3
        // and 4 run, leaving curVersion at 4 and then 5, while steps 2 and 5 are skipped.
        if (version < from || version >= GameC::config->getDBDataVersion()) continue;
        Ctrl::log(fmt::format("数据从指定版本升级：{}", version));
        step->onLevelUp(player);
        player.curVersion = version + 1;
    }
}

// Same layout as SaveSnapshot::bytes(): the version, then the payload. dispose() compares the two
// results, so a change to one must be made in the other and in readSave().
std::vector<uint8_t> GameOfflineControl::serialise() {
    BytesWriteStream stream;
    stream.writeInt(GameC::config->getDBDataVersion());
    GameC::player->withoutSecrets([&] { GameC::player->writeToStream(stream); });
    return stream.getByteArray();
}

SaveSnapshot GameOfflineControl::takeSnapshot() {
    SaveSnapshot snapshot{.version = GameC::config->getDBDataVersion()};
    GameC::player->withoutSecrets([&] { snapshot.payload = GameC::player->takePayload(); });
    return snapshot;
}

std::vector<uint8_t> SaveSnapshot::bytes() const {
    BytesWriteStream stream;
    stream.writeInt(version);
    payload(stream);
    return stream.getByteArray();
}

void GameOfflineControl::saveOnce(Action over) { write(std::move(over)); }

std::shared_ptr<const platform::Bytes> GameOfflineControl::write(Action over) {
    if (!_playerLoaded) return nullptr;
    // The callback still runs while writing is blocked, since autoSave() depends on it to set the
    // next timer.
    if (_playerSavePath.empty()) {
        over();
        return nullptr;
    }

    SaveSnapshot snapshot;
    try {
        snapshot = takeSnapshot();
    } catch (const std::exception& e) {
        Ctrl::errorLog("存档失败", std::string(e.what()) + "\n" + Ctrl::stackTraceToString(e));
        over();
        return nullptr;
    }
    auto bytes = std::make_shared<platform::Bytes>();
    Callback<void(bool)> noted = bind(this, &GameOfflineControl::noteWrite);
    // The job owns copies of the path and the snapshot, so clearing _playerSavePath later does not
    // affect it. `over` is posted whether or not the write succeeded, which keeps the autosave
    // chain going after a failure.
    ThreadControl::addIOFunc([path = _playerSavePath, snapshot, bytes, over = std::move(over), noted]() mutable {
        bool written = false;
        try {
            *bytes = snapshot.bytes();
            written = writeSaveFile(path, *bytes);
        } catch (const std::exception& e) {
            Ctrl::errorLog("存档失败", std::string(e.what()) + "\n" + Ctrl::stackTraceToString(e));
        }
        snapshot = {};  // the record's shared parts are let go before the main thread hears of the write
        ThreadControl::addMainFunc([noted, written] { noted(written); });
        if (over) ThreadControl::addMainFunc(std::move(over));
    });
    return bytes;
}

void GameOfflineControl::noteWrite(bool written) {
    // Reports changes only: with the flag starting true, results of false, false, true tell the
    // game twice, once with false and once with true.
    if (std::exchange(_lastWritten, written) != written) GameC::main->onSaveWritesChanged(written);
}

void GameOfflineControl::autoSave() {
    if (!CommonSetting::useOfflineGame) return;
    // The delay counts from the end of the previous write, as that write's callback sets the next
    // timer. Turning useOfflineGame off ends the chain at the next call.
    TimeDriver::instance.setTimeOut(guarded(this, [this] { saveOnce(bind(this, &GameOfflineControl::autoSave)); }),
                                    CommonSetting::offlineSaveDelay);
}

void GameOfflineControl::onApplicationQuit() {
    _savedAtQuit = write();
    ThreadControl::waitUntilIdle();
}

bool GameOfflineControl::cacheNewPlayer(std::span<const uint8_t> data) {
    // Goes to the new_player folder, so the autosave, which writes to the player folder, does not
    // overwrite it before a load moves it into place.
    if (_currentPlayerID != NoPlayer) return writeSaveFile(getSavePath(_currentPlayerID, true), data);
    Ctrl::errorLog("GameOfflineControl", "cacheNewPlayer _currentPlayerID == -1");
    return false;
}

// The file is empty because applyPendingFiles() looks only at whether it exists.
bool GameOfflineControl::cacheDeletePlayerFlag() { return writeSaveFile(markerPathOf(_currentPlayerID), {}); }

std::string GameOfflineControl::getBase64SaveData() { return Base64::encode(serialise()); }

std::vector<uint8_t> GameOfflineControl::getByteArrayFromBase64SaveData(std::string_view data) {
    return Base64::decode(data);
}

SaveDataInfo GameOfflineControl::decodeSaveData(std::span<const uint8_t> bytes) {
    BytesReadStream stream(platform::Bytes(bytes.begin(), bytes.end()));
    SaveDataInfo save{.version = stream.readInt()};
    if (!stream.isEmpty()) {
        // The stream position serves as the offset, so nothing here assumes how many bytes the
        // version took.
        save.data = platform::asText(BytesUtils::uncompressByteArr(bytes.subspan(stream.getPosition())));
    }
    return save;
}

std::vector<uint8_t> GameOfflineControl::encodeSaveData(const SaveDataInfo& save) {
    BytesWriteStream stream;
    stream.writeInt(save.version);
    stream.writeByteArr(BytesUtils::compressByteArr(platform::toBytes(save.data)));
    return stream.getByteArray();
}

}  // namespace Vorna
