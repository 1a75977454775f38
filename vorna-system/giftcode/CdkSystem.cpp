/*
 * Redeems gift codes by two routes: `draw` answers at once from the table and the save, while
 * `drawOL` asks the server and answers through a callback. Both only return the rewards.
 */
#include "vorna-system/giftcode/CdkSystem.h"

#include "vorna-data/config/DailyTables.h"
#include "vorna-framework/app/services/CLHttpServerRequest.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-system/user/UserSystem.h"

#include <utility>

namespace Vorna {

namespace {

/// A reward id of the server's reply; 0 for text that is not a whole number of the int range.
int rewardId(const std::string& text) {
    // "abc" gives 0, and so does 4294967296, which a plain cast to int would also turn into 0 but
    // 4294967297 into 1.
    const int64_t id = BigInteger::tryParse(text).value_or(0).toLong();
    return std::in_range<int>(id) ? static_cast<int>(id) : 0;
}

}  // namespace

RewardList CdkSystem::draw(const std::string& code, int& errcode) {
    const auto row = GCdkConfig::getG(code);
    // The table is tested first, so an unknown code never reaches the save's list. `addOnce` tells
    // a first use from a repeat and records it in the same step.
    errcode = !row ? unknownCode : addOnce(saveData->geted, std::optional(code)) ? redeemed : usedCode;
    return errcode == redeemed ? UserSystemUtils::getRewards(row->reward) : RewardList();
}

void CdkSystem::drawOL(const std::string& code,
                       Callback<void(const std::optional<RewardList>&, const std::string&)> calbak) {
    // Both handlers capture the callback by value, so they do not depend on this call's parameter
    // when the reply arrives.
    const auto onReply = [calbak](const Ref<CLReceivePackResponseDataData>& reply) {
        RewardList rewards;
        for (const ReceivePackData& row : reply->receivePackDatas) {
            rewards.emplace_back(rewardId(row.configId), row.count, row.resType);
        }
        calbak(rewards, "");
    };
    CLHttpServerRequest::requestReceivePack(code, onReply, [calbak](const std::string& error) {
        Ctrl::errorLog("错误:" + error);
        calbak(std::nullopt, error);
    });
}

}  // namespace Vorna
