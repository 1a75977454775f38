#pragma once

// What a plug-in may implement. `NativeSDKControl` finds the implementations at start-up.

#include "vorna-framework/app/sdk/BIControl.h"
#include "vorna-framework/app/sdk/NativeUser.h"
#include "vorna-framework/app/services/ResultData.h"
#include "vorna-framework/engine/collections/SMap.h"

namespace Vorna {

/// Named start-up arguments of an SDK. One of them is a key, so they are never logged.
using SDKArgs = BIParams::Entries;

struct LoginResultData {
    ResultData result;
    /// Empty on failure.
    Ref<NativeUser> nativeUser;
};

/// One finished purchase.
struct TransactionSucessData {
    /// 0 for success.
    int code = 0;
    std::string message;
    std::string productId;
    std::string transactionId;
    std::string transactionToken;
};

/// The store's products: a description by product id.
struct IAPPruductsData {
    SMap<std::string, std::string> productDict;
};

/// The events and statistics that both a game SDK and an analytics SDK take.
struct ISDKStatistics {
    virtual ~ISDKStatistics() = default;

    /// May add to `attributes`.
    virtual void sendEvent(std::string_view eventName, BIParams& attributes) = 0;
    virtual void statRegister(std::string_view userId) = 0;
    virtual void statLogin(std::string_view userId) = 0;
    virtual void statCreateRole(std::string_view userId, std::string_view roleName) = 0;
    virtual void statSubmitPayment(std::string_view userId, std::string_view orderId, std::string_view item,
                                   int amount) = 0;
    virtual void statAdStart(std::string_view userId, std::string_view adType, std::string_view adName) = 0;
    virtual void statAdFinish(std::string_view userId, std::string_view adType, std::string_view adName) = 0;
    virtual void statAdFail(std::string_view userId, std::string_view adType, std::string_view adName,
                            std::string_view detail) = 0;
};

struct IGameSDK : ISDKStatistics {
    virtual void initSDK(std::string_view appid, std::string_view channel, const SDKArgs& argsDict) = 0;
    virtual std::string getDeviceID() = 0;
    virtual bool isRootDevice() = 0;
    virtual void statFinishPayment(std::string_view userId, std::string_view orderId, std::string_view item,
                                   int amount) = 0;
};

struct IAnalyticsSDK : ISDKStatistics {
    virtual void initSDK(std::string_view channel, const SDKArgs& argsDict) = 0;
};

/// It may answer on any thread.
struct ILoginSDK {
    virtual ~ILoginSDK() = default;

    virtual void initSDK() = 0;
    virtual void login(Callback<void(const LoginResultData&)> overFunc) = 0;
    virtual void isLogin(Callback<void(bool)> overFunc) = 0;
    virtual void logOut(Callback<void(const ResultData&)> overFunc) = 0;
};

/// A social feed.
struct IGameMomentSDK {
    virtual ~IGameMomentSDK() = default;

    virtual void initSDK() = 0;
    virtual void openMoment() = 0;
    virtual int momentCount() = 0;
};

/// A store. Implementations derive from `AIAPSDK`.
struct IIAPSDK {
    using TransactionFunc = Callback<void(const TransactionSucessData&)>;
    using ProductsFunc = Callback<void(const IAPPruductsData&)>;

    virtual ~IIAPSDK() = default;

    virtual void initSDK() = 0;
    virtual void buyProduct(std::string_view productID, Callback<void(const ResultData&)> callBack) = 0;
    virtual void addProductFinishCallBack(TransactionFunc callback) = 0;
    virtual void removeProductFinishCallBack(const TransactionFunc& callback) = 0;
    virtual void addUpdateProductInfoCallBack(ProductsFunc callback) = 0;
    virtual void removeUpdateProductInfoCallBack(const ProductsFunc& callback) = 0;
};

}  // namespace Vorna
