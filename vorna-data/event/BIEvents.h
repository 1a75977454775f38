/*
 * Declares the analytics events as pooled records, each pairing a name from EnumBI with a struct
 * of fields. BIEvent::create takes a record from the pool and hands its arguments to the set of
 * that struct, and the virtual onSetParams later writes the fields out by key. The field structs
 * build on one another, so a new event needs only an alias if an existing shape fits.
 */
#pragma once

#include "vorna-framework/app/sdk/BIControl.h"

namespace Vorna {

/// The names of the analytics events. The first seven belong to no record.
struct EnumBI {
    // These are static arrays, not literals at the point of use, because a const char* template
    // argument must point to an object with static storage, and a string literal is not allowed
    // there.
    static constexpr char task[] = "task";
    static constexpr char enterLoad[] = "enterLoad";
    static constexpr char enterLevel[] = "enterLevel";
    static constexpr char die[] = "die";
    static constexpr char kungfu[] = "kungfu";
    static constexpr char level[] = "level";
    static constexpr char ta[] = "ta";
    static constexpr char adStart[] = "adStart";
    static constexpr char adFinish[] = "adFinish";
    static constexpr char adFail[] = "adFail";
    static constexpr char wugong[] = "wugong";
    static constexpr char guanka[] = "guanka";
    static constexpr char shengwangta[] = "shengwangta";
    static constexpr char zhuangban[] = "zhuangban";
    static constexpr char senlingongyuan[] = "senlingongyuan";
    static constexpr char wudaoge[] = "wudaoge";
    static constexpr char chongwuleyuan[] = "chongwuleyuan";
    static constexpr char lianai[] = "lianai";
    static constexpr char init[] = "init";
    static constexpr char logout[] = "logout";
    static constexpr char login[] = "login";
    static constexpr char swt_id_16[] = "swt_id_16";
    static constexpr char swt_id_40[] = "swt_id_40";
    static constexpr char wheel2[] = "wheel2";
};

/// Base of the game's analytics events, which all name the player.
struct BIGameData : BIDictDynamicData {
    using BIDictDynamicData::BIDictDynamicData;
    // An override has to call its base's version, or the event loses userId and the base's own
    // fields.
    void onSetParams(BIParams& paramDict) override;
};

// The shapes of the events. `set` takes the fields in order.

struct BIAdFields : BIGameData {
    using BIGameData::BIGameData;
    int adType = 0;
    std::string adName;
    int adScene = 0;

    void set(int type, std::string name, int scene);
    void onSetParams(BIParams& paramDict) override;
};

struct BIAdFailFields : BIAdFields {
    using BIAdFields::BIAdFields;
    std::string detail;

    // Hides the three-value set of BIAdFields, so BIAdFailData::create needs all four values, the
    // last of which is sent as "detail".
    void set(int type, std::string name, int scene, std::string why);
    void onSetParams(BIParams& paramDict) override;
};

struct BILevelFields : BIGameData {
    using BIGameData::BIGameData;
    int level = 0;

    // BINumFields declares its own set, which hides this one: create(5) compiles for
    // BIShengwangtaData but not for BIGuankaData, which needs two values.
    void set(int value) { level = value; }
    void onSetParams(BIParams& paramDict) override;
};

/// Reports `num` as "num".
struct BINumFields : BILevelFields {
    using BILevelFields::BILevelFields;
    int num = 0;

    void set(int first, int second);
    void onSetParams(BIParams& paramDict) override;

protected:
    // A derived shape changes only the key by overriding this; storing and reporting the value
    // stay in BINumFields.
    virtual const char* numKey() const { return "num"; }
};

/// Reports `num` as "number".
struct BINumberFields : BINumFields {
    using BINumFields::BINumFields;

protected:
    const char* numKey() const override { return "number"; }
};

struct BIInitFields : BIGameData {
    using BIGameData::BIGameData;
    int initid = 0;
    std::string initname;
    std::string network;

    void set(int id, std::string name, std::string net);
    void onSetParams(BIParams& paramDict) override;
};

struct BIIdFields : BIGameData {
    using BIGameData::BIGameData;
    int id = 0;

    void set(int value) { id = value; }
    void onSetParams(BIParams& paramDict) override;
};

/// A pooled analytics event: `BIGuankaData::create(chapter, stage)->sendAndDispose()`.
template <const char* name, class Fields>
struct BIEvent final : PooledRecord<BIEvent<name, Fields>, Fields> {
    using Pooled = PooledRecord<BIEvent, Fields>;

    // The name goes on to the constructor that the field structs inherit, which is why each of
    // them repeats its base's constructors with a using line. As the name is part of the type,
    // BILoginData and BILogoutData are distinct types although both use BIGameData.
    BIEvent() : Pooled(name) {}

    /// Takes every field, in order, or none.
    template <class... Values>
    static Ref<BIEvent> create(Values&&... values) {
        // The qualification is needed because this create hides the pool's own.
        Ref<BIEvent> event = Pooled::create();
        // The test must be made at compile time: BIGameData has no set, so BILoginData::create()
        // would not compile if the call were instantiated. Without values the fields are left as
        // the pool hands them over, so an event with fields should be given its values.
        if constexpr (sizeof...(Values) > 0) event->set(std::forward<Values>(values)...);
        return event;
    }
};

using BIAdStartData = BIEvent<EnumBI::adStart, BIAdFields>;
using BIAdFinishData = BIEvent<EnumBI::adFinish, BIAdFields>;
using BIAdFailData = BIEvent<EnumBI::adFail, BIAdFailFields>;
using BIWugongData = BIEvent<EnumBI::wugong, BINumberFields>;                  ///< kungfu, level
using BIGuankaData = BIEvent<EnumBI::guanka, BINumberFields>;                  ///< chapter, stage
using BIShengwangtaData = BIEvent<EnumBI::shengwangta, BILevelFields>;         ///< tower stage
using BIZhuangbanData = BIEvent<EnumBI::zhuangban, BINumberFields>;            ///< house, next furniture
using BISenlingongyuanData = BIEvent<EnumBI::senlingongyuan, BINumberFields>;  ///< loft difficulty, floor
using BIWudaogeData = BIEvent<EnumBI::wudaoge, BINumFields>;                   ///< kind, difficulty
using BIChongwuleyuanData = BIEvent<EnumBI::chongwuleyuan, BINumFields>;       ///< pet, box
using BILianaiData = BIEvent<EnumBI::lianai, BINumFields>;                     ///< girl, love stage
using BIInitData = BIEvent<EnumBI::init, BIInitFields>;
using BILoginData = BIEvent<EnumBI::login, BIGameData>;
using BILogoutData = BIEvent<EnumBI::logout, BIGameData>;
using BISwt_id_16Data = BIEvent<EnumBI::swt_id_16, BIGameData>;  ///< tower floor 16 won
using BISwt_id_40Data = BIEvent<EnumBI::swt_id_40, BIGameData>;  ///< tower floor 40 won
using BIWheel2Data = BIEvent<EnumBI::wheel2, BIIdFields>;        ///< prize

}  // namespace Vorna
