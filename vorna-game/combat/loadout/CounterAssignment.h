#pragma once

#include <vector>

namespace Vorna {

/// 1 when kungfu `own` counters kungfu `enemy`, -1 when it is countered, and 0 otherwise or when either id names none.
int counterRelation(int own, int enemy);

/// The five slots that answer the enemy's kungfus best with the player's: a counter wherever one is left, then what
/// suffers least, then the rest in order. A slot for which nothing is left is -1.
std::vector<int> assignCounters(std::vector<int> own, const std::vector<int>& enemy);

}  // namespace Vorna
