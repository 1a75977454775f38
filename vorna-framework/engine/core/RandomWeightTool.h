#pragma once

#include "vorna-framework/engine/collections/SList.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {

struct DIntData;

/// Draws values by weight.
class RandomWeightTool {
public:
    class RandomWeightNotResetLogic;

    struct Choice {
        int weight = 0;
        int value = 0;
    };

    explicit RandomWeightTool(std::vector<Choice> choices) : _choices(std::move(choices)) {}
    /// Each pair's key is the weight of its value.
    explicit RandomWeightTool(const std::vector<Ref<DIntData>>& arr);

    /// 0 when nothing has any weight.
    int random() const;
    /// Fills `re` with the values of `len` different pairs.
    void randomListNotRepeat(IntList& re, int len) const;
    RandomWeightNotResetLogic createNRLogic() const;

private:
    std::vector<Choice> _choices;
};

/// A bag: over one round each value comes exactly as often as its weight says.
class RandomWeightTool::RandomWeightNotResetLogic {
public:
    void init(const RandomWeightTool& tool);
    void newRound();
    /// -1 when there is nothing to draw.
    int random();

private:
    std::vector<Choice> _all;
    /// The choices of this round; one that has no draws left has lost its weight.
    std::vector<Choice> _open;
    std::vector<int> _nums;
};

}  // namespace VornaEngine
