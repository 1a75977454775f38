/*
 * Runs the login flow: shows the logo while the settings load, asks the content server for the
 * current versions, fetches newer resources, loads the patches and calls the game's entry method.
 * Between steps the work is a chain of callbacks, and each path has to end by completing the
 * current step or the flow stands still. Trouble with the server mostly leads to playing on with
 * what the device has. One time limit spans the version and resource steps, and its flag
 * `_updateOverdue` stops callbacks that arrive later from starting work.
 */
#include "vorna-framework/app/flow/MainLoginControl.h"

#include "vorna-framework/app/flow/ClientVersionData.h"
#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/flow/GameNatureUIControl.h"
#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/engine/core/AssemblyControl.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/StringUtils.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-framework/engine/load/ResourceInfoControl.h"
#include "vorna-framework/engine/load/VornaLoader.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/HotPatch.h"
#include "vorna-platform/engine/SceneObject.h"
#include "vorna-platform/io/Bytes.h"

namespace Vorna {

namespace {

constexpr int LogoStepTime = 200;
constexpr int LogoShowTime = 2000;
constexpr int AlertTime = 1000;
constexpr int NoResourceVersion = -1;
/// From asking for the current versions to the end of the downloads; a content server slower than this is left.
constexpr int UpdateTimeLimit = 120'000;

/// The file has a copy in the package or among the downloads.
bool isOnDevice(const std::string& file) {
    // The record is used without a null check, so ask only about known files; `toLoadGame` checks
    // `isHaveResource` first.
    const auto state = ResourceInfoControl::getResourceSaveData(file)->state;
    return state == ResourceSaveStateType::Downloaded || state == ResourceSaveStateType::StreamingAssetsReady;
}

void setLogoActive(bool active) {
    // A scene without a logo object is left as it is.
    if (const auto logo = platform::Scene::find(CommonSetting::uiLogoName)) logo->setActive(active);
}

/// Empty for bytes that hold no version record.
Ref<ClientVersionData> parseVersion(BytesReadStream stream) {
    try {
        // A record in another format is refused before its fields are read. Bytes that make the
        // reader throw end the same way, with an empty result.
        if (!stream.checkVersion(VornaGlobal::versionInfoVersion)) return nullptr;
        auto data = make<ClientVersionData>();
        data->readBytesFull(stream);
        return data;
    } catch (const std::exception& e) {
        Ctrl::errorLog(VornaGlobal::clientVersionPath, e);
        return nullptr;
    }
}

}  // namespace

void MainLoginControl::regist() { MainC::nativeUI->refreshReporter(); }

void MainLoginControl::init() {
    TimeDriver::instance.setInterval(bind(this, &MainLoginControl::onSecond), 1000);
    // Set before the flow starts, since the flow's steps load resources.
    ResourceInfoControl::setIsCommonResourceFunc(bind(this, &MainLoginControl::isResourceNeedPlatform));
    initStep();
}

bool MainLoginControl::isResourceNeedPlatform(std::string_view url) const {
    // The config folder is matched by prefix, so whatever lies below it counts, while the three
    // single files must match in full.
    return url.starts_with(VornaGlobal::configDirPath) || url == VornaGlobal::configForEditorPath ||
           url == VornaGlobal::settingPath || url == VornaGlobal::serverListPath;
}

void MainLoginControl::initStep() {
    // `ShowLogo` and `LoadSetting` depend on nothing and run side by side. `SelectServer` waits
    // for both, and each later step waits for the one before it.
    _stepTool.addStep(ShowLogo, bind(this, &MainLoginControl::stepShowLogo));
    _stepTool.addStep(LoadSetting, bind(this, &MainLoginControl::stepLoadSetting));
    _stepTool.addStep(SelectServer, bind(this, &MainLoginControl::stepSelectServer), {ShowLogo, LoadSetting});
    _stepTool.addNext(ShowLoading, bind(this, &MainLoginControl::stepShowLoading));
    _stepTool.addNext(GetVersion, bind(this, &MainLoginControl::stepGetVersion));
    _stepTool.addNext(UpdateResource, bind(this, &MainLoginControl::stepLoadResource));
    _stepTool.addNext(LoadGame, bind(this, &MainLoginControl::stepLoadGame));
}

void MainLoginControl::start() {
    Ctrl::print("开始流程", platform::Application::platformName());
    _stepTool.checkStep();
}

void MainLoginControl::exitGame() { VornaSetup::exit(); }

const std::string& MainLoginControl::getVersionName() const { return LocalSetting::config.gameVersion; }

void MainLoginControl::stepShowLogo() {
    setLogoActive(true);
    // The step completes after 200 ms while the logo stays for 2000 ms, so the flow goes on behind
    // it.
    TimeDriver::instance.setTimeOut(guarded(this, [this] { _stepTool.completeStep(ShowLogo); }), LogoStepTime);
    TimeDriver::instance.setTimeOut(bind(this, &MainLoginControl::hideLogo), LogoShowTime);
}

void MainLoginControl::hideLogo() { setLogoActive(false); }

void MainLoginControl::stepLoadSetting() {
    const Action complete = guarded(this, [this] { _stepTool.completeStep(LoadSetting); });
    // Success and failure share one callback: without a valid file the defaults stay, and the flow
    // goes on with them.
    LocalSetting::load(complete, complete);
}

void MainLoginControl::stepGetVersion() {
    TimeDriver::instance.setTimeOut(bind(this, &MainLoginControl::onUpdateOverdue), UpdateTimeLimit);
    if (!VornaSetting::isWholeClient) return sendGetVersion();
    // The local version is loaded first because `stepLoadResource` compares the server's with it.
    // If that fails, the server is not asked.
    ResourceInfoControl::loadVersion(bind(this, &MainLoginControl::sendGetVersion),
                                     bind(this, &MainLoginControl::doGetVersionFailed));
}

void MainLoginControl::sendGetVersion() {
    // The exchange tests and sets the flag in one go, so a second call while a request is open
    // sends nothing.
    if (!VornaSetup::exited() && !std::exchange(_getVersionSended, true)) doSendGetVersion();
}

void MainLoginControl::doSendGetVersion() {
    _loader = make<VornaLoader>();
    _loader->setCompleteCall(bind(this, &MainLoginControl::onGetVersionResult));
    _loader->setIoErrorCall(bind(this, &MainLoginControl::doGetVersionFailed));
    _loader->setLargest(ResourceInfoControl::LargestVersionRecord);
    // The client learns the current resource version from this very record, so it has none to ask
    // with yet.
    _loader->loadFromNet(ResourceInfoControl::getCDNResourcePath(VornaGlobal::clientVersionPath, NoResourceVersion),
                         false);
}

void MainLoginControl::onGetVersionResult() {
    const Ref<ClientVersionData> data = parseVersion(_loader->getBytesRead());
    // An unreadable record is handled like a failed request.
    data ? onGetVersionSuccess(data) : doGetVersionFailed();
}

void MainLoginControl::onGetVersionSuccess(const Ref<ClientVersionData>& vData) {
    _getVersionSended = false;
    _versionData = vData;
    _stepTool.completeStep(GetVersion);
}

void MainLoginControl::doGetVersionFailed() {
    notice(Notice_GetVersionFailed);
    // The step completes with `_versionData` still unset, which `stepLoadResource` takes as
    // playing offline.
    _stepTool.completeStep(GetVersion);
}

void MainLoginControl::onUpdateOverdue() {
    // The timer is not cancelled when the update ends in time, so it may fire with neither step
    // running, and then there is nothing to cut short.
    if (!_stepTool.isDoing(GetVersion) && !_stepTool.isDoing(UpdateResource)) return;
    Ctrl::errorLog("the content server is too slow; playing on with the present resources");
    // Set before the loader and the downloads are stopped, so that a callback they set off already
    // sees it.
    _updateOverdue = true;
    if (_loader) std::exchange(_loader, nullptr)->unload();
    ResourceInfoControl::stopDownload();
    _getVersionSended = false;
    // Completing `GetVersion` leads on to `stepLoadResource`, which sees the flag and ends at
    // once. If that step is already running, it is ended directly.
    _stepTool.isDoing(GetVersion) ? _stepTool.completeStep(GetVersion) : versionUpdateOver();
}

void MainLoginControl::stepLoadResource() {
    if (VornaSetting::debugJumpResourceVersion || VornaSetting::localLoadWithOutBundle || _updateOverdue) {
        return versionUpdateOver();
    }

    const Ref<VersionSaveData> local = ResourceInfoControl::getVersion();
    if (!local) {
        Ctrl::log("未找到本地版本信息");
        return versionUpdateOver();
    }
    // Without an answer from the server, the local versions stand in for it. Nothing then looks
    // newer, and `doVersionNext` fetches only what the local version still lacks.
    if (!_versionData) {
        Ctrl::log("离线游戏 或 服务器无此版本");
        _versionData = make<ClientVersionData>();
        _versionData->version = local->version;
        _versionData->currentAppVersion = local->appVersion;
        _versionData->currentResourceVersion = local->resourceVersion;
        return doVersionNext(true);
    }

    // With a least version of 3 and a current one of 5, an app at 2 ends in `exitGame` whether the
    // offer is accepted or not, an app at 3 or 4 hears of the new one and goes on, and an app at 5
    // goes straight on. Development builds skip both offers.
    if (VornaSetting::isRelease && local->appVersion < _versionData->leastAppVersion) {
        offerNewApp(Alert_GetNewAppMust, bind(this, &MainLoginControl::exitGame));
    } else if (VornaSetting::isRelease && local->appVersion < _versionData->currentAppVersion) {
        offerNewApp(Alert_GetNewApp, bind(this, &MainLoginControl::continueCurrentApp));
    } else {
        continueCurrentApp();
    }
}

void MainLoginControl::offerNewApp(Alert type, const Action& otherwise) {
    // The game cannot replace itself, so after telling where the new one is it goes on as if it had been declined.
    const auto onAccepted = [this, otherwise] {
        toGetNewApp();
        otherwise();
    };
    showAlert(type, guarded(this, onAccepted), otherwise);
}

void MainLoginControl::toGetNewApp() {
    Ctrl::log("a newer version of the game is at " + ResourceInfoControl::getAppPath(_versionData->currentAppVersion));
}

void MainLoginControl::continueCurrentApp() {
    const int newest = _versionData->currentResourceVersion;
    // The record is new enough, but files that it names may still be missing, so they are counted
    // all the same.
    if (ResourceInfoControl::getVersion()->resourceVersion >= newest) return doVersionNext(true);
    ResourceInfoControl::loadCDNVersion(newest, bind(this, &MainLoginControl::onNewerVersion));
}

void MainLoginControl::onNewerVersion(const Ref<VersionSaveData>& newer) {
    // A record that comes after the time limit is not taken: the game is already going on without it.
    if (_updateOverdue) return;
    if (!newer) {
        Ctrl::errorLog("the content server's version record is invalid; playing on with the present resources");
        return doVersionNext(true);
    }
    // With a least resource version of 40 and a newest of 50, a device at 45 whose data is ready
    // may decline the update. One at 35, or one whose data is not ready, has to take it.
    const bool isOptional = ResourceInfoControl::getVersion()->resourceVersion >= _versionData->leastResourceVersion &&
                            ResourceInfoControl::isVersionDataReady();
    const Action update = guarded(this, [this, newer, isOptional] {
        // Checked again because the player may answer the alert after the time limit has passed.
        if (_updateOverdue) return;
        // Merging comes first, so that `doVersionNext` counts the files of the newer version.
        ResourceInfoControl::mergeVersion(newer);
        // Keeps the player from being asked twice: an optional update has been agreed to by now,
        // while a required one has not been announced yet.
        doVersionNext(!isOptional);
    });
    if (!isOptional) return update();

    VersionReData needed;
    // The size is counted before anything is merged, so a player who declines keeps the local
    // record as it was.
    ResourceInfoControl::countNewVersionSize(newer, needed);
    _versionReSize = needed.size;
    _downloadSize = StringUtils::toMBString(needed.size);
    showAlertInWifi(Alert_GetNewResource, update, bind(this, &MainLoginControl::versionUpdateOver));
}

void MainLoginControl::doVersionNext(bool needAlert) {
    const int64_t size = ResourceInfoControl::preDownLoad();
    // Nothing is missing, so the step ends without an alert.
    if (size <= 0) return versionUpdateOver();

    const Action download = guarded(this, [this] {
        if (!_updateOverdue) startVersionDownload(bind(this, &MainLoginControl::versionUpdateOver));
    });
    if (!needAlert || !VornaSetting::isRelease) return download();
    _downloadSize = StringUtils::toMBString(size);
    // These files are needed to play, so declining quits the game, unlike declining an optional
    // update.
    showAlertInWifi(Alert_GetNewResourceMust, download, bind(this, &MainLoginControl::exitGame));
}

void MainLoginControl::startVersionDownload(const Action& overFunc) { ResourceInfoControl::doDownload(overFunc); }

void MainLoginControl::showAlertInWifi(Alert type, const Action& okFunc, const Action& cancelFunc) {
    // On Wi-Fi the download starts without asking, unless the settings want the alert there too.
    if (SystemControl::isNetWifiOpen() && !VornaSetting::needAlertInWifiMode) return okFunc();
    showAlert(type, okFunc, cancelFunc);
}

// Shows no dialog: the alert counts as accepted after `AlertTime`, and the cancel action is not
// used.
void MainLoginControl::showAlert(Alert, const Action& okFunc, const Action&) {
    TimeDriver::instance.setTimeOut(okFunc, AlertTime);
}

void MainLoginControl::stepLoadGame() {
    if (VornaSetting::useHotFix) return toLoadGame(false);
    doStartGame(false);
}

void MainLoginControl::toLoadGame(bool isForEditor) {
    // Set to the full number before the loop, because a patch that is missing reports within the
    // loop. Of three patches with the first one missing, the count falls from 3 to 2 and the game
    // still waits for the others.
    _patchesLeft = VornaGlobal::assemblyArr.size();
    for (const std::string& assembly : VornaGlobal::assemblyArr) {
        const std::string file = assembly + "." + VornaGlobal::hotFixDllPathExName;
        if (!ResourceInfoControl::isHaveResource(file)) {
            Ctrl::warnLog("[MainLoginContrl.toLoadGame] " + file + "不存在!");
            // Empty bytes stand for no patch; the call is still needed to count this one off.
            onLoadPatch(isForEditor, {});
        } else if (_updateOverdue && !isOnDevice(file)) {
            // The content server was left for being too slow, so a patch that only it has is not asked of it again.
            Ctrl::warnLog("[MainLoginContrl.toLoadGame] " + file + " is not on the device; starting without it");
            onLoadPatch(isForEditor, {});
        } else if (isForEditor) {
            const auto bytes = platform::readFile(ResourceInfoControl::getStreamingAssetsPath(file, false));
            onLoadPatch(true, bytes.value_or(platform::Bytes()));
        } else {
            loadPatch(file);
        }
    }
}

void MainLoginControl::loadPatch(const std::string& file) {
    // The callbacks find their loader by its slot, because a captured `Ref` would let the loader
    // keep itself alive through its own callback. Entries must therefore keep their places in
    // `_patchLoaders`.
    const size_t slot = _patchLoaders.size();
    const Ref<VornaLoader> loader = _patchLoaders.emplace_back(make<VornaLoader>());
    loader->setCompleteCall(guarded(this, [this, slot] {
        // Taken as a copy, since the loader is unloaded before the patch is applied.
        const platform::Bytes bytes = _patchLoaders.at(slot)->getBytes();
        _patchLoaders.at(slot)->unload();
        onLoadPatch(false, bytes);
    }));
    // A patch that cannot be read is counted off too, or the game would wait for it without end.
    loader->setIoErrorCall(guarded(this, [this] { onLoadPatch(false, {}); }));
    VornaSetting::isRelease ? loader->loadResource(file) : loader->loadStreamingAsset(file);
}

void MainLoginControl::onLoadPatch(bool isForEditor, const std::vector<uint8_t>& dllBytes) {
    if (!dllBytes.empty()) {
        Ctrl::log("开始载入热跟新patch ...");
        const int64_t startTime = Ctrl::getTimer();
        try {
            platform::HotPatch::load(dllBytes);
        } catch (const std::exception& e) {
            // A patch that fails to apply is logged, and the game starts without it.
            Ctrl::errorLog(std::string("加载热更资源失败： \n") + e.what());
        }
        Ctrl::log(fmt::format("载入热更新patch耗时 {} ms", Ctrl::getTimerSpan(startTime, Ctrl::getTimer())));
    }
    // Each patch must get here exactly once, loaded or not, for the last one starts the game.
    // Patches read by loaders are applied as their loads finish, which need not be the order of
    // the list.
    if (--_patchesLeft == 0) doStartGame(isForEditor);
}

void MainLoginControl::doStartGame(bool isForEditor) {
    // The step completes before the entry method is looked up, so it counts as done even when the
    // start fails below.
    _stepTool.completeStep(LoadGame);

    const Ref<Assembly> game = AssemblyControl::find(VornaGlobal::mainAssemblyName);
    if (!game) return Ctrl::throwError("找不到G层工程");
    // With neither entry present, the game's code itself is missing. The later check covers the
    // case where only the other entry exists.
    if (!game->getMethod("GGameApp.main") && !game->getMethod("GGameApp.mainForEditor")) {
        return Ctrl::throwError("未加载hotfix工程");
    }
    const std::string name = isForEditor ? "mainForEditor" : "main";
    const Action entry = game->getMethod("GGameApp." + name);
    if (!entry) return Ctrl::throwError("不能没有入口方法:GGameApp::" + name);
    try {
        entry();
    } catch (const std::exception& e) {
        Ctrl::throwError("GGameApp::" + name, e);
    }
}

}  // namespace Vorna
