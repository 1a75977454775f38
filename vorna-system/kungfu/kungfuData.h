#pragma once

#include "vorna-data/config/KungfuTables.h"
#include "vorna-system/common/GameSystem.h"
#include "vorna-system/currency/Currency.h"

namespace Vorna {

/// The animations of a kungfu's set, for `getAction`.
struct KungfuAction {
    static constexpr int idle = 0;
    static constexpr int attack = 1;
    static constexpr int hit = 2;
    static constexpr int walk = 3;
    static constexpr int specialAttack = 4;
};

/// A view of one kungfu of the catalogue; it reads its table row and the save live.
class kungfuData {
public:
    explicit kungfuData(Row<GKungfuConfig> row) : config(std::move(row)) {}

    int id() const { return config->id; }
    const std::string& name() const { return config->name; }
    /// The icon's address.
    std::string icon() const;
    /// Its `KungfuKind`.
    int type() const { return config->type; }
    int stage() const { return config->stage; }
    int levelmax() const { return config->levelmax; }
    /// The kungfu trained after this one; below 1 for none, as when the id names no row.
    int nextKungfu() const { return SDMartialData::hasNext(*config) ? config->next : 0; }

    int actionId() const { return config->action; }
    /// The name of a `KungfuAction`'s animation.
    std::string getAction(int type) const;
    int playerMove() const { return config->move.at(0); }
    int playerSound() const { return config->move.at(1); }
    /// The role's present model, the same for every kungfu.
    std::string model() const;
    float scale() const;

    /// A free kungfu unlocks itself, without an event, the first time this is asked.
    bool isUnLock() const;
    ECurrencyType unlockPriceType() const { return static_cast<ECurrencyType>(config->goldunlock.at(0)); }
    BigInteger unlockPrice() const { return config->goldunlock.at(1); }
    /// The tower floor to pass before unlocking; 0 for none.
    int unLockRenown() const;
    int64_t unLockTime() const { return entry()->unLockTime; }
    void setUnLockTime(int64_t time) const { entry()->unLockTime = time; }

    /// The reward id of the gift for unlocking it.
    int unLockAward() const { return config->rewardunlock; }
    bool isCanAward() const { return isUnLock() && !entry()->isAward; }
    /// Marks the gift as claimed; the caller delivers it.
    void onGetAward() const;

    /// 1 while locked, and at most the highest that a level-up reaches.
    int level() const;
    /// Announces the level, which the kungfu system then stores.
    void setLevel(int value) const;
    /// The end of its chain at its highest level: there is nothing left to buy.
    bool isMastered() const { return nextKungfu() < 1 && level() >= levelmax(); }
    /// The gold for the experience that is still missing.
    BigInteger uplevelPrice() const;

    /// The experience within the level, at most `expmax`; 0 while locked.
    int64_t exp() const;
    /// Stores at most `expmax`, and announces the value as given.
    void setExp(int64_t value) const;
    int64_t expmax() const { return _expmax(level()); }
    int64_t _expmax(int level) const;
    /// The experience a second that training gives without furniture.
    int64_t addexpSpeed() const { return 1; }
    /// The speed that the level-up board shows.
    int getAddExpSpeed(int level) const { return config->expspeed + config->expspeedadd * (level - 1); }

    /// What it adds to an `Attribute` of the role.
    int getAttr(int type) const { return getAttr(type, level()); }
    int getAttr(int type, int level) const { return grownAttribute(config->hhd, type, level - 1); }

    // The numbers of its effect in a fight. With `isMe` they include the player's skills.
    float jilv(bool isMe) const;    ///< the chance that it fires
    int huihe(bool isMe) const;     ///< the rounds that it lasts
    float value0(bool isMe) const;  ///< its first value
    float value1(bool isMe) const;  ///< its second value
    /// `v` plus element `index` of every skill of the player's for this kind.
    float skillValue(int index, float v) const;

    /// Its record in the save; empty while locked.
    Ref<KungfuData> entry() const { return GPlayer::data->martial->kungfudatas.get(id()); }

    const Row<GKungfuConfig> config;
};

}  // namespace Vorna
