/*
 * Checks when the player's save is written, what a start makes of the files it finds, and that a
 * failure never costs the existing save. Most tests change the live record through save(), let
 * frames pass with run(), then call start() to see what reached the disk. Files are also prepared
 * by hand: saveWith() builds the bytes, while file() and unfinished() name where they go. The last
 * tests turn to the small settings store behind MainC::save and to the two ways of copying its
 * data.
 */
#include <sys/resource.h>
#include <csignal>

#include "tests/app/flow/TestApp.h"
#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/app/flow/config/ConfigControl.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/app/save/KeepSaveData.h"
#include "vorna-framework/app/save/LocalSaveControl.h"
#include "vorna-framework/engine/core/AssemblyControl.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-platform/io/Bytes.h"

namespace Vorna {

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr, testing::Not;

struct PlayerSave : TestApp {
    // The kind becomes the folder, not the file name: file("new_player") is
    // new_player_1/offlinePlayer.bin under the test folder.
    fs::path file(std::string_view kind = "player") const {
        return folder / fmt::format("{}_1/offlinePlayer.bin", kind);
    }
    // Appends to the whole name, giving offlinePlayer.bin.tmp, the place of a write not yet moved
    // to its final name.
    fs::path unfinished(std::string_view kind = "player") const { return file(kind) += ".tmp"; }

    // Doubled braces are single ones to fmt, so 7 gives {"counter":{"count":7}}. There is no uuid
    // in it, which lets a test tell a loaded save from a newly made player.
    static std::string saveWith(int count, int version = 1) {
        const std::string json = fmt::format(R"({{"counter":{{"count":{}}}}})", count);
        return std::string(platform::asText(GameOfflineControl::encodeSaveData({version, json})));
    }
    // Restarts before loading, so changes that were never written are gone afterwards.
    static GameOfflineControl::LoadResult start() {
        restart();
        return GameC::offline->loadPlayer(1);
    }
};

TEST_F(PlayerSave, IsWrittenEveryTwoSecondsWithTheRecordOfThatMoment) {
    ASSERT_TRUE(start().isNew);
    const std::string uuid = save().uuidText();
    EXPECT_THAT(uuid, testing::MatchesRegex("[0-9a-f]{32}"));
    // 1900 ms stays short of the two-second interval, and 200 more pass it.
    run(1900);
    EXPECT_FALSE(fs::exists(file()));
    run(200);
    EXPECT_TRUE(fs::exists(file()));
    save().counter->count = 1;
    // The write in this stretch takes count 1. Count 2 is set with no frame after it, so the
    // restart loses it.
    run(2100);
    save().counter->count = 2;

    EXPECT_FALSE(start().isNew);
    EXPECT_EQ(save().counter->count, 1);
    EXPECT_EQ(save().saveUuid, uuid);

    // The save takes the record as it is now; the 3 set afterwards must not slip into it.
    GameC::offline->saveOnce();
    save().counter->count = 3;
    start();
    EXPECT_EQ(save().counter->count, 1);
}

TEST_F(PlayerSave, BothWaysOutKeepTheLastChange) {
    start();
    save().counter->count = 1;
    GameC::offline->dispose();
    // Kept to prove further down that the quit wrote a new file instead of leaving this one.
    const std::string afterExit = readFile(file());
    start();
    EXPECT_EQ(save().counter->count, 1);

    save().counter->count = 2;
    MainC::save->setInt(LocalSaveType::MusicVolume, 250);
    SystemControl::onApplicationQuit();
    EXPECT_NE(readFile(file()), afterExit);
    start();
    EXPECT_EQ(save().counter->count, 2);
    EXPECT_EQ(MainC::save->getInt(LocalSaveType::MusicVolume), 250);
}

TEST_F(PlayerSave, AQuitWritesOnceUnlessClosingTheGameChangesItAfterwards) {
    start();
    save().counter->count = 1;
    SystemControl::onApplicationQuit();
    // With the file removed, a second write by dispose() would show as its return.
    fs::remove(file());
    GameC::offline->dispose();
    EXPECT_FALSE(fs::exists(file()));

    start();
    SystemControl::onApplicationQuit();
    // A change made after the quit has to make dispose() write again.
    save().counter->count = 2;
    GameC::offline->dispose();
    start();
    EXPECT_EQ(save().counter->count, 2);
}

TEST_F(PlayerSave, OneThatDoesNotLoadIsNeverWrittenOver) {
    const std::string good = saveWith(7);
    // In turn: an empty file, a good first byte followed by junk, a data version newer than the
    // game's, and JSON that breaks off inside a good envelope.
    std::vector<std::string> bad = {
        "", good.substr(0, 1) + "not zlib", saveWith(7, 2),
        std::string(platform::asText(GameOfflineControl::encodeSaveData({1, "{\"note\":"})))};
    // Starts at two bytes because one byte alone, just the data version, counts as a new player
    // and not as a damaged save.
    for (size_t length = 2; length < good.size(); length += 5) bad.push_back(good.substr(0, length));

    for (const std::string& bytes : bad) {
        writeFile(file(), bytes);
        bool loaded = false;
        // A refusal may come as an unsuccessful result or as an exception; both leave `loaded`
        // false.
        try {
            loaded = start().success;
        } catch (const std::exception&) {
        }
        EXPECT_FALSE(loaded) << bytes.size();
        // Passes the timed write, and dispose() then passes the one on exit. Neither may touch a
        // file that failed to load.
        run(2100);
        GameC::offline->dispose();
        EXPECT_EQ(readFile(file()), bytes);
    }

    fs::remove(file());
    // The link exists but its target does not, so the save is present yet unreadable. Taking it
    // for a missing one would start a new player over it.
    fs::create_symlink("on a disk that is not there", file());
    EXPECT_THROW(start(), std::exception);
    GameC::offline->dispose();
    EXPECT_TRUE(fs::is_symlink(file()));

    // Nor is a save that cannot even be looked for taken for none: here its folder leads back to itself.
    const fs::path playerFolder = file().parent_path();
    fs::remove_all(playerFolder);
    // The link's target is its own name, so looking it up fails with an error and not with a plain
    // "not found".
    fs::create_symlink(playerFolder.filename(), playerFolder);
    EXPECT_THROW(start(), std::exception);
    GameC::offline->dispose();
    EXPECT_TRUE(fs::is_symlink(playerFolder));
}

TEST_F(PlayerSave, WhatIsLeftInTheFolderDecidesTheStart) {
    constexpr int NewPlayer = 0;
    struct Case {
        const char* name;
        std::vector<std::pair<fs::path, std::string>> files;
        int count;
    };
    // The cases fix an order of precedence: a deletion marker beats everything, a restored save
    // beats the current one, and a current save beats a broken unfinished one. A whole unfinished
    // file counts when there is no current save.
    const Case cases[] = {
        {"a first write that was cut off", {{unfinished(), saveWith(1).substr(0, 9)}}, NewPlayer},
        {"a first write that had just begun", {{unfinished(), ""}}, NewPlayer},
        {"a first write that was not moved", {{unfinished(), saveWith(1)}}, 1},
        {"a later write that was cut off", {{file(), saveWith(2)}, {unfinished(), "x"}}, 2},
        {"only the data version", {{file(), saveWith(1).substr(0, 1)}}, NewPlayer},
        {"a restored save", {{file(), saveWith(1)}, {file("new_player"), saveWith(3)}}, 3},
        {"a deletion",
         {{file(), saveWith(1)},
          {unfinished(), saveWith(2)},
          {file("new_player"), saveWith(3)},
          {file("delete_player"), ""}},
         NewPlayer},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        restart();
        fs::remove_all(folder);
        for (const auto& [path, bytes] : one.files) writeFile(path, bytes);
        EXPECT_EQ(start().isNew, one.count == NewPlayer);
        EXPECT_EQ(save().counter->count, one.count);
        // Only a new player gets a uuid here, since the prepared saves carry none.
        EXPECT_EQ(save().uuidText().empty(), one.count != NewPlayer);
        // Both markers must be used up by the start, or the next one would delete or restore
        // again.
        EXPECT_FALSE(fs::exists(file("new_player")) || fs::exists(file("delete_player")));
    }
}

TEST_F(PlayerSave, AFullDiskIsLoggedAndTheOldSaveStaysUntilThereIsRoom) {
    writeFile(file(), saveWith(1));
    start();
    save().counter->count = 2;

    // By default this signal ends the process when a file passes its size limit; ignored, the
    // write merely fails.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Only the soft limit drops to 16 bytes. Keeping the hard one allows it to be raised again.
    const rlimit full{.rlim_cur = 16, .rlim_max = room.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    run(4500);
    const bool cached = GameC::offline->cacheNewPlayer(platform::toBytes(saveWith(3)));
    // The limit covers every file the process writes, so it is lifted before the checks.
    setrlimit(RLIMIT_FSIZE, &room);

    EXPECT_FALSE(cached);
    EXPECT_THAT(log(), HasSubstr("存档失败"));
    EXPECT_EQ(readFile(file()), saveWith(1));
    EXPECT_EQ(platform::faultCount(), 0);

    // Nothing has changed since the failed writes, so count 2 arrives only if the failure left the
    // record still waiting to be saved.
    run(2100);
    start();
    EXPECT_EQ(save().counter->count, 2);

    // A deletion whose marker cannot be written says so, and the save stays.
    fs::create_directories(file("delete_player"));
    EXPECT_FALSE(GameC::offline->cacheDeletePlayerFlag());
    fs::remove_all(file("delete_player"));
    // The directory and a possible .tmp of the marker both go, so that this start sees the save
    // alone.
    fs::remove(unfinished("delete_player"));
    start();
    EXPECT_EQ(save().counter->count, 2);
}

TEST_F(PlayerSave, ARecordThatCannotBeWrittenIsLoggedWithItsReasonAndTheOldSaveStays) {
    writeFile(file(), saveWith(1));
    start();
    save().note = TestSave::unwritable;
    run(2100);
    EXPECT_THAT(log(), HasSubstr("存档失败\nthis record cannot be written\n\n"));
    EXPECT_EQ(readFile(file()), saveWith(1));
}

TEST_F(PlayerSave, HoldsNoAccessToken) {
    start();
    save().syncData->nativeUser = make<NativeUser>(NativeUser{.accessToken = "secret", .openID = "someone"});
    GameC::offline->onApplicationQuit();

    // The token is blanked in the written form only; the live record must keep it after saving.
    EXPECT_EQ(save().syncData->nativeUser->accessToken, "secret");
    const std::string json = GameOfflineControl::decodeSaveData(platform::toBytes(readFile(file()))).data;
    EXPECT_THAT(json, testing::AllOf(HasSubstr(R"("accessToken":"")"), HasSubstr("someone"), Not(HasSubstr("secret"))));
}

template <int version>
struct NoteVersion : BaseSaveDataLevelUp {
    int getVersion() const override { return version; }
    void onLevelUp(Player& player) override {
        // Notes the version the player has when the step runs, so the text spells out the order of
        // steps.
        player.getData().as<TestSave>()->note += std::to_string(player.curVersion);
    }
};

TEST_F(PlayerSave, AnOlderOneIsUpgradedStepByStep) {
    struct Version4 : ConfigControl {
        int getDBDataVersion() const override { return 4; }
    };
    // Added in the order 3, 1, 4, 2, so that a result in the right order cannot come from the
    // order of adding.
    AssemblyControl::dataAssembly->add<NoteVersion<3>, void, BaseSaveDataLevelUp>();
    AssemblyControl::dataAssembly->add<NoteVersion<1>, void, BaseSaveDataLevelUp>();
    AssemblyControl::dataAssembly->add<NoteVersion<4>, void, BaseSaveDataLevelUp>();
    AssemblyControl::dataAssembly->add<NoteVersion<2>, void, BaseSaveDataLevelUp>();
    GameC::config = make<Version4>();
    writeFile(file(), saveWith(1, 2));

    // Loads directly, because start() would restart the app after the config was replaced. From
    // version 2 to 4, two steps run, at 2 and then at 3, which leaves "23".
    GameC::offline->loadPlayer(1);
    EXPECT_EQ(save().note, "23");
}

TEST_F(PlayerSave, TheScrambledFormOpensOnlyWithItsKey) {
    LocalSetting::config.saveKey = "abcde";
    const auto scrambled = GameC::player->onEncryptData("{}");
    EXPECT_EQ(GameC::player->onDencryptData(scrambled), "{}");
    // The same letters in another order must fail with an exception, not return garbled text.
    LocalSetting::config.saveKey = "edcba";
    EXPECT_THROW(GameC::player->onDencryptData(scrambled), std::exception);
}

using LocalSave = TestApp;

TEST_F(LocalSave, IsWrittenInTheNextFrameAndSurvivesAnyFile) {
    const fs::path file = folder / "localSave.bin";
    MainC::save->setInt(2, 500);
    MainC::save->setBool(8, true);
    MainC::save->removeBool(8);
    MainC::save->setString("k", "v");
    run(40);
    const std::string whole = readFile(file);
    // The `s` suffix keeps the length. As a plain literal the text would end at its first zero
    // byte, which is the very first one.
    EXPECT_EQ(whole,
              "\0\0\0\1"
              "\x8C\x8B"
              "\x80"
              "\x81\x42\x21\xF4"
              "\x80"
              "\x81\x81k\x81v"s);

    restart();
    EXPECT_EQ(MainC::save->getInt(2), 500);
    EXPECT_EQ(MainC::save->getString("k"), "v");
    EXPECT_FALSE(MainC::save->hasBool(8));

    // Tries every shorter length, from empty to one byte missing. Each must still start, with the
    // key reading as unset.
    for (size_t length = 0; length < whole.size(); ++length) {
        writeFile(file, whole.substr(0, length));
        restart();
        EXPECT_EQ(MainC::save->getString("k"), "");
    }
}

TEST_F(LocalSave, AShallowCopyTakesOverTheMapsAndADeepOneHasItsOwn) {
    const auto live = make<KeepSaveData>();
    KeepSaveData shallow, deep;
    // Both copies are made while the maps are empty. What is put in afterwards shows up in the
    // shallow copy, which shares the maps, and not in the deep one.
    shallow.shadowCopy(*live);
    deep.copy(*live);
    live->booleanDic->put(1, true);
    live->intDic->put(2, 3);
    live->longDic->put(4, 5);
    live->stringDic->put("k", "v");
    EXPECT_TRUE(shallow.dataEquals(live));
    EXPECT_TRUE(shallow.booleanDic == live->booleanDic && shallow.stringDic == live->stringDic);
    EXPECT_TRUE(deep.intDic->isEmpty() && deep.stringDic->isEmpty());
}

}  // namespace

}  // namespace Vorna
