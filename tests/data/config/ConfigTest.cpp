/*
 * Checks how configuration files are read, installed, reloaded and hot-fixed, and how damaged ones
 * are refused. Files come either from table text through Tables or from hand-written bytes through
 * fileOf(), and then go through GameC::config into the static tables that the getters read. A full
 * load replaces the tables it contains, while a hot fix merges rows into them. In both cases
 * nothing may be installed before the whole file has been read, but a failed load ends the
 * application and a failed hot fix does not.
 */
#include "tests/data/config/Framework.h"
#include "tools/tables/Tables.h"
#include "vorna-data/config/GConfigReadData.h"
#include "vorna-data/config/Tables.h"
#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/config/ConfigControl.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/FileUtils.h"
#include "vorna-framework/engine/load/LoadControl.h"

namespace Vorna {
namespace {

using platform::Bytes;
using tables::Tables;
using testing::ElementsAre, testing::HasSubstr;

// Makes loads use GConfigReadData, the reader that knows the game's own tables.
class GameConfigControl final : public ConfigControl {
    Ref<ConfigReadData> createReadData() const override { return make<GConfigReadData>(); }
};

/// A file whose tables are spelt out byte by byte.
Bytes fileOf(const Bytes& tables) {
    // Eight header bytes come before the table count, the first four being the format version.
    // Tests that hand a stream straight to readBytes() skip them with setPosition(8).
    Bytes bytes = {0, 0, 0, 1, 0x14, 0x46, 0x04, 0x03};
    bytes.insert(bytes.end(), tables.begin(), tables.end());
    return BytesUtils::compressByteArr(bytes);
}

/// The same, from values.
template <class Write>
Bytes fileOf(int tableCount, Write write) {
    BytesWriteStream stream;
    stream.writeLen(tableCount);
    write(stream);
    return fileOf(stream.getByteArray());
}

// Rows are written as given, with repeated, zero or negative ids kept, so a test can see how the
// reader treats them.
void writeSigns(BytesWriteStream& stream, const std::vector<std::pair<int, int>>& rows) {
    stream.writeShort(166);
    stream.writeLen(static_cast<int>(rows.size()));
    for (const auto& [id, reward] : rows) {
        stream.writeInt(id);
        stream.writeInt(reward);
    }
}

// An array table stores its slot count after its row count. The two are independent, so one row
// can claim an array of whatever length the test needs.
Bytes adPointFile(int arrayLength, int id) {
    return fileOf(1, [&](BytesWriteStream& stream) {
        stream.writeShort(102);
        stream.writeLen(1);
        stream.writeLen(arrayLength);
        GAdvertTypeConfig row;
        row.id = id;
        row.writeBytesSimple(stream);
    });
}

// Keeps the order of the rows, which the index tests compare.
std::vector<int> idsOf(const SList<Ref<const GKungfuConfig>>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->id);
    return ids;
}

class Config : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        GameC::config = make<GameConfigControl>();
        GameC::config->preInit();
    }

    /// Whether the load completed.
    static bool load(Bytes file) {
        // The flag is shared with the callback rather than captured by reference, so it outlives
        // this call if the callback runs late.
        const auto completed = make<bool>(false);
        GameC::config->loadBytes(std::move(file), [completed] { *completed = true; });
        settle();
        return *completed;
    }
};

TEST_F(Config, LoadsTheShippedTablesFromThePackageAndWritesTheSameBytesBack) {
    const Bytes file = Tables::load(Tables::projectFolder()).toFile();
    FileUtils::writeFileForBytes(folder / "config.bin", file);
    int floorAtCompletion = 0;
    // The floor is looked up inside the callback, which proves that the indexes are already built
    // when completion is reported.
    GameC::config->load([&] { floorAtCompletion = GTowerConfigEx::floorOf(1, GEventType::SignDay7); }, nullptr);
    settle();

    EXPECT_GT(floorAtCompletion, 0);
    EXPECT_EQ(GCurrencyConfig::getG(1)->name, "金币");
    EXPECT_EQ(GPet2Config::getG(100)->lv, 100);
    EXPECT_EQ(GConstantConfig::getFloat("restraintgains"), 0.25F);
    EXPECT_EQ(GGlobal::values().ownPlayerNum, 1);
    EXPECT_EQ(GAdvertTypeConfig::getGDic().size(), 23U);
    // With 23 slots the valid positions are 0 to 22. Slot 0 exists but has no row, while -1 and 23
    // lie outside, and all three give an empty reference.
    EXPECT_FALSE(GAdvertTypeConfig::getG(0) || GAdvertTypeConfig::getG(-1) || GAdvertTypeConfig::getG(23));
    EXPECT_THROW((void)GSignConfig::getG(99)->reward, platform::EmptyReference);

    BytesReadStream stream(BytesUtils::uncompressByteArr(file));
    EXPECT_THAT(stream.readByteArr(9), ElementsAre(0, 0, 0, 1, 0x14, 0x46, 0x04, 0x03, 0x80 + 78));
    // Reading nine bytes went one past the header into the table count, so the stream steps back
    // to where readBytes() starts.
    stream.setPosition(8);
    GConfigReadData data;
    data.readBytes(stream);
    EXPECT_TRUE(stream.isEmpty());
    EXPECT_EQ(data.toFile(), file);
}

TEST_F(Config, AMissingFileCallsTheFailure) {
    bool failed = false;
    GameC::config->load([] { FAIL(); }, [&] { failed = true; });
    settle();
    EXPECT_TRUE(failed);
    EXPECT_ANY_THROW(GameC::config->loadSyncForEditor());
    EXPECT_THAT(log(), HasSubstr("未找到configForEditor.bin,需要执行configExport"));
}

TEST_F(Config, AReloadReplacesItsTablesAndIndexesAndLeavesTheOthers) {
    const auto kungfu = [](const std::string& rows) { return Tables::fromText("[Kungfu]\n|id|stage|type\n" + rows); };
    // Stage 2 holds rows 7, 8 and 9 with types 3, 1 and 2. Its index is sorted by type, hence 8,
    // 9, 7.
    ASSERT_TRUE(load(kungfu("|7|2|3\n|8|2|1\n|9|2|2\n|6|4|1").toFile()));
    EXPECT_THAT(idsOf(GKungfuConfigEx::kungfuStageConfig.get(2)), ElementsAre(8, 9, 7));
    EXPECT_THAT(idsOf(GKungfuConfigEx::kungfuTypeConfig.get(1)), ElementsAre(8, 6));
    // A reference taken before a reload keeps the old row alive and unchanged, though the table no
    // longer has it.
    const auto held = GKungfuConfig::getG(7);

    ASSERT_TRUE(load(kungfu("|5|2|1").toFile()));
    EXPECT_THAT(idsOf(GKungfuConfigEx::kungfuStageConfig.get(2)), ElementsAre(5));
    EXPECT_FALSE(GKungfuConfigEx::kungfuStageConfig.contains(4));
    EXPECT_EQ(held->type, 3);

    // This file has no Kungfu table, so row 5 must survive. Id 0 occurs twice and the later row
    // wins, giving 3.
    ASSERT_TRUE(load(fileOf(1, [](auto& stream) { writeSigns(stream, {{0, 1}, {-3, 2}, {0, 3}}); })));
    EXPECT_TRUE(GKungfuConfig::getG(5));
    EXPECT_EQ(GSignConfig::getG(0)->reward, 3);
    EXPECT_EQ(GSignConfig::getG(-3)->reward, 2);
}

TEST_F(Config, TheIndexesSkipAMissingEventAndForgetOldFloorsAndEvents) {
    // Floor 4 names events 99 and 1. Event 99 does not exist and is logged and skipped, while
    // event 1 still maps type 7, num 11 to floor 4.
    Tables::fromText("[Event]\n|id|type|num\n|1|7|11\n[TowerReputation]\n|id|unlocknum\n|4|99, 1").install();
    EXPECT_EQ(GTowerConfigEx::floorOf(7, 11), 4);
    EXPECT_EQ(GTowerConfigEx::floorOf(7, 0), 0);
    EXPECT_EQ(GEventConfigEx::configs.get(7).get(11)->id, 1);
    EXPECT_THAT(log(), HasSubstr("声望塔eventid找不到99"));

    // The new row has no unlocknum, so the rebuilt index must drop the old floor; 0 means that no
    // floor was found.
    Tables::fromText("[TowerReputation]\nid = 4").install();
    EXPECT_EQ(GTowerConfigEx::floorOf(7, 11), 0);
    Tables::fromText("[Event]\n|id|type|num\n|2|7|12").install();
    EXPECT_FALSE(GEventConfigEx::configs.get(7).contains(11));
    EXPECT_EQ(GEventConfigEx::configs.get(7).get(12)->id, 2);
}

TEST_F(Config, AHotFixMergesRowsAndABadOneChangesNothing) {
    ASSERT_TRUE(load(Tables::fromText("[Global]\nbigFloatWei = 4\n[Sign]\n|id|reward\n|1|10\n|2|20").toFile()));
    GameC::config->loadHotfix(Tables::fromText("[Sign]\n|id|reward\n|2|21\n[AdvertType]\nid = 5").toFile());
    // The count promises two tables but only one follows. Row 1 with reward 99 has been read by
    // the time the data runs out, yet the reward stays 10.
    GameC::config->loadHotfix(fileOf(2, [](auto& stream) { writeSigns(stream, {{1, 99}}); }));

    EXPECT_EQ(GSignConfig::getG(1)->reward, 10);
    EXPECT_EQ(GSignConfig::getG(2)->reward, 21);
    EXPECT_TRUE(GAdvertTypeConfig::getG(5));
    EXPECT_EQ(GGlobal::values().bigFloatWei, 4);
    EXPECT_THAT(log(), HasSubstr("configLoadHotfix失败"));
    EXPECT_FALSE(VornaSetup::exited());
}

TEST_F(Config, AHotFixOfNoBytesDoesNothingButOneOfEmptyBytesIsRefused) {
    ASSERT_TRUE(load(Tables::fromText("[Sign]\n|id|reward\n|1|10").toFile()));
    // Remembering the log's length lets the later check look at just what the second hot fix
    // added.
    const std::string before = log();
    GameC::config->loadHotfix(std::nullopt);
    EXPECT_EQ(log(), before);
    // An absent value means there is no hot fix, whereas an empty array is a file that cannot be
    // read.
    GameC::config->loadHotfix(Bytes());
    EXPECT_THAT(log().substr(before.size()), HasSubstr("configLoadHotfix失败"));
    EXPECT_EQ(GSignConfig::getG(1)->reward, 10);
    EXPECT_FALSE(VornaSetup::exited());
}

TEST_F(Config, AnArrayIsAsLongAsItsFileSaysWhateverItsRows) {
    EXPECT_TRUE(load(adPointFile(5000, 4000)));
    EXPECT_TRUE(GAdvertTypeConfig::getG(4000));
    EXPECT_EQ(GAdvertTypeConfig::getGDic().size(), 5000U);

    const Bytes file = adPointFile(30, 4);
    EXPECT_TRUE(load(file));
    EXPECT_EQ(GAdvertTypeConfig::getGDic().size(), 30U);
    // Slot 29 is the last of 30 and empty, and 30 is the first position outside.
    EXPECT_FALSE(GAdvertTypeConfig::getG(29) || GAdvertTypeConfig::getG(30));

    BytesReadStream stream(BytesUtils::uncompressByteArr(file));
    stream.setPosition(8);
    GConfigReadData data;
    data.readBytes(stream);
    // The length of 30 must be kept when writing back; shrinking the array to fit id 4 would
    // change the bytes.
    EXPECT_EQ(data.toFile(), file);
}

// The second file ends in a boolean, which takes a byte of its own as the game writes them.
TEST_F(Config, AFileCutShortAnywhereIsRefusedEvenWhenErrorsDoNotThrow) {
    const Bytes bubbles =
        BytesUtils::uncompressByteArr(Tables::fromText("[Bubbles]\n|id|desc|addtime\n|1|你好|300, 400").toFile());
    const Bytes languages = BytesUtils::uncompressByteArr(fileOf(1, [](BytesWriteStream& stream) {
        stream.writeShort(111);
        stream.writeLen(1);
        stream.writeInt(1);
        stream.writeUTF("中文");
        stream.writeBoolean(true);
    }));
    for (bool needError : {true, false}) {
        VornaSetting::needError = needError;
        for (const Bytes& whole : {bubbles, languages}) {
            // The uncompressed content is cut at each length from 0 to one byte short of whole and
            // compressed again, so the damage is in the table data and not in the compression.
            for (int length = 0; length < std::ssize(whole); ++length) {
                GameC::config->loadHotfix(BytesUtils::compressByteArr(whole, 0, length));
                // Neither row may appear after a cut. Nothing is reset between rounds, so a single
                // cut that slipped through would be caught here.
                ASSERT_FALSE(GBubblesConfig::getG(1) || GLanguageTypeConfig::getG(1)) << needError << " " << length;
            }
        }
    }
    // The uncut file does load, which shows that the earlier refusals came from the cuts.
    GameC::config->loadHotfix(BytesUtils::compressByteArr(languages));
    EXPECT_TRUE(GLanguageTypeConfig::getG(1)->disable);

    // Packed, the last row's boolean shares the byte of the first row's, and the stream may end before it.
    BytesWriteStream packed;
    // Writer and reader must both be in this mode, or they would disagree on where the booleans
    // lie. This stream has no header, so reading starts at its beginning.
    packed.setUseBitBoolean(true);
    packed.writeLen(1);
    packed.writeShort(111);
    packed.writeLen(2);
    for (int id : {1, 2}) {
        packed.writeInt(id);
        packed.writeUTF("");
        packed.writeBoolean(true);
    }
    BytesReadStream stream(packed.getByteArray());
    stream.setUseBitBoolean(true);
    GConfigReadData data;
    data.readBytes(stream);
    data.setToConfig();
    EXPECT_TRUE(GLanguageTypeConfig::getG(1)->disable && GLanguageTypeConfig::getG(2)->disable);
}

TEST_F(Config, TextsFollowTheLanguageAndFallBackToTheirKey) {
    Tables::fromText("[Language]\n|key|zh_CN|en_US\n|hi|你好|\n[Constant]\n|key|value\n|n|12x").install();
    EXPECT_EQ(GLanguageConfig::getText("hi"), "你好");
    CommonSetting::languageType = GLanguageType::En_US;
    // An empty translation is returned as it is, without falling back to the Chinese text.
    EXPECT_EQ(GLanguageConfig::getText("hi"), "");
    CommonSetting::languageType = 4;
    EXPECT_THROW(GLanguageConfig::getText("hi"), VornaException);
    // The empty key is answered before the language matters: type 4 is still set here, and it made
    // the lookup of hi throw.
    EXPECT_EQ(GLanguageConfig::getText(""), "");
    CommonSetting::useMultiLanguage = false;
    EXPECT_EQ(GLanguageConfig::getText("hi"), "hi");
    // Text that is a number only in part, such as 12x, is refused instead of being read as 12.
    EXPECT_ANY_THROW(GConstantConfig::getInt("n"));
    EXPECT_ANY_THROW(GConstantConfig::getInt("absent"));
}

/// The game splits no table, so this reader stands in for one that does.
class SplitConfigControl final : public ConfigControl {
    // Takes each split row for a GSignConfig whatever the table type, which is enough because this
    // test asks for table 166 alone.
    struct Reader final : ConfigReadData {
        Ref<BaseConfig> readBytesOneSplit(int /*type*/, BytesReadStream& stream) override {
            const auto row = make<GSignConfig>();
            row->readBytesSimple(stream);
            return row;
        }
    };

    Ref<ConfigReadData> createReadData() const override { return make<Reader>(); }
};

TEST_F(Config, ASplitRowIsLoadedOnDemandUnlessItsVersionDiffers) {
    GameC::config = make<SplitConfigControl>();
    GameC::config->preInit();
    LoadControl::registBundleOver();
    // The order matters. File 2 is written under version 2 and file 1 under version 1, and version
    // 1 stays set, so file 2 no longer matches when it is loaded.
    for (int key : {2, 1}) {
        GameC::config->splitConfigVersion = key;
        BytesWriteStream stream;
        GameC::config->writeSplitConfigVersion(stream);
        stream.writeInt(key);
        stream.writeInt(77);
        stream.compress();
        FileUtils::writeFileForBytesWriteStream(folder / ConfigControl::getSplitConfigPath("sign", key), stream);
    }

    BaseConfig::SplitRows rows;
    // A row that lies on disk but has not been loaded yet is not found synchronously.
    EXPECT_FALSE(BaseConfig::toGetSync(166, "sign", 1, rows));
    std::vector<int> rewards;
    for (int key : {1, 2}) {
        BaseConfig::toLoadSplit(166, "sign", key, rows,
                                [&](Ref<BaseConfig> row) { rewards.push_back(row.as<GSignConfig>()->reward); });
    }
    settle();
    // One 77 means that key 1 was delivered and key 2 never added a reward.
    EXPECT_THAT(rewards, ElementsAre(77));
    EXPECT_THAT(log(), HasSubstr("split版本与配置文件版本不一致"));
    EXPECT_TRUE(rows.get(1));
    EXPECT_TRUE(GameC::config->getSplitConfigSync(166, "sign", 1));
}

struct BadFile {
    const char* name;
    // A function rather than ready bytes, so that the file is built inside the running test.
    // FrameworkVersion needs this, as it uses the GameC::config that SetUp() creates.
    Bytes (*make)();
    const char* logged;
};

// Each entry pairs a damaged file with a piece of the log line it must cause. An id of 23 in an
// array of 23 slots, for example, is one past the last slot, 22.
const BadFile badFiles[] = {
    {"NotCompressed", [] { return platform::toBytes("plain"); }, "config.bin"},
    {"FormatVersion",
     [] {
         return BytesUtils::compressByteArr(Bytes{0, 0, 0, 2, 0});
     },
     "config结构版本不对"},
    {"FrameworkVersion",
     [] {
         BytesWriteStream stream;
         GameC::config->writeConfigVersion(stream);
         return BytesUtils::compressByteArr(stream.bytes());
     },
     "配置表生成代码与生成配置文件不对应"},
    {"UnknownTable",
     [] {
         // A valid Sign table comes before the unknown one, so the test can tell whether tables
         // read before the failure were installed.
         return fileOf(2, [](auto& stream) {
             writeSigns(stream, {{1, 1}});
             stream.writeShort(106);
         });
     },
     "unknown table id 106"},
    {"TableCount", [] { return fileOf(500'000'000, [](auto& stream) {
                            // One real table follows a count of 500 million, and reading has to
                            // stop at the end of the data.
                            writeSigns(stream, {{1, 1}});
                        }); },
     "遇到文件尾"},
    {"RowCount",
     [] {
         return fileOf(1, [](auto& stream) {
             stream.writeShort(166);
             stream.writeLen(500'000'000);
         });
     },
     "遇到文件尾"},
    {"AdPointPastTheArray", [] { return adPointFile(23, 23); }, "outside its array"},
    {"NegativeAdPoint", [] { return adPointFile(23, -1); }, "outside its array"},
    // The file may say it is that long, but a table of a million slots or more is taken for damage, whatever its rows.
    {"AdPointPastAMillionSlots", [] { return adPointFile(1 << 30, 1 << 20); }, "more than an array table may hold"},
    {"AMillionSlots", [] { return adPointFile(1 << 20, 4); }, "AdvertType asks for 1048576 slots"},
};

class BadConfig : public Config, public testing::WithParamInterface<size_t> {};

TEST_P(BadConfig, IsLoggedInstallsNothingAndEndsTheApplication) {
    const BadFile& file = badFiles[GetParam()];
    EXPECT_FALSE(load(file.make()));
    EXPECT_THAT(log(), HasSubstr(file.logged));
    // Several of the files start with a good Sign row, so an empty table here shows that loading
    // is all or nothing.
    EXPECT_TRUE(GSignConfig::getGDic().isEmpty());
    EXPECT_TRUE(platform::Application::quitRequested());
}

// The range stops before the array's size, so a new entry is picked up by itself. Its name becomes
// part of the test's name and must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, BadConfig, testing::Range<size_t>(0, std::size(badFiles)),
                         [](const auto& test) { return badFiles[test.param].name; });

}  // namespace
}  // namespace Vorna
