#include "vorna-platform/sdk/Publisher.h"

#include <algorithm>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-platform/sdk/Cards.h"
#include "vorna-platform/sdk/NativeBridge.h"
#include "vorna-platform/sdk/Overlay.h"

namespace platform::sdk {

namespace {

/// How long a video runs that is to be skipped, or to break.
constexpr float cutShortSeconds = 0.5f;
constexpr int notLoadedCode = 40001;
constexpr int cannotShowCode = 40002;

struct Waiting {
    int64_t dueUs;
    Action action;
};

std::vector<Waiting>& waiting() {
    static auto* const list = new std::vector<Waiting>;
    return *list;
}

void runDue() {
    for (Waiting& one : std::exchange(waiting(), {})) {
        if (one.dueUs > Clock::elapsedUs()) {
            waiting().push_back(std::move(one));
        } else {
            contain("publisher SDK", one.action);
        }
    }
}

/// Runs `action` in a later frame, as the answer of a real SDK would come.
void later(Action action, int delayMs = 0) {
    waiting().push_back({Clock::elapsedUs() + int64_t{delayMs} * 1000, std::move(action)});
    Application::addHook(Phase::Io, &runDue);
}

}  // namespace

void RewardedVideo::load(Request request) {
    _request = std::move(request);
    later(bind(this, &RewardedVideo::finishLoad), Publisher::loadDelayMs);
}

void RewardedVideo::finishLoad() {
    if (const auto failure = Publisher::loadFailure) return onLoadError(failure->code, failure->message);
    _ready = true;
    onLoaded();
    if (_ready) onCached();
}

void RewardedVideo::show() {
    later(guarded(this, [this, wasReady = std::exchange(_ready, false)] { open(wasReady); }));
}

void RewardedVideo::open(bool wasReady) {
    if (!wasReady || _overlay) return onShowFailed(notLoadedCode, "no video is loaded");

    // Even a video that fails takes the screen for a moment, and the game relies on the resume that follows.
    contain("video pause", [] { Application::setPaused(true); });
    const VideoOutcome outcome = Publisher::videoOutcome;
    if (outcome == VideoOutcome::Fail) {
        contain("video resume", [] { Application::setPaused(false); });
        return onShowFailed(cannotShowCode, "the video cannot be shown");
    }
    const int saying = Random::range(0, VideoCard::sayingCount);
    _overlay = make<Overlay>([saying](Canvas& canvas, float seconds) { VideoCard::paint(canvas, seconds, saying); },
                             guarded(this, [this, outcome] { onFrame(outcome); }));
    onShown();
}

void RewardedVideo::onFrame(VideoOutcome outcome) {
    const bool cutShort = _overlay->seconds() >= cutShortSeconds;
    if (_overlay->seconds() >= VideoCard::durationSeconds && outcome == VideoOutcome::Watch) {
        close(onCompleted, true);
    } else if (_overlay->backPressed() || _overlay->tapped(VideoCard::closeButton) ||
               (cutShort && outcome == VideoOutcome::Skip)) {
        close(onSkipped, false);
    } else if (cutShort && outcome == VideoOutcome::Break) {
        close(onVideoError, false);
    } else if (_overlay->tapped(VideoCard::picture)) {
        onClicked();
    }
}

/// Whatever a listener does, the show still ends in `onClosed`.
void RewardedVideo::close(const Action& reason, bool rewarded) {
    contain("video end", reason);
    if (rewarded) contain("video reward", [&] { onRewardVerified(true, _request.rewardAmount, _request.rewardName); });
    if (isDisposed()) return;
    std::exchange(_overlay, nullptr)->dispose();
    contain("video resume", [] { Application::setPaused(false); });
    onClosed();
}

void RewardedVideo::dispose() {
    if (!markDisposed()) return;
    _ready = false;
    onLoaded = onCached = onShown = onClicked = onCompleted = onSkipped = onVideoError = onClosed = nullptr;
    onLoadError = onShowFailed = nullptr;
    onRewardVerified = nullptr;
    if (_overlay) {
        std::exchange(_overlay, nullptr)->dispose();
        Application::setPaused(false);
    }
}

void Publisher::initialize(Callback<void(const InitInfo&)> onSuccess, FailureFunc onFailure) {
    later([onSuccess, onFailure] {
        if (const auto failure = initFailure) return onFailure(failure->code, failure->message);
        onSuccess({Device::uniqueIdentifier()});
    });
}

void Publisher::openPrivacySettings() {
    static auto& window = *new Ref<Overlay>;
    later([] {
        if (window) return;
        window = make<Overlay>([](Canvas& canvas, float) { PrivacyCard::paint(canvas); },
                               [] {
                                   if (!window->backPressed() && !window->tappedAnywhere()) return;
                                   std::exchange(window, nullptr)->dispose();
                                   onPrivacyClosed();
                               });
        onPrivacyShown();
    });
}

}  // namespace platform::sdk
