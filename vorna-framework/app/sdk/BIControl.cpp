#include "vorna-framework/app/sdk/BIControl.h"

#include <fmt/format.h>

#include <algorithm>

#include "vorna-framework/app/flow/ClientVersionData.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/flow/MainLoginControl.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/app/save/PlayerBaseSaveData.h"
#include "vorna-framework/app/sdk/NativeSDKControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/net/SimpleHttpRequest.h"
#include "vorna-framework/engine/net/UrlBuilder.h"
#include "vorna-platform/engine/Application.h"

namespace VornaEngine {
namespace {

using platform::Application;
using Vorna::GameC, Vorna::LocalSetting, Vorna::MainC;

/// Dictionary events spell booleans with a capital, and URL events without.
const char* capitalised(bool value) { return value ? "True" : "False"; }

void putDevice(UrlBuilder& url) {
    url.put("_os", SystemControl::os);
    url.put("_model", Application::deviceModel());
    url.put("_brand", Application::deviceName());
    url.put("_osVer", Application::operatingSystem());
    url.put("_lang", SystemControl::engineLanguage);
    url.put("_appVerName", Application::version);
    url.put("_pkgName", Application::identifier);
    if (GameC::nativeSdk) url.put("_did", GameC::nativeSdk->getDeviceID());
}

}  // namespace

void BIParams::add(std::string key, std::string value) {
    if (std::ranges::count(_entries, key, &Entries::value_type::first) > 0) {
        throw std::invalid_argument(fmt::format("the analytics parameter {} is given twice", key));
    }
    _entries.emplace_back(std::move(key), std::move(value));
}

void BaseBIDynamicData::sendAndDispose() {
    // A report that fails must not stop the game action that sends it.
    Ctrl::catchFault([this] { BIControl::send(*this); });
    dispose();
}

std::string BIDictDynamicData::getUrl() {
    Ctrl::warnLog("[BIDictDynamicData] 不需要实现此接口");
    return "";
}

void BIDictDynamicData::onSetParams(BIParams& paramDict) {
    if (const auto& version = MainC::mainLogin->getVersionData()) {
        paramDict.add("__appVerCode", version->currentAppVersion);
        paramDict.add("__appVerName", version->version);
        paramDict.add("__resCode", version->currentResourceVersion);
    }
    paramDict.add("__isRoot", capitalised(GameC::nativeSdk->isRootDevice()));
    paramDict.add("__release", capitalised(VornaSetting::isRelease));
    const auto save = GameC::player->getData();
    paramDict.add("__saveDid", save->saveDid);
    paramDict.add("__saveUuid", save->uuidText());
    paramDict.add("__cTime", save->createTime.value_or(""));
    paramDict.add("__openid", save->syncData->nativeUser ? save->syncData->nativeUser->openID : "---");
    if (const auto more = BIControl::appedDictParamAction) more(paramDict);
}

void BISampleUrlDynamicData::onSetParams(BIParams& /*paramDict*/) {
    Ctrl::warnLog("[BISampleUrlDynamicData] 不需要此接口");
}

std::string BISampleUrlDynamicData::buildUrl(bool withTopic) {
    // Read anew each time: a pooled event may be older than the settings.
    if (VornaGlobal::biUrlPath.empty()) return "";
    UrlBuilder url(VornaGlobal::biUrlPath);
    if (withTopic) url.put("__topic__", _topic);
    onGetUrlParams(url);
    return url.releaseString();
}

void BISampleUrlDynamicData::onGetUrlParams(UrlBuilder& urlBuilder) {
    const auto version = MainC::mainLogin->getVersionData();
    putDevice(urlBuilder);
    urlBuilder.put("_channel", LocalSetting::channel());
    if (version) {
        urlBuilder.put("__appVerCode", version->currentAppVersion);
        urlBuilder.put("__appVerName", LocalSetting::config.gameVersion);
        urlBuilder.put("__resCode", version->currentResourceVersion);
        urlBuilder.put("__isRoot", GameC::nativeSdk->isRootDevice());
    }
    urlBuilder.put("__release", VornaSetting::isRelease);
    if (const auto save = GameC::player->getData()) {
        urlBuilder.put("__saveDid", save->saveDid);
        urlBuilder.put("__saveUuid", save->uuidText());
        urlBuilder.put("__cTime", save->createTime.value_or(""));
    }
    if (const auto more = BIControl::appedUrlParamAction) more(urlBuilder);
}

void ExpressionDynamicData::send(std::string cause, std::string message) {
    const auto event = create();
    event->cause = std::move(cause);
    event->message = std::move(message);
    BIControl::send(*event);
    event->dispose();
}

void ExpressionDynamicData::onGetUrlParams(UrlBuilder& urlBuilder) {
    try {
        BISampleUrlDynamicData::onGetUrlParams(urlBuilder);
    } catch (const std::exception& error) {
        // Below the error level, or this line would be a crash event of its own.
        Ctrl::log(fmt::format("<color=#ff0000>错误！错误！错误！ {}</color>", error.what()));
    }
    urlBuilder.put("game", Application::productName);
    urlBuilder.put("cause", cause);
    urlBuilder.put("message", message);
}

void BIControl::init() {
    Ctrl::setSendLogFunc([](int level, const std::string& tag, const std::string& text) {
        if (SLogType::isErrorLog(level)) ExpressionDynamicData::send(tag, text);
    });
}

void BIControl::addHandleDataFunc(Handler handle) { handleDataFunc.push_back(std::move(handle)); }

void BIControl::send(BaseBIDynamicData& data, const TextFunc& completeFunc, const TextFunc& errorFunc) {
    if (auto* event = dynamic_cast<BIDictDynamicData*>(&data)) {
        for (const Handler& handler : std::vector(handleDataFunc)) handler(*event, completeFunc, errorFunc);
        return;
    }
    const std::string url = data.getUrl();
    if (url.empty()) {
        Ctrl::warnLog("[BIControl] biURL 不可用 : ");
        return;
    }
    ThreadControl::addMainFunc([url, completeFunc, errorFunc] {
        SimpleHttpRequest::httpRequest(url, HttpMethodType::Get, "", completeFunc, errorFunc);
    });
}

}  // namespace VornaEngine
