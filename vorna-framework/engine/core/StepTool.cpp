#include "vorna-framework/engine/core/StepTool.h"

#include <algorithm>

#include "vorna-framework/engine/core/IdWalk.h"

namespace VornaEngine {

void StepTool::addStep(int id, Action func, std::vector<int> preIds) {
    _loginSteps.put(id, make<StepData>(StepData{id, std::move(preIds), std::move(func)}));
    _lastStep = id;
}

void StepTool::addNext(int id, Action func) {
    addStep(id, std::move(func), _lastStep == -1 ? std::vector<int>() : std::vector{_lastStep});
}

void StepTool::clearStates() {
    for (const Ref<StepData>& data : _loginSteps) data->state = None;
}

void StepTool::checkStep() {
    IdWalk()(_loginSteps, [this](int, const Ref<StepData>& data) {
        if (!isReady(*data)) return;
        data->state = Doing;
        data->func();
    });
}

void StepTool::completeStep(int id) {
    if (isDoing(id)) completeStepAbs(id);
}

void StepTool::completeStepAbs(int id) {
    step(id)->state = Complete;
    checkStep();
}

void StepTool::completeStepPre(int id) {
    for (const int preID : step(id)->preIDs) {
        completeStepPre(preID);
        step(preID)->state = Complete;
    }
}

void StepTool::doStepAbs(int id) {
    completeStepPre(id);
    checkStep();
}

void StepTool::setCurrentDoing(int id) {
    clearStates();
    completeStepPre(id);
    step(id)->state = Doing;
}

Ref<StepTool::StepData> StepTool::step(int id) const {
    Ref<StepData> data = _loginSteps.get(id);
    if (!data) throw std::out_of_range("no step " + std::to_string(id));
    return data;
}

bool StepTool::isReady(const StepData& data) const {
    return data.state == None && std::ranges::all_of(data.preIDs, [this](int id) { return isComplete(id); });
}

}  // namespace VornaEngine
