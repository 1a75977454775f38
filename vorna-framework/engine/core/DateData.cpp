#include "vorna-framework/engine/core/DateData.h"

#include "vorna-framework/engine/core/DateControl.h"

namespace VornaEngine {

DateData DateData::createByTimeSeconds(int64_t timeSeconds) {
    DateData data;
    data.initByTimeSeconds(timeSeconds);
    return data;
}

DateData DateData::getNow() { return createByTimeSeconds(TimeUtils::getTimeSecondsByDateTime(DateTime::now())); }

// The two operations of the clock and the time utilities that give a record, kept here so that those stay light.

DateData DateControl::getNow() { return DateData::getNow(); }

DateData TimeUtils::getNextCronDate(const CronExpression& cron, const DateData& data) {
    return DateData::createByTimeSeconds(getNextCronTime(cron, data.getTimeMillis()) / secondTime);
}

}  // namespace VornaEngine
