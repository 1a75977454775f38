/*
 * Prepares a player record for the economy tests and reads it back. A Customer writes its purse
 * and stock into the save when a game starts; a Wealth copies the amounts out at one moment, so
 * two of them can be compared after further play. The function collect joins both sides, matching
 * the difference between two such copies with what the rewards popup displayed.
 */
#include "tests/play/economy/Customer.h"

#include "vorna-data/NumberExtension.h"

namespace play {
namespace {

constexpr int Gold = 1, Diamond = 2;

// Amounts are stored as text, and an empty text counts as zero.
BigInteger balance(const PlayerData& save, int currency) {
    const std::string text = save.currency->currencys.get(currency);
    return text.empty() ? BigInteger() : BigInteger::parse(text);
}

}  // namespace

void Customer::operator()(PlayerData& save) const {
    save.teach->teachIndex = 4;
    save.battle->index = 300;
    save.battle->isFail = true;
    save.tabattle->index = 46;
    save.martial->curKungfu = 1;
    save.martial->kungfudatas.put(1, make<KungfuData>());
    for (const char* feature : {"5", "19", "32", "35"}) {
        save.redPosition->reds.put(feature, make<RedPositionData>(RedPositionData{.isUnlock = true, .locks = {}}));
    }
    save.currency->currencys.put(Diamond, std::to_string(diamonds));
    save.bag->items.clear();
    for (const auto& [id, num] : items) save.bag->items.put(id, make<SDBagItemData>(SDBagItemData{id, num}));
    // Runs last, so that a test's own changes win over the defaults set above.
    more(save);
}

Wealth::Wealth(Game& game) {
    const Ref<PlayerData> save = game.player();
    gold = balance(*save, Gold);
    diamonds = balance(*save, Diamond).toInt();
    for (const int id : save->bag->items.getSortedMapKeys()) items[id] = save->bag->items.get(id)->num;
}

int Wealth::units() const {
    int units = 0;
    for (const auto& [id, count] : items) units += count;
    return units;
}

void collect(Game& game, const Wealth& before, int price, Where at) {
    // Makes a failure in here name the line of the test that called.
    const testing::ScopedTrace trace(at.file_name(), static_cast<int>(at.line()), "collecting");
    game.until({"BoardGetprops", at}).wait(500);
    // The cells are told apart by their pictures.
    std::map<std::string, std::string> currencies{{"ui://Common/gold", "0"},
                                                  {"ui://Common/diamond", "0"},
                                                  {"ui://Common/icon_activity", ""},
                                                  {"ui://Common/icon_ticket", ""}};
    int units = 0;
    // Cells are read until the first index not seen. A picture outside the map counts as an item;
    // the activity and ticket amounts are read but not compared.
    for (int i = 0; game.sees("BoardGetprops/list1/" + std::to_string(i)); ++i) {
        const std::string cell = "BoardGetprops/list1/" + std::to_string(i);
        const std::string icon = game.text(cell + "/loader1"), count = game.text(cell + "/text2");
        if (currencies.contains(icon)) {
            currencies[icon] = count;
        } else {
            units += std::stoi(count);
        }
    }
    game.back().untilGone({"BoardGetprops", at}).wait(2000);

    const Wealth after(game);
    EXPECT_EQ(NumberExtension::ToLargeNum(after.gold - before.gold), currencies["ui://Common/gold"]);
    // The price is added back: from 2000 to 1950 at a price of 50 gives 0, which matches the "0"
    // preset for a popup without diamonds.
    EXPECT_EQ(NumberExtension::ToLargeNum(BigInteger(after.diamonds - before.diamonds + price)),
              currencies["ui://Common/diamond"]);
    // Compares the total number of items, not which ones came.
    EXPECT_EQ(after.units() - before.units(), units);
}

void askForSlowVideo(Game& game, const Target& button) {
    // A skipped video leaves none loaded.
    game.ad("skip").watch(button).ad("slow").tap(button);
}

void finishVideo(Game& game) { game.ad("watch").wait(12'000); }

}  // namespace play
