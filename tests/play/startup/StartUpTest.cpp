/*
 * Starts an installed game without a network, with damaged files, before the agreement is given
 * and without a usable time. What can be replaced by a default must not stop the start; what
 * cannot must end the game before it writes a save. Each test changes the installation first and
 * launches afterwards, then judges by the log, the messages on screen and the save file.
 */
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <thread>

#include "tests/play/startup/Installation.h"
#include "vorna-framework/app/save/KeepSaveData.h"

namespace Vorna {

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr, testing::Not;

/// Kills this thread's process, and any that it starts, at the first attempt to open a socket to a network.
void forbidNetworkSockets() {
    // The last two numbers of a jump say how many instructions to skip if it matches or not. A
    // call other than socket() skips 3, to the final allow. For socket() the first argument, the
    // address family, is loaded: AF_UNIX skips 1, over the kill, and any other family runs into
    // it.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_UNIX, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{std::size(filter), filter};
    // Without this, the kernel refuses a filter from a process that lacks administrator rights.
    ASSERT_EQ(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
    ASSERT_EQ(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program), 0);
}

/// Unlike a file's rights, this stops the administrator too.
void makeUnreadable(const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
}

using StartUp = Installation;

TEST_F(StartUp, NeedsNoNetworkAndLogsNoKey) {
    // A filter cannot be taken off again, so it goes on a thread of its own that ends with the
    // run; the game started from there inherits it.
    std::jthread([this] {
        forbidNetworkSockets();
        start();
        EXPECT_TRUE(succeeds("wait 12000"));
        EXPECT_EQ(record()["email"]["emailMap"].Count(), 1);
        EXPECT_EQ(quit(), 0);
    }).join();

    // The keys are read from the installed settings, so the check follows whatever values those
    // hold.
    const JsonData setting = JsonData::parse(read(content / "setting.json"));
    for (const char* key : {"signKey", "headerKey", "saveKey", "analyticsKey"}) {
        EXPECT_THAT(log(), Not(HasSubstr(setting[key].ToString())));
    }
}

TEST_F(StartUp, GoesOnWithTheDefaultsWhenASettingIsBad) {
    KeepSaveData local;
    // A word where a number belongs; the log has to name the field, and the game starts all the
    // same.
    local.stringDic->put("languageType", "two");
    BytesWriteStream stream;
    stream.writeVersion(1);
    local.writeBytesFull(stream);
    write(data / "localSave.bin", platform::asText(stream.bytes()));

    // Nothing at all, JSON that breaks off, and valid JSON with a value of the wrong type.
    for (const char* text : {"", R"({"channel":)", R"({"privacy":"yes"})"}) {
        write(content / "setting.json", text);
        start();
        EXPECT_THAT(log(), HasSubstr("setting.json is not valid"));
        EXPECT_THAT(log(), HasSubstr("languageType"));
    }
    makeUnreadable(content / "setting.json");
    start();
}

TEST_F(StartUp, EndsWithoutTouchingTheSaveWhenTheTablesAreBad) {
    start();
    quit();
    // Read after the quit, when the game no longer writes to it.
    const std::string save = read(saveFile);
    const std::string tables = read(content / "config.bin");
    const auto endsEarly = [&] {
        launch();
        const bool exited = runUntilLogged("vorna exit");
        quit();
        return exited && log().find("游戏开始") == std::string::npos && read(saveFile) == save;
    };

    // Nothing, junk, and the first half of the real tables, which begins correctly.
    for (const std::string& bytes : {std::string(), std::string("rubbish"), tables.substr(0, tables.size() / 2)}) {
        write(content / "config.bin", bytes);
        EXPECT_TRUE(endsEarly());
    }
    makeUnreadable(content / "config.bin");
    EXPECT_TRUE(endsEarly());
    EXPECT_THAT(log(), HasSubstr("加载配置出错"));
}

TEST_F(StartUp, AsksForTheAgreementUntilItIsGiven) {
    setSetting("privacy", true);
    const auto answer = [&](const std::string& command) {
        launch();
        EXPECT_TRUE(succeeds(R"(until "用户协议和隐私政策")"));
        EXPECT_TRUE(succeeds("wait 1000"));
        send("shot gallery/SystemMessage.png");
        send(command);
    };
    // The back key and a tap on the dim around it decline, as the left button does.
    for (const char* decline : {"tap SystemMessage/cancelBtn", "key escape", "tap 20,40"}) {
        answer(decline);
        EXPECT_TRUE(runUntilLogged("vorna exit")) << decline;
        // Declining must leave no save behind, so the next launch asks afresh.
        EXPECT_FALSE(fs::exists(saveFile));
    }

    answer("tap SystemMessage/confirmBtn");
    EXPECT_TRUE(runUntilLogged("游戏开始"));
    // Nobody answers this time: the agreement given before has to be remembered.
    start();
}

TEST_F(StartUp, LetsNobodyInWithoutTheTime) {
    setSetting("tsUrl", "local://service/nothing");
    launch();
    // Retrying brings the same message back, so the loop waits for it again before it leaves by
    // the other button.
    for (const char* button : {R"(tap "重试")", R"(tap "退出")"}) {
        EXPECT_TRUE(succeeds(R"(until "网络异常，请检查网络")"));
        EXPECT_TRUE(succeeds("wait 1000"));
        EXPECT_TRUE(succeeds(button));
        send("wait 400");
    }
    EXPECT_TRUE(runUntilLogged("vorna exit"));
    EXPECT_FALSE(fs::exists(saveFile));
}

}  // namespace

}  // namespace Vorna
