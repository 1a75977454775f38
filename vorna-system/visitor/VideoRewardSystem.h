#pragma once

#include "vorna-data/config/HouseTables.h"
#include "vorna-system/common/GameSystem.h"
#include "vorna-system/reward/RewardInfo.h"

namespace Vorna {

/// A view of one visitor of the house, who offers a reward for a video. Making it starts a new visitor's first wait.
class videoRewardInfo {
public:
    // What `state` gives.
    static constexpr int waiting = 0;
    static constexpr int shown = 1;
    static constexpr int resting = 2;  ///< today's claims are used up

    explicit videoRewardInfo(int id);

    int id() const { return config->id; }
    const std::string& name() const { return config->name; }
    /// What the visitor says.
    const std::string& talkid() const { return config->talkid; }
    /// The address of one of the visitor's faces, drawn anew each time.
    std::string icon() const;
    RewardList rewards() const;

    int state() const;
    /// Today's claims.
    int _shownum() const;
    bool _isMax() const { return _shownum() >= config->max; }
    /// The milliseconds left of the wait or the stay.
    int showTime() const { return _entry->showTime; }
    /// Starts the stay when shown, or else a new wait.
    void refreshTime() const;
    /// Lets play time pass, bringing the visitor in or sending them away when it is due.
    void advance(int dt) const;
    /// Counts a claim and sends the visitor away; the caller delivers `rewards`.
    void onReceive() const;

    Row<GHousevideoConfig> config;

private:
    Ref<videoRewardData> _entry;
};

/// Runs the visitors' timers, which count only time in play.
class VideoRewardSystem final : public GameSystem<VideoRewardSystem, SDVideoRewardData> {
public:
    void onUpdate(int dt) override;
    void onInitSystem() override;
};

struct VideoRewardSystemUtils {
    static videoRewardInfo getInfo(int id) { return videoRewardInfo(id); }
    /// The visitors on show, in order of arrival.
    static std::vector<int> getShowIds() { return GPlayer::data->videoReward->showids.toArray(); }
    /// Brings a visitor in.
    static void addVideoReward(int id);
    /// Sends a visitor away.
    static void removeVideoReward(int id);
};

}  // namespace Vorna
