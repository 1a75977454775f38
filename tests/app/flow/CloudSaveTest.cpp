/*
 * Takes a save through account binding, upload, restore on a second device and deletion, against a
 * test server and a login that succeeds at once. Each device is a folder of its own, and startOn
 * moves between them by changing the persistent folder and restarting. Cloud calls report through
 * succeed or fail into outcome, which await polls and then empties, so a test awaits one call
 * before it starts the next.
 */
#include "tests/app/flow/TestApp.h"
#include "tests/app/flow/TestServer.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/app/sdk/NativeSDKControl.h"
#include "vorna-framework/app/services/AccountRecords.h"
#include "vorna-framework/app/services/CloudSaveControl.h"
#include "vorna-framework/engine/core/AssemblyControl.h"
#include "vorna-framework/engine/core/Base64.h"
#include "vorna-framework/engine/core/VornaSetting.h"
#include "vorna-platform/engine/Folders.h"

namespace Vorna {

namespace {

using testing::HasSubstr, testing::Not;

struct AliceLogin : ILoginSDK {
    void initSDK() override {}
    void login(Callback<void(const LoginResultData&)> overFunc) override {
        overFunc({{}, make<NativeUser>(NativeUser{.accessToken = "secret", .openID = "alice"})});
    }
    void isLogin(Callback<void(bool)> overFunc) override { overFunc(true); }
    void logOut(Callback<void(const ResultData&)> overFunc) override { overFunc({}); }
};

struct CloudSave : TestApp {
    void SetUp() override {
        TestApp::SetUp();
        VornaSetting::openVornaSDK = true;
        AssemblyControl::pluginAssembly->add<AliceLogin, void, ILoginSDK>();
        startOn("first");
    }

    /// Starts the game on a device's own data folder.
    bool startOn(std::string_view device) {
        // The folder changes before the restart, so whatever the new run loads or writes belongs
        // to this device.
        platform::Folders::setPersistent(folder / device);
        restart();
        GameC::nativeSdk->init();
        return GameC::offline->loadPlayer(1).isNew;
    }

    // Hands the text over and leaves outcome empty for the next call. An error with empty text
    // would look like no answer, and the wait would go on.
    std::string await() {
        runUntil([this] { return !outcome.empty(); });
        return std::exchange(outcome, {});
    }
    std::string bindAccount() {
        GameC::cloudSave->bindAccount(succeed, fail);
        return await();
    }
    std::string restore() {
        const auto agree = [this](const Ref<UserSyncData>& record, const Callback<void(const ResultData&)>& answer) {
            summary = record->archiveInfo;
            answer({ResultData::OK});
        };
        GameC::cloudSave->restoreCloudSave(
            "alice", agree, [](const JsonData& info) { return info; }, succeed, fail);
        return await();
    }

    TestServer server;
    JsonData summary;
    std::string outcome;
    const Action succeed = [this] { outcome = "done"; };
    const CloudSaveControl::Error fail = [this](const std::string& error) { outcome = error; };
};

TEST_F(CloudSave, TheLatestUploadIsRestoredOnAnotherDevice) {
    const std::string uuid = save().uuidText();
    ASSERT_EQ(bindAccount(), "done");
    // Logged for an account that has no record yet, too.
    EXPECT_THAT(log(), HasSubstr("直接上传"));
    EXPECT_EQ(bindAccount(), "当前存档已经绑定其他账号");
    // Changed after binding, which uploads as well, so a restored 42 can only come from the
    // explicit upload below.
    save().counter->count = 42;
    GameC::cloudSave->upload([] { return JsonData("stage 42"); }, succeed, fail);
    ASSERT_EQ(await(), "done");
    EXPECT_THAT(server.takeRequests().back().body, HasSubstr(R"("accessToken":"secret")"));

    ASSERT_TRUE(startOn("second"));
    EXPECT_EQ(bindAccount(), "绑定失败，当前账号已有存档");
    ASSERT_EQ(restore(), "done");
    EXPECT_EQ(summary, JsonData("stage 42"));
    // Quitting and starting again on the same folder makes the checks below read what this device
    // stored, not objects still in memory.
    GameC::offline->onApplicationQuit();

    EXPECT_FALSE(startOn("second"));
    EXPECT_EQ(save().counter->count, 42);
    EXPECT_EQ(save().saveUuid, uuid);
    EXPECT_EQ(save().boundOpenID(), "alice");
    // The token went out in the upload body but must stay out of both the reloaded save and the
    // log.
    EXPECT_EQ(save().syncData->nativeUser->accessToken, "");
    EXPECT_THAT(log(), Not(HasSubstr("secret")));

    GameC::cloudSave->deleteAccount(succeed, fail);
    ASSERT_EQ(await(), "done");
    GameC::cloudSave->isHaveCloudSave("alice", [this](bool has) { outcome = has ? "yes" : "no"; });
    EXPECT_EQ(await(), "no");
    EXPECT_TRUE(startOn("second"));
}

TEST_F(CloudSave, AFailureAtAnyStepOfBindingLeavesTheSaveAsItWas) {
    for (const std::string path : {"/game/data", "/game/upload", "/game/user/info"}) {
        // Doubled braces are literal ones for fmt, so the first round answers
        // {"code":1,"message":"/game/data"}. With the path as the message, the returned error
        // names the step that stopped the binding.
        server.answer(path, {fmt::format(R"({{"code":1,"message":"{}"}})", path)});
        EXPECT_EQ(bindAccount(), path);
        EXPECT_FALSE(GameC::cloudSave->isBindAccount());
        EXPECT_TRUE(save().syncData->archivePlayerUrls.isEmpty());
    }
}

TEST_F(CloudSave, AnArchiveThatWouldNotLoadNeverReplacesTheSave) {
    save().counter->count = 7;
    ASSERT_EQ(bindAccount(), "done");
    // Builds a well-formed archive, so that a case can be wrong in one point: "[]" is not an
    // object, version 2 differs from 1, and the 8-character piece is cut short.
    const auto archive = [](int version, std::string json) {
        return Base64::encode(GameOfflineControl::encodeSaveData({version, std::move(json)}));
    };
    for (const std::string& text :
         {std::string(), std::string("<html>"), archive(1, "{}").substr(0, 8), archive(1, "[]"), archive(2, "{}")}) {
        server.putFile(fmt::format("archive/1/{}.dat", save().uuidText()), text);
        EXPECT_NE(restore(), "done") << text;
    }
    // Damage done to the save in memory would be stored by this quit and show after the restart as
    // a count other than 7.
    GameC::offline->onApplicationQuit();
    startOn("first");
    EXPECT_EQ(save().counter->count, 7);
}

}  // namespace

}  // namespace Vorna
