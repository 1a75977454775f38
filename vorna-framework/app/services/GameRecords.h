#pragma once

#include "vorna-framework/app/services/EmailItem.h"
#include "vorna-framework/engine/collections/SMap.h"

namespace Vorna {

// What the game sends to its server and gets back. The member names are those of the JSON.

/// Base of every request; both members are filled when it is sent.
struct CLBaseRequestData {
    std::string appid;
    int ut = 0;
    BOOST_DESCRIBE_CLASS(CLBaseRequestData, (), (appid, ut), (), ())
};

/// Base of every reply; code 0 is success.
struct CLBaseResponseData {
    int code = 0;
    std::string message;
    BOOST_DESCRIBE_CLASS(CLBaseResponseData, (), (code, message), (), ())
};

/// A reply whose payload is enciphered JSON, which the client opens into a member of the subclass.
struct CLEncryptBaseResponseData : CLBaseResponseData {
    std::string data;
    BOOST_DESCRIBE_CLASS(CLEncryptBaseResponseData, (CLBaseResponseData), (data), (), ())
};

// Configuration

struct CLGameConfigRequestData : CLBaseRequestData {
    std::string invitationCode;
    BOOST_DESCRIBE_CLASS(CLGameConfigRequestData, (CLBaseRequestData), (invitationCode), (), ())
};

/// `doVerify` "1" asks the channels of `channelArr` for a real name. Channel lists are comma-separated.
struct ResponseGameConfigData : CLBaseResponseData {
    std::string doVerify = "0";
    std::string channelArr;
    std::string clearArchiveDoVerify;
    SMap<std::string, std::string> auditVersionDict;
    SMap<std::string, std::vector<std::string>> openFunctionDict;
    BOOST_DESCRIBE_CLASS(ResponseGameConfigData, (CLBaseResponseData),
                         (doVerify, channelArr, clearArchiveDoVerify, auditVersionDict, openFunctionDict), (), ())
};

// Mail and gift codes

/// Asks for the mails with ids above `eid`.
struct CLEmailRequestData : CLBaseRequestData {
    int eid = 0;
    std::string platform;
    std::string channel;
    std::string version;
    BOOST_DESCRIBE_CLASS(CLEmailRequestData, (CLBaseRequestData), (eid, platform, channel, version), (), ())
};

struct CleMailResponseDataData : CLBaseResponseData {
    std::vector<Ref<EmailItem>> data;
    BOOST_DESCRIBE_CLASS(CleMailResponseDataData, (CLBaseResponseData), (data), (), ())
};

struct EmailData {
    int maxId = 0;
    std::vector<Ref<EmailItem>> emailList;
    BOOST_DESCRIBE_CLASS(EmailData, (), (maxId, emailList), (), ())
};

struct CLReceivePackRequestData : CLBaseRequestData {
    std::string code;
    BOOST_DESCRIBE_CLASS(CLReceivePackRequestData, (CLBaseRequestData), (code), (), ())
};

struct ReceivePackData {
    int resType = 0;
    std::string configId;
    int count = 0;
    BOOST_DESCRIBE_CLASS(ReceivePackData, (), (resType, configId, count), (), ())
};

struct CLReceivePackResponseDataData : CLEncryptBaseResponseData {
    std::vector<ReceivePackData> receivePackDatas;
    BOOST_DESCRIBE_CLASS(CLReceivePackResponseDataData, (CLEncryptBaseResponseData), (receivePackDatas), (), ())
};

// The turntable and its teams

/// A season: the prize of each slot, and its span in Unix seconds.
struct ActInfoData {
    std::vector<int> ids;
    int actId = 0;
    int start = 0;
    int end = 0;
    BOOST_DESCRIBE_CLASS(ActInfoData, (), (ids, actId, start, end), (), ())
};

struct ResponseActPrizeData : CLEncryptBaseResponseData {
    Ref<ActInfoData> actInfoData;
    BOOST_DESCRIBE_CLASS(ResponseActPrizeData, (CLEncryptBaseResponseData), (actInfoData), (), ())
};

struct CLRequestActPrizeData : CLBaseRequestData {
    int actId = 0;
    BOOST_DESCRIBE_CLASS(CLRequestActPrizeData, (CLBaseRequestData), (actId), (), ())
};

/// The prize drawn, and when.
struct ActLotteryData {
    int id = 0;
    int64_t t = 0;
    BOOST_DESCRIBE_CLASS(ActLotteryData, (), (id, t), (), ())
};

struct ResponseActLotteryData : CLEncryptBaseResponseData {
    Ref<ActLotteryData> actLotteryData;
    BOOST_DESCRIBE_CLASS(ResponseActLotteryData, (CLEncryptBaseResponseData), (actLotteryData), (), ())
};

struct CLGameTeamRequestData : CLBaseRequestData {
    std::string invitationCode;
    BOOST_DESCRIBE_CLASS(CLGameTeamRequestData, (CLBaseRequestData), (invitationCode), (), ())
};

struct CLGameRemoveTeamMemberRequestData : CLBaseRequestData {
    std::string invitationCode;
    std::string uid;
    BOOST_DESCRIBE_CLASS(CLGameRemoveTeamMemberRequestData, (CLBaseRequestData), (invitationCode, uid), (), ())
};

/// The player's own code, and those who joined with it.
struct ResponseGameTeamData : CLBaseResponseData {
    std::string invitationCode;
    int time = 0;
    std::vector<std::string> uids;
    BOOST_DESCRIBE_CLASS(ResponseGameTeamData, (CLBaseResponseData), (invitationCode, time, uids), (), ())
};

}  // namespace Vorna
