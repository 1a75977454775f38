#pragma once

#include "vorna-framework/app/sdk/SDKInterfaces.h"

namespace VornaEngine {

/// The game's one door to the platform's SDKs. It finds them among the plug-ins and forwards each call; where there is
/// no such SDK it answers with a refusal or does nothing.
class NativeSDKControl : public Object,
                         public Vorna::IGameSDK,
                         public Vorna::ILoginSDK,
                         public Vorna::IGameMomentSDK,
                         public Vorna::IIAPSDK {
public:
    /// The player has agreed to the reading of the device id, which is empty until then.
    static inline bool isPrivacyAuth = false;

    /// Finds the SDKs, and from then on hands the dictionary analytics events to the game SDK.
    virtual void init();
    /// Forgets the game SDK. Analytics events that come later get their error callback.
    void dispose() override { _gameSDK.reset(); }

    /// Starts every SDK.
    void initSDK(std::string_view appid, std::string_view channel, const Vorna::SDKArgs& argsDict) final;

    bool haveGameSDK() const { return _gameSDK != nullptr; }
    bool haveLoginSDK() const { return _loginSDK != nullptr; }
    bool haveGameMomentSDK() const { return _gameMomentSDK != nullptr; }

    std::string getDeviceID() final;
    bool isRootDevice() final { return _gameSDK && _gameSDK->isRootDevice(); }
    void sendEvent(std::string_view eventName, BIParams& attributes) final;
    void statRegister(std::string_view userId) final;
    void statLogin(std::string_view userId) final;
    void statCreateRole(std::string_view userId, std::string_view roleName) final;
    void statSubmitPayment(std::string_view userId, std::string_view orderId, std::string_view item, int amount) final;
    void statFinishPayment(std::string_view userId, std::string_view orderId, std::string_view item, int amount) final;
    void statAdStart(std::string_view userId, std::string_view adType, std::string_view adName) final;
    void statAdFinish(std::string_view userId, std::string_view adType, std::string_view adName) final;
    void statAdFail(std::string_view userId, std::string_view adType, std::string_view adName,
                    std::string_view detail) final;

    // These answer on the main thread.
    void login(Callback<void(const Vorna::LoginResultData&)> overFunc) final;
    void isLogin(Callback<void(bool)> overFunc) final;
    void logOut(Callback<void(const Vorna::ResultData&)> overFunc) final;

    void openMoment() final;
    int momentCount() final { return _gameMomentSDK ? _gameMomentSDK->momentCount() : 0; }

    void buyProduct(std::string_view productID, Callback<void(const Vorna::ResultData&)> callBack) override;
    void addProductFinishCallBack(TransactionFunc callback) final;
    void removeProductFinishCallBack(const TransactionFunc& callback) final;
    void addUpdateProductInfoCallBack(ProductsFunc callback) final;
    void removeUpdateProductInfoCallBack(const ProductsFunc& callback) final;

    /// No store of this game's channels takes reviews, so the rate button leads nowhere.
    void showStoreReview() {}

private:
    /// Starts the login, moment and purchase SDKs.
    void initSDK() final;
    bool checkIAPSDK() const;
    void onHandleBIData(BIDictDynamicData& data, const BIControl::TextFunc& complateFunc,
                        const BIControl::TextFunc& errFunc);

    /// Reused for every dictionary event.
    BIParams cacheDict;
    Ref<Vorna::IGameSDK> _gameSDK;
    std::vector<Ref<Vorna::IAnalyticsSDK>> _analyticsSDK;
    Ref<Vorna::ILoginSDK> _loginSDK;
    Ref<Vorna::IGameMomentSDK> _gameMomentSDK;
    Ref<Vorna::IIAPSDK> _iapsdk;
};

}  // namespace VornaEngine
