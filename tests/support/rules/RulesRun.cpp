/*
 * Drives the game's rules through process-wide state: the constructor points the clock, the random
 * numbers, the log and the network at this object, and the destructor takes its handlers back. The
 * tables go in first, then start builds the systems on the bytes in `_save`, and quit writes the
 * record back there for the next start. The code here moves time only by advancing or setting the
 * manual clock. The server's time is the device's clock plus `_serverAhead`, both in start and in
 * the replies of answer.
 */
#include "tests/support/rules/RulesRun.h"

#include <fmt/format.h>

#include "tools/tables/Tables.h"
#include "vorna-data/DataModule.h"
#include "vorna-data/config/GConfigReadData.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/app/flow/LogicSystemControl.h"
#include "vorna-framework/app/flow/SceneControl.h"
#include "vorna-framework/app/flow/config/ConfigControl.h"
#include "vorna-framework/app/services/ServerCipher.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-framework/engine/core/TimeUtils.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-platform/engine/SceneObject.h"
#include "vorna-system/Systems.h"

namespace Vorna {

using namespace platform;

namespace {

constexpr std::string_view serverAddress = "local://server";
constexpr std::string_view timePath = "/time";

class GameTables final : public ConfigControl {
    Ref<ConfigReadData> createReadData() const override { return make<GConfigReadData>(); }
};

// Reads the text as if it were UTC and takes off the zone's offset, so 10:00 in a zone eight hours
// ahead becomes 02:00 UTC. The zone must be set before this is called.
int64_t toUnixMillis(std::string_view wallClock) {
    const int64_t reading = TimeUtils::getTimeMillisByDateTime(TimeUtils::strToDate(wallClock));
    return reading - Zone::offsetMs(reading);
}

}  // namespace

RulesRun::RulesRun(std::string_view wallClock, uint64_t seed) {
    Folders::setPersistent("/nonexistent");  // so that nobody's own preferences are read
    Zone::set("Asia/Shanghai");
    Clock::setManual(toUnixMillis(wallClock));
    Random::seed(seed);

    VornaSetting::isRelease = VornaSetting::needLog = VornaSetting::logNeedConsole = true;
    VornaSetting::isWholeClient = VornaSetting::needGMCommandUI = false;
    Ctrl::setPrintFunc([this](const std::string& line) { log += line + "\n"; });
    LocalSetting::config = {
        .serverHttpURL = std::string(serverAddress), .signKey = "87654321", .headerKey = "12345678"};
    VornaGlobal::timeUrlPath = fmt::format("{}{}", serverAddress, timePath);
    Transfer::setLocalHandler([this](const TransferRequest& request) { return answer(request); });
    replies["/game/act/prize"] = {.body = R"({"code":1,"message":"no season"})"};

    registerDataModule();
    registerSystems();
    VornaSetup::setup(SceneObject::create("Main"), nullptr);
    GameC::scene = make<SceneControl>();
    GameC::player = make<GPlayer>();
}

RulesRun::~RulesRun() {
    // After quit there are no systems left to dispose of. The handlers go last, so what the
    // teardown logs still reaches `log`.
    if (GameC::sys) GameC::sys->dispose();
    VornaSetup::exit();
    Transfer::setLocalHandler(nullptr);
    Ctrl::setPrintFunc(nullptr);
}

void RulesRun::installShippedTables() {
    GameC::config = make<GameTables>();
    GameC::config->preInit();
    bool isLoaded = false;
    GameC::config->loadBytes(tables::Tables::load(tables::Tables::projectFolder()).toFile(), [&] { isLoaded = true; });
    // Lets work on other threads finish first; the frames that follow, at most 100 of 50 ms, then
    // give the callback its chance to run.
    ThreadControl::waitUntilIdle();
    if (!runUntil([&] { return isLoaded; }, 5)) throw std::runtime_error("the tables did not load:\n" + log);
}

void RulesRun::start() {
    initConfigEx();
    // A frame first, as in a real start: the time that the game was closed must not reach the systems as one long
    // frame.
    run(1, 1);
    DateControl::makeFixDirty();
    DateControl::doMakeServerFixDirty(Clock::nowMs() + _serverAhead);

    // Only quit fills `_save`, so empty bytes mean a player who has never been saved, and onRegist
    // runs for that player alone.
    const bool isNewPlayer = _save.empty();
    GPlayer::data = nullptr;
    BytesReadStream stream(_save);
    GameC::player->loadFromStream(stream);

    GameC::sys = make<LogicSystemControl>();
    GameC::sys->init();
    GameC::sys->initSystem(GameC::player);
    if (isNewPlayer) GameC::sys->onRegist();
    GameC::sys->onStartUpdate();
}

void RulesRun::quit() {
    BytesWriteStream stream;
    GameC::player->writeToStream(stream);
    _save = stream.getByteArray();
    GameC::sys->dispose();
    GameC::sys = nullptr;
    Object::freeDisposed();
}

void RulesRun::restart(int64_t awaySeconds) {
    quit();
    skip(awaySeconds);
    start();
}

void RulesRun::run(int milliseconds, int frameMillis) {
    // The last frame is cut to what is left: 50 ms in frames of 20 runs 20, 20 and 10. The clock
    // moves before the step, so the step sees the new time.
    for (int left = milliseconds; left > 0; left -= frameMillis) {
        Clock::advanceMs(std::min(left, frameMillis));
        Application::step();
    }
}

bool RulesRun::runUntil(const Callback<bool()>& done, int limitSeconds) {
    // Twenty frames of 50 ms make a second. `done` is asked before each frame and once more at the
    // end, so it must bear being called again after it has returned true.
    for (int frames = limitSeconds * 20; frames > 0 && !done(); --frames) run(50, 50);
    return done();
}

void RulesRun::away(int64_t seconds) {
    Application::setPaused(true);
    skip(seconds);
    Application::setPaused(false);
}

void RulesRun::setDeviceClock(std::string_view wallClock) {
    const int64_t shown = toUnixMillis(wallClock);
    // Keeps the server's time still while the device's moves. Setting the device an hour ahead
    // takes 3,600,000 from `_serverAhead`, and the sum of both stays the same.
    _serverAhead += Clock::nowMs() - shown;
    Clock::setManual(shown);
}

void RulesRun::skip(int64_t seconds) { Clock::advanceMs(seconds * 1000); }

std::string RulesRun::recordJson() { return JsonMapper::ToJson(*GPlayer::data); }

void RulesRun::listenTo(int key, Callback<void(BaseSystemEvt&)> listener) {
    GameC::scene->addListener(key, std::move(listener));
}

TransferReply RulesRun::sealed(std::string_view json) {
    return {.body = fmt::format(R"({{"data":"{}"}})", ServerCipher(LocalSetting::config).seal(json))};
}

TransferReply RulesRun::answer(const TransferRequest& request) {
    const std::string path = request.url.substr(0, request.url.find('?')).substr(serverAddress.size());
    ++requests[path];
    if (path != timePath) return replies.contains(path) ? replies.at(path) : TransferReply{.body = "{}"};
    // A refused request is still counted above, but uses up none of the waiting delays.
    if (!isTimeServerUp) return {.status = 503};
    const int delay = timeReplyDelays.empty() ? 0 : timeReplyDelays.front();
    if (!timeReplyDelays.empty()) timeReplyDelays.pop_front();
    // The time is taken when the request arrives, so a delayed reply carries a reading that is
    // already `delayMs` old.
    return {.body = fmt::format(R"({{"t":{}}})", Clock::nowMs() + _serverAhead), .delayMs = delay};
}

}  // namespace Vorna
