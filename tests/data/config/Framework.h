/*
 * Starts the framework before a test and shuts it down afterwards, collecting what it prints so
 * that the test can read it. A test built on the fixture sets work going, lets frames pass with
 * settle() and then looks at log().
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/support/process/Process.h"
#include "vorna-data/DataModule.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/engine/SceneObject.h"

namespace Vorna {

/// The framework with its worker threads, on a hand-driven clock, with its log captured.
class Framework : public testing::Test {
protected:
    void SetUp() override {
        platform::Folders::setPersistent(folder / "data");
        platform::Folders::setStreaming(folder / "");
        platform::Clock::setManual(1'800'000'000'000);
        VornaSetting::isRelease = VornaSetting::needLog = VornaSetting::logNeedConsole = true;
        VornaGlobal::timeUrlPath.clear();
        Ctrl::setPrintFunc([this](const std::string& line) {
            // Lines can come from a worker thread while the test reads, so writer and reader take
            // the same lock.
            const std::scoped_lock guard(_logLock);
            _log += line + "\n";
        });
        registerDataModule();
        VornaSetup::setup(platform::SceneObject::create("Main"), nullptr);
    }

    void TearDown() override {
        VornaSetup::exit();
        platform::Application::shutDown();
        // Comes after the shutdown, so that lines printed on the way out are still kept, and
        // before the fixture goes, since the function holds this.
        Ctrl::setPrintFunc(nullptr);
    }

    static void settle() { platform::Application::runFrames(10); }

    std::string log() {
        const std::scoped_lock guard(_logLock);
        return _log;
    }

    testing_support::TemporaryFolder folder;

private:
    std::mutex _logLock;
    std::string _log;
};

}  // namespace Vorna
