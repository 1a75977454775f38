/*
 * Sets up a hand-set clock, a temporary persistent folder and two records: the log lines, and the
 * name and JSON of each app log entry. The constructor puts both hooks in place before it
 * registers the plug-in module and starts AssemblyControl, so what those two steps report is
 * recorded as well.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/support/process/Process.h"
#include "vorna-framework/engine/core/AssemblyControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Console.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/sdk/Publisher.h"
#include "vorna-plugin/PluginModule.h"

/// The game's plug-ins on a stopped clock, with the log and the publisher's app log recorded.
class SdkFixture : public testing::Test {
protected:
    SdkFixture() {
        using namespace Vorna;
        platform::Folders::setPersistent(folder.path());
        platform::Clock::setManual(1'700'000'000'000);
        platform::Console::setQuiet(true);
        VornaSetting::needLog = VornaSetting::logNeedConsole = VornaSetting::openVornaSDK = true;
        Ctrl::setPrintFunc([this](const std::string& line) { log += line + "\n"; });
        platform::sdk::Publisher::onAppLog.set(
            [this](std::string_view name, std::string_view json) { appLog.emplace_back(name, json); });
        registerPluginModule();
        AssemblyControl::init();
    }

    ~SdkFixture() override {
        // The print function writes to this object's log, so it has to go before the members do.
        Vorna::Ctrl::setPrintFunc(nullptr);
        EXPECT_EQ(platform::faultCount(), 0);
    }

    // A frame counts as a sixtieth of a second and the division rounds down: 100 ms runs 6 frames,
    // and 16 ms runs none.
    static void wait(int ms) { platform::Application::runFrames(ms * 60 / 1000); }

    testing_support::TemporaryFolder folder;
    std::string log;
    std::vector<std::pair<std::string, std::string>> appLog;
};
