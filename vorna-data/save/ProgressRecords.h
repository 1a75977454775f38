#pragma once

#include "vorna-data/save/SavedRows.h"
#include "vorna-framework/app/save/BaseSaveData.h"
#include "vorna-framework/engine/collections/SMap.h"

#include <fmt/format.h>
#include <boost/describe/class.hpp>

#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Vorna {

/// The player's identity and rank.
struct SDUserData : BaseSaveData {
    /// Draws a new uuid and notes the time.
    SDUserData();

    std::optional<std::string> uuid;  ///< none only where a record read from text held null
    int64_t registerTime = 0;
    bool isNewUser = false;  ///< true only in the run that made the record
    int userLv = 1;
    int userExp = 0;
    int stage = 1;                   ///< tower floors won, plus 1
    SMap<int, int> currencyBoxNums;  ///< claims of each gold box today
    BOOST_DESCRIBE_CLASS(SDUserData, (BaseSaveData),
                         (uuid, registerTime, isNewUser, userLv, userExp, stage, currencyBoxNums), (), ())

    /// A gold box pays more with each claim of the day.
    template <class Check>
    void checkSaved(Check& check) const {
        for (const auto& [box, claims] : currencyBoxNums.entrySet())
            SavedRows::counter(check, claims, fmt::format("currencyBoxNums.{}", box));
    }
};

/// The balances.
struct SDCurrencyData : BaseSaveData {
    SMap<int, std::string> currencys;  ///< decimal text; zero is the empty text
    BOOST_DESCRIBE_CLASS(SDCurrencyData, (BaseSaveData), (currencys), (), ())

    template <class Check>
    void checkSaved(Check& check) const {
        for (const auto& [type, balance] : currencys.entrySet())
            check.wholeNumber(balance, fmt::format("currencys.{}", type));
    }
};

/// A stack of one item.
struct SDBagItemData {
    int id = 0;
    int num = 0;
    BOOST_DESCRIBE_CLASS(SDBagItemData, (), (id, num), (), ())

    /// A stack holds one at least: the last one taken removes it.
    template <class Check>
    void checkSaved(Check& check) const {
        check.range(num, 1, INT_MAX, "num");
    }
};

/// The bag.
struct SDBagData : BaseSaveData {
    SMap<int, Ref<SDBagItemData>> items;
    int count = 0;  ///< expansions bought
    BOOST_DESCRIBE_CLASS(SDBagData, (BaseSaveData), (items, count), (), ())

    template <class Check>
    void checkSaved(Check& check) const {
        SavedRows::counter(check, count, "count");
    }
};

/// The state of one red-dot position.
struct RedPositionData {
    bool isUnlock = false;
    SMap<std::string, bool> locks;
    BOOST_DESCRIBE_CLASS(RedPositionData, (), (isUnlock, locks), (), ())
};

/// The features that are open.
struct SDRedPositionData : BaseSaveData {
    SMap<std::string, Ref<RedPositionData>> reds;
    BOOST_DESCRIBE_CLASS(SDRedPositionData, (BaseSaveData), (reds), (), ())
};

/// Progress of the tutorial.
struct SDTeachData : BaseSaveData {
    bool isTeach = false;
    int teachIndex = 0;
    BOOST_DESCRIBE_CLASS(SDTeachData, (BaseSaveData), (isTeach, teachIndex), (), ())
};

/// A named countdown.
struct SDTimeItemData : BaseSaveData {
    int64_t refreshTime = 0;
    int downTime = 0;
    int downTimeMax = 0;
    BOOST_DESCRIBE_CLASS(SDTimeItemData, (BaseSaveData), (refreshTime, downTime, downTimeMax), (), ())

    /// The end is a time in milliseconds, and the length a number of seconds: the rules count from both.
    template <class Check>
    void checkSaved(Check& check) const {
        check.range(refreshTime, 0, std::numeric_limits<int64_t>::max(), "refreshTime");
        check.range(downTimeMax, 0, INT_MAX, "downTimeMax");
    }
};

/// The named countdowns.
struct SDTimeManageData : BaseSaveData {
    SMap<std::string, Ref<SDTimeItemData>> dicLastTime;
    BOOST_DESCRIBE_CLASS(SDTimeManageData, (BaseSaveData), (dicLastTime), (), ())
};

/// Its system keeps nothing.
struct SDUnlockData : BaseSaveData {
    BOOST_DESCRIBE_CLASS(SDUnlockData, (BaseSaveData), (), (), ())
};

/// Its system keeps nothing.
struct SDSettingsystemData : BaseSaveData {
    BOOST_DESCRIBE_CLASS(SDSettingsystemData, (BaseSaveData), (), (), ())
};

/// Its system keeps nothing.
struct SDSetTeachIDData : BaseSaveData {
    BOOST_DESCRIBE_CLASS(SDSetTeachIDData, (BaseSaveData), (), (), ())
};

/// Belongs to no system.
struct SDRedPsitionData : BaseSaveData {
    BOOST_DESCRIBE_CLASS(SDRedPsitionData, (BaseSaveData), (), (), ())
};

/// Belongs to no system.
struct SDTestData : BaseSaveData {
    BOOST_DESCRIBE_CLASS(SDTestData, (BaseSaveData), (), (), ())
};

}  // namespace Vorna
