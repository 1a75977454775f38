/*
 * Shows a rewarded video and turns its outcome into a reward, a tip or silence. The short overload
 * builds one result callback and hands it to the long one, which gives the ad service separate
 * success and failure handlers that both lead back to that callback.
 */
#include "vorna-game/app/AdUtils.h"

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/services/AdControl.h"
#include "vorna-game/app/Screen.h"
#include "vorna-system/offline/OfflineSystem.h"
#include "vorna-system/quest/QuestSystem.h"

namespace Vorna {

void AdUtils::showRewardVideo(int adType, EAdScene adScene, Action rewardFunc) {
    constexpr int ClosedEarly = 1;
    const std::string& name = GAdvertTypeConfig::getG(adType)->name;
    showRewardVideo(adType, name, adScene,
                    [mark = OfflineSystemUtils::beginVideo(), rewardFunc](const ResultData& result) {
                        OfflineSystemUtils::endVideo(mark);
                        if (result.code == ResultData::OK) {
                            rewardFunc();
                            QuestSystem::onQuestEvent(QuestEvent::videoWatched);
                        } else if (result.code != ClosedEarly) {
                            Utils::Tip("广告正在拉取中，请稍后再试哦！");
                        }
                    });
}

void AdUtils::showRewardVideo(int adType, std::string_view /*adName*/, EAdScene /*adScene*/,
                              Callback<void(const ResultData&)> playOverFunc) {
    const auto onSuccess = [playOverFunc] {
        // Success carries no result of its own, so one is made here with only the code filled in.
        playOverFunc({ResultData::OK});
        Ctrl::log("adbtn广告完成");
    };
    const auto onFail = [playOverFunc](const ResultData& result) {
        playOverFunc(result);
        Ctrl::log("adbtn广告失败", fmt::format("code:{} info:{}", result.code, result.message));
    };
    GameC::ad->showAd(adType, onSuccess, onFail);
}

}  // namespace Vorna
