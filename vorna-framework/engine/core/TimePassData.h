#pragma once

#include "vorna-framework/engine/core/DataRecord.h"

namespace VornaEngine {

/// Milliseconds that have passed, against a limit. Nothing ticks it: each read first adds the time since the last one.
/// Time spent stored or paused does not count.
class TimePassData : public DataRecord<TimePassData> {
public:
    static constexpr int dataID = VornaDataType::TimePass;

    static Ref<TimePassData> create(int timeMax);
    /// A record that is over already.
    static Ref<TimePassData> createForOver(int timeMax);

    void init(int limit);
    /// Makes the record empty, so that it counts nothing.
    void clear() override { init(None); }
    bool isNone() const { return timeMax == None; }
    virtual void reStart();

    int getTimePass();
    /// The time left.
    int getLastTime();
    bool isOver();
    void setOver() { addTimePass(getLastTime()); }
    void fullTime();
    void addTimePass(int time);
    void disTimePass(int time) { addTimePass(wrapSub(0, time)); }
    void setTimeMax(int limit);
    void addTimeMax(int amount) { setTimeMax(wrapAdd(timeMax, amount)); }
    void pause(bool value);
    /// Whether the count stops at the limit, as it does at first.
    void setNeedCut(bool value);
    void checkAddMax();

    void beforeWrite() override { runTime(); }
    void afterRead() override;

    int timePass = 0;
    int timeMax = 0;
    BOOST_DESCRIBE_CLASS(TimePassData, (), (timePass, timeMax), (), ())

protected:
    virtual void toAddTime(int delay) { timePass = wrapAdd(timePass, delay); }

private:
    static constexpr int None = -1;

    void runTime();

    int64_t _lastCheckTime = 0;
    bool _isPause = false;
    bool _needCut = true;
};

/// The same in whole seconds.
class SecondPassData : public DataRecord<SecondPassData, TimePassData> {
public:
    static constexpr int dataID = VornaDataType::SecondPass;

    void reStart() override;

    BOOST_DESCRIBE_CLASS(SecondPassData, (), (), (), ())

protected:
    void toAddTime(int delay) override;

private:
    /// Milliseconds that are not yet worth a second.
    int _lastMilli = 0;
};

}  // namespace VornaEngine
