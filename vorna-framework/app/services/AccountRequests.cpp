// The requests of CLHttpServerRequest about a person or an account.

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/GameMainControl.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/app/save/PlayerBaseSaveData.h"
#include "vorna-framework/app/services/AccountRecords.h"
#include "vorna-framework/app/services/GameServerPost.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/net/SimpleHttpRequest.h"

namespace Vorna {

namespace {

// Looked up afresh at each call, so a reply that arrives later sees the save of that moment. It
// can be null, which both upload methods test before they use it.
Ref<PlayerBaseSaveData> save() { return GameC::player->getData(); }

// Narrowed to int, the key type of `archivePlayerUrls`.
int playerID() { return static_cast<int>(GameC::main->getPlayerID()); }

/// Brings the account's record up to date with the save; the rest of a record that the server has stays.
void describeSave(UserSyncData& record) {
    const SyncData& sync = *save()->syncData;
    // A record without `userInfo` counts as new even if it has urls; those are replaced by the
    // local ones.
    if (!record.userInfo) {
        Ctrl::log("[CLHttpServerRequest]服务器无数据，本地生成新的数据上传");
        record.userInfo = sync.nativeUser;
        record.archivePlayerUrls = sync.archivePlayerUrls;
        record.saveUuid = save()->uuidText();
        return;
    }
    // Only this player's entry changes. If the server has urls for players 1 and 2 and the save
    // belongs to 2, the entry of 1 stays and that of 2 is overwritten. Without a local url nothing
    // changes.
    if (const std::string* url = sync.archivePlayerUrls.find(playerID()))
        record.archivePlayerUrls.put(playerID(), *url);
    if (record.saveUuid.empty()) record.saveUuid = save()->uuidText();
}

/// Gets the record of `uuid`, applies both changes and puts it back.
void changeUserData(const std::string& uuid, const Callback<void(UserSyncData&)>& change,
                    const CLHttpServerRequest::UpdateInfo& updateFunc, const CLHttpServerRequest::Done& sucessFunc,
                    const CLHttpServerRequest::Error& errorFunc) {
    // Captures by value, because the reply may come after `changeUserData` has returned and its
    // reference parameters are gone.
    const auto onRecord = [=](const Ref<UserSyncData>& found) {
        const Ref<UserSyncData> record = found ? found : make<UserSyncData>();
        change(*record);
        // Runs after `change`, and its result replaces the old info. With no `updateFunc` the info
        // goes back as it came.
        if (updateFunc) record->archiveInfo = updateFunc(record->archiveInfo);
        // The put sends the whole record, so it has to wait for the get; otherwise the fields that
        // the server alone knows would be lost. If the get fails, nothing is written.
        CLHttpServerRequest::requestPutUserData(uuid, record, sucessFunc, errorFunc);
    };
    CLHttpServerRequest::requestGetUserData(uuid, onRecord, errorFunc);
}

}  // namespace

void CLHttpServerRequest::requestRealName(std::string_view name, std::string_view card,
                                          Reply<CLRealNameResponseData> complateFunc, Error errorFunc) {
    GameServerPost::send(proto_realName, CLRealNameRequestData{{}, std::string(name), std::string(card)}, complateFunc,
                         errorFunc);
}

void CLHttpServerRequest::requestRealNameState(Reply<CLRealNameResponseData> complateFunc, Error errorFunc) {
    GameServerPost::send(proto_idStatus, CLBaseRequestData(), complateFunc, errorFunc);
}

void CLHttpServerRequest::requestAntiAddict(std::string_view pi, Reply<CLAntiAddictResponseData> complateFunc,
                                            Error errorFunc) {
    GameServerPost::send(proto_antiAddict, CLAntiAddictRequestData{{}, std::string(pi)}, complateFunc, errorFunc);
}

void CLHttpServerRequest::requestOrderVerifyData(const CLOrderVerifyRequestData& data, Reply<VerifyData> complateFunc,
                                                 Error errorFunc) {
    // The reply is an envelope. `unseal` takes the `VerifyData` out of it, and the caller sees
    // that alone.
    const auto onReply = [complateFunc](const Ref<ResponseOrderData>& reply) {
        complateFunc(make<VerifyData>(GameServerPost::unseal<VerifyData>(*reply)));
    };
    // The reply type is named here because a lambda, unlike a `Reply`, does not let the compiler
    // deduce it.
    GameServerPost::send<ResponseOrderData>(proto_game_orderVerify, data, onReply, errorFunc);
}

void CLHttpServerRequest::requestGetShareDataData(std::vector<std::string> uids, Reply<ResponseShareData> complateFunc,
                                                  Error errorFunc) {
    GameServerPost::send(proto_game_getshare, RequestGetShareData{{}, std::move(uids)}, complateFunc, errorFunc);
}

void CLHttpServerRequest::requestUpShareDataData(const JsonData& data, Done complateFunc, Error errorFunc) {
    GameServerPost::send(proto_game_upshare, RequestUpShareData{{}, JsonMapper::ToJson(data)}, complateFunc, errorFunc);
}

void CLHttpServerRequest::requestGetUserData(Reply<UserSyncData> complateFunc, Error errorFunc) {
    requestGetUserData(getUseUUID(), complateFunc, errorFunc);
}

void CLHttpServerRequest::requestGetUserData(std::string_view uuid, Reply<UserSyncData> complateFunc, Error errorFunc) {
    // Passes on the record alone. An account without one is a success with null, not an error.
    const auto onReply = [complateFunc](const Ref<ResponseDataUserData>& reply) { complateFunc(reply->data); };
    GameServerPost::send<ResponseDataUserData>(proto_get_user_info, uuid, CLBaseRequestData(), onReply, errorFunc);
}

void CLHttpServerRequest::requestPutUserData(const Ref<UserSyncData>& data, Done complateFunc, Error errorFunc) {
    requestPutUserData(getUseUUID(), data, complateFunc, errorFunc);
}

void CLHttpServerRequest::requestPutUserData(std::string_view uuid, const Ref<UserSyncData>& syncData,
                                             Done complateFunc, Error errorFunc) {
    GameServerPost::send(proto_put_user_info, uuid, CLUserDataRequestData{{}, syncData}, complateFunc, errorFunc);
}

void CLHttpServerRequest::requestUpdateUserData(UpdateInfo updateFunc, Done sucessFunc, Error errorFunc) {
    // The uuid is read once, here, so the get and the put address the same account even if the one
    // in use changes in between.
    changeUserData(getUseUUID(), &describeSave, updateFunc, sucessFunc, errorFunc);
}

void CLHttpServerRequest::requestUpdateUserData(std::string_view uuid, UpdateInfo updateFunc, Done sucessFunc,
                                                Error errorFunc) {
    // Makes an owned string, since the uuid is needed again for the put, when the text behind the
    // view may be gone.
    changeUserData(std::string(uuid), nullptr, updateFunc, sucessFunc, errorFunc);
}

void CLHttpServerRequest::requestDeleteUserData(Done complateFunc, Error errorFunc) {
    GameServerPost::send(proto_delete_user, CLBaseRequestData(), complateFunc, errorFunc);
}

void CLHttpServerRequest::requestUpload(Reply<SaveResponseData> complateFunc, Error errorFunc, bool isForce) {
    // Tested before the path is built, as both the path and the body need a save. The error
    // callback then runs before this method returns.
    if (!save()) {
        Ctrl::errorLog("CLHttpServerRequest.cloudSave", "存档错误");
        return errorFunc("本地存档不存在");
    }
    // Player 1 with the uuid abc gives archive/1/abc.dat, so later uploads of the same save go to
    // the same path.
    const std::string path = fmt::format("archive/{}/{}.dat", playerID(), save()->uuidText());
    GameServerPost::send(proto_upload, CLUploadRequestData{{}, path, GameC::offline->getBase64SaveData(), isForce},
                         complateFunc, errorFunc);
}

void CLHttpServerRequest::requestUploadWithDes(UpdateInfo updateFunc, Done complateFunc, Error errorFunc) {
    // With no save, the upload itself says so.
    if (!save()) return requestUpload(nullptr, errorFunc);

    const Ref<SyncData> sync = save()->syncData;
    // The copy in `before` is taken here, ahead of the new upload time below. On failure two
    // fields are put back rather than the whole object, so other changes made to `sync` during the
    // requests survive. A file that has already been uploaded stays on the server.
    const Error undo = [sync, before = *sync, errorFunc](const std::string& error) {
        sync->lastSaveUploadTime = before.lastSaveUploadTime;
        sync->archivePlayerUrls = before.archivePlayerUrls;
        errorFunc(error);
    };
    const auto onUploaded = [=](const Ref<SaveResponseData>& reply) {
        // The new url has to be in `sync` before the update starts, because `describeSave` reads
        // it from there into the server's record.
        sync->archivePlayerUrls.put(playerID(), reply->url);
        requestUpdateUserData(updateFunc, complateFunc, undo);
    };
    // Set before `requestUpload` reads the save. If the old time was 5000 and the new one is 9000,
    // a failure of the upload or of the record update brings back 5000.
    sync->lastSaveUploadTime = DateControl::getServerTimeMillis();
    requestUpload(onUploaded, undo);
}

void CLHttpServerRequest::requestLoad(std::string_view archiveUrl, Reply<CLLoadResponceData> complateFunc,
                                      Error errorFunc) {
    const auto onText = [=](const std::string& text) {
        // An empty body counts as a failed download even though the request itself went through.
        if (text.empty()) {
            Ctrl::errorLog("cloudSave", "存档获取失败");
            return errorFunc("存档获取失败");
        }
        try {
            // The caller's callback runs inside the `try`, so an exception while it reads the save
            // also ends in `errorFunc`.
            complateFunc(make<CLLoadResponceData>(CLLoadResponceData{{}, text}));
        } catch (const std::exception& e) {
            Ctrl::errorLog("CLHttpServerRequest.cloudSave", e.what());
            errorFunc("远程存档解析异常");
        }
    };
    SimpleHttpRequest::httpRequest(std::string(archiveUrl), HttpMethodType::Get, {}, onText, errorFunc);
}

void CLHttpServerRequest::requestCheckArchiveData(std::string_view code,
                                                  Reply<ResponseDataCheckArchiveData> complateFunc, Error errorFunc) {
    // The save's uuid goes along as an argument of `send`, so a save must be loaded.
    GameServerPost::send(proto_check_archive, save()->uuidText(), CLCheckArchiveDataRequestData{{}, std::string(code)},
                         complateFunc, errorFunc);
}

void CLHttpServerRequest::requestSubmitArchiveData(std::string_view archiveCode,
                                                   Reply<ResponseDataSubmitArchiveData> complateFunc, Error errorFunc) {
    GameServerPost::send(proto_submit_archive, save()->uuidText(),
                         CLCheckArchiveDataRequestData{{}, std::string(archiveCode)}, complateFunc, errorFunc);
}

void CLHttpServerRequest::requestArchiveData(std::string_view code, Reply<ResponseDataCheckArchiveData> complateFunc,
                                             Error errorFunc) {
    // The code is kept as an owned string for the second request, since the view may no longer be
    // valid when the check is answered. A failed check goes to `errorFunc` and nothing is
    // submitted.
    const auto onChecked = [=, code = std::string(code)](const Ref<ResponseDataCheckArchiveData>& check) {
        requestSubmitArchiveData(
            code, [complateFunc, check] { complateFunc(check); }, errorFunc);
    };
    requestCheckArchiveData(code, onChecked, errorFunc);
}

void CLHttpServerRequest::requestGetArchiveStateData(Reply<CLArchiveResponseData> complateFunc, Error errorFunc) {
    // Here the uuid travels in the body of the request, unlike in the check and the submission.
    GameServerPost::send(proto_archive_state, CLArchiveRequestData{{}, save()->uuidText()}, complateFunc, errorFunc);
}

}  // namespace Vorna
