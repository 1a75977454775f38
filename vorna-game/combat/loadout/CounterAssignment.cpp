/*
 * Matches the player's kungfus to the enemy's, one against one. assignCounters first lets
 * pairCounters deal with the enemies that can be countered, then gives the others the best of what
 * is left, and finally puts spare kungfus into the remaining slots. These steps draw from
 * Pairing::left, which shrinks with each answer, so their order decides the result.
 */
#include "vorna-game/combat/loadout/CounterAssignment.h"

#include <map>

#include "vorna-game/app/Screen.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/kungfu/MartialSystem.h"

namespace Vorna {
namespace {

/// How well a kungfu answers another: by their relation first, and then by its stage.
int getValue(int own, int enemy) {
    constexpr int RelationWeight = 100000;
    // At stage 7 a countered kungfu scores 7, a neutral one 100007 and a counter 200007, so the
    // relation outweighs any stage below 100000.
    return MartialSystemUtils::getKungfu(own)->stage() + RelationWeight * (counterRelation(own, enemy) + 1);
}

/// Hands out the player's kungfus, each at most once.
struct Pairing {
    auto countersOf(int enemy) const {
        return std::ranges::count_if(left, [&](int own) { return counterRelation(own, enemy) == 1; });
    }

    void pairWithBest(int enemy) {
        const auto best = std::ranges::max_element(left, {}, [&](int own) { return getValue(own, enemy); });
        if (best == left.end() || getValue(*best, enemy) <= 0) return;
        answers[enemy] = *best;
        left.erase(best);
    }

    /// Serves first those that have only one counter. Gives those that have none.
    std::vector<int> pairCounters(std::vector<int> pending) {
        std::vector<int> uncountered;
        // Say the enemies are A and B, X counters both and Y only B. B has two choices and waits;
        // A takes X, and the next pass gives B its Y.
        while (!pending.empty()) {
            const size_t before = pending.size();
            // Backwards, so that an erase moves no index still to be visited.
            for (auto i = std::ssize(pending) - 1; i >= 0; --i) {
                const int enemy = pending.at(i);
                const auto counters = countersOf(enemy);
                if (counters > 1) continue;
                counters == 1 ? pairWithBest(enemy) : uncountered.push_back(enemy);
                pending.erase(pending.begin() + i);
            }
            if (pending.size() < before) continue;
            // Each enemy left has two or more counters here, so one is served to break the tie and
            // the counts are taken anew.
            pairWithBest(pending.back());
            pending.pop_back();
        }
        return uncountered;
    }

    std::vector<int> left;
    /// By the enemy's kungfu.
    std::map<int, int> answers{};
};

}  // namespace

int counterRelation(int own, int enemy) {
    const Ref<kungfuData> mine = MartialSystemUtils::getKungfu(own);
    const Ref<kungfuData> theirs = MartialSystemUtils::getKungfu(enemy);
    return mine && theirs ? BattleSystem::isKezhi(mine->type(), theirs->type()) : 0;
}

std::vector<int> assignCounters(std::vector<int> own, const std::vector<int>& enemy) {
    Pairing pairing{std::move(own)};
    const std::vector<int> uncountered = pairing.pairCounters(enemy);
    for (auto last = uncountered.rbegin(); last != uncountered.rend(); ++last) pairing.pairWithBest(*last);

    std::vector<int> slots(BattleSystem::slotCount, BattleSystem::emptySlot);
    for (size_t n = 0; n < std::min(slots.size(), enemy.size()); ++n) {
        if (pairing.answers.contains(enemy.at(n))) slots.at(n) = pairing.answers.at(enemy.at(n));
    }
    // With three enemies answered in slots 0 to 2, spares begin at slot 3.
    size_t next = pairing.answers.size();
    for (const int spare : pairing.left) {
        if (next < slots.size()) slots.at(next++) = spare;
    }
    return slots;
}

}  // namespace Vorna
