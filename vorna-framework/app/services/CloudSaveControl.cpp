/*
 * Chains SDK logins, server requests and local storage into the flows for binding, switching,
 * restoring and deleting an account. Each flow is a row of callbacks in which a step starts only
 * after the one before it succeeded, and a failure leaves the chain through the error callback.
 * The binding itself lives in the save, as syncData's nativeUser, and is not copied into this
 * class. A restore does not touch the running game: it stores the downloaded save for the next
 * start and hands the caller an action that quits.
 */
#include "vorna-framework/app/services/CloudSaveControl.h"

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/GameMainControl.h"
#include "vorna-framework/app/flow/config/ConfigControl.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/app/save/PlayerBaseSaveData.h"
#include "vorna-framework/app/sdk/NativeSDKControl.h"
#include "vorna-framework/app/services/AccountRecords.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/VornaSetup.h"

namespace Vorna {

namespace {

// The handle shares the save's own object, so assigning to a member through it changes the save
// itself.
Ref<SyncData> syncData() { return GameC::player->getData()->syncData; }

// Login starts only from logOut's callback, so the two never overlap. `overFunc` is captured by
// copy because it runs after this function has returned.
void logInAnew(const Callback<void(const LoginResultData&)>& overFunc) {
    GameC::nativeSdk->logOut([overFunc] { GameC::nativeSdk->login(overFunc); });
}

}  // namespace

bool CloudSaveControl::isBindAccount() const { return !GameC::player->getData()->boundOpenID().empty(); }

void CloudSaveControl::bindAccount(Action overFunc, Error errFunc) {
    if (isBindAccount()) return errFunc("当前存档已经绑定其他账号");

    logInAnew(guarded(this, [=, this](const LoginResultData& login) {
        if (login.result.code != ResultData::OK) {
            return errFunc(fmt::format("code:{} message:{}", login.result.code, login.result.message));
        }
        // No record, a record without a saveUuid and a record of this very save all go on to the
        // upload. Only another save's uuid stops the binding: a record of "A" is refused while the
        // local save is "B".
        const auto onRecord = [=, this](const Ref<UserSyncData>& record) {
            if (record && !record->saveUuid.empty() && record->saveUuid != GameC::player->getData()->uuidText()) {
                return errFunc("绑定失败，当前账号已有存档");
            }
            Ctrl::errorLog("CloudSaveControl", "服务器记录的已经是绑定当前账号状态无需再次绑定,直接上传");
            bindAndUpload(login.nativeUser, overFunc, errFunc);
        };
        // The record is looked up by the open ID just logged in, because the save is not bound to
        // it yet.
        CLHttpServerRequest::requestGetUserData(login.nativeUser->openID, guarded(this, onRecord), errFunc);
    }));
}

void CloudSaveControl::bindAndUpload(const Ref<NativeUser>& account, const Action& overFunc, const Error& errFunc) {
    // The new account is put into the save before the upload starts, so the save is already bound
    // while it runs. The old value is kept for the error path, which puts it back before
    // reporting, so a failed upload leaves the binding unchanged.
    const Ref<NativeUser> previous = std::exchange(syncData()->nativeUser, account);
    upload([] { return GameC::player->createArchiveInfo(); }, overFunc,
           [previous, errFunc](const std::string& error) {
               syncData()->nativeUser = previous;
               errFunc(error);
           });
}

void CloudSaveControl::switchAccount(Callback<void(Callback<void(bool)>)> notBindTipsFunc,
                                     Callback<void(const LoginResultData&)> onComponlate, Error errorFunc) {
    // A player who declines ends the flow silently: neither `onComponlate` nor `errorFunc` is
    // called. The save is not altered here; the new login is only handed on.
    const auto goOn = [=](bool agreed) {
        if (!agreed) return;
        logInAnew([=](const LoginResultData& login) {
            login.result.code == ResultData::OK ? onComponlate(login) : errorFunc("切换失败,请先登陆");
        });
    };
    isBindAccount() ? goOn(true) : notBindTipsFunc(goOn);
}

void CloudSaveControl::isHaveCloudSave(std::string_view openid, Callback<void(bool)> func) {
    // A failed request also answers false, so false means either that no save was found or that
    // the server could not be asked. A record without userInfo counts as no save.
    CLHttpServerRequest::requestGetUserData(
        openid, [func](const Ref<UserSyncData>& record) { func(record && record->userInfo); }, [func] { func(false); });
}

void CloudSaveControl::restoreCloudSave(const std::string& openid, SyncDataCheck syncDataCheckFunc,
                                        UpdateInfo updateFunc, Callback<void(Action)> completaFunc, Error errorFunc) {
    const Action offerToQuit = [completaFunc] { completaFunc([] { VornaSetup::exit(); }); };
    const auto onRecord = [=, this](const Ref<UserSyncData>& record) {
        // The check answers through a callback, so it may wait for the player. A code other than
        // OK ends the restore before anything is downloaded or changed.
        syncDataCheckFunc(record, guarded(this, [=, this](const ResultData& verdict) {
                              if (verdict.code != ResultData::OK) return errorFunc(verdict.message);
                              download(openid, record, updateFunc, offerToQuit, errorFunc);
                          }));
    };
    CLHttpServerRequest::requestGetUserData(openid, guarded(this, onRecord), errorFunc);
}

void CloudSaveControl::download(const std::string& openid, const Ref<UserSyncData>& record,
                                const UpdateInfo& updateFunc, const Action& overFunc, const Error& errorFunc) {
    // Archives are keyed by player ID: player 2 needs an entry under 2, whatever other entries
    // exist. A missing record and a missing entry both leave `url` null and fail alike.
    const std::string* url =
        record ? record->archivePlayerUrls.find(static_cast<int>(GameC::main->getPlayerID())) : nullptr;
    if (!url) return errorFunc("存档获取失败");

    const auto onArchive = [=, this](const Ref<CLLoadResponceData>& archive) {
        record->archiveInfo = updateFunc(record->archiveInfo);
        // Should the archive be refused, the exception ends in `errorFunc` like that of any reply handler.
        const auto onRecorded = [=, this] {
            cacheNewPlayer(*archive);
            overFunc();
        };
        // The server's record is written first, and the downloaded save is cached only once that
        // has succeeded. If the request fails, the local save stays as it was.
        CLHttpServerRequest::requestPutUserData(openid, record, guarded(this, onRecorded), errorFunc);
    };
    CLHttpServerRequest::requestLoad(*url, guarded(this, onArchive), errorFunc);
}

void CloudSaveControl::cacheNewPlayer(const CLLoadResponceData& responseData) {
    // The text goes from Base64 to bytes to a version and JSON data, and is encoded again after
    // the edits below. Every check comes before the final store, so a throw up to there leaves the
    // local save alone.
    SaveDataInfo save =
        GameOfflineControl::decodeSaveData(GameOfflineControl::getByteArrayFromBase64SaveData(responseData.saveStr));
    // The cache replaces the local save for good, so it must be one that will load.
    if (save.version > GameC::config->getDBDataVersion()) {
        // Equal versions pass: if the game's data version is 6, saves of 5 and 6 go on and one of
        // 7 stops here.
        throw std::runtime_error(std::string(GameOfflineControl::NewerSaveMessage));
    }
    JsonData record = JsonMapper::ToObject(save.data);
    if (record.GetJsonType() != JsonType::Object) throw std::runtime_error("远程存档解析异常");

    // The restored save takes this device's ID in place of the one it came with. The subclass hook
    // runs afterwards, so it sees the new ID and has the last word.
    record["saveDid"] = GameC::nativeSdk->getDeviceID();
    updateNewSaveData(record);
    save.data = JsonMapper::ToJson(record);
    if (!GameC::offline->cacheNewPlayer(GameOfflineControl::encodeSaveData(save))) throw std::runtime_error("存档失败");
}

void CloudSaveControl::upload(UpdateInfo updateFunc, Action completaFunc, Error errorFunc) {
    CLHttpServerRequest::requestUploadWithDes(std::move(updateFunc), std::move(completaFunc), std::move(errorFunc));
}

void CloudSaveControl::deleteAccount(Action completaFunc, Error errorFunc) {
    // Runs only after the server has deleted the data, so a failed request keeps the binding. The
    // local save is merely flagged here. An error "存档失败" means that storing this flag failed,
    // after the server's deletion.
    const auto onDeleted = [=] {
        syncData()->nativeUser = nullptr;
        GameC::offline->cacheDeletePlayerFlag() ? completaFunc() : errorFunc("存档失败");
    };
    CLHttpServerRequest::requestDeleteUserData(onDeleted, errorFunc);
}

}  // namespace Vorna
