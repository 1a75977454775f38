/*
 * Turns the fields of a `Household` into a save, and reads single values back out of a running
 * game. The call operator fills houses, kungfus, tower progress, feature gates and currencies in
 * one pass; the functions after it look at the live player.
 */
#include "tests/play/house/Household.h"

namespace play {
namespace {

// House 1 runs from 1001 to 1009 without 1005, so it gets 8 pieces at most even when 12 are asked
// for. House 2 runs from 1101 to 1112.
Ref<SDHouseLevelData> furnished(int house, int pieces) {
    auto record = make<SDHouseLevelData>();
    for (int id = 901 + house * 100; id % 100 <= (house == 1 ? 9 : 12) && record->locks.size() < pieces; ++id) {
        if (id != 1005) record->locks.put(id, true);
    }
    return record;
}

}  // namespace

void Household::operator()(PlayerData& save) const {
    constexpr int TutorialOver = 4, LastFeature = 46, LateFloors = 25;
    save.teach->teachIndex = TutorialOver;
    save.house->level = house;
    for (int each = 1; each <= house; ++each) {
        save.house->levels.put(each, furnished(each, each < house ? AllPieces : pieces));
    }
    save.martial->curKungfu = kungfu;
    // Level 0 leaves the trained kungfu without a record, which `levelOf` reports as 0: kungfu 2
    // at level 0 stores kungfu 1 alone, at level 5.
    for (int id = 1; id <= kungfu - (level == 0); ++id) {
        save.martial->kungfudatas.put(id,
                                      make<KungfuData>(KungfuData{.lv = id < kungfu ? 5 : level, .time = StartClock}));
    }
    save.tabattle->index = floors;
    save.user->stage = floors + 1;
    for (int feature = 1; floors >= LateFloors && feature <= LastFeature; ++feature) {
        const auto gate = make<RedPositionData>();
        gate->isUnlock = true;
        save.redPosition->reds.put(std::to_string(feature), gate);
    }
    save.currency->currencys.put(Gold, std::to_string(gold));
    save.currency->currencys.put(Diamonds, std::to_string(diamonds));
}

// The leading 0 lets an empty entry parse as 0, where `std::stoll` would throw.
int64_t balance(Game& game, int currency) { return std::stoll("0" + game.player()->currency->currencys.get(currency)); }

int levelOf(Game& game, int kungfu) {
    const auto record = game.player()->martial->kungfudatas.get(kungfu);
    return record ? record->lv : 0;
}

int piecesIn(Game& game, int house) { return game.player()->house->levels.get(house)->locks.size(); }

}  // namespace play
