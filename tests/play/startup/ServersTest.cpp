/*
 * Runs the game against an HTTP server inside the test process and checks that start-up survives
 * updates, times, identity checks and replies that are cut short, wrong, slow or far too large.
 * The fixture keeps a table of path endings and bodies; the server's threads read it under the
 * lock that the test's own calls take, so an answer can be changed while the game runs. A test
 * sets its answers, starts the game, then reads the log, the files on disk, the requests counted
 * or the memory used. Settings such as the server addresses are written before the game is
 * launched.
 */
#include <httplib.h>
#include <atomic>
#include <fstream>
#include <thread>

#include "tests/play/startup/Installation.h"
#include "vorna-framework/app/flow/ClientVersionData.h"
#include "vorna-framework/engine/load/VersionSaveData.h"

namespace Vorna {

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr, testing::Not;

// Doubles as the name in the version record and as the path ending to serve, so it matches in
// whatever folder the game asks for the file.
constexpr std::string_view Patch = "vorna-game.patch.bytes";
constexpr std::string_view PatchBytes = "the whole of a patch";
constexpr std::string_view PatchLoaded = "开始载入热跟新patch";

/// The game with a content server and a game server on 127.0.0.1, which answer by the end of the path.
class Servers : public Installation {
protected:
    Servers() {
        // Runs on the server's threads. The order matters: the request is recorded on arrival,
        // then delayed, and its answer is chosen after the delay, so a body changed meanwhile is
        // the one sent.
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock guard(_lock);
            _asked.push_back(request.path);
            for (const auto& [ending, wait] : _slow) {
                if (!request.path.ends_with(ending)) continue;
                // Sleeping with the lock held would block every other request and the test's own
                // calls. Inserting into a std::map leaves its iterators valid, so the loop can go
                // on afterwards.
                guard.unlock();
                std::this_thread::sleep_for(wait);
                guard.lock();
            }
            const bool isContent = !request.path.starts_with("/game/") && !request.path.starts_with("/ping/");
            // Comes before the lookup of served bodies, so a path that trickles does so even when
            // serve() has a body for it.
            if (_trickling && isContent && request.path.ends_with(_trickled)) return trickle(response);
            // The answer for a path that nothing was served for. Nothing removes an entry once
            // served, so a test that wants it out of the way serves an empty body, which still
            // answers 200.
            response.status = 404;
            // The loop does not stop at a match, so the last matching ending in key order wins:
            // with both "/resource_8/versionInfo.bin" and "/versionInfo.bin" served, a request for
            // the first gets the body of the second.
            for (const auto& [ending, body] : _files) {
                if (!request.path.ends_with(ending)) continue;
                response.status = 200;
                response.body = body;
            }
        };
        // One request per connection, so that an idle connection does not keep a server thread
        // occupied.
        _server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        // The system picks a free port, so the address is known only after binding and has to be
        // built before anything is told about it.
        address = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        // The loop below holds the constructor until the server runs, so no test starts the game
        // too early and the destructor's stop() meets a running server.
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
        setSetting("cdnURL", address);
    }
    ~Servers() override {
        // Has to come before stop(): a transfer in progress ends only when its provider sees this
        // flag. Left alone, 4 MiB at one byte per 2 ms would take 8388 s, over two hours.
        _trickling = false;
        _server.stop();
    }

    /// From now on the content server claims `size` bytes (by default fewer than a version record may hold) for every
    /// file whose path ends with `ending` and sends them a byte at a time, slowly enough that nothing is ever done and
    /// fast enough that the game, on the driver's quick clock, always sees some progress.
    void trickleContent(std::string ending = "", size_t size = 4 << 20) {
        const std::scoped_lock guard(_lock);
        _trickled = std::move(ending);
        _trickledSize = size;
        _trickling = true;
    }

    void serve(std::string ending, std::string_view body) {
        const std::scoped_lock guard(_lock);
        // The body is copied, so a view into a buffer that dies with the caller, as in announce(),
        // is fine. A second call for the same ending replaces the first.
        _files[std::move(ending)] = body;
    }

    /// From now on the answers to the paths that end so come after `wait`.
    void slow(std::string ending, std::chrono::milliseconds wait) {
        const std::scoped_lock guard(_lock);
        _slow[std::move(ending)] = wait;
    }

    /// How many requests the paths that end so have had.
    int asked(std::string_view ending) {
        const std::scoped_lock guard(_lock);
        // Requests count from their arrival, so those still being delayed and those answered with
        // 404 are included.
        return static_cast<int>(
            std::ranges::count_if(_asked, [&](const std::string& path) { return path.ends_with(ending); }));
    }

    // Reads the installed record afresh at each call, so callers may change what they get:
    // publish() raises its version and another test alters its file sizes.
    Ref<VersionSaveData> packaged() const {
        return VersionSaveData::fromFileBytes(platform::toBytes(read(content / "versionInfo.bin")));
    }

    // Fields that the caller leaves alone keep their defaults. The stream's version has to be
    // written ahead of the record.
    void announce(ClientVersionData version) {
        BytesWriteStream stream;
        stream.writeVersion(1);
        version.writeBytesFull(stream);
        serve("/clientVersion.bin", platform::asText(stream.bytes()));
    }

    /// Publishes the next resource version, which adds one file of `size` bytes.
    void publish(std::string_view name, int size = static_cast<int>(PatchBytes.size())) {
        const Ref<VersionSaveData> record = packaged();
        // Counts from the packaged record and not from the last call: if that holds version 7,
        // each call publishes 8, and a second call replaces the record of the first.
        const int version = ++record->resourceVersion;
        // Only the record is published here. The file itself must be served by the test, and
        // `size` is the length that the game is told to expect.
        record->add({std::string(name), size, version, ResourceSaveType::InPersistentAsset});
        // The record is served before the version is announced, so a running game cannot hear of a
        // version whose record is not there yet.
        serve(fmt::format("/resource_{}/versionInfo.bin", version), platform::asText(record->toFileBytes()));
        ClientVersionData current;
        current.currentResourceVersion = version;
        announce(current);
    }

    std::string address;

private:
    void trickle(httplib::Response& response) {
        // The provider runs after the handler has returned and let go of the lock, once per byte
        // until the claimed size is reached or it returns false.
        response.set_content_provider(_trickledSize, "application/octet-stream",
                                      [this](size_t, size_t, httplib::DataSink& sink) {
                                          std::this_thread::sleep_for(std::chrono::milliseconds(2));
                                          return _trickling && sink.write("x", 1);
                                      });
    }

    httplib::Server _server;
    std::mutex _lock;
    std::map<std::string, std::string> _files;
    std::map<std::string, std::chrono::milliseconds> _slow;
    std::vector<std::string> _asked;
    // Atomic because the provider reads it between bytes, and the destructor clears it, without
    // taking the lock.
    std::atomic<bool> _trickling = false;
    std::string _trickled;
    size_t _trickledSize = 0;
    // Declared last so that it is destroyed first: its destructor joins the listening thread while
    // the server, the lock and the tables are still there.
    std::jthread _thread;
};

/// The most memory that the process has held at once.
int64_t peakBytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // The kernel gives the value in kB and the shift turns it into bytes: "VmHWM:  204800 kB"
        // yields 204800 << 10 = 209715200. The number parser skips the blanks before it and stops
        // at the unit.
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) << 10;
    }
    // Also reached when the process is gone, since its status then cannot be opened. Callers
    // therefore measure before they quit the game.
    throw std::runtime_error("no peak memory in the process's status");
}

TEST_F(Servers, AnInterruptedUpdateIsFinishedByTheNextStartAndUsed) {
    publish(Patch);
    // The record promises 20 bytes and 5 arrive, so the game must not go on to the login with the
    // torn file.
    serve(std::string(Patch), PatchBytes.substr(0, 5));
    launch();
    EXPECT_TRUE(succeeds("wait 3000"));
    EXPECT_THAT(log(), Not(HasSubstr("开始登录流程")));
    kill();

    // The data folder still holds what the killed run left; the whole file has to replace it.
    serve(std::string(Patch), PatchBytes);
    start();
    EXPECT_THAT(log(), HasSubstr(PatchLoaded));
    EXPECT_EQ(read(data / "resource" / Patch), PatchBytes);
}

TEST_F(Servers, ARecordThatPointsOutOfTheFolderWritesNothing) {
    publish("../x");
    // The file can be had, and from the resource folder its name leads to data/x. Its absence
    // there therefore shows that the record was refused, not that the download failed.
    serve("/x", PatchBytes);
    start();
    EXPECT_THAT(log(), HasSubstr("version record is invalid"));
    EXPECT_FALSE(fs::exists(data / "x"));
}

TEST_F(Servers, ANewerAppIsOfferedAndARequiredOneEndsTheGame) {
    ClientVersionData version;
    // One above the installed app but not required: the game logs where to get it and still
    // starts.
    version.currentAppVersion = packaged()->appVersion + 1;
    announce(version);
    start();
    EXPECT_THAT(log(), HasSubstr(fmt::format("/app_{}/", version.currentAppVersion)));

    // With the least version above the installed one too, the game has to end before the login.
    version.leastAppVersion = version.currentAppVersion;
    announce(version);
    launch();
    EXPECT_TRUE(runUntilLogged("vorna exit"));
    EXPECT_THAT(log(), Not(HasSubstr("开始登录流程")));

    // Three bytes that are no version record count as having no server: the game starts offline.
    serve("/clientVersion.bin", "abc");
    start();
    EXPECT_THAT(log(), HasSubstr("离线游戏 或 服务器无此版本"));
}

TEST_F(Servers, RebuiltContentStartsOnAnOldDataFolder) {
    const Ref<VersionSaveData> old = packaged();
    // Another build: its files have other sizes, which this one would wait on for ever if it trusted them.
    for (const Ref<ResourceSaveData>& file : old->resourceDic) ++file->size;
    start();
    const JsonData uuid = record()["user"]["uuid"];
    quit();
    // Written after the quit, so that the game cannot overwrite it on its way out.
    write(data / "resource/versionInfo.bin", platform::asText(old->toFileBytes()));

    start();
    // The same id shows that the player's save was kept and no new player was made.
    EXPECT_EQ(record()["user"]["uuid"], uuid);
}

TEST_F(Servers, NobodyIsLetInOnATimeThatCannotBeUsed) {
    setSetting("tsUrl", address + "/ping/tm");
    for (const char* reply : {R"({"t":0})", "<html>busy</html>", "", R"({"t":"soon"})"}) {
        serve("/ping/tm", reply);
        launch();
        // The first retry meets the same bad reply and must bring the message back. On the second
        // pass a good time is served before the tap, so that retry lets the player in.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_TRUE(succeeds(R"(until "时间数据异常")")) << reply;
            // Gives the game time to slip past the message before the log is checked.
            EXPECT_TRUE(succeeds("wait 1000"));
            EXPECT_THAT(log(), Not(HasSubstr("游戏开始"))) << reply;
            if (attempt == 1) serve("/ping/tm", R"({"t":1800000000000})");
            EXPECT_TRUE(succeeds(R"(tap "重试")"));
        }
        EXPECT_TRUE(runUntilLogged("游戏开始")) << reply;
        quit();
    }
}

TEST_F(Servers, AFailedRealNameCheckIsRepeatedAndNeverSkipped) {
    setSetting("serverHttpURL", address);
    setSetting("channel", "pellan");
    // The check applies because it is switched on here and the list names the channel set above.
    serve("/game/config", R"({"doVerify":"1","channelArr":"pellan"})");
    serve("/game/user/idStatus", R"({"code":1,"message":"服务器忙"})");
    const auto press = [&](std::string_view message, std::string_view button) {
        EXPECT_TRUE(succeeds(fmt::format(R"(until "{}")", message)));
        EXPECT_TRUE(succeeds("wait 1000"));
        EXPECT_THAT(log(), Not(HasSubstr("游戏开始")));
        // The result is not checked, because the last press ends the game, which may then be
        // unable to answer this or the wait.
        send(fmt::format(R"(tap "{}")", button));
        send("wait 1000");
    };

    launch();
    EXPECT_TRUE(succeeds(R"(until "服务器忙")"));
    press("服务器忙", "重试");
    // Changed while the message is still up, so it takes effect at the next retry: the status now
    // passes, and the second question, asked with its id, is what stops the player.
    serve("/game/user/idStatus", R"({"cid":"kid"})");
    serve("/game/user/antiAddict", R"({"state":1,"desc":"该休息了"})");
    press("服务器忙", "重试");
    press("该休息了", "退出游戏");
    EXPECT_TRUE(runUntilLogged("vorna exit"));

    serve("/game/user/antiAddict", "{}");
    start();
}

// The server found a minor but gave no id to ask about: the player gets in, at this start and at the next.
TEST_F(Servers, AMinorWithoutAnIdFromTheServerGetsIn) {
    setSetting("serverHttpURL", address);
    setSetting("channel", "pellan");
    serve("/game/config", R"({"doVerify":"1","channelArr":"pellan"})");
    serve("/game/user/idStatus", R"({"adult":0})");
    // The second run begins with a save that already marks the player as a minor.
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_THAT(log(), HasSubstr("未成年状态，没有cid记录")) << run;
        EXPECT_EQ(record()["realNameType"], JsonData(1)) << run;
    }
}

TEST_F(Servers, TheRealNameFormChecksItsFieldsBeforeItLetsThePlayerIn) {
    setSetting("serverHttpURL", address);
    setSetting("channel", "pellan");
    serve("/game/config", R"({"doVerify":"1","channelArr":"pellan"})");
    serve("/game/user/idStatus", R"({"state":2})");
    serve("/game/user/verify", R"({"cid":"adult"})");
    serve("/game/user/antiAddict", "{}");
    // The pause lets the screen settle before the next command; it is skipped when the command
    // itself failed.
    const auto act = [&](const std::string& command) {
        EXPECT_TRUE(succeeds(command) && succeeds("wait 300")) << command;
    };
    const auto refused = [&](std::string_view complaint) {
        act("tap SystemRealName/authBtn");
        act(fmt::format(R"(expect "{}")", complaint));
    };

    launch();
    act("until SystemRealName");
    // The back key must not close the form: the button tapped next has to be there still.
    act("key escape");
    refused("姓名不能为空");
    act("tap SystemRealName/inputName");
    act("type 李青");
    refused("身份证号不能为空");
    act("tap SystemRealName/inputValue");
    act("type 1101");
    refused("身份证号输入错误");
    act("shot gallery/SystemRealName.png");
    act("tap SystemRealName/inputValue");
    // Typing adds to the field: the 4 characters already there and these 14 make the 18 of a
    // complete number, so the next complaint is about the unticked box.
    act("type 0519491231002X");
    refused("请您先确认");
    act("tap SystemRealName/agree");
    act("tap SystemRealName/authBtn");
    act("until UIMain");
}

TEST_F(Servers, AHugeReplyFromTheTimeOrTheGameServerIsRefusedInLittleMemory) {
    setSetting("tsUrl", address + "/ping/tm");
    setSetting("serverHttpURL", address);
    serve("/ping/tm", R"({"t":1800000000000})");
    start();
    // Both runs are measured after the same 5 s of play, so that their peaks can be compared.
    ASSERT_TRUE(succeeds("wait 5000"));
    const int64_t normal = peakBytes(driver->id());
    quit();

    // Blanks before an empty object are still valid JSON, so only the limit on size can turn this
    // reply away.
    const std::string huge = std::string(100 << 20, ' ') + "{}";
    for (const std::vector<std::string>& endings :
         {std::vector<std::string>{"/ping/tm"}, std::vector<std::string>{"/game/config", "/game/email"}}) {
        SCOPED_TRACE(endings.front());
        for (const std::string& ending : endings) serve(ending, huge);
        launch();
        EXPECT_TRUE(runUntilLogged("the reply is larger than"));
        EXPECT_TRUE(succeeds("wait 5000"));
        const int64_t peak = peakBytes(driver->id());
        fmt::print("peak memory: {} MB in a normal run, {} MB with 100 MB from {}\n", normal >> 20, peak >> 20,
                   endings.front());
        // Holding the reply even once would add 100 MiB, well over the 30 MiB allowed here.
        EXPECT_LE(peak, normal + (30 << 20));
        EXPECT_EQ(send("stats")["faults"], JsonData(0));
        quit();
        // Takes the huge bodies out of the next round. The good time has to be put back after
        // this, since the first round empties that ending as well.
        for (const std::string& ending : endings) serve(ending, "");
        serve("/ping/tm", R"({"t":1800000000000})");
    }
}

TEST_F(Servers, AHugeVersionRecordFromTheContentServerIsRefusedInLittleMemory) {
    start();
    ASSERT_TRUE(succeeds("wait 5000"));
    const int64_t normal = peakBytes(driver->id());
    quit();

    const std::string huge(100 << 20, 'v');
    ClientVersionData newer;
    newer.currentResourceVersion = packaged()->resourceVersion + 1;
    for (const std::string_view ending : {"/clientVersion.bin", "/versionInfo.bin"}) {
        SCOPED_TRACE(ending);
        // The announcement of the current versions, or the record of the newer resources that it names.
        if (ending == "/versionInfo.bin") announce(newer);
        // In the second round announce() has already replaced the huge body of the first, so the
        // game gets as far as asking for the record.
        serve(std::string(ending), huge);
        launch();
        EXPECT_TRUE(succeeds("until UIMain 200000"));
        EXPECT_TRUE(succeeds("wait 5000"));
        // Without this, a game that never asked for the file would pass the memory check.
        EXPECT_GE(asked(ending), 1);
        const int64_t peak = peakBytes(driver->id());
        fmt::print("peak memory: {} MB in a normal run, {} MB with a version record of 100 MB as {}\n", normal >> 20,
                   peak >> 20, ending);
        EXPECT_LE(peak, normal + (30 << 20));
        EXPECT_EQ(send("stats")["faults"], JsonData(0));
        quit();
    }
}

TEST_F(Servers, AResumeWhoseTimeRepliesCannotBeReadAsksAtTheClocksPace) {
    setSetting("tsUrl", address + "/ping/tm");
    serve("/ping/tm", R"({"t":1800000000000})");
    start();
    // Changed only after the start, which needs a time it can read.
    serve("/ping/tm", "<html>busy</html>");
    const int before = asked("/ping/tm");
    ASSERT_TRUE(succeeds("away 600"));
    ASSERT_TRUE(succeeds("wait 10000"));
    const int asks = asked("/ping/tm") - before;
    fmt::print("{} time requests in the 10 s after a resume\n", asks);
    // The clock's own request every 2 s, and the resume's once every 2 s.
    EXPECT_LE(asks, 2 * (10 / 2) + 2);
    // Two askers at one request per 2 s make about 10 in 10 s. The limit above leaves room for 2
    // more, and at least 5 shows that the game did not give up asking.
    EXPECT_GE(asks, 10 / 2);
}

TEST_F(Servers, AnOrdinaryQuitWithRequestsInFlightIsNoErrorAndSendsNoReport) {
    setSetting("serverHttpURL", address);
    setSetting("biURL", address + "/log/track");
    // The season and the team are asked for at the start; the team again every 10 s.
    for (const char* ending : {"/game/act/prize", "/game/team/info"}) slow(ending, std::chrono::seconds(5));
    // The short wait quits during the requests made at the start, the long one half a second after
    // the team is asked for again, with its answer still 4.5 s away.
    for (const char* wait : {"wait 100", "wait 10500"}) {
        start();
        ASSERT_TRUE(succeeds(wait));
        const int reports = asked("/log/track");
        quit();
        const std::string log = this->log();
        // When the exit line is missing, find() gives npos; the smaller value makes this an empty
        // string where substr() would throw.
        const std::string afterQuit = log.substr(std::min(log.find("vorna exit"), log.size()));
        EXPECT_THAT(afterQuit, Not(HasSubstr("error: "))) << wait;
        EXPECT_THAT(afterQuit, Not(HasSubstr("8888888888888888889"))) << wait;
        EXPECT_EQ(asked("/log/track"), reports) << wait;
    }
}

TEST_F(Servers, ATricklingContentServerIsLeftAndTheGamePlaysOnWithWhatItHas) {
    publish(Patch);
    // Covers all the content, so the announcement of the version crawls as well as the files after
    // it.
    trickleContent();
    launch();
    EXPECT_TRUE(succeeds("until UIMain 200000"));
    EXPECT_TRUE(log().find("the content server is too slow") != std::string::npos);
    EXPECT_EQ(send("stats")["faults"], JsonData(0));
}

TEST_F(Servers, AFileOfANewerVersionThatTricklesIsNotAskedForAgainOnceTheUpdateIsLeft) {
    // The version records come at once; only the patch they list is slow, and it is as long as they say.
    publish(Patch, 64 << 20);
    trickleContent(std::string(Patch), 64 << 20);
    launch();
    EXPECT_TRUE(succeeds("until UIMain 200000"));
    EXPECT_THAT(log(), HasSubstr("the content server is too slow"));
    EXPECT_THAT(log(), Not(HasSubstr(PatchLoaded)));
    EXPECT_EQ(send("stats")["faults"], JsonData(0));
}

}  // namespace

}  // namespace Vorna
