// The parts of `Game` that know the save, apart because mapping the whole record is slow to compile.

#include <filesystem>

#include "tests/support/play/Game.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-platform/io/Bytes.h"

namespace play {

void everythingOpen(PlayerData& save) {
    save.teach->teachIndex = 4;
    for (int feature = 1; feature <= 46; ++feature) {
        const auto gate = make<RedPositionData>();
        gate->isUnlock = true;
        save.redPosition->reds.put(std::to_string(feature), gate);
    }
    save.battle->index = 60;
    save.tabattle->index = 30;
    save.martial->curKungfu = 20;
    for (int id = 1; id <= 20; ++id) save.martial->kungfudatas.put(id, make<KungfuData>(KungfuData{.lv = 5}));
    save.currency->currencys.put(1, "3460000000000");
    save.currency->currencys.put(2, "12800");
}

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
