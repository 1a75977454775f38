#include "vorna-framework/app/sdk/NativeSDKControl.h"

#include <fmt/format.h>

#include "vorna-framework/app/sdk/AIAPSDK.h"
#include "vorna-framework/engine/core/AssemblyControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-platform/sdk/NativeBridge.h"

namespace VornaEngine {

using namespace Vorna;

namespace {

ResultData noSuchSDK() { return {-1000, "SDK未初始化"}; }

template <class SDK>
std::vector<Ref<SDK>> implementations() {
    return AssemblyControl::getTargetInterfaceType<SDK>(AssemblyControl::pluginAssembly);
}

std::vector<Ref<AIAPSDK>> stores() {
    std::vector<Ref<AIAPSDK>> found;
    AssemblyControl::foreachAssemblyChildClass<AIAPSDK>(AssemblyControl::pluginAssembly,
                                                        [&](Ref<AIAPSDK> one) { found.push_back(std::move(one)); });
    return found;
}

void logMissing(std::string_view name) { Ctrl::errorLog(fmt::format("[NativeSDKControl] 未配置 {} ", name)); }

/// The one SDK of a kind; empty, after an error line, when there is none or more than one.
template <class SDK>
Ref<SDK> theOnly(const std::vector<Ref<SDK>>& found, std::string_view name, std::string_view several = "sdk") {
    if (found.empty()) logMissing(name);
    if (found.size() > 1) Ctrl::errorLog(fmt::format("[NativeSDKControl] 错误 配置了多个{}", several));
    return found.size() == 1 ? found.front() : nullptr;
}

template <class SDK>
void start(const Ref<SDK>& sdk, std::string_view name) {
    sdk ? sdk->initSDK() : Ctrl::log(fmt::format("[NativeDSKControl.initSDK] {} 未初始化", name));
}

template <class Answer>
Callback<void(Answer)> onMainThread(Callback<void(Answer)> func) {
    return [func](Answer answer) { ThreadControl::addMainFunc([func, answer] { func(answer); }); };
}

}  // namespace

void NativeSDKControl::init() {
    if (!VornaSetting::openVornaSDK) {
        Ctrl::log("未使用 vorna sdk ，开启需设置 VornaSetting.openVornaSDK = true;");
        return;
    }
    _gameSDK = theOnly(implementations<IGameSDK>(), "GameSDK");
    _analyticsSDK = implementations<IAnalyticsSDK>();
    if (_analyticsSDK.empty()) logMissing("analyticsSDK");
    _loginSDK = theOnly(implementations<ILoginSDK>(), "LoginSDK");
    _gameMomentSDK = theOnly(implementations<IGameMomentSDK>(), "GameMomentSD");
    _iapsdk = theOnly(stores(), "IIAPSDK", " IIAPSDK");
    BIControl::addHandleDataFunc(bind(this, &NativeSDKControl::onHandleBIData));
}

void NativeSDKControl::initSDK(std::string_view appid, std::string_view channel, const SDKArgs& argsDict) {
    if (_gameSDK) _gameSDK->initSDK(appid, channel, argsDict);
    for (const Ref<IAnalyticsSDK>& analytics : _analyticsSDK) analytics->initSDK(channel, argsDict);
    initSDK();
}

void NativeSDKControl::initSDK() {
    start(_loginSDK, "_loginSDK");
    start(_gameMomentSDK, "_gameMomentSDK");
    start(_iapsdk, "_iapsdk");
}

void NativeSDKControl::onHandleBIData(BIDictDynamicData& data, const BIControl::TextFunc& complateFunc,
                                      const BIControl::TextFunc& errFunc) {
    if (_gameSDK) {
        cacheDict.clear();
        data.onSetParams(cacheDict);
        _gameSDK->sendEvent(data.logKey(), cacheDict);
        complateFunc("ok");
    } else if (errFunc) {
        errFunc("为配置 GameSDK");
        Ctrl::log("[NativeSDKControl] 没有配置 GameSDK");
    }
}

std::string NativeSDKControl::getDeviceID() {
    if (!isPrivacyAuth) return "";
    return _gameSDK ? _gameSDK->getDeviceID() : platform::sdk::Device::uniqueIdentifier();
}

void NativeSDKControl::sendEvent(std::string_view eventName, BIParams& attributes) {
    if (_gameSDK) _gameSDK->sendEvent(eventName, attributes);
}

void NativeSDKControl::statRegister(std::string_view userId) {
    if (_gameSDK) _gameSDK->statRegister(userId);
}

void NativeSDKControl::statLogin(std::string_view userId) {
    if (_gameSDK) _gameSDK->statLogin(userId);
}

void NativeSDKControl::statCreateRole(std::string_view userId, std::string_view roleName) {
    if (_gameSDK) _gameSDK->statCreateRole(userId, roleName);
}

void NativeSDKControl::statSubmitPayment(std::string_view userId, std::string_view orderId, std::string_view item,
                                         int amount) {
    if (_gameSDK) _gameSDK->statSubmitPayment(userId, orderId, item, amount);
}

void NativeSDKControl::statFinishPayment(std::string_view userId, std::string_view orderId, std::string_view item,
                                         int amount) {
    if (_gameSDK) _gameSDK->statFinishPayment(userId, orderId, item, amount);
}

void NativeSDKControl::statAdStart(std::string_view userId, std::string_view adType, std::string_view adName) {
    if (_gameSDK) _gameSDK->statAdStart(userId, adType, adName);
}

void NativeSDKControl::statAdFinish(std::string_view userId, std::string_view adType, std::string_view adName) {
    if (_gameSDK) _gameSDK->statAdFinish(userId, adType, adName);
}

void NativeSDKControl::statAdFail(std::string_view userId, std::string_view adType, std::string_view adName,
                                  std::string_view detail) {
    if (_gameSDK) _gameSDK->statAdFail(userId, adType, adName, detail);
}

void NativeSDKControl::login(Callback<void(const LoginResultData&)> overFunc) {
    _loginSDK ? _loginSDK->login(onMainThread(overFunc)) : overFunc({noSuchSDK(), nullptr});
}

void NativeSDKControl::isLogin(Callback<void(bool)> overFunc) {
    _loginSDK ? _loginSDK->isLogin(onMainThread(overFunc)) : overFunc(false);
}

void NativeSDKControl::logOut(Callback<void(const ResultData&)> overFunc) {
    if (_loginSDK) return _loginSDK->logOut(onMainThread(overFunc));
    Ctrl::log("[NativeDSKControl.logOut] _loginSDK 为初始化");
    overFunc(noSuchSDK());
}

void NativeSDKControl::openMoment() {
    if (_gameMomentSDK) _gameMomentSDK->openMoment();
}

bool NativeSDKControl::checkIAPSDK() const {
    if (!_iapsdk) Ctrl::log("[NativeSDKControl] 没有配置 IAPSDK");
    return _iapsdk != nullptr;
}

void NativeSDKControl::buyProduct(std::string_view productID, Callback<void(const ResultData&)> callBack) {
    if (!_iapsdk && !callBack) return;
    checkIAPSDK() ? _iapsdk->buyProduct(productID, callBack) : callBack(noSuchSDK());
}

void NativeSDKControl::addProductFinishCallBack(TransactionFunc callback) {
    if (checkIAPSDK()) _iapsdk->addProductFinishCallBack(std::move(callback));
}

void NativeSDKControl::removeProductFinishCallBack(const TransactionFunc& callback) {
    if (checkIAPSDK()) _iapsdk->removeProductFinishCallBack(callback);
}

void NativeSDKControl::addUpdateProductInfoCallBack(ProductsFunc callback) {
    if (checkIAPSDK()) _iapsdk->addUpdateProductInfoCallBack(std::move(callback));
}

void NativeSDKControl::removeUpdateProductInfoCallBack(const ProductsFunc& callback) {
    if (checkIAPSDK()) _iapsdk->removeUpdateProductInfoCallBack(callback);
}

}  // namespace VornaEngine
