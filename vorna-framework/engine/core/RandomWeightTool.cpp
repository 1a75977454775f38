#include "vorna-framework/engine/core/RandomWeightTool.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DIntData.h"
#include "vorna-framework/engine/core/MathUtils.h"

namespace VornaEngine {

namespace {

using Choices = std::vector<RandomWeightTool::Choice>;

int totalWeight(const Choices& choices) {
    int total = 0;
    for (const auto& choice : choices) total = wrapAdd(total, choice.weight);
    return total;
}

/// The position of one choice, or -1 when none has any weight.
int draw(const Choices& choices) {
    int rest = MathUtils::randomInt(totalWeight(choices));
    for (int i = 0; i < std::ssize(choices); ++i) {
        rest -= choices[i].weight;
        if (rest < 0) return i;
    }
    return -1;
}

}  // namespace

RandomWeightTool::RandomWeightTool(const std::vector<Ref<DIntData>>& arr) {
    for (const Ref<DIntData>& pair : arr) _choices.push_back({pair->key, pair->value});
}

int RandomWeightTool::random() const { return totalWeight(_choices) == 0 ? 0 : _choices.at(draw(_choices)).value; }

void RandomWeightTool::randomListNotRepeat(IntList& re, int len) const {
    re.clear();
    if (len > std::ssize(_choices)) {
        Ctrl::warnLog("randomListNoRepeat len非法");
        len = static_cast<int>(_choices.size());
    }
    if (totalWeight(_choices) == 0) return;

    Choices open = _choices;
    for (int i = 0; i < len; ++i) {
        if (const int drawn = draw(open); drawn == -1) {
            Ctrl::impossible("不该为-1");
        } else {
            re.add(open[drawn].value);
            open[drawn].weight = 0;
        }
    }
}

RandomWeightTool::RandomWeightNotResetLogic RandomWeightTool::createNRLogic() const {
    RandomWeightNotResetLogic logic;
    logic.init(*this);
    return logic;
}

void RandomWeightTool::RandomWeightNotResetLogic::init(const RandomWeightTool& tool) {
    _all = tool._choices;
    newRound();
}

void RandomWeightTool::RandomWeightNotResetLogic::newRound() {
    _open = _all;
    _nums.clear();
    for (const Choice& choice : _all) _nums.push_back(choice.weight);
}

int RandomWeightTool::RandomWeightNotResetLogic::random() {
    const int drawn = draw(_open);
    if (drawn == -1) return -1;
    if (--_nums[drawn] == 0) _open[drawn].weight = 0;
    if (totalWeight(_open) < 1) newRound();
    return _all[drawn].value;
}

}  // namespace VornaEngine
