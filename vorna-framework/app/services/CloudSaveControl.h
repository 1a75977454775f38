#pragma once

#include "vorna-framework/app/services/CLHttpServerRequest.h"
#include "vorna-framework/app/services/ResultData.h"

namespace Vorna {

struct LoginResultData;
struct NativeUser;

/// The digests of a build's source files.
struct SyncInfoData {
    SMap<std::string, std::string> md5Info;
    int excelCount = 0;
    int toolsVersionCode = 0;
    BOOST_DESCRIBE_CLASS(SyncInfoData, (), (md5Info, excelCount, toolsVersionCode), (), ())
};

/// Ties the save to an account of the publisher's SDK, uploads it and restores it on another device.
class CloudSaveControl : public Object {
public:
    using Error = CLHttpServerRequest::Error;
    using UpdateInfo = CLHttpServerRequest::UpdateInfo;
    /// Looks at the account's record before a restore, and answers with code 0 to go on.
    using SyncDataCheck = Callback<void(const Ref<UserSyncData>& record, Callback<void(const ResultData&)> answer)>;

    void init() {}

    bool isBindAccount() const;
    /// Logs in, and unless that account has another save, binds this one to it and uploads it.
    void bindAccount(Action overFunc, Error errFunc);
    /// Logs in anew. While the save is bound to nobody, `notBindTipsFunc` is asked first.
    void switchAccount(Callback<void(Callback<void(bool)> goOn)> notBindTipsFunc,
                       Callback<void(const LoginResultData&)> onComponlate, Error errorFunc);
    void isHaveCloudSave(std::string_view openid, Callback<void(bool)> func);
    /// Fetches the account's save for the next start. `completaFunc` gets the action that quits.
    void restoreCloudSave(const std::string& openid, SyncDataCheck syncDataCheckFunc, UpdateInfo updateFunc,
                          Callback<void(Action quit)> completaFunc, Error errorFunc);
    void upload(UpdateInfo updateFunc, Action completaFunc, Error errorFunc);
    /// Deletes the account's data on the server, and the local save at the next start.
    void deleteAccount(Action completaFunc, Error errorFunc);
    /// Keeps a downloaded save for the next start. Throws for one that this game could not load, or cannot store.
    void cacheNewPlayer(const CLLoadResponceData& responseData);

protected:
    /// May change a restored record before it is stored.
    virtual void updateNewSaveData(JsonData& /*data*/) {}

private:
    void bindAndUpload(const Ref<NativeUser>& account, const Action& overFunc, const Error& errFunc);
    void download(const std::string& openid, const Ref<UserSyncData>& record, const UpdateInfo& updateFunc,
                  const Action& overFunc, const Error& errorFunc);
};

}  // namespace Vorna
