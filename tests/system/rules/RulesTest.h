#pragma once

#include <gmock/gmock.h>

#include "tests/support/rules/RulesRun.h"
#include "tests/support/rules/SmallTables.h"
#include "vorna-framework/app/save/SaveCheck.h"
#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/currency/CurrencySystem.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/unlock/UnlockSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The rules on the small tables, not yet started, so that a test can change rows first. No test may cause a fault.
class RulesTest : public testing::Test, public RulesRun {
protected:
    RulesTest() { installSmallTables(); }
    void TearDown() override { EXPECT_EQ(platform::faultCount(), 0) << log; }

    static PlayerData& save() { return *GPlayer::data; }
    static BigInteger gold() { return CurrencySystemUtils::gold(); }
    static BigInteger diamonds() { return CurrencySystemUtils::diamond(); }
    static int held(int item) { return BagSystemUtils::getItem(item).num(); }
    /// How often a `QuestEvent` was counted today, up to 2.
    static int counted(int questEvent) { return QuestSystem::instance->getQuestNum(questEvent); }
    static RewardInfo item(int id, int count) { return {id, count, RewardKind::item}; }

    /// Claims tower floors as the tower's screen does.
    static void climb(int floors) {
        for (int i = 0; i < floors; ++i) {
            save().tabattle->isNextIndexWin = false;
            const auto floor = GTowerReputationConfig::getG(++save().tabattle->index);
            UserSystemUtils::setStage();
            for (int event : floor->unlocknum) UnlockSystemUtils::unlockEvent(event);
        }
    }

    /// Writes the record as it stands and starts from it. False when the load refuses it, as a save that the game
    /// never writes is refused; a save that loads must play on to one that loads again.
    bool restartUnlessRefused() {
        try {
            restart();
            return true;
        } catch (const UnplayableSave& refusal) {
            log += std::string(refusal.what()) + "\n";
            return false;
        }
    }

    /// A number that counts such events from now on.
    template <class Event>
    const int& count() {
        const auto counter = make<int>(0);
        listen<Event>([counter](Event&) { ++*counter; });
        return *counter;
    }
};

}  // namespace Vorna
