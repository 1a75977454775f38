/*
 * Turns the gap between two server-time stamps in the save into pending seconds, which are worth
 * gold. onUpdate renews the stamp while the game runs; onInitSystem and a settled resume measure
 * from the last one. A resume first asks for the server's time, again and again until it has one,
 * and the regular stamping rests until then.
 */
#include "vorna-system/offline/OfflineSystem.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/common/Constants.h"
#include "vorna-system/teach/TeachSystem.h"

#include <fmt/format.h>

namespace Vorna {

namespace {

constexpr int stampMillis = 1000;
constexpr int firstStepWithEarnings = 3;
constexpr int awardPrecision = 100'000;

double offlineSenonds = 0;
int pauses = 0;

}  // namespace

// Both values are static and outlive the system, so a new one clears what the last one left.
OfflineSystem::OfflineSystem() {
    offlineSenonds = 0;
    OfflineSystemUtils::isVideo = false;
}

void OfflineSystem::onInitSystem() {
    IBSystem::onInitSystem();
    refreshOffTime();
}

void OfflineSystem::onStartUpdate() {
    IBSystem::onStartUpdate();
    SystemControl::applicationPauseFunc.add(bind(this, &OfflineSystem::checkOffline));
}

void OfflineSystem::onUpdate(int dt) {
    // Stamps once the sum passes 1000 ms: at 990, a frame of 16 stamps, and the count starts again
    // from 0.
    if (dt <= stampMillis - tempTime) {
        tempTime += dt;
        return;
    }
    tempTime = 0;
    if (const int64_t now = DateControl::getServerTimeMillis(); now != 0 && !_isResuming) saveData->offlineTime = now;
}

void OfflineSystem::refreshOffTime() {
    const int64_t now = DateControl::getServerTimeMillis();
    if (now == 0) return;
    // The stamp moves even when the gap is too short to count, so no gap is measured twice. A
    // `last` of 0 means that there was no stamp yet.
    const int64_t last = std::exchange(saveData->offlineTime, now);
    if (last == 0 || last == now) return;
    const int64_t seconds = (now - last) / 1000;
    // Replaces older pending seconds and does not add to them; a shorter gap leaves them as they
    // are.
    if (seconds >= Constants::offlineMinSeconds()) offlineSenonds = static_cast<double>(seconds);
}

void OfflineSystem::checkOffline(bool isPause) {
    if (isPause) {
        ++pauses;
        return;
    }
    Ctrl::log("切到前台");
    _isResuming = true;
    requestServerTime(++_resumes);
}

void OfflineSystem::requestServerTime(int resume) {
    const auto onTime = [this, resume](int64_t now) {
        // A later resume has sent its own request, so this answer is dropped.
        if (resume != _resumes) return;
        if (now != 0) return settleResume(now);
        Ctrl::log("时间数据异常", now);
        askAgain(resume);
    };
    const auto onError = [this, resume] {
        if (resume != _resumes) return;
        Ctrl::log("网络异常，请检查网络");
        askAgain(resume);
    };
    DateControl::syncServerTime(guarded(this, onTime), guarded(this, onError));
}

void OfflineSystem::askAgain(int resume) {
    // At the clock's own pace: a server that answers at once with nothing usable is not asked every frame.
    const auto retry = [this, resume] {
        if (resume == _resumes) requestServerTime(resume);
    };
    TimeDriver::instance.setTimeOut(guarded(this, retry), VornaSetting::serverDateFixDelay);
}

void OfflineSystem::settleResume(int64_t now) {
    Ctrl::log("获取服务器时间成功", now);
    refreshOffTime();
    _isResuming = false;
    const bool wasVideo = std::exchange(OfflineSystemUtils::isVideo, false);
    if (!wasVideo && OfflineSystemUtils::isShowOfflineView()) return announce<EventShowOfflineData>();
    // Reached after a video, or when no board is due: the pending seconds are dropped. When the
    // board is announced they stay, to be claimed.
    saveData->offlineTime = now;
    offlineSenonds = 0;
}

OfflineSystemUtils::VideoMark OfflineSystemUtils::beginVideo() { return {std::exchange(isVideo, true), pauses}; }

void OfflineSystemUtils::endVideo(VideoMark mark) {
    // An equal count means that no pause came, so no resume will clear isVideo; left set, it would
    // make the next real absence pass for a video. After a pause, settleResume does the clearing.
    if (mark.pauses == pauses) isVideo = mark.wasVideo;
}

double OfflineSystemUtils::getOfflineSenonds() { return offlineSenonds; }
void OfflineSystemUtils::setOfflineSenonds(double value) { offlineSenonds = value; }

bool OfflineSystemUtils::isShowOfflineView() {
    return TeachSystemUtils::getCurTeach() >= firstStepWithEarnings && offlineSenonds >= Constants::offlineMinSeconds();
}

BigInteger OfflineSystemUtils::getAward(double time, bool isMax) {
    if (isMax) time = std::min(time, Constants::offlineMaxSeconds());
    // The rate becomes a whole number with five decimals kept, and the division comes last. With a
    // unit of 60, a ratio of 0.5 and 200 gold, 90 seconds give 75000, and 200 * 75000 / 100000 =
    // 150.
    const BigInteger factor(time / Constants::offlineUnitSeconds() * Constants::offlineGoldRatio() * awardPrecision);
    return BattleSystemUtils::getCurrentGold() * factor / awardPrecision;
}

int OfflineSystemUtils::offlineTimeMax() { return toInt(Constants::offlineMaxSeconds()); }
int OfflineSystemUtils::awardScale() { return Constants::offlineVideoFactor(); }

std::string OfflineSystemUtils::offlineTimeString() {
    // Largest unit first, rounded down: 5400 seconds give "1小时".
    for (const auto& [length, unit] : {std::pair{86400, "天"}, {3600, "小时"}, {60, "分钟"}}) {
        if (offlineSenonds >= length) return fmt::format("{}{}", toLong(offlineSenonds / length), unit);
    }
    return fmt::format("{}秒", offlineSenonds);
}

}  // namespace Vorna
