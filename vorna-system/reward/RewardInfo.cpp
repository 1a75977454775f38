/*
 * Looks up how a reward is shown and pays it out, by switching on its type and reading the row
 * that its id names in that type's table. `receive` hands items, currency and treasures to their
 * systems, and `mergeReward` adds up lists. A currency box can arrive closed, or already turned
 * into gold with its box id kept; both ways count a claim.
 */
#include "vorna-system/reward/RewardInfo.h"

#include "vorna-data/config/ItemTables.h"
#include "vorna-data/save/SavedRows.h"
#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/currency/CurrencySystem.h"
#include "vorna-system/treasure/TreasureSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

namespace {

constexpr int plainQuality = 1;
constexpr int treasureQuality = 2;

/// Reads a text from the table row that a reward names; empty for an unknown type.
template <class Read>
std::string readRow(const RewardInfo& reward, Read read) {
    // The id must have a row in the table of its type; `isKnown` tells this beforehand.
    switch (reward.type()) {
        case RewardKind::item: return read(*GItemConfig::getG(reward.id()));
        case RewardKind::currency: return read(*GCurrencyConfig::getG(reward.id()));
        case RewardKind::treasure: return read(*GTreasureConfig::getG(reward.id()));
        case RewardKind::currencyBox: return read(*GCurrencyBoxConfig::getG(reward.id()));
        case RewardKind::practical: return read(*GPracticalityConfig::getG(reward.id()));
        default: return {};
    }
}

void countBoxClaim(int box) {
    UserSystemUtils::setCurrencyBoxNum(box, SavedRows::raised(UserSystemUtils::getCurrencyBoxNum(box)));
}

}  // namespace

int RewardInfo::quality() const {
    switch (_type) {
        case RewardKind::item: return GItemConfig::getG(_id)->quality;
        case RewardKind::treasure: return treasureQuality;
        case RewardKind::currencyBox: return GCurrencyBoxConfig::getG(_id)->quality;
        case RewardKind::practical: return GPracticalityConfig::getG(_id)->quality;
        // Currencies share the plain quality with unknown types.
        default: return plainQuality;
    }
}

std::string RewardInfo::name() const {
    return readRow(*this, [](const auto& row) { return row.name; });
}

std::string RewardInfo::icon() const {
    return readRow(*this, [](const auto& row) { return UserSystemUtils::getResUrl(row.icon); });
}

void RewardInfo::receive() const {
    switch (_type) {
        // Items take the count as an int, held at the largest one, while currency below keeps the
        // full big number.
        case RewardKind::item: BagSystemUtils::addItem(_id, num()); break;
        case RewardKind::currency:
            CurrencySystemUtils::addCurrency(static_cast<ECurrencyType>(_id), _num);
            // Gold that stands for an opened box counts the claim here, as the closed box does
            // below; at -1 nothing is counted.
            if (boxid != -1) countBoxClaim(boxid);
            break;
        case RewardKind::treasure: TreasureSystemUtils::addTreasure(_id); break;
        case RewardKind::currencyBox:
            CurrencySystemUtils::addCurrency(ECurrencyType::gold, UserSystemUtils::getCurrencyBoxGold(_id) * _num);
            countBoxClaim(_id);
            break;
        default: break;
    }
}

void mergeReward(RewardList& list, const RewardInfo& reward) {
    for (RewardInfo& entry : list) {
        if (entry.type() == reward.type() && entry.id() == reward.id()) {
            return entry.setBignum(entry.bignum() + reward.bignum());
        }
    }
    list.push_back(reward);
}

}  // namespace Vorna
