/*
 * Decides whether a player may enter, by the verification state in the save and the server's
 * answers. checkRealName branches on that state: an unknown player is looked up and checked again,
 * a minor goes to checkAntiAddict and an adult to checkRealNameAgain. requestVerify submits a name
 * and card and then joins the same path at checkAntiAddict. The replies are written to the save by
 * fixPlayerData before anything is decided, because the later checks read the save and not the
 * reply.
 */
#include "vorna-framework/app/services/RealNameControl.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/save/LocalSaveControl.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/app/save/PlayerBaseSaveData.h"
#include "vorna-framework/app/services/AccountRecords.h"
#include "vorna-framework/app/services/CLHttpServerRequest.h"
#include "vorna-framework/app/services/RemoteConfigControl.h"
#include "vorna-framework/engine/core/Ctrl.h"

namespace Vorna {

namespace {

// Any other value of the reply's adult field counts as a minor.
constexpr int Adult = 1;

ResultData needsVerifying() { return {EnumRealNameResultType::none, "需要实名认证"}; }

// Turns overFunc into an error callback with code -1. It is captured by value because a reply can
// come after the caller has returned.
CLHttpServerRequest::Error failing(const RealNameControl::Result& overFunc) {
    return [overFunc](const std::string& error) { overFunc({EnumRealNameResultType::failed, error}); };
}

bool isDigits(std::string_view text) {
    // Empty text passes, so callers check the length first.
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

int numberOf(std::string_view digits) {
    int value = 0;
    // Leading zeros are fine, 08 gives 8; without a leading digit the value stays 0.
    std::from_chars(digits.begin(), digits.end(), value);
    return value;
}

bool isProvince(std::string_view code) {
    constexpr std::string_view Provinces =
        "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";
    // The x between the codes stops a match across two neighbours: without it 74 would be found in
    // 37 and 46. The argument must already be known to be digits, or a piece such as x2 would
    // match.
    return Provinces.find(code) != std::string_view::npos;
}

bool isDate(int year, std::string_view monthAndDay) {
    const std::chrono::year_month_day date =
        std::chrono::year(year) / numberOf(monthAndDay.substr(0, 2)) / numberOf(monthAndDay.substr(2));
    // ok() knows the month lengths and leap years, so 0229 passes for 2000 but not for 1990. The
    // calendar type accepts the year 0, which is why the year is tested separately.
    return year > 0 && date.ok();
}

/// ISO 7064 MOD 11-2.
char checkCharacter(std::string_view digits) {
    int sum = 0;
    // For the digits 12 the sum goes 0, 2, 8, and entry 8 of the table is 4. The table holds the
    // character that brings the sum to 1 modulo 11, here 8 + 4 = 12, with x standing for ten.
    for (const char digit : digits) sum = (sum + digit - '0') * 2 % 11;
    return "10x98765432"[sum];
}

}  // namespace

void RealNameControl::checkRealName(const Result& overFunc) {
    switch (GameC::player->getData()->realNameType) {
        case EnumRealNameType::none:
            return CLHttpServerRequest::requestRealNameState(
                guarded(this,
                        [this, overFunc](const Ref<CLRealNameResponseData>& reply) {
                            fixPlayerData(*reply);
                            // This return prevents an endless round: with any other state the save
                            // still says none, and the next call would ask the server again. After
                            // ok it says adult or minor, so the call below takes another case.
                            if (reply->state != RealNameResponseState::ok) return overFunc(needsVerifying());
                            checkRealName(overFunc);
                        }),
                failing(overFunc));
        case EnumRealNameType::nonage: return checkAntiAddict(overFunc);
        case EnumRealNameType::ok: return checkRealNameAgain(overFunc);
        // No answer of the server writes such a state: the player is let in rather than locked out.
        default: Ctrl::errorLog("实名认证", "认证状态无法处理"); return overFunc({ResultData::OK});
    }
}

void RealNameControl::checkRealNameAgain(const Result& overFunc) {
    // The local mark is set by requestVerify, so it is absent on a device where the player has not
    // verified, even if the save already says adult.
    const bool askAgain =
        !MainC::save->getBool(LocalSaveType::RealName) && GameC::remoteConfig->needsRealNameOnEachDevice();
    overFunc(askAgain ? needsVerifying() : ResultData{ResultData::OK});
}

void RealNameControl::checkAntiAddict(const Result& overFunc) {
    const Ref<PlayerBaseSaveData> save = GameC::player->getData();
    if (save->realNameType == EnumRealNameType::ok) return overFunc({ResultData::OK});
    if (save->realNameType == EnumRealNameType::none) return overFunc(needsVerifying());
    // The server found a minor but gave no id to ask about: there is nothing to ask, and asking for the real name
    // again would only bring the same answer.
    if (save->cid.value_or("").empty()) {
        Ctrl::errorLog("实名认证", "未成年状态，没有cid记录");
        return overFunc({ResultData::OK});
    }
    doCheckAntiAddict(*save->cid, overFunc);
}

void RealNameControl::doCheckAntiAddict(std::string_view cid, const Result& overFunc) {
    const auto onReply = [this, overFunc](const Ref<CLAntiAddictResponseData>& reply) {
        fixPlayerData(*reply);
        // A minor who may play now gets ok too. The save then stays at nonage, so the next check
        // asks again.
        if (reply->state == RealNameResponseState::ok) return overFunc({ResultData::OK});
        overFunc({EnumRealNameResultType::nonage, reply->desc});
        onAntiAddict(reply->desc);
    };
    CLHttpServerRequest::requestAntiAddict(cid, guarded(this, onReply), failing(overFunc));
}

void RealNameControl::requestVerify(std::string_view name, std::string_view card, const Result& overFunc) {
    const auto onReply = [this, overFunc](const Ref<CLRealNameResponseData>& reply) {
        // This comes before the returns below, so an attempt that fails or is still pending leaves
        // the save unverified.
        fixPlayerData(*reply);
        if (reply->state == RealNameResponseState::authing) return failing(overFunc)("系统繁忙，请稍后再试");
        if (reply->state == RealNameResponseState::fail) return failing(overFunc)("认证失败");
        // For a minor a good name is not enough: the play-time answer decides what overFunc gets.
        checkAntiAddict(overFunc);
        MainC::save->setBool(LocalSaveType::RealName, true);
    };
    CLHttpServerRequest::requestRealName(name, card, guarded(this, onReply), failing(overFunc));
}

void RealNameControl::fixPlayerData(const CLRealNameResponseData& data) {
    const Ref<PlayerBaseSaveData> save = GameC::player->getData();
    if (data.state != RealNameResponseState::ok) {
        save->realNameType = EnumRealNameType::none;
    } else if (data.adult == Adult) {
        save->realNameType = EnumRealNameType::ok;
    } else {
        save->realNameType = EnumRealNameType::nonage;
        // checkAntiAddict needs this id to ask about the minor.
        save->cid = data.cid;
    }
}

void RealNameControl::fixPlayerData(const CLAntiAddictResponseData& data) {
    // This reply can only raise a minor to adult; a refusal leaves the stored state as it is.
    if (data.state == RealNameResponseState::ok && data.adult == Adult) {
        GameC::player->getData()->realNameType = EnumRealNameType::ok;
    }
}

bool RealNameControl::checkIDCard(std::string_view idNumber) {
    constexpr size_t LongForm = 18, ShortForm = 15, BirthAt = 6;
    if (idNumber.size() != LongForm && idNumber.size() != ShortForm) return false;
    // For 18 characters this drops the check character; for 15 substr stops at the end and keeps
    // them all.
    const std::string_view digits = idNumber.substr(0, LongForm - 1);
    if (!isDigits(digits) || !isProvince(digits.substr(0, 2))) return false;

    // The long form goes on with a four-digit year, as in 19900307, the short one with two digits,
    // as in 900307, which become 1990 by adding 1900.
    const std::string_view birth = digits.substr(BirthAt);
    // The short form was given out only in the last century.
    if (idNumber.size() == ShortForm) return isDate(1900 + numberOf(birth.substr(0, 2)), birth.substr(2, 4));
    // Both cases of the letter are accepted, while checkCharacter gives the small one. The short
    // form has no check character and has returned above.
    const char last = idNumber.back() == 'X' ? 'x' : idNumber.back();
    return isDate(numberOf(birth.substr(0, 4)), birth.substr(4, 4)) && last == checkCharacter(digits);
}

}  // namespace Vorna
