#pragma once

#include "vorna-framework/engine/core/DataRecord.h"
#include "vorna-framework/engine/core/TimeUtils.h"

namespace VornaEngine {

/// A time to the second, as a record. Its calendar fields are those of UTC: add a zone's offset for its wall clock.
class DateData : public DataRecord<DateData> {
public:
    static constexpr int dataID = VornaDataType::Date;

    static DateData createByTimeSeconds(int64_t timeSeconds);
    /// The device's wall clock, with the zone's offset folded into the time.
    static DateData getNow();
    static DateData getNatureNow() { return getNow(); }

    void initByTimeSeconds(int64_t seconds) { timeSeconds = seconds; }
    void initByTimeMillis(int64_t timeMillis) { timeSeconds = timeMillis / TimeUtils::secondTime; }
    void initByDateTime(const DateTime& dateTime) { timeSeconds = TimeUtils::getTimeSecondsByDateTime(dateTime); }
    DateData cloneDate() const { return *this; }
    /// In seconds.
    void addTime(int64_t time) { timeSeconds = wrapAdd(timeSeconds, time); }

    int64_t getTimeSeconds() const { return timeSeconds; }
    int64_t getTimeMillis() const { return wrapMul(timeSeconds, TimeUtils::secondTime); }
    int getYear() const { return calendar().year; }
    int getMonth() const { return calendar().month; }
    int getDay() const { return calendar().day; }
    int getHour() const { return calendar().hour; }
    int getMinute() const { return calendar().minute; }
    int getSecond() const { return calendar().second; }

    bool before(const DateData& data) const { return timeSeconds < data.timeSeconds; }
    bool after(const DateData& data) const { return timeSeconds > data.timeSeconds; }
    bool equalsDate(const DateData& data) const { return timeSeconds == data.timeSeconds; }

    std::string ToString() const { return TimeUtils::getTimeStr(getTimeMillis()); }
    void writeToStringBuilder(std::string& sb, bool onlyDay = false) const {
        TimeUtils::writeTimeStr(sb, getTimeMillis(), onlyDay);
    }

    int64_t timeSeconds = 0;
    BOOST_DESCRIBE_CLASS(DateData, (), (timeSeconds), (), ())

private:
    DateTime calendar() const { return DateTime::fromMillis(getTimeMillis()); }
};

}  // namespace VornaEngine
