/*
 * Runs the prize wheel of a season: it fetches the season and the team from the server, draws
 * prizes, joins a team and pays out invitation rewards. Answers arrive through callbacks, and a
 * flag for drawing and one for joining stay raised while their request is under way. A draw is
 * settled only when its answer comes, and the prize is then stored, not delivered. Whatever
 * changes tickets, claims or stored prizes here is followed by `onUpdateValue`, which derives the
 * red dots afresh.
 */
#include "vorna-system/wheel/Wheel2System.h"

#include "vorna-data/save/SavedRows.h"
#include "vorna-framework/app/services/CLHttpServerRequest.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-system/currency/CurrencySystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

namespace {

constexpr int teamPollMillis = 10'000;

void logError(const std::string& error) { Ctrl::errorLog("错误:" + error); }

Wheel2DrawData failedDraw(const std::string& error) {
    Wheel2DrawData result;
    result.err = error;
    return result;
}

}  // namespace

void Wheel2System::onInitSystem() {
    IBSystem::onInitSystem();
    requestWheelData();
    requestMyCode();
    // The team is asked for again every 10 seconds, since others can join it at any time.
    _teamTimer = TimeDriver::instance.setInterval(bind(this, &Wheel2System::requestMyCode), teamPollMillis);
    SystemUtils::add00TimeUpdateAction(bind(this, &Wheel2System::onUpdateValue));
    // Sets the dots from the save at once, without waiting for the server.
    onUpdateValue();
}

void Wheel2System::onDispose() {
    IBSystem::onDispose();
    // The id is zeroed as it is handed over, so a second dispose does not clear a timer again.
    if (_teamTimer != 0) TimeDriver::instance.clearInterval(std::exchange(_teamTimer, 0));
}

void Wheel2System::requestWheelData() {
    CLHttpServerRequest::requestGetActPrizeInfoData(bind(this, &Wheel2System::onSeason), logError);
}

void Wheel2System::onSeason(const Ref<ResponseActPrizeData>& answer) {
    Ctrl::log("测试结构:" + JsonMapper::ToJson(*answer));
    config = answer;
    onUpdateValue();
    announce<EventGetwheel2DataData>();
}

void Wheel2System::requestMyCode() {
    CLHttpServerRequest::requestGetTeamInfoData(
        bind(this, &Wheel2System::onTeam), [](const std::string& error) { Ctrl::log("8888888888888888889" + error); });
}

void Wheel2System::onTeam(const Ref<ResponseGameTeamData>& answer) {
    Ctrl::log("888888888888888888" + answer->message);
    const auto before = std::exchange(myteam, answer);
    // Most polls bring nothing new, so screens are told only when the number of members differs.
    // The first answer has no predecessor and always goes through. The newest answer is stored in
    // either case.
    if (before && before->uids.size() == answer->uids.size()) return;
    onUpdateValue();
    announce<EventWheel2requestMyCodeData>();
}

int Wheel2System::leftTime() const {
    if (!config) return 0;
    // The season's end is in seconds and the clock in milliseconds, hence the division. A season
    // that is over gives 0, not a negative time.
    return static_cast<int>(std::max<int64_t>(0, config->actInfoData->end - platform::Clock::nowMs() / 1000));
}

std::vector<RewardList> Wheel2System::getRewardsInPan() const {
    std::vector<RewardList> slots;
    // Packs that draw are drawn anew on each call, so two calls may fill a slot differently. The
    // season must have arrived.
    for (int id : config->actInfoData->ids) slots.push_back(UserSystemUtils::getRewards(id));
    return slots;
}

void Wheel2System::draw(bool useMoney, DrawDone onDone) {
    const auto onAnswer = [this, useMoney, onDone](const Ref<ResponseActLotteryData>& answer) {
        // Lowered before anything else, so that a failure further down cannot leave the wheel
        // locked.
        requestDrawResponseing = false;
        Ctrl::log("测试结构:" + JsonMapper::ToJson(*answer));
        // The dots are brought up to date on every answer, even one that finds the ticket gone.
        onUpdateValue();
        const int prize = answer->actLotteryData->id;
        SystemUtils::sendBIData(BIKind::turntable, prize);
        const Wheel2DrawData result = settleDraw(prize, useMoney);
        // Contained, or a failure of the screen would come back as a failure of the draw.
        Ctrl::catchFault([&] { onDone(result); });
    };
    const auto onError = [this, onDone](const std::string& error) {
        requestDrawResponseing = false;
        logError(error);
        onDone(failedDraw(error));
    };
    // The season must have arrived before a draw, as its id goes with the request.
    const int season = config->actInfoData->actId;
    // Raised before sending: an answer handed over during the call would otherwise lower it too
    // early, and it would stay up.
    requestDrawResponseing = true;
    CLHttpServerRequest::requestGetActLotteryInfoData(season, guarded(this, onAnswer), guarded(this, onError));
}

Wheel2DrawData Wheel2System::settleDraw(int prize, bool useMoney) {
    SavedRows::raise(saveData->currentCount);
    // `useMoney` means paying with one `wheelAddMan` ticket. The tickets are counted again here
    // because they may have been spent since the request left.
    if (!useMoney) {
        addCount();
    } else if (otherDrawNum() > 0) {
        CurrencySystemUtils::reduceCurrency(ECurrencyType::wheelAddMan, 1);
    } else {
        return {};  // the last ticket went while the server answered: no result, nothing spent or stored
    }
    // The list is created on the first prize. While it holds one, `onUpdateValue` keeps `isRed`
    // on.
    ensure(saveData->rewardIDs).add(prize);
    onUpdateValue();
    Wheel2DrawData result;
    result.rid = prize;
    return result;
}

int Wheel2System::otherDrawNum() const {
    return CurrencySystemUtils::getCurrencyNum(ECurrencyType::wheelAddMan).toInt();
}

void Wheel2System::requestAddTeam(const std::string& invitationCode, JoinDone calbak) {
    if (requestAddTeaming) return calbak(nullptr, "正在发送邀请，请稍后再试");
    if (saveData->myteam) return;

    const auto onAnswer = [this, invitationCode, calbak](const Ref<CLBaseResponseData>& answer) {
        requestAddTeaming = false;
        Ctrl::log("8888888888888888880" + answer->message);
        // The code is stored only once the server has accepted it, so a failed join can be tried
        // again.
        saveData->myteam = invitationCode;
        onUpdateValue();
        Ctrl::catchFault([&] { calbak(answer, ""); });
    };
    const auto onError = [this, calbak](const std::string& error) {
        requestAddTeaming = false;
        Ctrl::log("88888888888888888890" + error);
        calbak(nullptr, error);
    };
    requestAddTeaming = true;
    CLHttpServerRequest::requestAddTeamMemberInfoData(invitationCode, guarded(this, onAnswer), guarded(this, onError));
}

bool Wheel2System::ableActivityDraw(int id) const {
    // Each row can be claimed once, and only when the activity has reached its `invitationNum`.
    return getActivityCompNum(id) == 0 && getActivity() >= GInvitationConfig::getG(id)->invitationNum;
}

RewardList Wheel2System::drawActivity(int id, PackageIds& propsPack) {
    // Emptied first, so a refused claim does not leave the packs of an earlier one with the
    // caller.
    propsPack.clear();
    if (!ableActivityDraw(id)) return {};
    const auto row = GInvitationConfig::getG(id);
    RewardList rewards = UserSystemUtils::getRewards(row->reward);
    // The row's tickets are added before the packs are worked out, so that `propsPack` is built
    // from the full list. The rewards are only returned here, not received.
    rewards.emplace_back(ECurrencyType::wheelAddMan, row->addNum);
    propsPack = SystemUtils::getPropsPack(rewards);
    // Marks the row as claimed. This must come before `onUpdateValue`, or the dot would still
    // count the row.
    SavedRows::raise(saveData->activity2CompNum, id);
    onUpdateValue();
    return rewards;
}

void Wheel2System::onUpdateValue() {
    const bool canDraw = otherDrawNum() > 0 || hasFreeAttempt();
    bool canClaim = false;
    for (const auto& row : GInvitationConfig::getGDic()) {
        // The `joinRewardRow` row is left out, so it never lights the dot by itself, though
        // `drawActivity` can still claim it.
        canClaim = canClaim || (row->id != joinRewardRow && ableActivityDraw(row->id));
    }
    // `isRed` also covers stored prizes, which neither tag below counts.
    isRed = canDraw || canClaim || (saveData->rewardIDs && !saveData->rewardIDs->isEmpty());
    // Each flag becomes a count of 1 or 0: a possible draw and three claimable rows add 2 to the
    // dot, not 4.
    redDot(RedDot::turntable).setRedPositionNum("type1", canDraw);
    redDot(RedDot::turntable).setRedPositionNum("type2", canClaim);
}

}  // namespace Vorna
