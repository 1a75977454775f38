#pragma once

#include "vorna-data/save/SavedRows.h"
#include "vorna-framework/app/save/BaseSaveData.h"
#include "vorna-framework/app/services/EmailItem.h"
#include "vorna-framework/engine/collections/SList.h"
#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/core/CopyOnWrite.h"
#include "vorna-framework/engine/core/SafeInt.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorna {

/// The visits of one visitor.
struct videoRewardData {
    int count = 0;
    int showTime = 0;
    BOOST_DESCRIBE_CLASS(videoRewardData, (), (count, showTime), (), ())

    /// The visits claimed today, and the milliseconds left until the visitor comes or goes, which count down.
    template <class Check>
    void checkSaved(Check& check) const {
        SavedRows::counter(check, count, "count");
        check.range(showTime, 0, INT_MAX, "showTime");
    }
};

/// The visitors of the house.
struct SDVideoRewardData : BaseSaveData {
    SList<int> showids;
    SMap<int, Ref<videoRewardData>> datas;
    BOOST_DESCRIBE_CLASS(SDVideoRewardData, (BaseSaveData), (showids, datas), (), ())

    /// A visitor is shown once at a time; one that the tables lost is gone.
    template <class Check>
    void checkSaved(Check& check) const {
        check.distinct(showids, "showids");
    }
};

/// The ferris wheel.
struct SDWheelData : BaseSaveData {
    int currentID = 1;
    int currentCount = 0;
    std::optional<SList<int>> rewards;
    std::optional<SList<SList<std::vector<int>>>> rewardsInPan;
    int qijishiReward = 0;
    int qijishiStep = 0;
    int count = 0;
    int timeid = 0;  ///< the day that `count` belongs to
    BOOST_DESCRIBE_CLASS(SDWheelData, (BaseSaveData),
                         (currentID, currentCount, rewards, rewardsInPan, qijishiReward, qijishiStep, count, timeid),
                         (), ())

    /// Whether slots rolled fit a wheel: one for each of its slots, each with no more rewards than its pack gives, and
    /// none that the tables have lost. Slots that do not fit were rolled before the tables changed, and are rolled
    /// anew.
    static bool fits(const SList<SList<std::vector<int>>>& rolled, const GFerrisWheelConfig& wheel) {
        if (static_cast<size_t>(rolled.size()) != wheel.reward.size()) return false;
        size_t slot = 0;
        return std::ranges::all_of(rolled, [&](const auto& rewards) {
            return static_cast<size_t>(rewards.size()) <= SavedRows::mostRewardsOf(wheel.reward[slot++].at(0)) &&
                   std::ranges::none_of(rewards, SavedRows::lostReward<std::vector<int>>);
        });
    }

    /// The wheel after this one: the next row that the tables have, or the first after the last; none when they have
    /// no wheel. A wheel that the tables lost is left for it, as a completed exploration leaves one.
    static std::optional<int> nextWheel(int id) {
        std::optional<int> first;
        std::optional<int> next;
        for (const auto& row : GFerrisWheelConfig::getGDic()) {
            if (!first || row->id < *first) first = row->id;
            if (row->id > id && (!next || row->id < *next)) next = row->id;
        }
        return next ? next : first;
    }

    /// The wheel is one that the tables have, or one that they lost, which the game leaves for the next. The history
    /// holds a prize for each spin of the current wheel at most. The slots rolled that fit the current
    /// wheel hold the rewards that its packs gave: none, from a pack that gives nothing. The explore steps claimed
    /// count up from 0.
    template <class Check>
    void checkSaved(Check& check) const {
        if (!nextWheel(currentID)) check.template row<GFerrisWheelConfig>(currentID, "currentID");
        SavedRows::counter(check, currentCount, "currentCount");
        SavedRows::counter(check, qijishiStep, "qijishiStep");
        SavedRows::counter(check, count, "count");
        SavedRows::counter(check, qijishiReward, "qijishiReward");
        // The history is only shown, a prize that names no pack as nothing: the tables may have changed since.
        if (rewards) check.atMost(*rewards, currentCount, "rewards");
        const auto wheel = GFerrisWheelConfig::getG(currentID);
        if (!rewardsInPan || !wheel || !fits(*rewardsInPan, *wheel)) return;
        for (const auto& slot : *rewardsInPan) {
            for (const auto& reward : slot) SavedRows::reward(check, reward, "rewardsInPan");
        }
    }
};

/// The online turntable.
struct SDWheel2Data : BaseSaveData {
    int currentID = 1;
    int currentCount = 0;
    int count = 0;
    int timeid = 0;
    SMap<int, int> activity2CompNum;
    std::optional<std::string> myteam;
    std::optional<SList<int>> rewardIDs;
    BOOST_DESCRIBE_CLASS(SDWheel2Data, (BaseSaveData),
                         (currentID, currentCount, count, timeid, activity2CompNum, myteam, rewardIDs), (), ())

    /// A prize is kept for each draw at most.
    template <class Check>
    void checkSaved(Check& check) const {
        SavedRows::counter(check, currentCount, "currentCount");
        SavedRows::counter(check, count, "count");
        for (const auto& [box, drawn] : activity2CompNum.entrySet())
            SavedRows::counter(check, drawn, fmt::format("activity2CompNum.{}", box));
        if (rewardIDs) check.atMost(*rewardIDs, std::max(currentCount, 0), "rewardIDs");
    }
};

/// The sign-in days taken.
struct SDSignData : BaseSaveData {
    SMap<int, bool> signs;
    BOOST_DESCRIBE_CLASS(SDSignData, (BaseSaveData), (signs), (), ())
};

/// The gift codes redeemed.
struct SDCdkData : BaseSaveData {
    std::optional<SList<std::optional<std::string>>> geted;  ///< a null that a record held stays null
    BOOST_DESCRIBE_CLASS(SDCdkData, (BaseSaveData), (geted), (), ())
};

/// When the player was last seen.
struct SDOfflineData : BaseSaveData {
    int64_t offlineTime = 0;
    BOOST_DESCRIBE_CLASS(SDOfflineData, (BaseSaveData), (offlineTime), (), ())

    /// A server time in milliseconds, 0 before the first: the time away is counted from it.
    template <class Check>
    void checkSaved(Check& check) const {
        check.range(offlineTime, 0, std::numeric_limits<int64_t>::max(), "offlineTime");
    }
};

/// The mailbox. Mails come from the server without limit, so a save shares them in place of copying them.
struct SDEmailData : BaseSaveData {
    using Mails = SMap<int, CopyOnWrite<EmailItem>>;

    CopyOnWrite<Mails> emailMap = make<Mails>();
    SafeInt maxId;
    Ref<EmailItem> topEmailItem;
    BOOST_DESCRIBE_CLASS(SDEmailData, (BaseSaveData), (emailMap, maxId, topEmailItem), (), ())

    /// A mail is kept under its id, and no mail has the id 0: the mails are found by their ids.
    template <class Check>
    void checkSaved(Check& check) const {
        for (const auto& [key, mail] : emailMap->entrySet()) {
            if (mail->id != key)
                check.fail(fmt::format("emailMap.{}.id", key), fmt::format("{}, not {}", mail->id, key));
        }
        if (topEmailItem && topEmailItem->id == 0) check.fail("topEmailItem.id", "0, which no mail has");
    }
};

/// The board walk.
struct SDBusData : BaseSaveData {
    int busMoveNum = 0;
    int buspos = 0;
    int busnum = 0;
    int frontnum = 1;
    int backnum = 1;
    BOOST_DESCRIBE_CLASS(SDBusData, (BaseSaveData), (busMoveNum, buspos, busnum, frontnum, backnum), (), ())

    /// The cells of the board, from 0.
    static constexpr int cells = 16;
    /// The most that a roll of the die moves, and that a move cell pushes on or back.
    static constexpr int highestRoll = 5;
    static constexpr int longestPush = 4;

    /// The pending move is a roll, a push forward or back, or none. A move cell pushes at least one step.
    template <class Check>
    void checkSaved(Check& check) const {
        check.range(buspos, 0, cells - 1, "buspos");
        check.range(busMoveNum, -longestPush, std::max(highestRoll, longestPush), "busMoveNum");
        SavedRows::counter(check, busnum, "busnum");
        check.range(frontnum, 1, longestPush, "frontnum");
        check.range(backnum, 1, longestPush, "backnum");
    }
};

/// One shop group.
struct SDShopGroupData {
    int num = 0;
    int64_t time = 0;
    SMap<int, int> buyNum;
    int freeid = 0;
    BOOST_DESCRIBE_CLASS(SDShopGroupData, (), (num, time, buyNum, freeid), (), ())

    /// The restocks of the day, and the goods bought since the last.
    template <class Check>
    void checkSaved(Check& check) const {
        SavedRows::counter(check, num, "num");
        for (const auto& [good, bought] : buyNum.entrySet())
            SavedRows::counter(check, bought, fmt::format("buyNum.{}", good));
    }
};

/// The shop.
struct SDShopData : BaseSaveData {
    SMap<int, Ref<SDShopGroupData>> shopInfo;
    BOOST_DESCRIBE_CLASS(SDShopData, (BaseSaveData), (shopInfo), (), ())
};

/// The boat quiz.
struct SDChuanData : BaseSaveData {
    int count = 0;
    int timeid = 0;
    int rightCount = 0;
    BOOST_DESCRIBE_CLASS(SDChuanData, (BaseSaveData), (count, timeid, rightCount), (), ())

    template <class Check>
    void checkSaved(Check& check) const {
        SavedRows::counter(check, count, "count");
        SavedRows::counter(check, rightCount, "rightCount");
    }
};

/// The quests.
struct SDQuestData : BaseSaveData {
    SMap<int, int> id2num;
    SMap<int, int> id2CompNum;
    SMap<int, int> type2activity;
    SMap<int, int> activity2CompNum;
    std::vector<int> timeid = {0, 0, 0};
    BOOST_DESCRIBE_CLASS(SDQuestData, (BaseSaveData), (id2num, id2CompNum, type2activity, activity2CompNum, timeid), (),
                         ())

    /// The period last seen of each kind of quest, at the kind's place: the game reads places 1 and 2. The events
    /// counted, the quests and boxes claimed and the activity gathered count up from 0.
    template <class Check>
    void checkSaved(Check& check) const {
        check.length(timeid, 3, "timeid");
        for (const auto& [map, name] :
             {std::pair(&id2num, "id2num"), std::pair(&id2CompNum, "id2CompNum"),
              std::pair(&type2activity, "type2activity"), std::pair(&activity2CompNum, "activity2CompNum")}) {
            for (const auto& [id, count] : map->entrySet())
                SavedRows::counter(check, count, fmt::format("{}.{}", name, id));
        }
    }
};

}  // namespace Vorna
