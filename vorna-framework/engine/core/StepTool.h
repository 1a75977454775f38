#pragma once

#include <vector>

#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {

/// Runs a flow of numbered steps. A step starts once its prerequisites are complete and stays in progress until
/// somebody completes it. An id that was never added throws.
class StepTool {
public:
    static constexpr int None = 0;
    static constexpr int Doing = 1;
    static constexpr int Complete = 2;

    /// Adds a step, or replaces the one with that id.
    void addStep(int id, Callback<void()> func, std::vector<int> preIds = {});
    /// Adds a step that follows the one added last.
    void addNext(int id, Callback<void()> func);

    void clearStates();
    /// Starts every step that is ready.
    void checkStep();
    /// Ignored unless the step is in progress, so a late second completion is harmless.
    void completeStep(int id);
    /// Completes the step whatever its state.
    void completeStepAbs(int id);
    bool isComplete(int id) const { return step(id)->state == Complete; }
    bool isDoing(int id) const { return step(id)->state == Doing; }
    /// Marks all that the step depends on as complete, running nothing.
    void completeStepPre(int id);
    /// Jumps to the step.
    void doStepAbs(int id);
    /// Puts the flow into the step without running it.
    void setCurrentDoing(int id);

private:
    struct StepData {
        int id = 0;
        std::vector<int> preIDs;
        Callback<void()> func;
        int state = None;
    };

    Ref<StepData> step(int id) const;
    bool isReady(const StepData& data) const;

    IntObjectMap<Ref<StepData>> _loginSteps;
    int _lastStep = -1;
};

}  // namespace VornaEngine
