/*
 * Reads the shipped settings file into `LocalSetting::config` and copies the channel and the
 * addresses it names into the framework's settings. `AppSetting::init` applies the release or
 * debug presets instead, without the file. Both depend on `VornaSetting::isRelease`, which must be
 * decided first.
 */
#include "vorna-framework/app/flow/LocalSetting.h"

#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/load/ResourceInfoControl.h"
#include "vorna-framework/engine/load/VornaLoader.h"
#include "vorna-platform/engine/Folders.h"

namespace Vorna {

namespace {

/// The loader of the file, for as long as it is being read.
Ref<VornaLoader>& loader() {
    static Ref<VornaLoader> loader;
    return loader;
}

/// The content server of a development build is a folder of the project.
std::string localContentServer() { return "file:///" + platform::Folders::data() + "/../../cdnSource"; }

bool install(const std::string& text) {
    try {
        // Text that does not parse throws before the assignment, so `config` keeps the values it
        // had.
        LocalSetting::config = *JsonMapper::ToObject<LocalSettingData>(text);
    } catch (const std::exception&) {
        // The parser's own message may quote the file, which holds keys.
        Ctrl::errorLog(VornaGlobal::settingPath + " is not valid; using the default settings");
        return false;
    }
    const LocalSettingData& config = LocalSetting::config;
    ResourceInfoControl::channel = config.channel;
    VornaGlobal::biUrlPath = config.biURL;
    VornaGlobal::cdnSourcePath = VornaSetting::isRelease ? config.cdnURL : localContentServer();
    // An empty `tsUrl` leaves the present time address alone. A file that omits the member does
    // not count as empty, because the member's default is not empty.
    if (!config.tsUrl.empty()) VornaGlobal::timeUrlPath = config.tsUrl;
    return true;
}

}  // namespace

LocalSettingData LocalSetting::config;

void LocalSetting::load(Action func, Action fail) {
    loader() = make<VornaLoader>();
    loader()->setCompleteCall([func, fail] {
        // The text is installed before the loader is unloaded, and the callback runs last, when
        // `config` is settled.
        const bool valid = install(loader()->getText());
        loader()->unload();
        valid ? func() : fail();
    });
    loader()->setIoErrorCall(fail);
    loader()->loadStreamingAsset(VornaGlobal::settingPath);
}

// Call this after `load`, which replaces the whole of `config` and would undo it.
void LocalSetting::setLoginURL(std::string_view host, int port) {
    config.serverHttpURL = fmt::format("http://{}:{}", host, port);
}

void AppSetting::init() {
    VornaGlobal::init();
    CommonSetting::init();
    // The presets come last, because `initDebug` overwrites a path in `VornaGlobal`.
    VornaSetting::isRelease ? initRelease() : initDebug();
}

void AppSetting::initRelease() { VornaSetting::needPingCut = true; }

void AppSetting::initDebug() {
    VornaGlobal::cdnSourcePath = localContentServer();
    VornaSetting::needPingCut = false;
    VornaSetting::resourceKeepCheckDelay = 1;
    VornaSetting::resourceKeepTime = 3;
    VornaSetting::uiDisposeKeepTime = 3;
}

}  // namespace Vorna
