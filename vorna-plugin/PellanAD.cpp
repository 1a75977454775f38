/*
 * Runs one rewarded-video object through its cycle of load, show, close and next load. Starting
 * the SDK creates the object and requests the first video; a show request then plays it if it is
 * ready, or sets isShowAd so that onLoaded plays it on arrival. The SDK answers through callbacks
 * that share a few flags: isLoadingAd holds back a second request, and isReward carries the
 * verdict from the reward check to the close. The caller's callback waits in _overFunc until a
 * report takes it out and calls it.
 */
#include "vorna-plugin/PellanAD.h"

#include <fmt/format.h>

#include "vorna-data/config/ChannelTables.h"
#include "vorna-data/save/GPlayer.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-plugin/AppLog.h"

namespace Vorna {

using platform::Application;
using platform::Screen;
using platform::sdk::Publisher;
using platform::sdk::RewardedVideo;

namespace {

constexpr const char* adType = "激励视频";
constexpr const char* succeeded = "成功";
constexpr const char* failed = "失败";
constexpr const char* skipped = "跳过";

struct AdPosition {
    std::string name;
    std::string type;
};

/// Empty for an unknown ad point: a gap in the analytics must not cost the player the reward.
AdPosition positionOf(int adPoint) {
    const auto row = GAdvertTypeConfig::getG(adPoint);
    return row ? AdPosition{row->ad_position, row->ad_position_type} : AdPosition{};
}

void logPrivacyShown() { Ctrl::log("[PellanADhandle] 个人保护法弹窗展示"); }
void logPrivacyClosed() { Ctrl::log("[PellanADhandle] 个人保护法弹窗关闭"); }

}  // namespace

// The publisher's hooks are set before initialize, so that none can be missed while the SDK
// starts. A player whose real name shows a minor is sent out through Application::quit, as is one
// stopped by the anti-addiction hook.
void PellanAD::init(ResultFunc over) {
    Publisher::onAntiAddiction = &Application::quit;
    Publisher::onRealNameSuccess = [](bool isAdult) {
        if (!isAdult) Application::quit();
    };
    Publisher::onRealNameFailure = nullptr;
    Publisher::onPrivacyClosed.add(&logPrivacyClosed);
    Publisher::onPrivacyShown.add(&logPrivacyShown);

    // The ad object exists before over hears OK, so a callback that asks for a video at once does
    // not meet the exception in onShow.
    const auto onSuccess = [this, over](const Publisher::InitInfo& info) {
        onInitialized(info);
        over({ResultData::OK});
    };
    Publisher::initialize(guarded(this, onSuccess), [over](int code, const std::string& message) {
        if (isShowLog) Ctrl::log(fmt::format("[PellanADhandle] 初始化失败 code:{} message:{}", code, message));
        over({code, message});
    });
}

void PellanAD::onInitialized(const Publisher::InitInfo& info) {
    DataUtils::udid = info.deviceId;
    if (isShowLog) Ctrl::log("[PellanADhandle] 初始化完成 :" + JsonMapper::ToJson(info));
    // Must come before load, which uses _rewardVideoAd without a check.
    createAd();
    load();
    isAuth = true;
}

void PellanAD::createAd() {
    _rewardVideoAd = Publisher::createRewardedVideo();
    RewardedVideo& ad = *_rewardVideoAd;
    ad.onLoaded = bind(this, &PellanAD::onLoaded);
    ad.onCached = guarded(this, [this] { isLoadingAd = false; });
    ad.onLoadError = bind(this, &PellanAD::onLoadError);
    ad.onShown = bind(this, &PellanAD::onShown);
    ad.onClicked = guarded(this, [this] { sendShowEvent("button_click"); });
    // Just notes the verdict; onClosed acts on it, so the check has to arrive before the close for
    // the reward to count.
    ad.onRewardVerified = guarded(this, [this](bool verified, int, const std::string&) { isReward = verified; });
    ad.onSkipped = guarded(this, [this] { sendShowEvent("show", {{"result", skipped}}); });
    ad.onVideoError = guarded(this, [this] { sendShowEvent("show", {{"result", failed}}); });
    ad.onClosed = bind(this, &PellanAD::onClosed);
    ad.onShowFailed = bind(this, &PellanAD::reportFailure);
}

void PellanAD::dispose() {
    if (markDisposed() && _rewardVideoAd) _rewardVideoAd->dispose();
}

void PellanAD::onShow(int adPoint, Action /*showActon*/, ResultFunc overFunc) {
    if (!_rewardVideoAd) throw std::logic_error("the publisher's SDK has not started");
    curAdPoint = adPoint;
    _overFunc = std::move(overFunc);
    show();
}

void PellanAD::load() {
    if (isLoadingAd) return;
    sendAppLog("request", {{"ad_type", adType}});
    using enum RewardedVideo::Orientation;
    _rewardVideoAd->load({.androidUnitId = androidAdId,
                          .iOSUnitId = iOSAdId,
                          .userId = "user123",
                          .orientation = Screen::width() < Screen::height() ? Vertical : Horizontal,
                          .rewardAmount = 1,
                          .rewardName = "金币"});
    isLoadingAd = true;
}

void PellanAD::show() {
    if (!isLoadingAd && _rewardVideoAd->isReady()) {
        // Clears the verdict of the last video, which would otherwise pay for this one.
        isReward = false;
        _rewardVideoAd->show();
    } else {
        // While a load is under way the call to load returns at once, and this flag alone makes
        // onLoaded start the video.
        isShowAd = true;
        load();
    }
}

void PellanAD::onLoaded() {
    sendAdEvent("send", {{"ad_code", "2000"}, {"result", succeeded}});
    // Has to be cleared before show, which would otherwise take the video for still loading and go
    // on waiting.
    isLoadingAd = false;
    if (std::exchange(isShowAd, false)) show();
}

void PellanAD::onLoadError(int code, const std::string& message) {
    isLoadingAd = false;
    sendAdEvent("send", {{"ad_code", std::to_string(code)}, {"result", failed}});
    reportFailure(code, message);
}

void PellanAD::onShown() {
    const AdPosition position = positionOf(curAdPoint);
    sendShowEvent("button_show");
    sendShowEvent("show", {{"rit_scene", position.name}, {"rit_scene_describe", position.type}});
}

void PellanAD::onClosed() {
    if (!isReward) return reportFailure(unverifiedCode, "OnRewardAdVerify_Interaction");
    sendShowEvent("show", {{"result", succeeded}});
    reportSuccess();
}

// Both reports take the callback first, because it may ask for the next video.

void PellanAD::reportSuccess() {
    if (const ResultFunc over = std::exchange(_overFunc, nullptr)) {
        over({ResultData::OK});
        // Fetches the next video in advance. If the callback's own request has a load under way,
        // this returns at once.
        load();
    }
}

void PellanAD::reportFailure(int code, const std::string& message) {
    // Drops the waiting show, so a later load does not open a video nobody asked for.
    isShowAd = false;
    std::exchange(_overFunc, nullptr)({code, message});
}

void PellanAD::sendAdEvent(std::string_view name, const Members& members) const {
    std::vector<std::pair<std::string, JsonData>> all{{"ad_type", adType}, {"rit_id", androidAdId}};
    all.insert(all.end(), members.begin(), members.end());
    sendAppLog(name, all);
}

void PellanAD::sendShowEvent(std::string_view name, const Members& members) const {
    const AdPosition position = positionOf(curAdPoint);
    Members all{{"ad_position", position.name}, {"ad_position_type", position.type}};
    all.insert(all.end(), members.begin(), members.end());
    sendAdEvent(name, all);
}

}  // namespace Vorna
