/*
 * Works out a kungfu's level, experience, prices and fight numbers from its table row and the save
 * at the moment of asking. Level and experience are held to the limits of the present tables.
 * `setLevel` merely announces, and the kungfu system stores; `setExp` stores and then announces.
 */
#include "vorna-system/kungfu/kungfuData.h"

#include "vorna-data/config/BattleTables.h"
#include "vorna-system/artifact/ShenqiSystem.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/love/LoveSystem.h"
#include "vorna-system/pet/PetSystem.h"
#include "vorna-system/treasure/TreasureSystem.h"
#include "vorna-system/unlock/UnlockSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

std::string kungfuData::icon() const { return UserSystemUtils::getResUrl(config->icon); }
std::string kungfuData::getAction(int type) const { return MartialSystemUtils::getActionName(type, actionId()); }
std::string kungfuData::model() const { return std::to_string(UserSystemUtils::model()); }
float kungfuData::scale() const { return UserSystemUtils::scale(); }
int kungfuData::unLockRenown() const { return UnlockSystemUtils::getTowerLayer(UnlockKind::kungfu, id()); }

bool kungfuData::isUnLock() const {
    // A price of zero creates the record right here, so the test below finds it; a priced kungfu
    // gets its record in `unLockKungfu`.
    if (unlockPrice().isZero()) ensureRecord(GPlayer::data->martial->kungfudatas, id());
    return static_cast<bool>(entry());
}

void kungfuData::onGetAward() const {
    entry()->isAward = true;
    // Comes after the flag is set, since the dot is worked out from it.
    MartialSystemUtils::_initred(id());
}

int kungfuData::level() const {
    const auto saved = entry();
    // At most the highest, which the tables may have lowered since the level was reached.
    return saved ? std::min(saved->lv, SDMartialData::highestLevel(*config)) : 1;
}

void kungfuData::setLevel(int value) const {
    const auto fill = [&](auto& event) {
        event.id = id();
        event.lv = value;
    };
    announce<EventSetKungfuLvData>(fill, UserSystemUtils::announceCapacity);
}

BigInteger kungfuData::uplevelPrice() const {
    // In 64 bits, so that a dear level cannot wrap round to a negative price.
    const int64_t perPoint = config->gold + int64_t{config->goldadd} * (level() - 1);
    // With 5 gold, 2 more a level, level 3 and 40 of 100 experience: 5 + 2 * 2 = 9 a point, times
    // the 60 missing, is 540.
    return BigInteger(perPoint) * (expmax() - exp());
}

int64_t kungfuData::exp() const {
    const auto saved = entry();
    // At most the level's need, which the tables may have lowered since the experience was trained.
    return saved ? std::min(saved->exp, expmax()) : 0;
}

void kungfuData::setExp(int64_t value) const {
    // Also lets a locked kungfu pass with 0, for which there is no record to write; other values
    // need one.
    if (value == exp()) return;
    entry()->exp = std::min(value, expmax());
    announce<EventSetKungfuExpData>([&](auto& event) {
        event.id = id();
        event.exp = value;
    });
}

int64_t kungfuData::_expmax(int level) const { return SDMartialData::expNeeded(*config, level); }

float kungfuData::jilv(bool isMe) const { return isMe ? skillValue(0, config->jilv) : config->jilv; }

int kungfuData::huihe(bool isMe) const {
    return isMe ? toInt(skillValue(1, static_cast<float>(config->huihe))) : config->huihe;
}

float kungfuData::value0(bool isMe) const { return isMe ? skillValue(2, config->value0) : config->value0; }
float kungfuData::value1(bool isMe) const { return isMe ? skillValue(3, config->value1) : config->value1; }

// The skills of the four sources add up: 0.2 with two matching skills of 0.05 and 0.1 gives 0.35.
// Ids without a row are passed over, and a matching row must have an element at `index`.
float kungfuData::skillValue(int index, float v) const {
    for (const auto& source : {TreasureSystemUtils::getSkills(), LoveSystemUtils::getSkills(),
                               PetSystem::instance->getSkills(), ShenqiSystem::instance->getSkills()}) {
        for (int skillId : source) {
            const auto skill = GSkillConfig::getG(skillId);
            if (skill && skill->effectType == type()) v += skill->effectNum.at(index);
        }
    }
    return v;
}

}  // namespace Vorna
