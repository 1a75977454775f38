#include <poll.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <unistd.h>
#include <zlib.h>
#include <random>
#include <thread>

#include "tests/play/startup/Installation.h"

namespace Vorna {

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Data version 1 as a compact int.
constexpr char Version1 = 0x41;

// The save's form, by libraries other than the game's own code.

std::string pack(std::string_view json, char version = Version1) {
    std::string bytes(compressBound(json.size()), '\0');
    uLongf size = bytes.size();
    compress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(json.data()), json.size());
    return version + bytes.substr(0, size);
}

/// The element `count` times, between commas.
std::string repeated(std::string_view element, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) (list += i > 0 ? "," : "") += element;
    return list;
}

rapidjson::Document unpack(const std::string& file) {
    std::string json(1 << 20, '\0');
    uLongf size = json.size();
    if (file.at(0) != Version1 ||
        uncompress(reinterpret_cast<Bytef*>(json.data()), &size, reinterpret_cast<const Bytef*>(file.data() + 1),
                   file.size() - 1) != Z_OK) {
        throw std::runtime_error("the save does not inflate");
    }
    rapidjson::Document document;
    if (document.Parse(json.data(), size).HasParseError()) throw std::runtime_error("the save is not JSON");
    return document;
}

using SaveFile = Installation;

TEST_F(SaveFile, IsMadeByAFirstRunAndResumedByTheNext) {
    start();
    ASSERT_TRUE(succeeds("wait 3000"));
    EXPECT_TRUE(fs::exists(saveFile));
    EXPECT_EQ(send("stats")["faults"], JsonData(0));
    const JsonData last = record();
    ASSERT_EQ(quit(), 0);

    const rapidjson::Document saved = unpack(read(saveFile));
    EXPECT_TRUE(saved["user"]["isNewUser"].GetBool());
    EXPECT_EQ(saved["saveUuid"].GetString(), last["saveUuid"].ToString());
    EXPECT_EQ(saved["email"]["maxId"]["v"].GetInt(), 1);
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    saved.Accept(writer);
    const JsonData setting = JsonData::parse(read(content / "setting.json"));
    for (const char* key : {"signKey", "headerKey", "saveKey", "analyticsKey"}) {
        EXPECT_THAT(text.GetString(), testing::Not(HasSubstr(setting[key].ToString()))) << key;
    }

    start();
    EXPECT_THAT(log(), testing::Not(HasSubstr("新用户处理回调")));
    EXPECT_EQ(record()["user"]["uuid"], last["user"]["uuid"]);
    EXPECT_EQ(record()["user"]["isNewUser"], JsonData(false));
}

TEST_F(SaveFile, ASparseOneLoadsWithDefaultsForTheRest) {
    write(saveFile, pack(R"({"user":{"stage":3},"currency":{"currencys":{"2":"77"}},"fromTheFuture":[{}]})"));
    start();
    ASSERT_TRUE(succeeds("wait 3000"));
    JsonData player = record();
    EXPECT_EQ(player["currency"]["currencys"]["2"], JsonData("77"));
    EXPECT_GE(static_cast<int>(player["user"]["stage"]), 3);
    EXPECT_EQ(player["bus"]["frontnum"], JsonData(1));
    EXPECT_EQ(send("stats")["faults"], JsonData(0));
}

TEST_F(SaveFile, OnePastTheFloorsAndPetLevelsThatTheTablesKeepLoadsAndPlays) {
    // What a save keeps after the tables lose the tower's top floors or the pet's top levels; the tower page is
    // built with the main screen.
    write(saveFile, pack(R"({"tabattle":{"index":1000000000},"pet":{"level":1000000000}})"));
    start();
    ASSERT_TRUE(succeeds("wait 3000"));
    const JsonData player = record();
    EXPECT_EQ(player["tabattle"]["index"], JsonData(1000000000));
    EXPECT_EQ(player["pet"]["level"], JsonData(1000000000));
    EXPECT_EQ(send("stats")["faults"], JsonData(0));
}

TEST_F(SaveFile, OneWhoseTextHoldsNothingStartsANewPlayer) {
    for (const char* text : {"", " \n"}) {
        write(saveFile, pack(text));
        start();
        EXPECT_TRUE(succeeds("until UIMain"));
        EXPECT_TRUE(succeeds("wait 3000"));
        EXPECT_EQ(send("stats")["faults"], JsonData(0));
        EXPECT_NE(log().find("新用户处理回调"), std::string::npos);
        const JsonData player = record();
        EXPECT_EQ(player["user"]["isNewUser"], JsonData(true));
        EXPECT_EQ(player["martial"]["curKungfu"], JsonData(1));
        EXPECT_FALSE(player["createTime"].ToString().empty());
        ASSERT_EQ(quit(), 0);
        EXPECT_EQ(unpack(read(saveFile))["martial"]["curKungfu"].GetInt(), 1);
    }
}

TEST_F(SaveFile, OneThatIsDamagedUnreadableOutOfTheTablesOrNewerIsKeptAndThePlayerIsTold) {
    const std::string whole = pack(R"({"user":{"stage":3}})");
    const std::array<std::string, 3> cases[] = {
        {whole.substr(0, whole.size() - 3), "本地存档解析错误", "退出"},
        {pack(R"({"user":{"stage":"three"}})"), "本地存档解析错误", "退出"},
        {pack("{}", Version1 + 1), "客户端版本低于存档要求版本", "确认"},
        // Each names a row that the tables lack, or a floor or level below any that the game writes.
        {pack(R"({"house":{"level":99999}})"), "本地存档解析错误", "退出"},
        {pack(R"({"house":{"level":-1}})"), "本地存档解析错误", "退出"},
        {pack(R"({"house":{"levels":{"1":{"locks":{"999":true}}}}})"), "本地存档解析错误", "退出"},
        {pack(R"({"tabattle":{"index":-1}})"), "本地存档解析错误", "退出"},
        {pack(R"({"martial":{"curKungfu":999999}})"), "本地存档解析错误", "退出"},
        {pack(R"({"pet":{"level":0}})"), "本地存档解析错误", "退出"},
        {pack(R"({"equip":{"equipslot":{"1":[999999,1]}}})"), "本地存档解析错误", "退出"},
        // A system's record, or an entry of a map, held as null is progress lost, not a new start.
        {pack(R"({"bus":null})"), "本地存档解析错误", "退出"},
        {pack(R"({"bag":{"items":{"1401":null}}})"), "本地存档解析错误", "退出"},
        {pack(R"({"tabattle":{"index":2147483647}})"), "本地存档解析错误", "退出"},
        // Lists longer than the game makes them, a set with repeats, and a balance that is no number.
        {pack(R"({"wheel":{"rewards":[)" + repeated("601", 20'000) + "]}}"), "本地存档解析错误", "退出"},
        {pack(R"({"videoReward":{"showids":[)" + repeated("1", 3'000) + "]}}"), "本地存档解析错误", "退出"},
        {pack(R"({"battle":{"kongfu":[)" + repeated("1", 50) + "]}}"), "本地存档解析错误", "退出"},
        {pack(R"({"currency":{"currencys":{"1":"abc"}}})"), "本地存档解析错误", "退出"},
    };
    int index = 0;
    for (const auto& [bytes, message, button] : cases) {
        SCOPED_TRACE(fmt::format("save {}", index++));
        write(saveFile, bytes);
        launch();
        EXPECT_TRUE(succeeds(fmt::format(R"(until "{}")", message)));
        if (message == "本地存档解析错误") {
            // Both entries give the exception's message and then its trace, each on a line of its own.
            const std::string text = log();
            const size_t lead = text.find("[GameMainControl] ");
            ASSERT_NE(lead, std::string::npos);
            const size_t start = lead + std::string_view("[GameMainControl] ").size();
            const std::string reason = text.substr(start, text.find('\n', start) - start);
            EXPECT_THAT(text, HasSubstr("[GameMainControl] " + reason + "\n\n"));
            EXPECT_THAT(text, HasSubstr("存档解析异常\n" + reason + "\n\n"));
        }
        EXPECT_TRUE(succeeds("wait 2500"));
        EXPECT_EQ(send("stats")["faults"], JsonData(0));
        EXPECT_TRUE(succeeds(fmt::format(R"(tap "{}")", button)));
        EXPECT_TRUE(runUntilLogged("vorna exit"));
        quit();
        EXPECT_EQ(read(saveFile), bytes);
    }

    // Unlike a file's rights, a folder in its place stops the administrator too.
    fs::remove(saveFile);
    fs::create_directory(saveFile);
    launch();
    EXPECT_TRUE(succeeds(R"(until "本地存档解析错误")"));
    EXPECT_TRUE(succeeds(R"(tap "退出")"));
    EXPECT_TRUE(runUntilLogged("vorna exit"));
    quit();
    EXPECT_TRUE(fs::is_directory(saveFile));
}

constexpr const char* SaveFailed = R"(until "存档失败，请检查设备存储空间")";

TEST_F(SaveFile, TheGamePlaysOnWhileItCannotBeWrittenAndThePlayerIsToldOnceEachWay) {
    start();
    quit();
    const std::string before = read(saveFile);
    // Unlike a folder's rights, a folder in the way stops the administrator too.
    const fs::path inTheWay = fs::path(saveFile) += ".tmp/in the way";
    fs::create_directories(inTheWay);

    start();
    EXPECT_TRUE(succeeds(SaveFailed));
    EXPECT_TRUE(succeeds("until UIMain 3000"));
    // Every cycle fails again, and none tells it again.
    EXPECT_TRUE(succeeds("wait 2500"));
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(succeeds(R"(absent "存档失败")") && succeeds("wait 150")) << i;
    EXPECT_EQ(quit(), 0);
    EXPECT_EQ(read(saveFile), before);

    start();
    EXPECT_TRUE(succeeds(SaveFailed));
    fs::remove_all(inTheWay.parent_path());
    EXPECT_TRUE(succeeds(R"(until "存档已恢复" 6000)"));
    EXPECT_EQ(send("stats")["faults"], JsonData(0));
    EXPECT_EQ(quit(), 0);
    EXPECT_NE(read(saveFile), before);
    EXPECT_NO_THROW(unpack(read(saveFile)));
}

/// Makes the folder read-only for this process and those that it starts, as a disk mounted so would be. False where
/// the system does not let the test do so.
bool mountReadOnly(const fs::path& folder) {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

TEST_F(SaveFile, TheGamePlaysOnInAReadOnlyFolder) {
    start();
    quit();
    const std::string before = read(saveFile);
    if (!mountReadOnly(data)) GTEST_SKIP() << "this system lets no test mount a folder";

    start();
    EXPECT_TRUE(succeeds(SaveFailed));
    EXPECT_TRUE(succeeds("wait 5000"));
    EXPECT_EQ(send("stats")["faults"], JsonData(0));
    EXPECT_EQ(quit(), 0);
    EXPECT_EQ(read(saveFile), before);
    umount(data.c_str());
}

TEST_F(SaveFile, SoakAKillWhileSavingLeavesTheLastOrThePreviousOne) {
    const char* soak = std::getenv("VORNA_SOAK");
    const int kills = soak ? std::atoi(soak) : 3;
    start();
    const JsonData uuid = record()["user"]["uuid"];
    quit();

    std::mt19937 chance(1);
    int keptPrevious = 0;
    for (int round = 0; round < kills; ++round) {
        const std::string previous = read(saveFile);
        start();
        ASSERT_EQ(record()["user"]["uuid"], uuid) << round;

        // The kill comes between the opening of the unfinished file and a little after its move.
        pollfd watch{.fd = inotify_init1(IN_CLOEXEC), .events = POLLIN};
        inotify_add_watch(watch.fd, saveFile.parent_path().c_str(), IN_OPEN);
        driver->writeLine("wait 60000");
        ASSERT_EQ(poll(&watch, 1, 600'000), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % (1u << chance() % 13)));
        kill();
        close(watch.fd);

        const std::string left = read(saveFile);
        keptPrevious += left == previous;
        ASSERT_GE(unpack(left)["offline"]["offlineTime"].GetInt64(),
                  unpack(previous)["offline"]["offlineTime"].GetInt64());
    }
    start();
    EXPECT_EQ(record()["user"]["uuid"], uuid);
    fmt::print("{} kills: {} left the previous save, {} the new one\n", kills, keptPrevious, kills - keptPrevious);
}

}  // namespace

}  // namespace Vorna
