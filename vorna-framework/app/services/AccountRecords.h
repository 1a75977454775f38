/*
 * Holds the plain records that the account requests send and receive: real names, purchases, the
 * cloud save and shared data. Requests and replies extend a common base, while the records nested
 * inside them stand alone. Each type lists its members for Boost.Describe, so code that walks a
 * record by its description sees the listed members and no others; a new field has to go into that
 * list as well.
 */
#pragma once

#include "vorna-framework/app/sdk/NativeUser.h"
#include "vorna-framework/app/services/GameRecords.h"
#include "vorna-framework/engine/core/JsonData.h"

namespace Vorna {

// The requests and replies about a person or an account. The member names are those of the JSON.

// Real names

struct CLRealNameRequestData : CLBaseRequestData {
    // The requests fill these records by position, an empty pair of braces for the base and then
    // the fields in this order. Swapping `name` and `card` would still compile and send each under
    // the other's name.
    std::string name;
    std::string card;
    BOOST_DESCRIBE_CLASS(CLRealNameRequestData, (CLBaseRequestData), (name, card), (), ())
};

/// `state` is a `RealNameResponseState`; `adult` is 1 for an adult, and a minor has a `cid`.
struct CLRealNameResponseData : CLBaseResponseData {
    int state = 0;
    int adult = 0;
    // It starts as empty text and not as null, so a record that no reply has filled differs from
    // one whose `cid` came as null.
    std::optional<std::string> cid = "";  ///< kept in the save as it comes, null included
    BOOST_DESCRIBE_CLASS(CLRealNameResponseData, (CLBaseResponseData), (state, adult, cid), (), ())
};

/// Asks whether the minor whose `cid` is `pi` may play now.
struct CLAntiAddictRequestData : CLBaseRequestData {
    // Sent as the caller gives it; `requestAntiAddict` does not check it.
    std::string pi;
    BOOST_DESCRIBE_CLASS(CLAntiAddictRequestData, (CLBaseRequestData), (pi), (), ())
};

struct CLAntiAddictResponseData : CLBaseResponseData {
    int state = 0;
    int adult = 0;
    std::string desc;
    BOOST_DESCRIBE_CLASS(CLAntiAddictResponseData, (CLBaseResponseData), (state, adult, desc), (), ())
};

using BaseRealNameData = CLBaseResponseData;
using RealNameVerifyData = CLRealNameResponseData;
using RealNameIDStatusData = CLRealNameResponseData;
using RealNameAntiAddictData = CLAntiAddictResponseData;

// Purchases

struct CLOrderVerifyRequestData : CLBaseRequestData {
    // The caller fills this record itself, and `requestOrderVerifyData` sends it on unchanged.
    std::string orderId;
    std::string productId;
    std::string receipt;
    std::string packageName;
    int platform = 0;
    int type = 0;
    BOOST_DESCRIBE_CLASS(CLOrderVerifyRequestData, (CLBaseRequestData),
                         (orderId, productId, receipt, packageName, platform, type), (), ())
};

// This comes out of the sealed `ResponseOrderData` reply, which is why it has no response base of
// its own.
struct VerifyData {
    std::string orderId;
    int64_t timestamp = 0;
    int count = 0;
    int state = 0;
    BOOST_DESCRIBE_CLASS(VerifyData, (), (orderId, timestamp, count, state), (), ())
};

using ResponseOrderData = CLEncryptBaseResponseData;

// The cloud save

/// What the server keeps for an account. `archiveInfo` is the game's own summary of the save, in any form.
struct UserSyncData {
    // Null marks a record that the server does not have yet, and `describeSave` then fills in the
    // account, the urls and the uuid from the local save.
    Ref<NativeUser> userInfo;
    JsonData archiveInfo;
    // The address of the uploaded save by player id. One account can hold several, and an upload
    // replaces the entry of its own player.
    SMap<int, std::string> archivePlayerUrls;
    // Once set it stays: `describeSave` writes it when it is empty or the record is new.
    std::string saveUuid;
    BOOST_DESCRIBE_CLASS(UserSyncData, (), (userInfo, archiveInfo, archivePlayerUrls, saveUuid), (), ())
};

// Carries the whole record and not just the changes, so `data` should start from what the server
// returned.
struct CLUserDataRequestData : CLBaseRequestData {
    Ref<UserSyncData> data;
    BOOST_DESCRIBE_CLASS(CLUserDataRequestData, (CLBaseRequestData), (data), (), ())
};

struct ResponseDataUserData : CLBaseResponseData {
    int uid = 0;
    // Null when the reply holds no record; `changeUserData` then starts from an empty one.
    Ref<UserSyncData> data;
    BOOST_DESCRIBE_CLASS(ResponseDataUserData, (CLBaseResponseData), (uid, data), (), ())
};

struct CLUploadRequestData : CLBaseRequestData {
    // Built by `requestUpload` from the player id and the save's uuid, while `body` is the save as
    // Base64.
    std::string path;
    std::string body;
    // Filled from a bool, so it is 1 for a forced upload and 0 otherwise.
    int force = 0;
    BOOST_DESCRIBE_CLASS(CLUploadRequestData, (CLBaseRequestData), (path, body, force), (), ())
};

struct SaveResponseData : CLBaseResponseData {
    std::string url;
    BOOST_DESCRIBE_CLASS(SaveResponseData, (CLBaseResponseData), (url), (), ())
};

/// A downloaded save, as Base64.
struct CLLoadResponceData : CLBaseRequestData {
    // Filled on this side from the text of a plain download, not parsed from a reply of the game
    // server.
    std::string saveStr;
    BOOST_DESCRIBE_CLASS(CLLoadResponceData, (CLBaseRequestData), (saveStr), (), ())
};

// Serves both the check of a code and its submission; the protocol passed to `send` tells the two
// apart.
struct CLCheckArchiveDataRequestData : CLBaseRequestData {
    std::string archiveCode;
    BOOST_DESCRIBE_CLASS(CLCheckArchiveDataRequestData, (CLBaseRequestData), (archiveCode), (), ())
};

// `requestArchiveData` hands this reply to its caller once the submission has succeeded too.
struct ResponseDataCheckArchiveData : CLBaseResponseData {
    int status = 0;
    std::string url;
    BOOST_DESCRIBE_CLASS(ResponseDataCheckArchiveData, (CLBaseResponseData), (status, url), (), ())
};

struct ResponseDataSubmitArchiveData : CLBaseResponseData {
    int url = 0;
    BOOST_DESCRIBE_CLASS(ResponseDataSubmitArchiveData, (CLBaseResponseData), (url), (), ())
};

struct CLArchiveRequestData : CLBaseRequestData {
    std::string uuid;
    BOOST_DESCRIBE_CLASS(CLArchiveRequestData, (CLBaseRequestData), (uuid), (), ())
};

struct CLArchiveResponseData : CLBaseResponseData {
    int state = 0;
    BOOST_DESCRIBE_CLASS(CLArchiveResponseData, (CLBaseResponseData), (state), (), ())
};

// Data shared between players

struct RequestGetShareData : CLBaseRequestData {
    std::vector<std::string> uids;
    BOOST_DESCRIBE_CLASS(RequestGetShareData, (CLBaseRequestData), (uids), (), ())
};

struct RequestUpShareData : CLBaseRequestData {
    // Holds JSON that has already been turned into text, so it travels as one string inside the
    // request.
    std::string data;
    BOOST_DESCRIBE_CLASS(RequestUpShareData, (CLBaseRequestData), (data), (), ())
};

struct ShareDataInfo {
    std::string uid;
    std::string data;
    BOOST_DESCRIBE_CLASS(ShareDataInfo, (), (uid, data), (), ())
};

struct ResponseShareData : CLBaseResponseData {
    std::vector<ShareDataInfo> data;
    BOOST_DESCRIBE_CLASS(ResponseShareData, (CLBaseResponseData), (data), (), ())
};

struct UserShareData {
    std::string saveUuid;
    BOOST_DESCRIBE_CLASS(UserShareData, (), (saveUuid), (), ())
};

}  // namespace Vorna
