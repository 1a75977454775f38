#pragma once

#include "vorna-framework/app/flow/config/ConfigTable.h"

namespace Vorna {

/// The one record of the global table.
struct GGlobalReadData : DescribedConfig<GGlobalReadData> {
    int ownPlayerNum = 0;
    int playerNameLength = 0;
    bool isNameUseAreaIDAsFront = false;
    bool canPlayerNameRepeat = false;
    int clientOfflineWorkTimeChangeDailyNum = 0;
    int showNetDelayMinTime = 0;
    int showNetDelayMaxTime = 0;
    int activationCodeLength = 0;
    bool activationCodeUseBatch = false;
    int infoLogKeepTime = 0;
    int infoLogKeepNum = 0;
    int clientRandomSeedNum = 0;
    int pageToolShowCD = 0;
    int bigFloatWei = 0;
    std::string strtest;
    BOOST_DESCRIBE_CLASS(GGlobalReadData, (),
                         (ownPlayerNum, playerNameLength, isNameUseAreaIDAsFront, canPlayerNameRepeat,
                          clientOfflineWorkTimeChangeDailyNum, showNetDelayMinTime, showNetDelayMaxTime,
                          activationCodeLength, activationCodeUseBatch, infoLogKeepTime, infoLogKeepNum,
                          clientRandomSeedNum, pageToolShowCD, bigFloatWei, strtest),
                         (), ())
};

/// The global settings of the last full load; all zero before it. A hot fix leaves them alone.
struct GGlobal {
    static const GGlobalReadData& values();
    static void readFromData(const GGlobalReadData& data);
    static void afterReadConfig() {}
    static void afterReadConfigAll() {}
};

}  // namespace Vorna
