#pragma once

#include "vorna-framework/app/services/AdControl.h"
#include "vorna-platform/sdk/Publisher.h"

namespace Vorna {

/// Rewarded videos through the publisher's SDK. It starts that SDK, keeps one video loaded in advance, and reports each
/// step of a video to the publisher's app log.
class PellanAD final : public Object, public IAdHandle {
public:
    /// The result of a video that closed without a reward. The ad buttons take it for a cancel, and show no toast.
    static constexpr int unverifiedCode = 1;

    /// The publisher's SDK has started.
    static inline bool isAuth = false;
    static inline bool isShowLog = true;

    void init(ResultFunc over) override;
    /// Throws while the SDK has not started.
    void onShow(int adPoint, Action showActon, ResultFunc overFunc) override;
    void onSoundUpdate() override {}
    void dispose() override;

    std::string androidAdId = "100000001";
    std::string iOSAdId = "100000002";

private:
    using Members = std::vector<std::pair<std::string, std::string>>;

    void onInitialized(const platform::sdk::Publisher::InitInfo& info);
    void createAd();
    void load();
    void show();

    void onLoaded();
    void onLoadError(int code, const std::string& message);
    void onShown();
    void onClosed();
    void reportSuccess();
    void reportFailure(int code, const std::string& message);

    void sendAdEvent(std::string_view name, const Members& members) const;
    /// An event about the show in progress, which names its ad point.
    void sendShowEvent(std::string_view name, const Members& members = {}) const;

    Ref<platform::sdk::RewardedVideo> _rewardVideoAd;
    ResultFunc _overFunc;
    int curAdPoint = 0;
    bool isLoadingAd = false;
    /// A show waits for the load.
    bool isShowAd = false;
    bool isReward = false;
};

}  // namespace Vorna
