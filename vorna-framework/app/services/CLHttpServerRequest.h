#pragma once

#include "vorna-framework/app/services/GameRecords.h"

namespace VornaEngine {
class JsonData;
}

namespace Vorna {

// These are in AccountRecords.h.
struct CLAntiAddictResponseData;
struct CLArchiveResponseData;
struct CLLoadResponceData;
struct CLOrderVerifyRequestData;
struct CLRealNameResponseData;
struct ResponseDataCheckArchiveData;
struct ResponseDataSubmitArchiveData;
struct ResponseShareData;
struct SaveResponseData;
struct UserSyncData;
struct VerifyData;

/// The game server's API. Each request ends, on a later frame, in its reply or in an error text: the server's message,
/// a transport error, or what made the reply unreadable. A reply handler that throws reaches the error callback too.
struct CLHttpServerRequest {
    template <class T>
    using Reply = Callback<void(const Ref<T>&)>;
    using Done = Reply<CLBaseResponseData>;
    using Error = Callback<void(const std::string&)>;
    /// Makes a save's new summary from its old one.
    using UpdateInfo = Callback<JsonData(const JsonData&)>;

    static constexpr std::string_view proto_game_act_prize = "/game/act/prize";
    static constexpr std::string_view proto_game_act_lottery = "/game/act/lottery";
    static constexpr std::string_view proto_upload = "/game/upload";
    static constexpr std::string_view proto_game_config = "/game/config";
    static constexpr std::string_view proto_email = "/game/email";
    static constexpr std::string_view proto_game_orderVerify = "/game/order/verify";
    static constexpr std::string_view proto_realName = "/game/user/verify";
    static constexpr std::string_view proto_idStatus = "/game/user/idStatus";
    static constexpr std::string_view proto_antiAddict = "/game/user/antiAddict";
    static constexpr std::string_view proto_receivePack = "/game/receivePack";
    static constexpr std::string_view proto_check_archive = "/game/archive/check";
    static constexpr std::string_view proto_submit_archive = "/game/archive/submit";
    static constexpr std::string_view proto_game_upshare = "/game/upShareData";
    static constexpr std::string_view proto_game_getshare = "/game/getShareData";
    static constexpr std::string_view proto_game_team = "/game/team/info";
    static constexpr std::string_view proto_game_addMember = "/game/team/addMember";
    static constexpr std::string_view proto_game_removeMember = "/game/team/removeMember";
    static constexpr std::string_view proto_get_user_info = "/game/user/info";
    static constexpr std::string_view proto_put_user_info = "/game/data";
    static constexpr std::string_view proto_archive_state = "/game/getArchiveState";
    static constexpr std::string_view proto_delete_user = "/game/user/delete";

    /// Who the server takes the player for: the bound account, or else the save.
    static std::string getUseUUID();
    /// The signed and enciphered token that goes with a body.
    static std::string genReqHeader(std::string_view uuid, std::string_view jsonStr);

    static void requestGetGameConfigData(Reply<ResponseGameConfigData> complateFunc, Error errorFunc);
    static void requestEmail(int endId, Reply<CleMailResponseDataData> complateFunc, Error errorFunc);
    static void requestEmail(CLEmailRequestData data, Reply<CleMailResponseDataData> complateFunc, Error errorFunc);
    static void requestReceivePack(std::string_view code, Reply<CLReceivePackResponseDataData> complateFunc,
                                   Error errorFunc);

    static void requestGetActPrizeInfoData(Reply<ResponseActPrizeData> complateFunc, Error errorFunc);
    static void requestGetActLotteryInfoData(int actId, Reply<ResponseActLotteryData> complateFunc, Error errorFunc);
    static void requestGetTeamInfoData(Reply<ResponseGameTeamData> complateFunc, Error errorFunc);
    static void requestAddTeamMemberInfoData(std::string_view invitationCode, Done complateFunc, Error errorFunc);
    static void requestRemoveTeamMemberInfoData(std::string_view invitationCode, std::string_view uid,
                                                Done complateFunc, Error errorFunc);

    static void requestRealName(std::string_view name, std::string_view card,
                                Reply<CLRealNameResponseData> complateFunc, Error errorFunc);
    static void requestRealNameState(Reply<CLRealNameResponseData> complateFunc, Error errorFunc);
    static void requestAntiAddict(std::string_view pi, Reply<CLAntiAddictResponseData> complateFunc, Error errorFunc);
    static void requestOrderVerifyData(const CLOrderVerifyRequestData& data, Reply<VerifyData> complateFunc,
                                       Error errorFunc);

    static void requestGetShareDataData(std::vector<std::string> uids, Reply<ResponseShareData> complateFunc,
                                        Error errorFunc);
    static void requestUpShareDataData(const JsonData& data, Done complateFunc, Error errorFunc);

    /// The record is empty when the reply has none.
    static void requestGetUserData(Reply<UserSyncData> complateFunc, Error errorFunc);
    static void requestGetUserData(std::string_view uuid, Reply<UserSyncData> complateFunc, Error errorFunc);
    static void requestPutUserData(const Ref<UserSyncData>& data, Done complateFunc, Error errorFunc);
    static void requestPutUserData(std::string_view uuid, const Ref<UserSyncData>& syncData, Done complateFunc,
                                   Error errorFunc);
    /// Brings the player's record on the server up to date with the save, making one if there is none.
    static void requestUpdateUserData(UpdateInfo updateFunc, Done sucessFunc, Error errorFunc);
    /// Changes only the summary in the record of `uuid`.
    static void requestUpdateUserData(std::string_view uuid, UpdateInfo updateFunc, Done sucessFunc, Error errorFunc);
    static void requestDeleteUserData(Done complateFunc, Error errorFunc);

    static void requestUpload(Reply<SaveResponseData> complateFunc, Error errorFunc, bool isForce = false);
    /// Uploads the save and then records it for the account; a failure leaves the save's cloud state as it was.
    static void requestUploadWithDes(UpdateInfo updateFunc, Done complateFunc, Error errorFunc);
    static void requestLoad(std::string_view archiveUrl, Reply<CLLoadResponceData> complateFunc, Error errorFunc);

    static void requestCheckArchiveData(std::string_view code, Reply<ResponseDataCheckArchiveData> complateFunc,
                                        Error errorFunc);
    static void requestSubmitArchiveData(std::string_view archiveCode,
                                         Reply<ResponseDataSubmitArchiveData> complateFunc, Error errorFunc);
    /// Checks a code, submits it, and hands on the answer of the check.
    static void requestArchiveData(std::string_view code, Reply<ResponseDataCheckArchiveData> complateFunc,
                                   Error errorFunc);
    static void requestGetArchiveStateData(Reply<CLArchiveResponseData> complateFunc, Error errorFunc);
};

}  // namespace Vorna
