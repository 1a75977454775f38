#include "vorna-framework/engine/core/SystemControl.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Console.h"

namespace VornaEngine {

namespace {

using platform::Application;
using platform::Console;
using platform::Reachability;
using platform::RuntimePlatform;

void onConsoleMessage(std::string_view text, std::string_view trace, platform::LogKind kind) {
    SystemControl::onLogMessage(text, trace, static_cast<int>(kind));
}

}  // namespace

int ClientPlatformType::getTypeByRuntime(int platform) {
    switch (platform) {
        case RuntimePlatform::MacEditor:
        case RuntimePlatform::MacPlayer: return Mac;
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor: return Windows;
        case RuntimePlatform::IPhonePlayer: return Ios;
        case RuntimePlatform::Android: return Android;
        default: return -1;
    }
}

void SystemControl::init() {
    using Type = ClientPlatformType;
    Application::runInBackground = true;
    engineLanguage = Application::systemLanguage();
    os = Application::platformName();
    platform = getPlatformByActive();
    clientPlatform = Type::getTypeByRuntime(platform);
    isPC = clientPlatform == Type::Windows || clientPlatform == Type::Mac;
    isPhone = (clientPlatform == Type::Android || clientPlatform == Type::Ios) && VornaSetting::isRelease;
    _lastNet = static_cast<int>(Application::reachability);

    if (std::exchange(_inited, true)) return;
    _quitRaised = false;
    if (!VornaSetting::isEditor) Console::addListener(&onConsoleMessage);
}

void SystemControl::dispose() {
    netChangeFunc.clear();
    applicationPauseFunc.clear();
    applicationQuitFunc.clear();
    if (std::exchange(_inited, false)) Console::removeListener(&onConsoleMessage);
}

void SystemControl::onFrame() {
    const int net = static_cast<int>(Application::reachability);
    if (std::exchange(_lastNet, net) != net) netChangeFunc();
}

void SystemControl::onApplicationPause(bool pauseStatus) { applicationPauseFunc(pauseStatus); }

void SystemControl::onApplicationQuit() {
    if (!std::exchange(_quitRaised, true)) applicationQuitFunc();
}

bool SystemControl::isNetOpen() { return !VornaSetting::isRelease || Application::reachability != Reachability::None; }

bool SystemControl::isNetWifiOpen() { return Application::reachability == Reachability::LocalNetwork; }

bool SystemControl::isNetFlowOpen() { return Application::reachability == Reachability::Carrier; }

int SystemControl::getPlatformByActive() { return Application::platform; }

void SystemControl::onLogMessage(std::string_view condition, std::string_view stackTrace, int type) {
    if (!VornaSetting::isEditor) Ctrl::onSystemLog(condition, stackTrace, type);
}

}  // namespace VornaEngine
