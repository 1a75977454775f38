#pragma once

#include "vorna-framework/app/trigger/TriggerRecords.h"
#include "vorna-framework/app/trigger/TriggerValue.h"

namespace Vorna {

struct TriggerEvent {
    void clear() { args.clear(); }

    int type = 0;
    std::vector<TriggerValue> args;
};

enum class TriggerChildRunnerType { None, If, While, ForLoop, ForEachList };
enum class TriggerActionTimerType { None, Wait, WaitUtil };

/// The place of a run in one block of statements.
struct TriggerActionRunner {
    const TriggerFuncData& getCurrentAction() const { return *actions->at(actionIndex); }
    /// Whether `breakLoop` and `continueLoop` work here.
    bool isInLoop() const {
        return childType == TriggerChildRunnerType::While || childType == TriggerChildRunnerType::ForLoop;
    }

    /// Held, so that a record that takes another list in the meantime leaves the run its statements.
    Ref<const TriggerCalls> actions;
    /// The statement that opened the block; `None` at the top level.
    TriggerChildRunnerType childType = TriggerChildRunnerType::None;
    int actionIndex = -1;
    // The state of the loop statement that this runner is at.
    int loopCount = -1;
    int loop = 0;
    Ref<TriggerList> foreachList = nullptr;
};

/// One run of a trigger, and the context in which its expressions are evaluated.
struct TriggerArg {
    /// The innermost block; throws before the run has started.
    TriggerActionRunner& runner() { return runners.at(runners.size() - 1); }
    /// The block around that; null at the top level.
    TriggerActionRunner* parent() { return &runner() == &runners.front() ? nullptr : &runner() - 1; }
    void clear();

    /// Keeps alive the statements that the runners point at.
    Ref<TriggerConfigData> config;
    /// Empty unless an event started the run.
    Ref<TriggerEvent> evt;
    /// The run that called this one, and goes on when this one ends.
    Ref<TriggerArg> parentRunner;
    /// The open blocks, outermost first.
    std::vector<TriggerActionRunner> runners;

    TriggerActionTimerType timerType = TriggerActionTimerType::None;
    // The length of the wait and what is left of it, in milliseconds.
    int timeMax = 0;
    int currentTime = 0;

    TriggerVariables localVarDic;
};

inline void TriggerArg::clear() {
    config.reset();
    evt.reset();
    parentRunner.reset();
    runners.clear();
    timerType = TriggerActionTimerType::None;
    localVarDic.clear();
}

}  // namespace Vorna
