// The parts of `Game` that know the save, apart because mapping the whole record is slow to compile.

#include <filesystem>

#include "tests/support/play/Game.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-platform/io/Bytes.h"

namespace play {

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
