#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "vorna-platform/base/Signal.h"

namespace platform::sdk {

class Overlay;

/// A failure of the publisher's SDK. The code is never 0 or 1, which the game takes for success and for a cancel.
struct Failure {
    int code = -1;
    std::string message;
};

using FailureFunc = Callback<void(int code, const std::string& message)>;

enum class VideoOutcome {
    /// The card counts down and pays, unless the player closes it first.
    Watch,
    /// The card closes early, as if the player had closed it.
    Skip,
    /// The card opens, and the video breaks off.
    Break,
    /// Nothing can be shown.
    Fail,
};

/// A rewarded video that is loaded and shown again and again. Every callback comes in a later frame than the call that
/// caused it. A load ends in `onLoaded` or `onLoadError`, and a show in `onClosed` or `onShowFailed`.
class RewardedVideo : public Object {
public:
    enum class Orientation { Vertical = 1, Horizontal = 2 };

    struct Request {
        std::string androidUnitId;
        std::string iOSUnitId;
        std::string userId;
        Orientation orientation = Orientation::Vertical;
        int rewardAmount = 0;
        std::string rewardName;
    };

    void load(Request request);
    /// True from the end of a load until the next show.
    bool isReady() const { return _ready; }
    /// The application is paused, and gets no input, until the video ends.
    void show();
    /// No callback comes afterwards.
    void dispose() override;

    Action onLoaded, onCached, onShown, onClicked, onCompleted, onSkipped, onVideoError, onClosed;
    FailureFunc onLoadError, onShowFailed;
    Callback<void(bool verified, int amount, const std::string& name)> onRewardVerified;

private:
    void finishLoad();
    void open(bool wasReady);
    void onFrame(VideoOutcome outcome);
    void close(const Action& reason, bool rewarded);

    Request _request;
    bool _ready = false;
    Ref<Overlay> _overlay;
};

/// Stands in for the publisher's game SDK. It needs no network and sends nothing anywhere. Main thread only.
struct Publisher {
    struct InitInfo {
        std::string deviceId;
        BOOST_DESCRIBE_CLASS(InitInfo, (), (deviceId), (), ())
    };

    /// Calls one of the two in a later frame.
    static void initialize(Callback<void(const InitInfo&)> onSuccess, FailureFunc onFailure);
    static Ref<RewardedVideo> createRewardedVideo() { return make<RewardedVideo>(); }
    /// Shows what the game does with personal data, until the player taps.
    static void openPrivacySettings();
    /// `json` is the text of an object.
    static void sendAppLog(std::string_view name, std::string_view json) { onAppLog(name, json); }

    // Nobody is asked for a name or an age here, so only a test raises these three.
    static inline Action onAntiAddiction;
    static inline Callback<void(bool isAdult)> onRealNameSuccess;
    static inline FailureFunc onRealNameFailure;

    static inline Signal<> onPrivacyShown;
    static inline Signal<> onPrivacyClosed;

    // How the stand-in behaves from now on, for the driver and for tests.
    static inline VideoOutcome videoOutcome = VideoOutcome::Watch;
    static inline int loadDelayMs = 0;
    static inline std::optional<Failure> initFailure;
    static inline std::optional<Failure> loadFailure;
    static inline Signal<std::string_view, std::string_view> onAppLog;
};

}  // namespace platform::sdk
