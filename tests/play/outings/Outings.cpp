/*
 * Holds the steps that the outings tests share: preparing a player, walking to a building, putting
 * rewards away and reading what the player owns. The steps return the game, so that a test can
 * chain them, while the readers fetch the player anew on each call.
 */
#include "tests/play/outings/Outings.h"

#include <fmt/format.h>

namespace play {
namespace {

constexpr int Diamonds = 2;
constexpr int Features = 46;
constexpr float ScreenMiddle = 375;

}  // namespace

void outfit(PlayerData& save) {
    save.teach->teachIndex = 4;
    for (int feature = 1; feature <= Features; ++feature) {
        const auto gate = make<RedPositionData>();
        gate->isUnlock = true;
        save.redPosition->reds.put(std::to_string(feature), gate);
    }
    save.currency->currencys.put(Diamonds, std::to_string(StartingDiamonds));
}

Game& visit(Game& game, const std::string& building) {
    const std::string path = "LayerLife/qian/" + building;
    game.tap("UIMain/button2");
    // A building may be listed while it is hardly in view, so the street is dragged on until more
    // than 200 of its width shows. After six drags the loop ends and the tap is tried regardless.
    for (int drags = 0; drags < 6 && !(game.sees(path) && game.find(path).rect.width > 200); ++drags) {
        game.drag({500, 200}, {350, 200}).wait(1500);
    }
    return game.tap(path);
}

Game& closeRewards(Game& game) {
    // The pause comes before the tap that closes the board, which then lands on an open board.
    return game.until("BoardGetprops").wait(500).tap({375, 1000}).absent("BoardGetprops");
}

int diamonds(Game& game) { return std::stoi("0" + game.player()->currency->currencys.get(Diamonds)); }

int held(Game& game, int item) {
    const Ref<SDBagItemData> stack = game.player()->bag->items.get(item);
    return stack ? stack->num : 0;
}

int slotAtTop(Game& game, const std::string& view, int slots) {
    std::vector<platform::Rect> places;
    for (int i = 0; i < slots; ++i) places.push_back(game.find(fmt::format("{}/pan/items/{}", view, i)).rect);
    // Screen y grows downwards, so the slot with the smallest middle is the uppermost.
    const auto top = std::ranges::min_element(places, {}, [](const auto& place) { return place.y + place.height / 2; });
    // The uppermost slot must also stand within 2 of the centre line; a wheel that stops between
    // two slots fails here.
    EXPECT_NEAR(top->x + top->width / 2, ScreenMiddle, 2);
    return static_cast<int>(top - places.begin());
}

}  // namespace play
