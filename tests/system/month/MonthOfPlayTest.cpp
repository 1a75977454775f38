// A month of play on the shipped tables, by a player who calls only what the screens call and pays what they charge.
// Three sittings of a quarter of an hour a day, quitting in between and claiming what was earned while away. Each run
// writes its days to soak/month-SEED-VIDEOS.csv in the build folder, which tools/scripts/month_plot.py draws.
//
// Without VORNA_SOAK it plays the first day only, which is what the first-day lines need, and writes no figures.

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <ranges>

#include "tests/system/rules/RulesTest.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-system/artifact/ShenqiSystem.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/boardwalk/BusSystem.h"
#include "vorna-system/boat/ChuanSystem.h"
#include "vorna-system/common/SystemUtils.h"
#include "vorna-system/equip/EquipSystem.h"
#include "vorna-system/factory/FeiQiGongChangSystem.h"
#include "vorna-system/house/HouseSystem.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/loft/BattleLouSystem.h"
#include "vorna-system/love/LoveSystem.h"
#include "vorna-system/offline/OfflineSystem.h"
#include "vorna-system/pavilion/WudaogeSystem.h"
#include "vorna-system/pet/PetSystem.h"
#include "vorna-system/reward/RewardLookup.h"
#include "vorna-system/shop/ShopSystem.h"
#include "vorna-system/sign/SignSystem.h"
#include "vorna-system/teach/TeachSystem.h"
#include "vorna-system/tower/TabattleSystem.h"
#include "vorna-system/treasure/TreasureSystem.h"
#include "vorna-system/visitor/VideoRewardSystem.h"
#include "vorna-system/wheel/WheelSystem.h"

namespace Vorna {
namespace {

// The day's timetable must fit the clock: a sitting of 900 s at one look every 2 s gives 450
// looks, and so at most 450 taps.
constexpr int sittingSeconds = 15 * 60;
constexpr int tapSeconds = 2;  // a player looks the screen over this often
// Hours of the day, in rising order, since play() subtracts neighbours to get the time away. The
// first must agree with the 09:00 at which the run's clock is set in the constructor, and two
// sittings must lie further apart than one lasts.
constexpr std::array sittingHours{9, 13, 20};
// Used only for the bounds that the test puts on the last day's floors. It is not read from the
// tower's table, so it has to be kept in step with it by hand.
constexpr int towerFloors = 100;

// One row per day, taken after the day's last sitting. Apart from the day's number the values are
// running totals or present levels, not what the day alone added, so the test compares
// neighbouring rows to see what is new.
struct DayFigures {
    int day = 0;
    int stage = 0;      // main stages won
    int floors = 0;     // tower floors cleared
    int power = 0;      // combat power
    // A double, since the month's gold is expected to pass 1e12, which an int can't hold. It sums
    // gains only and so differs from the gold in the purse.
    double gold = 0;    // gold earned in total
    double gems = 0;    // diamonds earned in total
    int kungfu = 0;     // kungfu unlocked
    int furniture = 0;  // pieces bought in all houses
    int house = 0;
    int features = 0;  // feature gates open
};

// Plays the month in simulated time. play() starts or restarts the game for each sitting, sit()
// lets the clock run and calls tap() every two seconds, and tap() hands over to the first of the
// choices that can act. The choices read and change the same save as the game does, while two
// listeners collect earnings and fight results. What the test checks is left in the public
// members, so play() has to run before they are read.
class MonthOfPlay : public testing::TestWithParam<std::tuple<int, bool>>, public RulesRun {
protected:
    // The second parameter, videos or none, doesn't reach the base class; videos() reads it
    // whenever a choice depends on it. The shipped tables go in here, before play() starts the
    // game.
    MonthOfPlay() : RulesRun("2026-06-08 09:00:00", std::get<0>(GetParam())) { installShippedTables(); }
    void TearDown() override {
        // A fault reported anywhere in the run fails the test, even when every figure is good.
        // Only the last 4000 characters of the log are shown, since a month's log could bury the
        // rest.
        EXPECT_EQ(platform::faultCount(), 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    }

    // Follows the pointer anew at each call, so that code running after a restart reads the data
    // that is current then. Don't keep the reference across restart().
    static PlayerData& save() { return *GPlayer::data; }
    bool videos() const { return std::get<1>(GetParam()); }
    int seconds() const { return _played; }

    /// Plays the days, and keeps the figures at the end of each.
    void play(int days) {
        // Sums rises and ignores falls, so spending never lowers the figure: gold going 100, 150,
        // 30, 60 counts 50 + 30 = 80. Every gain that is announced by this event is included,
        // whichever choice or system caused it.
        listen<EventSetCurrencyData>([this](EventSetCurrencyData& event) {
            if (event.type == static_cast<int>(ECurrencyType::gold) && event.newcurrency > event.oldcurrency) {
                _goldEarned += (event.newcurrency - event.oldcurrency).toDouble();
            }
            if (event.type == static_cast<int>(ECurrencyType::diamond) && event.newcurrency > event.oldcurrency) {
                _gemsEarned += (event.newcurrency - event.oldcurrency).toDouble();
            }
        });
        listen<EventBattlecompData>([this](EventBattlecompData& event) {
            // Tests whether the optional has been set, not whether the fight was won. A lost first
            // fight is therefore stored as false and a later win can't cover it up.
            if (BattleSystemUtils::bd && event.id == BattleSystemUtils::bd->id && !firstFight) firstFight = event.isWin;
            // The id alone isn't enough: the flag ties the result to a fight that towerFight()
            // started and that no quit has cut off, for which _towerShare still holds the right
            // share.
            if (TabattleSystem::instance && event.id == TabattleSystem::instance->bd->id && _isTowerFighting) {
                _isTowerFighting = false;
                // Groups by steps of 5% of the guardian's power, rounding down: 870 against 1000
                // is a share of 0.87, times 20 is 17.4, so group 17, printed as 85%. Group 30
                // takes everything from 150% up.
                auto& [fights, wins] = towerFights[std::min(static_cast<int>(_towerShare * 20), 30)];
                ++fights;
                wins += event.isWin;
            }
            // Frees sideBattles() for the next fight, whether this one was won or lost.
            if (event.id == _sideFight) _sideFight = 0;
        });
        int64_t awayUntilNext = 0;
        for (int day = 1; day <= days; ++day) {
            for (size_t sitting = 0; sitting < sittingHours.size(); ++sitting) {
                // Only the very first sitting begins a new game. The others come back to the saved
                // one after the time away that the sitting before worked out.
                if (day == 1 && sitting == 0) {
                    start();
                } else {
                    restart(awayUntilNext);
                    // The end of a fight that the quit cut off would never be reported, so a flag
                    // left standing would block the tower, and the side battles likewise, for the
                    // rest of the month.
                    _isTowerFighting = false;  // a fight is lost with the quit
                    _sideFight = 0;
                    // Gives the game two and a half seconds to come up before the offline gold is
                    // asked for. This time isn't added to _played, which counts the sittings only.
                    run(2500);
                    claimOfflineGold();
                }
                sit(day);
                // After the last sitting the next one is tomorrow's first, hence the 24. From 9 to
                // 13 the player is away 4 hours less the 15 minutes played; from 20 to 33 it is 13
                // hours less 15 minutes.
                const int next = sitting + 1 < sittingHours.size() ? sittingHours[sitting + 1] : 24 + sittingHours[0];
                awayUntilNext = (next - sittingHours[sitting]) * int64_t{hour} - sittingSeconds;
            }
            figures.push_back(today(day));
        }
        quit();
    }

    // Reads the state as it stands, so it must be called while the game is still running, before
    // the next restart or the final quit.
    DayFigures today(int day) const {
        int kungfu = 0;
        // Adds up the bools, one for each unlocked row.
        for (const auto& row : GKungfuConfig::getGDic()) kungfu += MartialSystemUtils::getKungfu(row->id)->isUnLock();
        int furniture = 0;
        for (const auto& house : GHouseConfig::getGDic()) {
            // Goes through all houses, not just the present one, so the count doesn't drop when
            // the player moves on.
            for (int piece : house->furnitureids) furniture += HouseSystemUtils::isUnLock(house->id, piece);
        }
        return {.day = day,
                .stage = save().battle->index,
                .floors = save().tabattle->index,
                .power = UserSystemUtils::getCapacity(),
                .gold = _goldEarned,
                .gems = _gemsEarned,
                .kungfu = kungfu,
                .furniture = furniture,
                .house = HouseSystemUtils::level(),
                .features = static_cast<int>(featureOpened.size())};
    }

    // Writes one file per seed and video setting, such as month-7-videos.csv or month-7-none.csv,
    // below the directory the test is started from. A file left by an earlier run is overwritten.
    void writeFigures() const {
        const auto folder = std::filesystem::current_path() / "soak";
        std::filesystem::create_directories(folder);
        std::ofstream out(folder /
                          fmt::format("month-{}-{}.csv", std::get<0>(GetParam()), videos() ? "videos" : "none"));
        // The plotting script reads these columns, so the header, the format below and the script
        // have to change together.
        out << "day,stage,floors,power,gold,gems,kungfu,furniture,house,features\n";
        for (const DayFigures& d : figures) {
            out << fmt::format("{},{},{},{},{:.0f},{:.0f},{},{},{},{}\n", d.day, d.stage, d.floors, d.power, d.gold,
                               d.gems, d.kungfu, d.furniture, d.house, d.features);
        }
    }

    // ---- What happens in one sitting

    void sit(int day) {
        // Time passes first and the tap follows, so the first tap of a month falls at second 2 and
        // _played is never 0 inside a choice. That is what lets 0 stand for "hasn't happened" in
        // tutorialEnd and secondHouse.
        for (int t = 0; t < sittingSeconds; t += tapSeconds) {
            run(tapSeconds * 1000, 50);
            _played += tapSeconds;
            // Starts from 0 and can only go down, so it ends below 0 just when the stage index was
            // seen below 0 at one of these looks.
            minStage = std::min(minStage, save().battle->index);
            if (const char* name = tap()) {
                taps.push_back(_played);
                ++tapped[name];
                if (_played <= 600) firstTaps += fmt::format(" {}:{}", _played, name);
            }
            // Comes after the tap, so that a gate which the tap itself opened is noted with that
            // tap's second and not two seconds later.
            noteFeatures(day);
        }
    }

    /// Does the one thing that a player would tap now, if there is one, and names it.
    const char* tap() {
        using Tap = bool (MonthOfPlay::*)();
        // The order is the player's priority, and a choice that always finds something to do
        // starves those after it. A choice returns true only when it has acted, which uses up this
        // look. Claims stand near the front, since what they pay may be what a later choice
        // spends, and side battles come last.
        static constexpr std::pair<const char*, Tap> choices[] = {
            {"tutorial", &MonthOfPlay::tutorial},
            {"floor", &MonthOfPlay::claimFloor},
            {"gift", &MonthOfPlay::kungfuGift},
            {"sign", &MonthOfPlay::signIn},
            {"quest", &MonthOfPlay::quests},
            {"kungfu", &MonthOfPlay::kungfu},
            {"furniture", &MonthOfPlay::furniture},
            {"move", &MonthOfPlay::moveHouse},
            {"tower", &MonthOfPlay::towerFight},
            {"challenge", &MonthOfPlay::challengeStage},
            {"double", &MonthOfPlay::doubleIncome},
            {"equipment", &MonthOfPlay::equipment},
            {"advancement", &MonthOfPlay::advancement},
            {"treasure", &MonthOfPlay::treasure},
            {"artifact", &MonthOfPlay::artifact},
            {"pet", &MonthOfPlay::pet},
            {"park", &MonthOfPlay::petPark},
            {"girl", &MonthOfPlay::girl},
            {"visitor", &MonthOfPlay::visitor},
            {"shop", &MonthOfPlay::shop},
            {"walk", &MonthOfPlay::boardWalk},
            {"boat", &MonthOfPlay::boat},
            {"wheel", &MonthOfPlay::wheel},
            {"side", &MonthOfPlay::sideBattles},
        };
        // At most one choice acts per look, so something that can be done ten times in a row takes
        // ten looks, or 20 seconds of play.
        for (const auto& [name, choice] : choices) {
            if ((this->*choice)()) return name;
        }
        return nullptr;
    }

    // Moves on from a step once the thing it waits for is there: step 1 for an unlocked kungfu,
    // step 3 for an open gate, step 2 for nothing. Steps past 3 are left alone, so the tutorial
    // stops claiming looks.
    bool tutorial() {
        const int step = TeachSystemUtils::getCurTeach();
        if (step == 1 && MartialSystemUtils::curKungfu()->isUnLock()) return next(step);
        if (step == 2) return next(step);
        if (step == 3 && redDot(5).isUnlock()) return next(step);
        return false;
    }

    // Follows the table's nextid rather than adding one. The first step beyond 3 marks the
    // tutorial's end, and as tutorial() doesn't call this again from there, the second is noted
    // once.
    bool next(int step) {
        TeachSystemUtils::setCurTeach(GQydConfig::getG(step)->nextid);
        if (TeachSystemUtils::getCurTeach() > 3) tutorialEnd = _played;
        return true;
    }

    // Cashes packages that have already been made up. Rewards that come as a list go through
    // give(), which packs them first, so both kinds end in the same call.
    static void use(const PackageIds& packages) {
        for (const auto& [position, package] : packages) CurrencySystemUtils::useCurrecycPackage(package);
    }
    static void give(const RewardList& rewards) { use(SystemUtils::getPropsPack(rewards)); }
    // Takes all or nothing: when the purse is short it returns false and changes nothing. As it
    // spends on success, it has to be the last condition a caller checks; a test after it could
    // fail with the price already gone.
    static bool pay(ECurrencyType currency, const BigInteger& price) {
        if (!CurrencySystemUtils::isEnough(currency, price)) return false;
        CurrencySystemUtils::reduceCurrency(currency, price);
        return true;
    }
    // A floor of 0 or less asks for nothing. Otherwise the floor must lie below the present stage:
    // at stage 5 a thing tied to floor 4 is open, while one tied to floor 5 is still ahead.
    static bool isFloorAhead(int floor) { return floor > 0 && floor >= UserSystemUtils::stage(); }

    void claimOfflineGold() {
        if (!OfflineSystemUtils::isShowOfflineView()) return;
        // The award is worked out before the seconds away are set to zero, and given after that.
        // With videos it is multiplied by the scale that a video would add, otherwise it is taken
        // as it is.
        const BigInteger award = OfflineSystemUtils::getAward() * (videos() ? OfflineSystemUtils::awardScale() : 1);
        OfflineSystemUtils::setOfflineSenonds(0);
        give({RewardInfo(ECurrencyType::gold, award)});
    }

    // As the tower's screen settles a won floor.
    bool claimFloor() {
        SDTabattleData& progress = *save().tabattle;
        // A won floor waits here until the end of its fight has been reported, so the result is
        // counted under the right share before the next floor can be started.
        if (!progress.isNextIndexWin || _isTowerFighting) return false;
        // The index counts cleared floors, so the floor just won is index + 1. With 4 cleared, row
        // 5 pays; the index then becomes 5, and the same row 5 is read again below for what it
        // unlocks. Moving the increment would mix two rows.
        const auto won = GTowerReputationConfig::getG(progress.index + 1);
        use({{0, CurrencySystemUtils::addCurrencyPackage(ECurrencyType::diamond, true, won->reward)}});
        progress.isNextIndexWin = false;
        ++progress.index;
        TabattleSystem::instance->bd->stop();
        UserSystemUtils::setStage();
        for (int event : GTowerReputationConfig::getG(progress.index)->unlocknum) UnlockSystemUtils::unlockEvent(event);
        return true;
    }

    // Takes the first gift that is ready and leaves the others to later looks, as a player can tap
    // only one. The gift is marked as taken before it is paid out.
    bool kungfuGift() {
        for (const auto& row : GKungfuConfig::getGDic()) {
            const auto kungfu = MartialSystemUtils::getKungfu(row->id);
            if (!kungfu->isCanAward()) continue;
            kungfu->onGetAward();
            give(UserSystemUtils::getRewards(kungfu->unLockAward()));
            return true;
        }
        return false;
    }

    bool signIn() {
        if (!redDot(RedDot::signIn).isUnlock()) return false;
        // Relies on the sign-in rows being numbered from 1 without gaps, since it counts up to the
        // table's size instead of walking its rows.
        for (int id = 1; id <= static_cast<int>(GSignConfig::getGDic().size()); ++id) {
            const signInfo day = SignSystemUtils::getSigninfo(id);
            if (!day.isRed()) continue;
            day.onSign(true);
            give(day.reward());
            return true;
        }
        return false;
    }

    // Finished quests go before chests, so a chest is looked at only when no quest is left to hand
    // in.
    bool quests() {
        if (!redDot(RedDot::quests).isUnlock()) return false;
        QuestSystem& system = *QuestSystem::instance.lock();
        for (const auto& quest : GTaskConfig::getGDic()) {
            if (!system.ableCompQuest(quest)) continue;
            system.CompQuest(quest->id);
            return true;
        }
        for (const auto& chest : GRewardActivityConfig::getGDic()) {
            if (!system.ableActivityDraw(chest->id)) continue;
            PackageIds packages;
            system.drawActivity(chest->id, packages);
            use(packages);
            return true;
        }
        return false;
    }

    // As the house's practice page: unlock, a free level at full experience, or a level bought with gold.
    bool kungfu() {
        const auto trained = MartialSystemUtils::curKungfu();
        if (!trained->isUnLock()) {
            // The floor is checked first, and the short circuit keeps the price in the purse while
            // that floor is still ahead.
            if (isFloorAhead(trained->unLockRenown()) || !pay(trained->unlockPriceType(), trained->unlockPrice())) {
                return false;
            }
            MartialSystemUtils::unLockKungfu();
            return true;
        }
        if (trained->isMastered()) return false;
        // Gold is asked only while experience is short: at 80 of 100 the level costs
        // uplevelPrice(), at 100 of 100 pay() isn't called and the level is free.
        if (trained->exp() < trained->expmax() && !pay(ECurrencyType::gold, trained->uplevelPrice())) return false;
        MartialSystemUtils::upLevelKungfu();
        UserSystemUtils::announceCapacity();
        return true;
    }

    bool furniture() {
        const int piece = HouseSystemUtils::curFurnitureId();
        // A negative id means that no piece is left to buy in this house, so the price must not be
        // looked up with it.
        if (!redDot(RedDot::furniture).isUnlock() || piece < 0) return false;
        if (!pay(ECurrencyType::diamond, HouseSystemUtils::getItemPrice(piece))) return false;
        HouseSystemUtils::unLockFurniture(HouseSystemUtils::level(), piece);
        return true;
    }

    // Nothing is paid until the gate is open, a next house exists, this one is fully furnished and
    // the next one's floor has been passed. The check for the last house has to stay first, as the
    // lines below look up the next house's row.
    bool moveHouse() {
        if (!redDot(RedDot::houseMove).isUnlock() || HouseSystemUtils::isLevelMax()) return false;
        if (HouseSystemUtils::unlockItemNum() < HouseSystemUtils::itemMax()) return false;
        if (isFloorAhead(GHouseConfig::getG(HouseSystemUtils::nextLevel())->unlock)) return false;
        // The condition and the price come from different rows: moving from house 1 to 2 asks for
        // the floor in row 2 but costs the egm of row 1.
        if (!pay(ECurrencyType::diamond, GHouseConfig::getG(HouseSystemUtils::level())->egm)) return false;
        HouseSystemUtils::setLevel(HouseSystemUtils::nextLevel());
        if (HouseSystemUtils::level() == 2 && !secondHouse) secondHouse = _played;
        return true;
    }

    // A floor is tried when the guardian's power is within reach, and again only once the player has grown.
    bool towerFight() {
        TabattleSystem& tower = *TabattleSystem::instance.lock();
        if (!redDot(RedDot::tower).isUnlock() || _isTowerFighting || !tower.battleAble()) return false;
        const int power = UserSystemUtils::getCapacity();
        const auto floor = GTowerReputationConfig::getG(save().tabattle->index + 1);
        // The needed power comes as text, hence the stod, which throws if the text doesn't begin
        // with a number. At 0.8 the player also tries fights at a disadvantage: against 1000, a
        // power of 800 is enough to try.
        const double share = power / std::stod(TabattleSystem::getNeedPower(floor));
        if (share < 0.8 || power <= _powerAtTowerLoss) return false;
        // Kept for the listener, which files the result under it when the fight ends. By then the
        // player's power may have grown, so it can't be worked out again there.
        _towerShare = share;
        tower.startBattle();
        tower.tiaozhan();
        if (redDot(RedDot::fastBattle).isUnlock()) tower.bd->fastbattle();
        _isTowerFighting = true;
        _powerAtTowerLoss = power;  // cleared by a win below
        return true;
    }

    // A failed stage is challenged again only with more power than at the last challenge: after
    // one at 500 the next comes at 501 or later. Without this, a stage that is too hard would take
    // every look and starve the choices below.
    bool challengeStage() {
        if (!save().battle->isFail || UserSystemUtils::getCapacity() <= _powerAtStageChallenge) return false;
        _powerAtStageChallenge = UserSystemUtils::getCapacity();
        BattleSystem::instance->tiaozhan();
        return true;
    }

    // Stands for watching the income video, so it needs a player with videos, and it waits until a
    // doubling under way has run out.
    bool doubleIncome() {
        const auto stages = BattleSystem::instance.lock();
        if (!videos() || !stages->isUnlockVideodouble() || stages->doubleing()) return false;
        stages->VideodoubleComp();
        return true;
    }

    // Gives one upgrade to the first slot that can afford it. Below its top level a piece takes
    // enhance stones and gains a level; at the top level it takes advance stones and is replaced
    // by the piece that follows it.
    bool equipment() {
        for (int slot = 1; slot <= EquipSystemUtils::getEquipSlotNum(); ++slot) {
            if (!redDot(RedDot::equipment).isUnlock() || !EquipSystemUtils::isUnlockSlot(slot)) continue;
            const EquipInfo piece = EquipSystemUtils::getEquip(slot);
            BagItemInfo stones(piece.level() < piece.levelmax() ? ItemId::enhanceStone : ItemId::advanceStone);
            const int price = piece.level() < piece.levelmax() ? piece.uplevelPrice() : piece.unlockEquipPrice();
            // A piece at its top level and last stage has no successor, so its slot is passed
            // over. A lack of stones passes over the slot too, since another slot may need the
            // other kind.
            if ((piece.level() >= piece.levelmax() && piece.isStageMax()) || stones.num() < price) continue;
            stones.setNum(stones.num() - price);
            if (piece.level() < piece.levelmax()) {
                QuestSystem::onQuestEvent(QuestEvent::equipEnhance);
                EquipSystemUtils::setEquipLevel(slot, piece.level() + 1);
            } else {
                QuestSystem::onQuestEvent(QuestEvent::equipAdvance);
                EquipSystemUtils::setEquip(slot, piece.unlockEquipID());
            }
            UserSystemUtils::announceCapacity();
            return true;
        }
        return false;
    }

    bool advancement() {
        if (!redDot(RedDot::kungfuTier).isUnlock()) return false;
        MartialSystem& martial = *MartialSystem::instance.lock();
        // Types are numbered from 1. A type is skipped while none of the current kungfus belongs
        // to it, so its books are saved up and not spent on a tier that nothing uses yet.
        for (int type = 1; type <= MartialSystemUtils::typeNum(); ++type) {
            const int tier = martial.getJie(type);
            const bool isHave = std::ranges::any_of(MartialSystemUtils::curKungfus(), [type](int id) {
                return MartialSystemUtils::getKungfu(id)->type() == type;
            });
            if (!isHave || tier >= static_cast<int>(GKungfuAdvancedConfig::getGDic().size())) continue;
            // The price is the one in the row of the present tier, read before the tier goes up.
            const int price = MartialSystemUtils::getJieConfig(tier)->depleteNun;
            if (martial.getBook(type) < price) continue;
            martial.setJie(type, tier + 1);
            martial.addBook(type, -price);
            UserSystemUtils::announceCapacity();
            return true;
        }
        return false;
    }

    // As the treasure's page: a star for the relics that it asks.
    bool treasure() {
        if (!redDot(RedDot::treasures).isUnlock()) return false;
        for (int id : TreasureSystemUtils::getTreasureIds()) {
            const TreasureInfo treasure = TreasureSystemUtils::getTreasure(id);
            if (!treasure.isUnlock() || !treasure.isCanUpLevel()) continue;
            BagItemInfo relics(treasure.itemid());
            // The relics are taken before the star is added, while itemMax() still answers for the
            // present level.
            relics.setNum(relics.num() - treasure.itemMax());
            treasure.setLevel(treasure.level() + 1);
            QuestSystem::onQuestEvent(QuestEvent::treasureLevelUp);
            UserSystemUtils::announceCapacity();
            return true;
        }
        return false;
    }

    bool artifact() {
        if (!redDot(RedDot::artifacts).isUnlock()) return false;
        ShenqiSystem& artifacts = *ShenqiSystem::instance.lock();
        for (const auto& [group, rows] : artifacts.map()) {
            if (!artifacts.isUnlock(group) || !artifacts.nextLevelItemAble(group)) continue;
            // A group whose item is at hand either gains a level or, when isLevelUp() says no,
            // moves to its next stage. One group is served per look.
            artifacts.isLevelUp(group) ? artifacts.levelUp(group) : artifacts.stageUp(group);
            UserSystemUtils::announceCapacity();
            return true;
        }
        return false;
    }

    // As the pet's page: all the food at once; at the end of a stage the charms in the slots, once they make the
    // stage-up sure or fill all four slots; with videos a failure's wait is cut short.
    bool pet() {
        if (!redDot(RedDot::pet).isUnlock()) return false;
        PetSystem& pet = *PetSystem::instance.lock();
        if (pet.isLevelUp()) {
            if (BagItemInfo(ItemId::petFood).num() < 1) return false;
            int tier = 0;
            while (BagItemInfo(ItemId::petFood).num() > 0 && pet.isLevelUp()) pet.useItem(ItemId::petFood, tier);
            UserSystemUtils::announceCapacity();
            return true;
        }
        if (!pet.haveNextStage()) return false;
        if (!pet.stageUPTimeAble()) {
            if (!videos()) return false;
            // Moves the moment of the next try nearer by constTimePlus seconds, the factor 1000
            // making milliseconds of them. A long wait takes several looks, each standing for one
            // video.
            pet.saveData->timeJinjieAble -= pet.constTimePlus * 1000.0;
            return true;
        }
        pet.emptyUncoveredSlots();
        for (int& slot : pet.itemsid) {
            for (int id : PetSystem::stageupitems | std::views::reverse) {
                // Fills an empty slot with the first charm from the end of the list that is still
                // to be had. The bag keeps its count while charms lie in the slots, so the number
                // already laid is compared: with 2 in the bag and 2 laid, there is none for a
                // third slot. Once the chance reaches 1 the other slots stay empty and no charm is
                // wasted.
                if (slot == 0 && pet.stageUPJilv() < 1 && BagItemInfo(id).num() > pet.getItemNumUsed(id)) slot = id;
            }
        }
        // Holds back while the chance is below 1 and a slot is still open. With four charms laid
        // the stage-up is tried even when it may fail.
        if (pet.stageUPJilv() < 1 && std::ranges::count(pet.itemsid, 0) > 0) return false;
        pet.stageUP();
        return true;
    }

    // The park: a box that is ready, or a speed-up while one counts down.
    bool petPark() {
        if (!redDot(RedDot::petPark).isUnlock()) return false;
        for (const auto& row : GPet1Config::getGDic()) {
            const PetInof pet = PetSystemUtils::getPet(row->id);
            if (!pet.isUnlock() || !pet.isCanBox()) continue;
            // The reward is read and given before the new box replaces the one it belongs to.
            give(pet.parkReward());
            pet.createNewBox();
            return true;
        }
        if (!PetSystemUtils::isCanUpSpeed() ||
            !mayAttempt(PetSystemUtils::getRarkRefreshNum(), *GFrequencyConfig::getG(AttemptRule::petPark))) {
            return false;
        }
        PetSystemUtils::boxUpSpeed();
        QuestSystem::onQuestEvent(QuestEvent::petParkSpeedUp);
        return true;
    }

    // As a girl's page: the gifts that her stage still asks, large first, then a fragment for each key.
    bool girl() {
        if (!redDot(RedDot::girls).isUnlock()) return false;
        for (int id : LoveSystemUtils::getGirlIds(girlInfo::courted)) {
            const girlInfo girl = LoveSystemUtils::getGirlInfo(id);
            // Keys come before gifts: while one is held, the first closed fragment is opened, one
            // per look. This stands ahead of the stage check below, so a girl at her last stage
            // still gets her fragments.
            for (int index = 0; index < girlInfo::debrisMax && girl.keyNum() > 0; ++index) {
                if (girl.isOpenDebris(index)) continue;
                girl.openDebris(index);
                UserSystemUtils::announceCapacity();
                return true;
            }
            if (girl.isStageMax()) continue;
            for (int gift : {ItemId::largeGift, ItemId::smallGift}) {
                BagItemInfo gifts(gift);
                const int value = LoveSystemUtils::getItemExp(gift);
                if (gifts.num() < 1 || value < 1) continue;
                // Rounds up to what the stage asks, limited by the stock. With 25 experience
                // missing and gifts worth 10 each, (25 + 9) / 10 gives 3, for 30 experience; with
                // 2 in the bag, 2 are used.
                const int used = std::min(gifts.num(), (girl.expMax() - girl.exp() + value - 1) / value);
                if (used < 1) continue;
                gifts.setNum(gifts.num() - used);
                girl.setExp(girl.exp() + used * value);
                return true;
            }
        }
        return false;
    }

    // A visitor of the house offers its reward for a video.
    bool visitor() {
        if (!videos()) return false;
        for (int id : VideoRewardSystemUtils::getShowIds()) {
            const videoRewardInfo visitor = VideoRewardSystemUtils::getInfo(id);
            if (visitor.state() != videoRewardInfo::shown) continue;
            // The offer is fixed before the visitor is told that it was received, so what is given
            // is what was on show.
            const RewardList offer = withBoxesOpened(visitor.rewards());
            visitor.onReceive();
            give(offer);
            return true;
        }
        return false;
    }

    // The free goods, the video goods, and goods for diamonds only once the diamonds have nothing left to buy in
    // the house; a restock when something is sold out.
    bool shop() {
        if (!redDot(RedDot::shop).isUnlock()) return false;
        // Both must hold: the last house, and no piece left in it. Until then diamonds are kept
        // for furniture and moves, which are what the month's progress is measured by.
        const bool isHouseDone = HouseSystemUtils::isLevelMax() && HouseSystemUtils::curFurnitureId() < 0;
        for (int group : {1, 2}) {
            for (const shopItemInfo& good : ShopSystemUtils::getItemInfos(group)) {
                if (!good.isCanBuy()) continue;
                const bool isVideo = good.priceType() == ECurrencyType::ad;
                // Free goods pass at once. A video good passes only with videos. Any other needs
                // the house done and the price paid, and pay() stands last so that nothing is
                // spent on a good that is then passed over.
                if (!good.isFree() && (isVideo ? !videos() : !isHouseDone || !pay(good.priceType(), good.price()))) {
                    continue;
                }
                good.setBuyNum(good.buyNum() + 1);
                give(withBoxesOpened(good.rewards()));
                QuestSystem::onQuestEvent(QuestEvent::shopPurchase);
                return true;
            }
            const auto& rule = *GFrequencyConfig::getG(AttemptRule::shopRestock(group));
            // Reached only when no good in this group could be taken. If the group can't be
            // restocked either, the next one gets its turn.
            if (!ShopSystemUtils::isCanUpDate(group) || !mayAttempt(ShopSystemUtils::getGroupRefreshNum(group), rule)) {
                continue;
            }
            ShopSystemUtils::updateShop(group);
            return true;
        }
        return false;
    }

    // The board walk: a roll, and the token's way round the ring to a grid that pays or stands still.
    bool boardWalk() {
        if (!redDot(RedDot::boardWalk).isUnlock()) return false;
        if (!mayAttempt(BusSystemUtils::getBusRefreshNum(), *GFrequencyConfig::getG(AttemptRule::boardWalk))) {
            return false;
        }
        QuestSystem::onQuestEvent(QuestEvent::boardWalk);
        BusSystemUtils::randomMoveGridNum();
        BusSystemUtils::setBusRefreshNum(save().bus->busnum + 1);
        // A move grid sends the token on, so one roll may take several moves. The limit of
        // gridCount moves ends the walk even if move grids sent the token round in a circle.
        for (int moves = 0; moves < BusSystemUtils::gridCount && BusSystemUtils::moveGridNum() != 0; ++moves) {
            // The target is read before the pending steps are cleared, and clearing them is what
            // ends the loop unless the grid sets new ones. Example: a roll of 4 reaches a move
            // grid holding 2, the token goes 2 further to a reward grid, which pays, and the walk
            // is over.
            BusSystemUtils::setCurGridId(BusSystemUtils::getTargetGridId());
            BusSystemUtils::setMoveGridNum(0);
            const busGridInfo grid = BusSystemUtils::getGridInfo(BusSystemUtils::curGridId());
            if (grid.type() == busGridInfo::moveGrid) {
                // The token leaves by the number the grid held on arrival; only then is a new one
                // drawn for the next visit.
                BusSystemUtils::setMoveGridNum(grid.stepNum());
                grid.randomStepNum();
            } else if (grid.type() == busGridInfo::rewardGrid || grid.type() == busGridInfo::treasureGrid) {
                give(UserSystemUtils::getRewards(grid.rewardId()));
            }
        }
        return true;
    }

    // The quiz on the boat: five questions, of which the player knows four in five.
    bool boat() {
        ChuanSystem& boat = *ChuanSystem::instance.lock();
        if (!redDot(RedDot::boat).isUnlock() || !mayAttempt(boat.getCount(), *boat.countConfig())) return false;
        boat.addCount();
        // A copy, so that shuffling leaves the order in the system's own table as it was.
        ChuanSystem::Questions questions = boat.configMap.at(1), rights, wrongs;
        for (int left = static_cast<int>(questions.size()); left > 1; --left) {
            // Shuffles from the back: with 5 questions left, one of places 0 to 4 is swapped into
            // place 4, then one of 0 to 3 into place 3, and so on. It needs range() to leave out
            // its upper bound.
            std::swap(questions.at(left - 1), questions.at(platform::Random::range(0, left)));
        }
        for (int i = 0; i < ChuanSystem::numTi; ++i) {
            const bool isRight = platform::Random::value() < 0.8;
            (isRight ? rights : wrongs).push_back(questions.at(i));
            boat.dati(questions.at(i), isRight);
        }
        boat.draw(rights, wrongs);
        return true;
    }

    // The ferris wheel: the buildings that a finished wheel opens, else a spin.
    bool wheel() {
        WheelSystem& wheel = *WheelSystem::instance.lock();
        if (!redDot(RedDot::ferrisWheel).isUnlock()) return false;
        // A wheel with buildings still to open comes first, and opening them isn't checked against
        // the number of attempts. Only when that is over does a spin have to be allowed.
        if (!wheel.isExploreOver()) {
            RewardList found;
            wheel.explore(found);
            return true;
        }
        if (!mayAttempt(wheel.getCount(), *wheel.gFrequencyConfig)) return false;
        RewardList won;
        PackageIds packages;
        int rewardId = 0;
        wheel.draw(won, rewardId, packages);
        use(packages);
        return true;
    }

    /// The attempt that the attempt buttons would take next: a free one, or a video's after the bought ones.
    bool mayAttempt(int count, const GFrequencyConfig& rule) const {
        const int bought = rule.freeNum + rule.diamondBuyNum;
        return count < rule.freeNum || (videos() && count >= bought && count < bought + rule.adsNum);
    }

    // The pavilion, the loft and the factory, one fight at a time: the strongest difficulty that the player's power
    // opens, swept when it was won before.
    bool sideBattles() {
        // 0 means that no fight is under way. One at a time is needed because only one id is
        // remembered, and a second fight would overwrite it.
        if (_sideFight) return false;
        return pavilion() || loft() || factory();
    }

    // The caller must have set up the fight with startBattle() first. The id kept here is what the
    // listener compares to learn that the fight is over.
    void fightBeside(BattleMode& mode) {
        mode.tiaozhan();
        if (redDot(RedDot::fastBattle).isUnlock()) mode.bd->fastbattle();
        _sideFight = mode.bd->id;
    }

    bool pavilion() {
        WudaogeSystem& halls = *WudaogeSystem::instance.lock();
        if (!redDot(RedDot::pavilion).isUnlock() || halls.bd->running) return false;
        const int power = UserSystemUtils::getCapacity();
        // Each kungfu type has its own count of attempts, so a type that is used up or has no hall
        // within reach leaves the turn to the next type.
        for (int type = 1; type <= MartialSystemUtils::typeNum(); ++type) {
            if (!halls.tiaozhanAble(type) || !mayAttempt(halls.getCount(type), *halls.gFrequencyConfig)) continue;
            Row<GLoftConfig> best;
            for (const auto& hall : GLoftConfig::getGDic()) {
                // Compares difficulties instead of taking the last match, so the result doesn't
                // depend on the order of the rows.
                if (hall->type == type && power >= hall->power && halls.tiaozhanAbleDifficulty(hall) &&
                    halls.tiaozhanAble(type) && (!best || hall->difficulty > best->difficulty)) {
                    best = hall;
                }
            }
            if (!best) continue;
            // A hall that was won before is settled without a fight: the attempt is counted and
            // the reward added at once.
            if (halls.isWin(best->id)) {
                halls.addCount(best);
                halls.addJingli(best, false);
            } else {
                halls.startBattle(best);
                fightBeside(halls);
            }
            return true;
        }
        return false;
    }

    bool loft() {
        BattleLouSystem& loft = *BattleLouSystem::instance.lock();
        if (!redDot(RedDot::loft).isUnlock() || loft.bd->running) return false;
        const SDBattleLouData& run = *save().battleLou;
        // Goes on with a run already begun before a new one is considered, so its later floors
        // aren't checked against the attempts. The contains() keeps the at() below from throwing
        // when the run's level has no floor.
        if (loft.battleing() && !loft.isCurrentAllWin() && loft.map().at(run.difficulty).contains(run.level)) {
            const auto floor = loft.map().at(run.difficulty).at(run.level);
            // Where a floor offers several buffs, the player takes the first one.
            loft.addBuffs({floor->buff.front().front()}, floor);
            loft.startBattle(floor);
            fightBeside(loft);
            return true;
        }
        if (!mayAttempt(loft.getCount(), *loft.gFrequencyConfig)) return false;
        const int power = UserSystemUtils::getCapacity();
        int best = 0;
        for (const auto& [difficulty, floors] : loft.map()) {
            // Judges a difficulty by its first floor alone and keeps the last one in the map's
            // order that fits. Difficulty 0 can't be used in the table, as 0 stands for none.
            if (power >= floors.at(1)->power && loft.tiaozhanAbleDifficulty(floors.at(1))) best = difficulty;
        }
        if (!best) return false;
        // Spends the attempt without fighting in this look. A difficulty won before is paid out at
        // once; otherwise the fights are left to later looks, through the branch above.
        loft.addCount(loft.map().at(best).at(1));
        if (loft.isWin(best)) loft.addAllJiangli(best);
        return true;
    }

    bool factory() {
        FeiQiGongChangSystem& factory = *FeiQiGongChangSystem::instance.lock();
        if (!redDot(RedDot::factory).isUnlock() || factory.bd->running) return false;
        if (!mayAttempt(factory.getCount(), *factory.gFrequencyConfig)) return false;
        const int power = UserSystemUtils::getCapacity();
        Row<GFactoryConfig> best;
        for (const auto& level : GFactoryConfig::getGDic()) {
            // The last row that fits wins, so this picks the strongest level only as long as the
            // table is sorted from weak to strong.
            if (factory.isUnlock(level->difficulty) && power >= level->power) best = level;
        }
        if (!best) return false;
        factory.startBattle(best);
        fightBeside(factory);
        return true;
    }

    // ---- Measures

    void noteFeatures(int day) {
        for (const auto& feature : GEventTypeConfig::getGDic()) {
            const int id = feature->id;
            if (feature->openOr == 1 || featureOpened.contains(id) || !redDot(id).isUnlock()) continue;
            featureOpened[id] = {day, _played};
        }
    }

public:
    std::vector<DayFigures> figures;
    std::vector<int> taps;                             // seconds of play at which the player tapped
    std::string firstTaps;                             // what, in the first ten minutes
    std::map<std::string, int> tapped;                 // how often each thing was tapped
    std::map<int, std::pair<int, int>> featureOpened;  // day and second of play
    std::map<int, std::pair<int, int>> towerFights;    // fights and wins by twentieths of the guardian's power
    // Empty until the first stage fight has ended, which the test treats like a loss.
    std::optional<bool> firstFight;
    // Seconds of play, with 0 for "not reached".
    int tutorialEnd = 0, secondHouse = 0;
    int minStage = 0;

private:
    int _played = 0;
    double _goldEarned = 0, _gemsEarned = 0;
    bool _isTowerFighting = false;
    double _towerShare = 0;  // the player's power over the guardian's in the tower fight under way
    int _sideFight = 0;      // the fight of a side battle under way
    int _powerAtTowerLoss = 0, _powerAtStageChallenge = 0;
};

TEST_P(MonthOfPlay, SoakKeepsTheMonthWorthPlaying) {
    const char* soak = std::getenv("VORNA_SOAK");
    // Only the presence of the variable counts: set to 0 or left empty, it still asks for the
    // whole month.
    const int days = soak ? 30 : 1;
    play(days);
    if (soak) writeFigures();

    EXPECT_TRUE(firstFight.value_or(false)) << "the first fight is won";
    EXPECT_GT(tutorialEnd, 0) << "the tutorial ends";
    EXPECT_GE(minStage, 0) << "no loss at the first stage";
    // The longest gap between taps, with the start and the 600 s mark as ends. For taps at 40,
    // 100, 560 and 610 the gaps are 40, 60 and 460; the tap at 610 ends the loop, and the rest up
    // to 600 adds 40, so the longest is 460. Without any tap it is 600.
    int longest = 0, last = 0;
    for (int at : taps) {
        if (at > 600) break;
        longest = std::max(longest, at - last);
        last = at;
    }
    longest = std::max(longest, 600 - last);
    fmt::print("taps in the first ten minutes: {}\n", firstTaps);
    RecordProperty("longestWaitInTheFirstTenMinutes", longest);
    EXPECT_LE(longest, 60) << "the first ten minutes";
    EXPECT_GT(secondHouse, 0) << "the second house on day 1";
    // Play time counts sittings only, so day 1 ends at 3 * 900 = 2700 s. A move made later would
    // give a larger number.
    EXPECT_LE(secondHouse, 3 * sittingSeconds);

    for (const DayFigures& d : figures) {
        fmt::print(
            "day {:2}: stage {:4} floors {:3} power {:9} gold {:9.3g} diamonds {:6.0f} kungfu {:2} furniture {:2} "
            "house {} features {:2}\n",
            d.day, d.stage, d.floors, d.power, d.gold, d.gems, d.kungfu, d.furniture, d.house, d.features);
    }
    for (const auto& [name, count] : tapped) fmt::print("tapped {} {} times\n", name, count);
    for (const auto& [twentieths, result] : towerFights) {
        fmt::print("tower at {}% of the guardian's power: won {} of {}\n", 5 * twentieths, result.second, result.first);
    }
    for (const auto& [feature, when] : featureOpened) {
        fmt::print("feature {:2} opened on day {} at {} s\n", feature, when.first, when.second);
    }
    // Every gated feature opens by day 4, each at a moment of its own; a place that holds others opens with its first.
    std::map<int, int> openedAt;
    // Both checks need the gate's first opening. That each has opened is asked only of runs of
    // four days or more, while a shared moment fails a run of any length.
    for (const auto& feature : GEventTypeConfig::getGDic()) {
        if (feature->openOr == 1) continue;
        const auto when = featureOpened.find(feature->id);
        if (days >= 4) {
            EXPECT_TRUE(when != featureOpened.end() && when->second.first <= 4) << "feature " << feature->id;
        }
        if (when == featureOpened.end() || !feature->contain.empty()) continue;
        // emplace() leaves an entry that is already there and returns it, so the message can name
        // the feature that opened first at that second. Features that contain others were skipped
        // above, since they open along with one of those.
        const auto [other, isFirst] = openedAt.emplace(when->second.second, feature->id);
        EXPECT_TRUE(isFirst) << "features " << other->second << " and " << feature->id << " open together";
    }
    // The checks below make sense for a whole month only. This also guarantees that figures isn't
    // empty when its last row is read.
    if (days < 30) return;

    for (size_t i = 1; i < figures.size(); ++i) {
        const DayFigures &a = figures[i - 1], &b = figures[i];
        // Main stages and gold don't count as new: a day has to bring a tower floor, a kungfu or a
        // piece of furniture.
        EXPECT_TRUE(b.floors > a.floors || b.kungfu > a.kungfu || b.furniture > a.furniture)
            << "nothing new on day " << b.day;
    }
    const DayFigures& last30 = figures.back();
    // The tower must be well climbed but not finished after a month: between 60 and 95 of its 100
    // floors.
    EXPECT_GE(last30.floors, 0.6 * towerFloors);
    EXPECT_LE(last30.floors, 0.95 * towerFloors);
    EXPECT_GT(last30.gold, 1e12);
}

// The soak and the first-day check both play seeds 1 to 24, so that the first day's lines hold in every run that the
// soak plays; VORNA_MONTH_SEEDS=FIRST-LAST plays others.
std::vector<int> monthSeeds() {
    int first = 1, last = 24;
    if (const char* seeds = std::getenv("VORNA_MONTH_SEEDS")) {
        // "5-9" fills both numbers. "7" fills only the first, so that one seed is played alone.
        // Text that doesn't begin with a number fills neither, and 1 to 24 stay.
        if (std::sscanf(seeds, "%d-%d", &first, &last) == 1) last = first;
    }
    std::vector<int> seeds;
    for (int seed = first; seed <= last; ++seed) seeds.push_back(seed);
    return seeds;
}

// Each seed is played twice, without and with videos, so the default seeds make 48 tests.
INSTANTIATE_TEST_SUITE_P(Seeds, MonthOfPlay, testing::Combine(testing::ValuesIn(monthSeeds()), testing::Bool()),
                         [](const auto& info) {
                             // Gives names such as Seed7WithVideos, by which a single run can be
                             // filtered. GoogleTest wants these names unique and made of letters,
                             // digits and underscores only.
                             return fmt::format("Seed{}{}", std::get<0>(info.param),
                                                std::get<1>(info.param) ? "WithVideos" : "WithoutVideos");
                         });

}  // namespace
}  // namespace Vorna
