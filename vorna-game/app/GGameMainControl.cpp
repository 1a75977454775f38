/*
 * Fills in the parts of the start-up that belong to the game: font and packages, consent, server
 * time, SDKs, save errors, the real-name check and the first screen. Much of it is asynchronous: a
 * method starts some work or opens a dialog and returns, and success is reported later through
 * `complete`, a `completion` or the given `finishFunc`. A failed time sync or real-name check ends
 * in a dialog instead, while a failure of the ad SDK is only logged.
 */
#include "vorna-game/app/GGameMainControl.h"

#include "vorna-data/event/BIEvents.h"
#include "vorna-data/save/GPlayer.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/app/sdk/BIControl.h"
#include "vorna-framework/app/sdk/NativeSDKControl.h"
#include "vorna-framework/app/services/AdControl.h"
#include "vorna-framework/app/services/RealNameControl.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-game/app/SystemDialogs.h"
#include "vorna-game/app/Utils.h"
#include "vorna-game/main/loading/UILoadingLogic.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/render/Font.h"
#include "vorna-platform/ui/Stage.h"

namespace Vorna {

namespace {

constexpr std::string_view FontName = "FZY3JW";
constexpr std::string_view SaveFailedNotice = "存档失败，请检查设备存储空间";
constexpr std::string_view SavedAgainNotice = "存档已恢复";

// With "eulaNew" the address is the configured one plus `/game/eulaNew.html`, with the product and
// company names as query values.
std::string agreementPage(std::string_view page) {
    return fmt::format("{}/game/{}.html?game={}&company={}", LocalSetting::config.agreementURL, page,
                       platform::Application::productName, LocalSetting::config.companyName);
}

// The two links are filled in by position, privacy page first and user agreement second, so the
// arguments must keep the order of the text.
std::string agreementText() {
    return fmt::format(
        "我们非常重视您的个人信息和隐私保护。\r\n\r\n"
        "1、为了更好的保障您的个人权益，在您使用我们的产品前，请务必审慎阅读《用户协议》和《隐私协议》内的所有条款。"
        "在使用我们的服务时，我们如何收集、使用、储存和分享这些信息，"
        "一级我们为您提供的访问、更新、控制和保护这些信息的方式。"
        "本《用户协议》和《隐私政策》适用于用户与本游戏的交互行为以及用户注册和使用本游戏的服务，"
        "我们建议您仔细的阅读本政策，以帮助您了解维护自己隐私权的方式。\r\n\r\n"
        "2、如果您不同意我们采集上述信息，或不同意调用相关手机权限或功能，本软件将无法正常运行。"
        "您可通过卸载或退出本软件来终止数据收集及上传。\r\n\r\n"
        "点击“同意”，即标识您同意本条款并确认您已经阅读了[url={}]隐私协议[/url]和[url={}]用户协议[/url]",
        agreementPage("privacyNew"), agreementPage("eulaNew"));
}

/// What support needs to hear about a save that will not load.
std::string saveReport(const std::string& message) {
    return fmt::format("did:{}\nmessage:{}", GameC::nativeSdk->getDeviceID(), message);
}

// A dialog with one button: the empty label and the null action take the place of the second.
void showNotice(std::string content, std::string button, Action onPressed) {
    SystemMessageLogic::show(std::move(content), "提示", std::move(button), "", std::move(onPressed), nullptr);
}

void askForRealName(Action overFunc) {
    const auto data = make<SystemRealNameData>();
    data->overFunc = std::move(overFunc);
    SystemRealNameLogic::show(data);
}

}  // namespace

void GGameMainControl::stepLoadFirstResource() {
    const std::string file = fmt::format("fonts/{}.ttf", FontName);
    // The callback may run after this method has returned, so it holds its own copy of `file`.
    LoadControl::loadOne(file, [file, finish = completion(LoadFirstResource)] {
        // The font is registered under the name that `setDefaultFont` then asks for, and both
        // happen before the packages load. The step completes when `preLoadPackage` runs `finish`,
        // not when the font is there.
        platform::ui::Stage::registerFont(FontName, LoadControl::getEngineObjectByType<platform::Font>(file));
        platform::ui::Stage::setDefaultFont(FontName);
        GameC::widget->preLoadPackage(finish);
    });
}

void GGameMainControl::onPrivacyAndEula(const Action& finishFunc) {
    SystemMessageLogic::show(agreementText(), "用户协议和隐私政策", "同意", "不同意", finishFunc,
                             bind(this, &GameMainControl::exit));
}

void GGameMainControl::stepInputUser() {
    // A time of 0 counts as a failure, just as a network error does. `InputUser` is completed only
    // by a sync that gives another value.
    const auto onTime = [this](int64_t time) { time != 0 ? complete(InputUser) : offerToSyncAgain("时间数据异常"); };
    const auto onError = [this] { offerToSyncAgain("网络异常，请检查网络"); };
    DateControl::syncServerTime(guarded(this, onTime), guarded(this, onError));
}

void GGameMainControl::offerToSyncAgain(std::string_view reason) {
    // The answer to a sync may arrive after the exit, when no dialog should open any more.
    if (VornaSetup::exited()) return;
    // Retry runs the whole step again, and a new failure leads back here, so the number of tries
    // has no limit.
    SystemMessageLogic::show(std::string(reason), "", "重试", "退出", bind(this, &GGameMainControl::stepInputUser),
                             bind(this, &GameMainControl::exitGame));
}

void GGameMainControl::onInitSDK(const Action& finishFunc) {
    // The game adds no parameters of its own to analytics events.
    BIControl::appedUrlParamAction = [] {};
    BIControl::appedDictParamAction = [] {};

    // The native SDK, and after it `finishFunc`, wait for the ad SDK's answer, whichever it is;
    // the code decides only between a plain and an error log. The callback needs no `this`,
    // because `_initVornaSDK` is static.
    GameC::ad->initADSDK([finishFunc](const ResultData& result) {
        // Without the ad SDK the game still plays; only its videos fail.
        const std::string report = "初始化广告SDK：" + JsonMapper::ToJson(result);
        result.code == ResultData::OK ? Ctrl::log(report) : Ctrl::errorLog(report);
        _initVornaSDK();
        finishFunc();
    });
}

// Reads the settings at the time of the call, so `LocalSetting::config` must be filled by then.
// `serverAppId` serves twice, as the app id and as the log store.
void GGameMainControl::_initVornaSDK() {
    const LocalSettingData& setting = LocalSetting::config;
    GameC::nativeSdk->initSDK(setting.serverAppId, setting.channel,
                              {{"appkey", setting.analyticsKey},
                               {"logstore", setting.serverAppId},
                               {"endpoint", setting.logEndpoint},
                               {"logproject", setting.logProject}});
}

void GGameMainControl::onRegistUser() {
    // Without a `udid` the save keeps the `saveUuid` it already has.
    if (DataUtils::udid) GPlayer::data->saveUuid = *DataUtils::udid;
}

void GGameMainControl::onPlayerSaveDataError(const std::string& message) {
    // Leaving is the only choice offered, so the start does not go on from here with a save that
    // could not be read.
    SystemMessageLogic::show("本地存档解析错误\n" + saveReport(message), "", "退出", "",
                             bind(this, &GameMainControl::exitGame), nullptr);
}

void GGameMainControl::onLocalSaveDataVersionError(const std::string& message) {
    const auto onConfirm = [this] {
        // The page is opened before the exit. With no address configured, the button just exits.
        if (const std::string& url = LocalSetting::config.channelGameUrl; !url.empty())
            platform::Application::openUrl(url);
        exitGame();
    };
    SystemMessageLogic::show(saveReport(message), "", "确认", "", guarded(this, onConfirm), nullptr);
}

// `true` tells of writes that work again after a failure, which is why its text speaks of recovery
// and not of an ordinary save.
void GGameMainControl::onSaveWritesChanged(bool written) { Utils::Tip(written ? SavedAgainNotice : SaveFailedNotice); }

void GGameMainControl::onRealName(const Action& finishFunc) {
    // Code 0 goes on at once. `none` opens the real-name dialog, which takes over `finishFunc`,
    // and `nonage` leaves only the exit. Any other code offers a retry, which runs the whole check
    // again with the same `finishFunc`.
    GameC::realName->checkRealName(guarded(this, [this, finishFunc](const ResultData& result) {
        if (VornaSetup::exited()) return;
        switch (result.code) {
            case 0: return finishFunc();
            case EnumRealNameResultType::none: return askForRealName(finishFunc);
            case EnumRealNameResultType::nonage:
                return showNotice(result.message, "退出游戏", bind(this, &GameMainControl::exit));
            default:
                return showNotice(result.message, "重试",
                                  guarded(this, [this, finishFunc] { onRealName(finishFunc); }));
        }
    }));
}

void GGameMainControl::stepGameStart() {
    BIInitData::create(0, "开始游戏", "4g")->sendAndDispose();
    // The shared part of the step runs before the loading screen is shown.
    GameMainControl::stepGameStart();
    UILoadingLogic::show();
}

}  // namespace Vorna
