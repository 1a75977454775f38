/*
 * Reads and changes the item stacks in the player's save. BagItemInfo holds just an id: its texts
 * and price come from the item table, its count from the save. Adding and removing both end in
 * setNum, which stores or deletes the stack and then announces the id, so a listener sees the new
 * count.
 */
#include "vorna-system/bag/BagSystem.h"

#include "vorna-data/config/ItemTables.h"
#include "vorna-data/save/SavedRows.h"
#include "vorna-system/common/Constants.h"
#include "vorna-system/user/UserSystem.h"

#include <algorithm>
#include <limits>

namespace Vorna {

namespace {

constexpr int firstExpansionPrice = 100;
constexpr int expansionPriceStep = 50;

SDBagData& bag() { return *GPlayer::data->bag; }

}  // namespace

// The getters from here to price need an id that the item table knows; getItems checks for that
// before it asks for a type.
std::string BagItemInfo::name() const { return GItemConfig::getG(_id)->name; }
std::string BagItemInfo::desc() const { return GItemConfig::getG(_id)->desc; }
std::string BagItemInfo::icon() const { return UserSystemUtils::getResUrl(GItemConfig::getG(_id)->icon); }
int BagItemInfo::quality() const { return GItemConfig::getG(_id)->quality; }
int BagItemInfo::type() const { return GItemConfig::getG(_id)->typeItemTab; }
BigInteger BagItemInfo::price() const { return GItemConfig::getG(_id)->price; }

int BagItemInfo::num() const {
    const auto* stack = bag().items.find(_id);
    return stack ? (*stack)->num : 0;
}

void BagItemInfo::setNum(int value) const {
    if (value < 1) {
        bag().items.remove(_id);
    } else {
        *ensureRecord(bag().items, _id) = {.id = _id, .num = value};
    }
    announceId<EventSetBagItemNumData>(_id);
}

int BagSystemUtils::capacity() {
    // In 64 bits, so that many expansions cannot wrap round to a small bag.
    const int64_t slots = UserSystemUtils::rank()->rucksack + int64_t{bag().count} * Constants::slotsPerBagExpansion();
    return static_cast<int>(
        std::clamp<int64_t>(slots, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int BagSystemUtils::count() { return bag().items.size(); }

void BagSystemUtils::addItem(int id, int num) {
    // A count that wrapped would be negative and so lose the whole stack.
    const int64_t sum = int64_t{getItem(id).num()} + num;
    // A removal arrives as a negative number: 5 held and 8 taken gives -3, and setNum deletes the
    // stack.
    getItem(id).setNum(static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max())));
}

std::vector<BagItemInfo> BagSystemUtils::getItems(int type) {
    std::vector<BagItemInfo> items;
    for (int id : bag().items.getSortedMapKeys()) {
        // A stack that no table knows stays in the save, and out of sight.
        if (!GItemConfig::getG(id)) continue;
        if (type <= 0 || getItem(id).type() == type) items.push_back(getItem(id));
    }
    // Items with an equal sort value keep their id order, because the sort is stable and the keys
    // came sorted.
    std::ranges::stable_sort(items, {}, [](const BagItemInfo& item) { return GItemConfig::getG(item.id())->sort; });
    return items;
}

void BagSystemUtils::addCapacity() { SavedRows::raise(bag().count); }

// After 2 expansions the next one costs 100 + 50 * 2 = 200.
BigInteger BagSystemUtils::getPrice() { return firstExpansionPrice + int64_t{expansionPriceStep} * bag().count; }

}  // namespace Vorna
