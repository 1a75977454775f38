// The parts of `Game` that know the save, apart because mapping the whole record is slow to compile.

#include <filesystem>

#include "tests/support/play/Game.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-platform/io/Bytes.h"

namespace play {

namespace {

/// Past the tutorial, with the first `features` gates open, this far in the stages, the tower and the kungfu, and
/// money.
void progressed(PlayerData& save, int features, int stage, int floors, int kungfus, const char* gold) {
    save.teach->teachIndex = 4;
    for (int feature = 1; feature <= features; ++feature) {
        const auto gate = make<RedPositionData>();
        gate->isUnlock = true;
        save.redPosition->reds.put(std::to_string(feature), gate);
    }
    save.battle->index = stage;
    save.tabattle->index = floors;
    save.martial->curKungfu = kungfus;
    for (int id = 1; id <= kungfus; ++id) save.martial->kungfudatas.put(id, make<KungfuData>(KungfuData{.lv = 5}));
    save.currency->currencys.put(1, gold);
    save.currency->currencys.put(2, "12800");
}

}  // namespace

void everythingOpen(PlayerData& save) { progressed(save, 46, 60, 30, 20, "3460000000000"); }

void midGame(PlayerData& save) { progressed(save, 20, 20, 8, 6, "2400000"); }

Ref<PlayerData> Game::player(Where at) { return JsonMapper::ToObject<PlayerData>(record(at).ToJson()); }

std::string Game::saveFile() const {
    std::error_code noFolderYet;
    for (const std::filesystem::path& folder : std::filesystem::directory_iterator(dataFolder(), noFolderYet)) {
        if (folder.filename().string().starts_with("player_")) return folder / "offlinePlayer.bin";
    }
    return {};
}

Game& Game::editSave(const Callback<void(PlayerData&)>& edit) {
    const std::optional<platform::Bytes> file = platform::readFile(saveFile());
    if (_driver || !file) throw std::logic_error("only the save of a game that has run and stopped can be edited");
    SaveDataInfo save = GameOfflineControl::decodeSaveData(*file);
    const Ref<PlayerData> data = JsonMapper::ToObject<PlayerData>(save.data);
    edit(*data);
    save.data = JsonMapper::ToJson(*data);
    platform::writeFile(saveFile(), GameOfflineControl::encodeSaveData(save));
    return *this;
}

}  // namespace play
