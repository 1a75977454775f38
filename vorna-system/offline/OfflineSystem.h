#pragma once

#include "vorna-system/common/GameSystem.h"

namespace Vorna {

/// Measures the player's absences by the server's clock, so that moving the device's clock earns nothing.
class OfflineSystem final : public GameSystem<OfflineSystem, SDOfflineData> {
public:
    OfflineSystem();

    /// Stamps the save, and keeps the time since the last stamp as pending when it is long enough.
    void refreshOffTime();
    /// On a resume, asks for the server's time until it answers and then settles the absence.
    void checkOffline(bool isPause);

    void onInitSystem() override;
    void onStartUpdate() override;
    void onUpdate(int dt) override;

private:
    void requestServerTime(int resume);
    /// Asks once more, a sync period later.
    void askAgain(int resume);
    void settleResume(int64_t now);

    int tempTime = 0;          // milliseconds since the last stamp
    int _resumes = 0;          // only the latest one's answer counts
    bool _isResuming = false;  // a stamp now would wipe out the absence that is being measured
};

struct OfflineSystemUtils {
    /// What `beginVideo` found, for `endVideo`.
    struct VideoMark {
        bool wasVideo = false;
        int pauses = 0;
    };

    /// The next resume is the return from a video, and no absence.
    static inline bool isVideo = false;
    /// Sets `isVideo`; call it when asking for a video.
    static VideoMark beginVideo();
    /// Call it with the video's result. If the game never paused, `isVideo` gets its earlier value back.
    static void endVideo(VideoMark mark);

    /// The seconds of absence that wait to be claimed; they are not saved.
    static double getOfflineSenonds();
    static void setOfflineSenonds(double value);
    /// Whether the offline-earnings board is due.
    static bool isShowOfflineView();
    /// The gold of the pending seconds.
    static BigInteger getAward() { return getAward(getOfflineSenonds(), true); }
    /// The gold of so many seconds; `isMax` applies the cap.
    static BigInteger getAward(double time, bool isMax);
    /// The cap, in seconds.
    static int offlineTimeMax();
    /// The multiple that claiming with a video pays.
    static int awardScale();
    /// The pending time in its largest unit: "3小时".
    static std::string offlineTimeString();
};

}  // namespace Vorna
