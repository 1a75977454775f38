#pragma once

#include <set>

#include "vorna-framework/app/trigger/LogicEntity.h"
#include "vorna-framework/app/trigger/TriggerArg.h"

namespace Vorna {

class TriggerControl;

/// Runs the triggers of one group: it fires events at the open ones, evaluates their expressions and steps through
/// their statements. A function that fails is logged and gives a neutral value, and the run goes on.
class TriggerExecutor : public LogicEntity {
public:
    /// Takes the function table, which must be complete by now.
    void construct();
    /// Opens the group's open triggers and fires `OnInit`. Without such a group the executor stays idle.
    void init(int groupType, int groupID);
    /// Makes it idle again, keeping only its variables.
    void dispose() override;

    void onFrame(int delay);
    void triggerEvent(int type, std::span<const TriggerValue> args = {});
    void openTrigger(int id);
    /// Runs that are under way go on.
    void closeTrigger(int id);
    void print(std::string_view str) const { log(str); }

    TriggerValue getObj(const TriggerObjData& obj, TriggerArg& arg);
    // These take a literal of exactly their kind, or a call.
    bool getBoolean(const TriggerObjData& obj, TriggerArg& arg);
    int getInt(const TriggerObjData& obj, TriggerArg& arg);
    float getFloat(const TriggerObjData& obj, TriggerArg& arg);
    int64_t getLong(const TriggerObjData& obj, TriggerArg& arg);
    std::string getString(const TriggerObjData& obj, TriggerArg& arg);
    // These throw for a value of another kind.
    Ref<TriggerList> getList(const TriggerObjData& obj, TriggerArg& arg);
    Ref<TriggerMap> getMap(const TriggerObjData& obj, TriggerArg& arg);
    Ref<TriggerSet> getSet(const TriggerObjData& obj, TriggerArg& arg);

    /// Shared by all of its triggers.
    TriggerVariables sVarDic;

protected:
    using Run = Ref<TriggerArg>;

    void writeInfo(std::string& sb) const override;
    /// Runs before the listeners hear of an event.
    virtual void initEvent(TriggerEvent& /*evt*/) {}
    /// Evaluates a call whose body should be of that `TriggerObjectType`.
    virtual TriggerValue toGetFuncValue(int returnType, const TriggerFuncData& func, TriggerArg& arg);
    virtual void toDoActionFunc(const TriggerFuncData& func, TriggerArg& arg);
    /// Carries out a statement that steers the flow, and gives the run that steps next: empty when this one waits or
    /// has ended. Gives nothing for any other statement.
    virtual std::optional<Run> toDoAsyncActionFunc(const TriggerFuncData& func, const Run& run);

private:
    /// Hands out objects that nobody else holds any more, so that a steady flow of events allocates nothing.
    template <class T>
    class Pool {
    public:
        Ref<T> take();

    private:
        std::vector<Ref<T>> _made;
    };

    /// A trigger that listens to an event.
    struct TriggerEventRegistData {
        Ref<TriggerConfigData> config;
        Ref<TriggerFuncData> data;
    };

    struct TriggerIntervalData {
        Ref<TriggerConfigData> config;
        int delay = 0;
        int current = 0;
    };

    Run newRun(const Ref<TriggerConfigData>& config);
    void addEventListener(const Ref<TriggerConfigData>& config, const Ref<TriggerFuncData>& data);
    bool checkEventMatch(const TriggerFuncData& data, TriggerArg& arg);
    TriggerValue getFuncValue(const TriggerFuncData& func, TriggerArg& arg);
    TriggerValue guardedFuncValue(int returnType, const TriggerFuncData& func, TriggerArg& arg);
    template <class Literal>
    auto typedValue(int returnType, std::string_view kind, const TriggerObjData& obj, TriggerArg& arg);
    /// Logs what `function` throws after `lead`, and then gives false.
    template <class Function>
    bool guard(std::string_view lead, Function function);

    // TriggerRunner.cpp. A `Run` that is given back is the one that steps next.
    /// Steps until the run, and any that it calls or returns to, waits or ends.
    void drive(Run run);
    Run toRunTrigger(const Run& run);
    Run toRunTriggerAbs(const Run& run);
    Run runNextAction(const Run& run);
    Run preActionFunc(const TriggerFuncData& func, const Run& run);
    Run completeCurrentAction(const Run& run);
    Run runChildActions(TriggerChildRunnerType type, const TriggerObjData& block, const Run& run);
    Run callTrigger(int id, bool withConditions, const Run& caller);
    Run addTimeRunner(TriggerActionTimerType type, int delay, const Run& run);
    Run leaveLoopPass(bool leaveLoop, const Run& run);
    bool startsAnotherPass(TriggerArg& run);
    /// True when the wait is over.
    bool tickRunnerTimer(TriggerArg& run, int delay);
    void tickInterval(TriggerIntervalData& timer, int delay);

    int _groupType = 0;
    int _groupID = 0;
    Ref<TriggerControl> _functions;
    /// Empty while idle.
    Ref<const TriggerConfig::Dic> _configDic;
    std::set<int> _openDic;
    /// By event type, highest priority first. A change makes a new list, so that a walk keeps the one it began with.
    std::map<int, Ref<const std::vector<TriggerEventRegistData>>> _eventActiveDic;
    // Both by the order of adding.
    std::map<int64_t, TriggerIntervalData> _timerIntervalDic;
    std::map<int64_t, Run> _timerRunnerDic;
    int64_t _timerCount = 0;
    Pool<TriggerArg> _argPool;
    Pool<TriggerEvent> _eventPool;
};

template <class Function>
bool TriggerExecutor::guard(std::string_view lead, Function function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        errorLog(lead, error.what());
        return false;
    }
}

}  // namespace Vorna
