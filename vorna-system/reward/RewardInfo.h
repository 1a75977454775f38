#pragma once

#include "vorna-framework/engine/core/BigInteger.h"
#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-system/common/Ids.h"
#include "vorna-system/currency/Currency.h"

#include <map>

namespace Vorna {

/// One reward, from whatever source: it can present itself and deliver itself.
class RewardInfo {
public:
    RewardInfo() = default;
    /// From a table row of type, id and count; further cells are ignored.
    explicit RewardInfo(const std::vector<int>& row) : RewardInfo(row.at(1), row.at(2), row.at(0)) {}
    /// `type` is a `RewardKind`.
    RewardInfo(int id, BigInteger num, int type) : _type(type), _id(id), _num(std::move(num)) {}
    RewardInfo(ECurrencyType currency, BigInteger num)
        : RewardInfo(static_cast<int>(currency), std::move(num), RewardKind::currency) {}

    int type() const { return _type; }
    int id() const { return _id; }
    /// The count, stopping at the largest int.
    int num() const { return _num.toInt(); }
    void setNum(int num) { _num = num; }
    const BigInteger& bignum() const { return _num; }
    void setBignum(BigInteger num) { _num = std::move(num); }

    int quality() const;
    std::string name() const;
    /// The icon's address; empty for an unknown type.
    std::string icon() const;

    /// Gives it to the player at once. A practical prize is only delivered by `SystemUtils::getPropsPack`.
    void receive() const;

    bool operator==(const RewardInfo&) const = default;

    int boxid = -1;  ///< the currency box that this gold stands for; receiving it counts a claim of that box

private:
    int _type = 0;
    int _id = 0;
    BigInteger _num;
};

using RewardList = std::vector<RewardInfo>;
/// The pending currency packages of a delivered list, by the position of their reward.
using PackageIds = std::map<int, int64_t>;

/// Adds a reward's count to the list's entry of the same type and id, or else appends it.
void mergeReward(RewardList& list, const RewardInfo& reward);

}  // namespace Vorna
