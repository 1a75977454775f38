/*
 * Numbers the system events, running from 10001 to 10052 without a gap. SysEvent takes a key as a
 * template argument and passes it to the base of the event record, so the values must be
 * compile-time constants, and two events that shared one could not be told apart by key.
 */
#pragma once

namespace Vorna {

/// The keys of the system events.
struct EnumSysEvent {
    static constexpr int enterGame = 10001;
    // EnumDynamicType uses 10002 as well, for addItem; those keys belong to GameC::data and must
    // not be mixed with these.
    static constexpr int setCurrency = 10002;
    static constexpr int setHouseLevel = 10003;
    static constexpr int unLockFurniture = 10004;
    static constexpr int refreshOutputStrength = 10005;
    static constexpr int unlockKungfu = 10006;
    static constexpr int setKungfuLv = 10007;
    static constexpr int setCurkungfu = 10008;
    static constexpr int uplvRoleAttr = 10009;
    static constexpr int unlockRoleAttr = 10010;
    static constexpr int setRoleAttrLv = 10011;
    // Its record carries a driver's id, as those of battlecomp and battleReward do, so a listener
    // can tell whose fight is meant.
    static constexpr int startbattle = 10012;
    static constexpr int attack = 10013;
    static constexpr int battlecomp = 10014;
    static constexpr int setHouseState = 10015;
    static constexpr int globalDownTime = 10016;
    static constexpr int setKungfuExp = 10017;
    static constexpr int setStage = 10018;
    // Carries the old and new power, whereas updateCapacity has no payload and follows the board's
    // animation.
    static constexpr int setCapacity = 10019;
    static constexpr int battleNextHuihe = 10020;
    static constexpr int setExpSpeed = 10021;
    static constexpr int showOffline = 10022;
    static constexpr int setRedPosition = 10023;
    static constexpr int showTeach = 10024;
    static constexpr int setTeachID = 10025;
    static constexpr int updateCapacity = 10026;
    static constexpr int wudaogecomp = 10027;
    static constexpr int uplevelEquip = 10028;
    static constexpr int setEquip = 10029;
    static constexpr int readEmail = 10030;
    static constexpr int requestEmail = 10031;
    // This is the claim; the attachments themselves come with sendReward.
    static constexpr int getEmailReward = 10032;
    static constexpr int sendReward = 10033;
    static constexpr int petStageup = 10034;
    static constexpr int battleReward = 10035;
    static constexpr int setBagItemNum = 10036;
    static constexpr int treasureImproved = 10037;
    static constexpr int treasureUplevel = 10038;
    static constexpr int addTreasure = 10039;
    static constexpr int setGirlKeynum = 10040;
    static constexpr int unLockGirl = 10041;
    static constexpr int setGirlStage = 10042;
    static constexpr int setGirlExp = 10043;
    static constexpr int marryGirl = 10044;
    static constexpr int setRedLock = 10045;
    static constexpr int questUpdate = 10046;
    // Covers any kind of GEventConfig row, so a listener has to check the record's type before its
    // id.
    static constexpr int unLock = 10047;
    static constexpr int refreshBagshow = 10048;
    static constexpr int addVideoReward = 10049;
    static constexpr int removeVideoReward = 10050;
    static constexpr int wheel2requestMyCode = 10051;
    static constexpr int getwheel2Data = 10052;
};

}  // namespace Vorna
