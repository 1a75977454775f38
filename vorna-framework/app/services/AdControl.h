#pragma once

#include <atomic>

#include "vorna-framework/app/services/ResultData.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// A provider of rewarded videos. It may answer on any thread.
struct IAdHandle {
    using ResultFunc = Callback<void(const ResultData&)>;

    virtual ~IAdHandle() = default;

    /// Calls `over` once.
    virtual void init(ResultFunc over) = 0;
    /// May call `showActon` when the video is on screen. Calls `overFunc` once, with code 0 for an earned reward.
    virtual void onShow(int adPoint, Action showActon, ResultFunc overFunc) = 0;
    /// Called once a second.
    virtual void onSoundUpdate() = 0;
    virtual void dispose() = 0;
};

/// Plays rewarded videos, one at a time. Every play ends in exactly one of its two callbacks, on the main thread.
class AdControl : public Object {
public:
    using ResultFunc = IAdHandle::ResultFunc;

    enum class EnumCheckResult {
        pass = 1,  ///< Play the video.
        jump = 2,  ///< Count it as watched without playing it.
        fail = 3,
    };

    struct ADResultData {
        ResultData result;
        EnumCheckResult checkState = EnumCheckResult::pass;
    };

    /// Finds the provider among the plug-ins. Without one, every play fails.
    void init();
    void dispose() override;
    void initADSDK(const ResultFunc& over);

    /// `adPoint` is the id of a `GAdvertTypeConfig` row.
    void showAd(int adPoint, const Action& sucessFunc, const ResultFunc& failFunc);
    bool isShowing() const { return _isShowing; }
    void addPlayOverEvent(Callback<void(int adPoint, const ResultData&)> over) { _playOverAction.add(over); }

    virtual bool haveTimes(int /*adPoint*/) { return false; }

    /// The provider has answered `init`, whatever it said.
    std::atomic<bool> isInit = false;

protected:
    virtual ADResultData checkPlay(int adPoint, const Action& sucessFunc, const ResultFunc& failFunc);
    virtual void onStartPlay(int /*point*/) {}
    virtual void onPlayOver(int point, const ADResultData& adResultData);

private:
    static Ref<IAdHandle> getADHandle();
    void onUpdate();
    void play(int adPoint, const ResultFunc& deliver);
    void _onHandleAdResultCall(int adPoint, const ADResultData& outcome, const Action& sucessFunc,
                               const ResultFunc& failFunc);

    Ref<IAdHandle> _adHandle;
    std::atomic<bool> _isShowing = false;
    Signal<int, const ResultData&> _playOverAction;
    int _timeIndex = 0;
};

}  // namespace Vorna
