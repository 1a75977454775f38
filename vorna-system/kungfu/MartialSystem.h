#pragma once

#include "vorna-system/kungfu/kungfuData.h"

namespace Vorna {

/// Kungfu: trains one at a time, second by second and for the time the game was closed, and keeps each kind's tier.
class MartialSystem final : public GameSystem<MartialSystem, SDMartialData> {
public:
    /// The tier of a kind, from 0 to the last, where a tier reached before the tables lowered the last counts.
    int getJie(int type) const;
    void setJie(int type, int num);
    /// The tier books of a kind in the bag.
    int getBook(int type) const;
    void addBook(int type, int num);
    /// The fraction that all tiers together add to the attributes from kungfu.
    float getJieJiacheng() const;

    void onRegist() override;
    void onInitSystem() override;
    void onUpdate(int dt) override;

    int timeindex = 0;  ///< milliseconds of training not yet credited

private:
    void bindEvents(EventBinder& events) override;
    void handleSetCurKungfu(EventSetCurkungfuData& event);
    void handleSetLevel(EventSetKungfuLvData& event);
    void handleUnlock();
    void train(int dt);
    void creditAbsence();
};

/// The catalogue, and the growth of the trained kungfu. Callers test and take the prices.
struct MartialSystemUtils {
    static constexpr int firstKungfu = 1;

    /// Empty for an id without a row.
    static Ref<kungfuData> getKungfu(int id);
    /// The trained kungfu.
    static Ref<kungfuData> curKungfu() { return getKungfu(curKungfuId()); }
    static int curKungfuId() { return GPlayer::data->martial->curKungfu; }
    /// Announces another trained kungfu, which the system then stores.
    static void setCurKungfuId(int id);
    /// The experience a second of training gives.
    static int64_t addExpSpeed();

    /// Unlocks the trained kungfu unless it is unlocked.
    static void unLockKungfu();
    /// Raises the trained kungfu a level, and moves on to the next at its highest. Nothing once it `isMastered`.
    static void upLevelKungfu();

    static int typeNum();
    /// The ids of a kind, by ascending stage.
    static std::vector<int> getKungfusByType(int type);
    /// For each kind that has one, in order: the last kungfu of its unbroken run of unlocked ones.
    static std::vector<int> curKungfus();
    /// The kungfu of a kind that training has reached; empty when it has reached none.
    static Ref<kungfuData> getKungfuByType(int type);
    /// An `Attribute`, summed over the unlocked kungfus.
    static int getAttr(int type);

    /// The row that leads up from a tier; the last row at the top.
    static Row<GKungfuAdvancedConfig> getJieConfig(int jie);
    /// Whether a kind's tier can be raised now.
    static bool tiaozhanAble(int type);
    /// "3/attack" for `KungfuAction::attack` of animation set 3.
    static std::string getActionName(int type, int actionid);

    static void _initkungfu();
    static void _initAttr();
    /// Refreshes the red dot of a kungfu's gift.
    static void _initred(int id);
};

}  // namespace Vorna
