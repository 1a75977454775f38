// The executor's stepping: statements, blocks, loops, calls, waits and interval timers.

#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/trigger/TriggerControl.h"
#include "vorna-framework/app/trigger/TriggerExecutor.h"

namespace Vorna {
namespace {

using Block = TriggerChildRunnerType;
using Function = TriggerFunctionType;

Ref<const TriggerCalls> statementsOf(const TriggerObjData& block) {
    return dynamic_cast<const TriggerFuncListData&>(block).funcList;
}

/// Visits the entries up to `newest` that are still there at their turn.
template <class Timers, class Visit>
void walkTimers(Timers& timers, int64_t newest, Visit visit) {
    // The next entry is looked up by id after the visit, so the visit may erase its own entry or
    // others. With ids 3, 5 and 9 and a newest of 5, a visit to 3 that erases 5 lands on 9, which
    // ends the walk.
    for (auto entry = timers.begin(); entry != timers.end() && entry->first <= newest;) {
        const int64_t id = entry->first;
        visit(entry);
        entry = timers.upper_bound(id);
    }
}

}  // namespace

// Steps in a loop instead of by recursion, so triggers that call triggers do not deepen the C++
// stack. A null run ends it: the trigger is waiting, or it finished with no caller.
void TriggerExecutor::drive(Run run) {
    while (run) run = runNextAction(run);
}

TriggerExecutor::Run TriggerExecutor::toRunTrigger(const Run& run) {
    // A null condition counts as false, while an empty list lets the trigger run. On refusal the
    // caller goes on, or nothing does if the trigger had none.
    const auto holds = [&](const Ref<TriggerFuncData>& condition) { return condition && getBoolean(*condition, *run); };
    return std::ranges::all_of(*run->config->conditions, holds) ? toRunTriggerAbs(run)
                                                                : std::exchange(run->parentRunner, nullptr);
}

TriggerExecutor::Run TriggerExecutor::toRunTriggerAbs(const Run& run) {
    run->runners.push_back({.actions = run->config->actions});
    return run;
}

TriggerExecutor::Run TriggerExecutor::runNextAction(const Run& run) {
    TriggerActionRunner& runner = run->runner();
    // The index stands on the statement last started, so it moves first, and -1 means before the
    // first one. A null statement is skipped by handing the same run back.
    if (++runner.actionIndex >= std::ssize(*runner.actions)) return completeCurrentAction(run);
    const Ref<TriggerFuncData>& statement = runner.actions->at(runner.actionIndex);
    return statement ? preActionFunc(*statement, run) : run;
}

TriggerExecutor::Run TriggerExecutor::preActionFunc(const TriggerFuncData& func, const Run& run) {
    std::optional<Run> next;
    guard("doAsyncActionFunc出错", [&] {
        if (CommonSetting::needTriggerLog) {
            std::string arguments;
            for (const Ref<TriggerObjData>& argument : *func.args) arguments += argument->toDataString();
            log("runAction:", _functions->getFuncName(func.id), arguments);
        }
        next = toDoAsyncActionFunc(func, run);
    });
    // An empty optional means that no flow function took the statement, so it runs as an ordinary
    // one. An optional that holds a null run is different: the run has parked or ended, and the
    // null goes on to stop drive.
    if (!next) guard("doActionFunc出错", [&] { toDoActionFunc(func, *run); });
    return next.value_or(run);
}

std::optional<TriggerExecutor::Run> TriggerExecutor::toDoAsyncActionFunc(const TriggerFuncData& func, const Run& run) {
    const auto record = [&](size_t index) -> const TriggerObjData& { return *func.args->at(index); };
    const auto condition = [&] { return getBoolean(record(0), *run); };
    const auto number = [&](size_t index) { return getInt(record(index), *run); };
    TriggerActionRunner& runner = run->runner();

    switch (func.id) {
        case Function::If:
            if (condition()) return runChildActions(Block::If, record(1), run);
            return func.args->size() > 2 && func.args->at(2) ? runChildActions(Block::If, record(2), run) : run;
        case Function::While: return condition() ? runChildActions(Block::While, record(1), run) : run;
        case Function::ForLoop:
            // The count is evaluated once, before the first pass. The counters belong to the level
            // that holds the loop statement, not to the pushed block, so nested loops keep their
            // own.
            runner.loopCount = number(0);
            runner.loop = 0;
            return runner.loopCount > 0 ? runChildActions(Block::ForLoop, record(1), run) : run;
        case Function::ForeachList: {
            const Ref<TriggerList> list = getList(record(0), *run);
            if (list->empty()) return run;
            runner.foreachList = list;
            runner.loop = 0;
            return runChildActions(Block::ForEachList, record(1), run);
        }
        case Function::RunTrigger: return callTrigger(number(0), true, run);
        case Function::RunTriggerAbs: return callTrigger(number(0), false, run);
        case Function::Wait: return addTimeRunner(TriggerActionTimerType::Wait, number(0), run);
        case Function::WaitUtil:
            return condition() ? run : addTimeRunner(TriggerActionTimerType::WaitUtil, number(1), run);
        // Keeps only the outermost level, so that completeCurrentAction ends the whole trigger and
        // resumes its caller.
        case Function::BreakTrigger: run->runners.resize(1); return completeCurrentAction(run);
        case Function::BreakLoop: return leaveLoopPass(true, run);
        case Function::ContinueLoop: return leaveLoopPass(false, run);
        default: return std::nullopt;
    }
}

TriggerExecutor::Run TriggerExecutor::runChildActions(Block type, const TriggerObjData& block, const Run& run) {
    run->runners.push_back({.actions = statementsOf(block), .childType = type});
    return run;
}

TriggerExecutor::Run TriggerExecutor::leaveLoopPass(bool leaveLoop, const Run& run) {
    if (!run->runner().isInLoop()) {
        warnLog(leaveLoop ? "breakLoop时，不是循环" : "continueLoop时，不是循环");
        return run;
    }
    // Continuing counts as reaching the end of the block, so the loop's own test decides on
    // another pass. Breaking drops the block untested, and the level below goes on after the loop
    // statement.
    if (!leaveLoop) return completeCurrentAction(run);
    run->runners.pop_back();
    return run;
}

TriggerExecutor::Run TriggerExecutor::completeCurrentAction(const Run& run) {
    if (!run->parent()) {
        Run caller = run->parentRunner;
        run->clear();
        return caller;
    }
    bool again = false;
    guard("doAsyncActionFunc出错", [&] { again = startsAnotherPass(*run); });
    if (again) {
        run->runner().actionIndex = -1;
    } else {
        run->runners.pop_back();
    }
    return run;
}

bool TriggerExecutor::startsAnotherPass(TriggerArg& run) {
    TriggerActionRunner& loop = *run.parent();
    switch (run.runner().childType) {
        case Block::If: return false;
        case Block::While: return getBoolean(*loop.getCurrentAction().args->at(0), run);
        case Block::ForLoop:
            // With a loopCount of 3 the passes see loop at 0, 1 and 2; the step to 3 ends the
            // loop.
            if (++loop.loop < loop.loopCount) return true;
            loop.loopCount = -1;
            break;
        case Block::ForEachList:
            if (++loop.loop < std::ssize(*loop.foreachList)) return true;
            loop.foreachList.reset();
            break;
        default: throwError("不支持的子组类型");
    }
    loop.loop = 0;
    return false;
}

TriggerExecutor::Run TriggerExecutor::callTrigger(int id, bool withConditions, const Run& caller) {
    const Ref<TriggerConfigData> config = _configDic->get(id);
    if (!config) {
        warnLog("不该找不到配置", id);
        throw std::out_of_range("no such trigger");
    }
    const Run called = newRun(config);
    called->parentRunner = caller;
    return withConditions ? toRunTrigger(called) : toRunTriggerAbs(called);
}

TriggerExecutor::Run TriggerExecutor::addTimeRunner(TriggerActionTimerType type, int delay, const Run& run) {
    run->timerType = type;
    // A delay of 0 or less counts as 1. From here the map keeps the run, and the null result stops
    // drive.
    run->timeMax = run->currentTime = std::max(delay, 1);
    _timerRunnerDic[++_timerCount] = run;
    return nullptr;
}

void TriggerExecutor::onFrame(int delay) {
    // What starts to wait in this frame counts from the next.
    const int64_t newest = _timerCount;
    walkTimers(_timerRunnerDic, newest, [&](auto entry) {
        // Holds the run, because erasing the entry drops the map's reference. The entry goes
        // before the run is driven, since the run may wait again and then gets a new id above
        // newest.
        const Run run = entry->second;
        if (!tickRunnerTimer(*run, delay)) return;
        _timerRunnerDic.erase(entry);
        drive(run);
    });
    walkTimers(_timerIntervalDic, newest, [&](auto entry) { tickInterval(entry->second, delay); });
}

bool TriggerExecutor::tickRunnerTimer(TriggerArg& run, int delay) {
    if ((run.currentTime -= delay) > 0) return false;
    // Overshot time is dropped: a wait of 100 with frames of 40 falls due in the third, at -20. A
    // WaitUtil whose condition still fails waits its full time again.
    run.currentTime = run.timeMax;
    return run.timerType == TriggerActionTimerType::Wait ||
           getBoolean(*run.runner().getCurrentAction().args->at(0), run);
}

void TriggerExecutor::tickInterval(TriggerIntervalData& timer, int delay) {
    // A current below 1 means idle, so a timer with a delay of 0 goes idle after one firing. A
    // frame longer than the delay still fires once.
    if (timer.current < 1 || (timer.current -= delay) > 0) return;
    timer.current = timer.delay;
    drive(toRunTrigger(newRun(timer.config)));
}

}  // namespace Vorna
