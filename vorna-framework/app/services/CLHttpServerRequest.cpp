/*
 * Turns each in-play request into one GameServerPost::send call, made of a route, a body struct, a
 * reply handler and an error handler. Replies without an enciphered payload go straight to the
 * caller's handler, while gift codes, prizes and draws first pass through a step that opens the
 * payload into a member of the reply. getUseUUID and genReqHeader supply the identity and the
 * sealed token. No state is kept here between calls: the save, the settings and the clock are read
 * afresh.
 */
#include "vorna-framework/app/services/CLHttpServerRequest.h"

// The requests that the game makes in play. Those about a person or an account are in AccountRequests.cpp.

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/app/save/PlayerBaseSaveData.h"
#include "vorna-framework/app/sdk/NativeSDKControl.h"
#include "vorna-framework/app/services/GameServerPost.h"
#include "vorna-framework/app/services/ServerCipher.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/Guid.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-platform/engine/Application.h"

namespace Vorna {

namespace {

/// A handler that opens the reply's enciphered payload into `member` before it goes on.
template <class Reply, class Payload>
CLHttpServerRequest::Reply<Reply> unsealing(Ref<Payload> Reply::*member, CLHttpServerRequest::Reply<Reply> next) {
    // Both captures are copies, because the reply arrives after this function has returned. If
    // unseal throws, the member stays unset, `next` is not called and the failure goes to the
    // error callback.
    return [member, next](const Ref<Reply>& reply) {
        (*reply).*member = make<Payload>(GameServerPost::unseal<Payload>(*reply));
        next(reply);
    };
}

}  // namespace

// The save is asked at each call, so a change of the bound account shows from the next call on.
// GameC::player must already exist.
std::string CLHttpServerRequest::getUseUUID() {
    const Ref<PlayerBaseSaveData> root = GameC::player->getData();
    const std::string openID = root->boundOpenID();
    return openID.empty() ? root->uuidText() : openID;
}

// Without a native SDK the device ID is left empty and the token is still made. Integer division
// cuts the milliseconds to whole seconds, so 1700000000987 gives "1700000000"; `rd` is the first 8
// characters of a new GUID.
std::string CLHttpServerRequest::genReqHeader(std::string_view uuid, std::string_view jsonStr) {
    const ClientToken token{
        .uid = std::string(uuid),
        .did = GameC::nativeSdk ? GameC::nativeSdk->getDeviceID() : "",
        .ts = std::to_string(DateControl::getCurrentTimeMillis() / 1000),
        .rd = Guid::newHex().substr(0, 8),
        .model = platform::Application::deviceName() + "_" + platform::Application::deviceModel(),
        .ver = LocalSetting::config.gameVersion,
    };
    return ServerCipher(LocalSetting::config).sealToken(token, jsonStr);
}

void CLHttpServerRequest::requestGetGameConfigData(Reply<ResponseGameConfigData> complateFunc, Error errorFunc) {
    GameServerPost::send(proto_game_config, CLGameConfigRequestData(), complateFunc, errorFunc);
}

void CLHttpServerRequest::requestEmail(int endId, Reply<CleMailResponseDataData> complateFunc, Error errorFunc) {
    // Five braced values cannot become an int, so this reaches the overload below and not itself.
    // The leading {} stands for the base, whose members are filled on sending. An `endId` of 40
    // asks for mails from 41 up.
    requestEmail({{}, endId, SystemControl::os, LocalSetting::channel(), LocalSetting::config.gameVersion},
                 complateFunc, errorFunc);
}

void CLHttpServerRequest::requestEmail(CLEmailRequestData data, Reply<CleMailResponseDataData> complateFunc,
                                       Error errorFunc) {
    GameServerPost::send(proto_email, std::move(data), complateFunc, errorFunc);
}

void CLHttpServerRequest::requestReceivePack(std::string_view code, Reply<CLReceivePackResponseDataData> complateFunc,
                                             Error errorFunc) {
    // Does by hand what `unsealing` does, since that helper fills a Ref member and
    // receivePackDatas is a plain vector.
    const auto onReply = [complateFunc](const Ref<CLReceivePackResponseDataData>& reply) {
        reply->receivePackDatas = GameServerPost::unseal<std::vector<ReceivePackData>>(*reply);
        complateFunc(reply);
    };
    // The reply type is spelled out because a template argument cannot be deduced through the
    // conversion of a lambda to a callback.
    GameServerPost::send<CLReceivePackResponseDataData>(
        proto_receivePack, CLReceivePackRequestData{{}, std::string(code)}, onReply, errorFunc);
}

void CLHttpServerRequest::requestGetActPrizeInfoData(Reply<ResponseActPrizeData> complateFunc, Error errorFunc) {
    GameServerPost::send(proto_game_act_prize, CLBaseRequestData(),
                         unsealing(&ResponseActPrizeData::actInfoData, complateFunc), errorFunc);
}

void CLHttpServerRequest::requestGetActLotteryInfoData(int actId, Reply<ResponseActLotteryData> complateFunc,
                                                       Error errorFunc) {
    GameServerPost::send(proto_game_act_lottery, CLRequestActPrizeData{{}, actId},
                         unsealing(&ResponseActLotteryData::actLotteryData, complateFunc), errorFunc);
}

void CLHttpServerRequest::requestGetTeamInfoData(Reply<ResponseGameTeamData> complateFunc, Error errorFunc) {
    GameServerPost::send(proto_game_team, CLGameConfigRequestData(), complateFunc, errorFunc);
}

void CLHttpServerRequest::requestAddTeamMemberInfoData(std::string_view invitationCode, Done complateFunc,
                                                       Error errorFunc) {
    GameServerPost::send(proto_game_addMember, CLGameConfigRequestData{{}, std::string(invitationCode)}, complateFunc,
                         errorFunc);
}

void CLHttpServerRequest::requestRemoveTeamMemberInfoData(std::string_view invitationCode, std::string_view uid,
                                                          Done complateFunc, Error errorFunc) {
    // The body owns copies of both texts, so it does not depend on the caller's buffers behind the
    // views.
    const CLGameRemoveTeamMemberRequestData body{{}, std::string(invitationCode), std::string(uid)};
    GameServerPost::send(proto_game_removeMember, body, complateFunc, errorFunc);
}

}  // namespace Vorna
