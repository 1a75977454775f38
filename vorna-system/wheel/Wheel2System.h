#pragma once

#include "vorna-data/config/LeisureTables.h"
#include "vorna-framework/app/services/GameRecords.h"
#include "vorna-system/common/AttemptSystem.h"

namespace Vorna {

/// How a draw of the turntable ended.
struct Wheel2DrawData {
    int rid = -1;                    ///< the prize; -1 when the draw failed
    std::optional<std::string> err;  ///< why it failed, as the server put it; none exactly when it succeeded
    // For the screen to fill when it hands the prize out.
    RewardList rewards;
    PackageIds currencyPackageids;
};

/// The online turntable: the game server names the prizes, makes each draw and keeps the player's team.
class Wheel2System final : public AttemptSystem<Wheel2System, SDWheel2Data, AttemptRule::turntable> {
public:
    using DrawDone = Callback<void(const Wheel2DrawData&)>;
    /// Gets the answer, or else none and the error text as the server gave it.
    using JoinDone = Callback<void(const Ref<CLBaseResponseData>& answer, const std::string& error)>;

    static constexpr int joinRewardRow = 6;  ///< the `GInvitationConfig` row for joining a team

    /// Asks for the season, which arrives in `config`.
    void requestWheelData();
    /// Asks for the player's own team, which arrives in `myteam`.
    void requestMyCode();
    /// Seconds to the end of the season; 0 without one.
    int leftTime() const;
    /// A draw of each slot's rewards.
    std::vector<RewardList> getRewardsInPan() const;

    /// Has the server draw, paying with a ticket or else with an attempt, and calls `onDone` on a later frame. The
    /// prize waits in the save's `rewardIDs` until the screen hands it out. Needs `config`.
    void draw(bool useMoney, DrawDone onDone);
    /// Counts an attempt of today.
    void addCount() { countAttempt(); }
    /// The tickets held.
    int otherDrawNum() const;

    /// Joins another player's team. Does nothing, and never calls back, for a player who is in one.
    void requestAddTeam(const std::string& invitationCode, JoinDone calbak);
    /// The player's own invitation code; empty until the server has told it.
    std::string getMyCode() const { return myteam ? myteam->invitationCode : ""; }
    /// The members of the player's own team.
    int getActivity() const { return myteam ? static_cast<int>(myteam->uids.size()) : 0; }
    /// How often an invitation reward was claimed.
    int getActivityCompNum(int id) const { return saveData->activity2CompNum.get(id); }
    bool ableActivityDraw(int id) const;
    /// Delivers an invitation reward with its tickets. Both results are empty when it cannot be claimed.
    RewardList drawActivity(int id, PackageIds& propsPack);
    Row<GInvitationConfig> getConfigType2() const { return GInvitationConfig::getG(joinRewardRow); }

    /// Refreshes the turntable's red dots and `isRed`.
    void onUpdateValue();
    void onInitSystem() override;
    void onDispose() override;

    Ref<ResponseActPrizeData> config;
    Ref<ResponseGameTeamData> myteam;
    bool isRed = false;
    bool requestDrawResponseing = false;  ///< a draw is under way
    bool requestAddTeaming = false;       ///< a request to join is under way

private:
    void onSeason(const Ref<ResponseActPrizeData>& answer);
    void onTeam(const Ref<ResponseGameTeamData>& answer);
    Wheel2DrawData settleDraw(int prize, bool useMoney);

    int _teamTimer = 0;
};

}  // namespace Vorna
