/*
 * Builds the framework and the game's controls over a test folder, then drives them frame by
 * frame. SetUp starts the framework once and calls restart, which a test may call again to start
 * over on the files left on disk. run and runUntil push worker threads, network transfers and
 * frames forward in turn, while the logged lines gather in one string under a lock.
 */
#include "tests/app/flow/TestApp.h"

#include "vorna-framework/app/flow/DataControl.h"
#include "vorna-framework/app/flow/GameFactoryControl.h"
#include "vorna-framework/app/flow/GameMainControl.h"
#include "vorna-framework/app/flow/LogicSystemControl.h"
#include "vorna-framework/app/flow/SceneControl.h"
#include "vorna-framework/app/flow/config/ConfigControl.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/app/save/LocalSaveControl.h"
#include "vorna-framework/app/sdk/NativeSDKControl.h"
#include "vorna-framework/app/services/CloudSaveControl.h"
#include "vorna-framework/app/services/RealNameControl.h"
#include "vorna-framework/app/services/RemoteConfigControl.h"
#include "vorna-framework/engine/core/AssemblyControl.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/engine/SceneObject.h"
#include "vorna-platform/io/Transfer.h"

namespace Vorna {

using namespace platform;

bool TestPlayer::loadFromStream(BytesReadStream& stream) {
    // The old record is replaced before the check, so when the parser gives null the player is
    // left with no record for save() to refer to.
    data = JsonMapper::ToObject<TestSave>(
        asText(BytesUtils::uncompressByteArr(stream.readByteArr(stream.bytesAvailable()))));
    return data != nullptr;
}

void TestPlayer::writeToStream(BytesWriteStream& stream) {
    // Thrown before anything is written, so the stream stays as it was.
    if (data->note == TestSave::unwritable) throw std::runtime_error("this record cannot be written");
    stream.writeByteArr(BytesUtils::compressByteArr(toBytes(JsonMapper::ToJson(*data))));
}

void TestApp::SetUp() {
    // Folders and clock come before the setup and the controls, which then start on this test's
    // folder and time.
    Folders::setPersistent(folder);
    Folders::setStreaming(folder / "content");
    Clock::setManual(1'800'000'000'000);

    VornaSetting::isRelease = VornaSetting::needLog = VornaSetting::logNeedConsole = true;
    VornaGlobal::timeUrlPath.clear();
    Ctrl::setPrintFunc([this](const std::string& line) {
        const std::scoped_lock guard(_logLock);
        _log += line + "\n";
    });

    AssemblyControl::load(VornaGlobal::dataAssemblyName);
    AssemblyControl::load(VornaGlobal::pluginAssemblyName);
    VornaSetup::setup(SceneObject::create("Main"), nullptr);
    restart();
}

void TestApp::TearDown() {
    VornaSetup::exit();
    // The callback holds a pointer to this fixture and must not outlive it. It goes after exit, so
    // lines logged during the shutdown are still caught.
    Ctrl::setPrintFunc(nullptr);
}

void TestApp::restart() {
    // Work still running on other threads could otherwise meet a mix of old and new controls.
    ThreadControl::waitUntilIdle();
    MainC::save = make<LocalSaveControl>();
    MainC::save->init();

    GameC::factory = make<GameFactoryControl>();
    GameC::config = make<ConfigControl>();
    GameC::main = make<GameMainControl>();
    GameC::nativeSdk = make<NativeSDKControl>();
    GameC::player = make<TestPlayer>();
    GameC::cloudSave = make<CloudSaveControl>();
    GameC::realName = make<RealNameControl>();
    GameC::remoteConfig = make<RemoteConfigControl>();
    GameC::data = make<DataControl>();
    GameC::offline = make<GameOfflineControl>();
    GameC::offline->init();
    GameC::sys = make<LogicSystemControl>();
    GameC::sys->init();
    GameC::scene = make<SceneControl>();
    GameC::scene->init();
}

void TestApp::run(int milliseconds) {
    const int64_t end = Clock::nowMs() + milliseconds;
    runUntil([end] { return Clock::nowMs() >= end; });
}

void TestApp::runUntil(const Callback<bool()>& done) {
    // The condition is tested before each frame, so one that already holds costs no frame, and the
    // limit ends a wait whose condition never comes true.
    for (int frame = 0; frame < 3600 && !done(); ++frame) {
        // Thread work and network answers are waited for first, so the frame that follows can pick
        // up their results.
        ThreadControl::waitUntilIdle();
        Transfer::awaitNetwork(2000);
        Application::runFrames(1);
    }
    ThreadControl::waitUntilIdle();
    // A fatal assertion returns from this function only; the calling test goes on unless it checks
    // for the failure.
    ASSERT_TRUE(done());
}

std::string TestApp::log() {
    const std::scoped_lock guard(_logLock);
    return _log;
}

std::string TestApp::readFile(const std::filesystem::path& path) {
    // A missing file reads as an empty string, just as an empty file does.
    return std::string(asText(platform::readFile(path).value_or(Bytes())));
}

void TestApp::writeFile(const std::filesystem::path& path, std::string_view bytes) {
    ASSERT_TRUE(platform::writeFile(path, toBytes(bytes)));
}

}  // namespace Vorna
