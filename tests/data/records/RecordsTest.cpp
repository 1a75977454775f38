/*
 * Checks how numbers are shortened to text, how the player record is written to compressed JSON
 * and read back, and how pooled event and dynamic records are handed out again. The record tests
 * share the static GPlayer::data: savedJson() writes it out as text, and loadJson() packs a text
 * and loads it in its place. A load that is refused must throw and leave the record that was there
 * before. The tables are installed once ahead of the tests, since the load checks against them and
 * several expected values are worked out from them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>
#include <limits>

#include "tools/tables/Tables.h"

#include "vorna-data/NumberExtension.h"
#include "vorna-data/config/GConfigReadData.h"
#include "vorna-data/event/DynamicRecords.h"
#include "vorna-data/event/Events.h"
#include "vorna-data/save/GPlayer.h"
#include "vorna-data/save/SavedRows.h"
#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/save/SaveCheck.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/VornaGlobal.h"

namespace Vorna {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(LargeNumbers, AreCutToTwoDecimalsAndAUnit) {
    // Digits past the second decimal are dropped, not rounded: 12345 is 12.345 thousand and gives
    // 12.34K, and 999999999 stays at 999.99M instead of reaching the next unit. Zeros at the end
    // go too, so 1005, cut to 1.00, gives 1K.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},        {"-999", "-999"},   {"1000", "1K"},      {"-1000", "-1K"},         {"1005", "1K"},
        {"1050", "1.05K"}, {"-2500", "-2.5K"}, {"12345", "12.34K"}, {"999999999", "999.99M"}, {"1000000000000", "1T"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberExtension::ToLargeNum(BigInteger::parse(value)), text);

    // From 10^15 on, the unit is written in letters, one step for each three digits. 10^93 is 26
    // steps past AA, which gives BA.
    EXPECT_EQ(NumberExtension::ToLargeNum(BigInteger::pow(10, 15)), "1AA");
    EXPECT_EQ(NumberExtension::ToLargeNum(BigInteger::pow(10, 93)), "1BA");
    // The argument counts thousands from zero, and four units come before AA, so 29 is 25 steps
    // past AA: AZ. The letters are digits in base 26 with A as zero, at least two of them. That is
    // why ZZ, 675 steps past AA, is followed by BAA and not AAA.
    EXPECT_EQ(NumberExtension::toLargeNumSign(29), "AZ");
    EXPECT_EQ(NumberExtension::toLargeNumSign(679), "ZZ");
    EXPECT_EQ(NumberExtension::toLargeNumSign(680), "BAA");
    EXPECT_EQ(NumberExtension::ToLargeNum(INT64_MIN), "-9.22AB");
    // Fractions below a thousand are kept. The float differs from the big integers above: 1.9996
    // thousand, cut to two decimals, would be 1.99K, but it comes out rounded up.
    EXPECT_EQ(NumberExtension::ToLargeNum(999.5), "999.5");
    EXPECT_EQ(NumberExtension::ToLargeNum(1999.6F), "2K");
}

TEST(LargeNumbers, SaveZeroAsEmptyTextAndReadRubbishAsZero) {
    // Zero and the empty text stand for each other in both directions, so a balance of zero
    // survives a save although nothing is written for it.
    EXPECT_EQ(NumberExtension::toStr(0), "");
    EXPECT_EQ(NumberExtension::fromStr(" -12 "), -12);
    // One stray letter spoils the whole text: "12a4" gives 0, not the 12 it begins with. Loading a
    // player record is stricter and refuses a balance that does not read as a number.
    for (const char* text : {"", "  ", "12a4"}) EXPECT_EQ(NumberExtension::fromStr(text), 0);
}

/// A save is checked against the tables as it loads: these are the shipped ones.
struct ShippedTables : testing::Environment {
    // GoogleTest runs this once before the first test, so the tests find the tables in place and
    // must not change them for one another.
    void SetUp() override { tables::Tables::load(tables::Tables::projectFolder()).install(); }
};

// The variable is there so that the registration runs during static initialisation, ahead of the
// tests. GoogleTest owns the environment and deletes it, so nothing here may.
const auto* const shipped = testing::AddGlobalTestEnvironment(new ShippedTables);

// The temporary GPlayer only carries the call: the record itself is the static GPlayer::data, so
// this writes whichever one is current. The stream holds compressed bytes, which are unpacked here
// so that tests can compare plain text.
std::string savedJson() {
    BytesWriteStream stream;
    GPlayer().writeToStream(stream);
    return std::string(platform::asText(BytesUtils::uncompressByteArr(stream.bytes())));
}

// Takes the same way in as a packed save. Exceptions pass through to the caller, which catches
// UnplayableSave where it expects a refusal. The result is dropped, as the callers look at
// GPlayer::data instead.
void loadJson(const std::string& json) {
    BytesReadStream stream(BytesUtils::compressByteArr(platform::toBytes(json)));
    GPlayer().loadFromStream(stream);
}

TEST(PlayerRecord, IsWrittenWithTheNamesAndDefaultsThatOldSavesHave) {
    GPlayer().initNewPlayer();
    const std::string json = savedJson();
    // The pieces are matched as raw text, so they fix the spelling of the names, the order of
    // neighbouring members and the lack of spaces, as well as the values. Renaming or moving a
    // member breaks them even if the new form would load.
    for (const char* member :
         {R"("isNewUser":true,"userLv":1,"userExp":0,"stage":1)", R"("curKungfu":-1)", R"("type2kftypedata":null)",
          R"("frontnum":1,"backnum":1)", R"("timeid":[0,0,0])", R"("maxId":{"v":0})", R"("myteam":null)",
          R"("kongfu":null)", R"("topEmailItem":null)", R"("feiQiGongChang":{"serialID":)", R"("nativeUser":null)"}) {
        EXPECT_THAT(json, HasSubstr(member));
    }
    // A missing uuid becomes the empty text here, which fails the pattern instead of reading an
    // empty optional. The pattern wants groups of 8, 4, 4, 4 and 12 lower-case hexadecimal digits.
    EXPECT_THAT(GPlayer::data->user->uuid.value_or(""),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST(PlayerRecord, ComesBackAsItWasSavedExceptThatItIsNoLongerNew) {
    GPlayer().initNewPlayer();
    const auto before = GPlayer::data;
    // Cleared before the expected text is taken, because a loaded record has the flag cleared and
    // the two texts are compared as a whole.
    before->user->isNewUser = false;
    // Thirty digits are far more than 64 bits can hold, so the balance must travel as text from
    // end to end.
    before->currency->currencys.put(1, "123456789012345678901234567890");
    // A time past 32 bits; experience stays within what its level needs.
    before->martial->kungfudatas.put(3, make<KungfuData>(KungfuData{.lv = 7, .exp = 5, .time = int64_t{1} << 40}));
    before->email->emailMap.edit().put(-2, make<EmailItem>(EmailItem{.id = -2, .title = "开服庆典"}));
    // A slot for each of the first wheel's ten.
    auto& slots = before->wheel->rewardsInPan.emplace();
    for (int slot = 0; slot < 10; ++slot) slots.add(SList<std::vector<int>>{{1, 1101, 5}});
    // An empty list is not the same as null: it must be written as [] and come back so, or the
    // texts below would differ.
    before->battle->kongfu = std::vector<int>{};
    before->pet->timeJinjieAble = 1800000000123.0;
    const std::string json = savedJson();
    EXPECT_THAT(json, HasSubstr(R"(\u5F00\u670D)"));

    // Raised again so that the saved text says true. The record loaded from it must still write
    // the text taken with false, which shows that the load itself clears the flag.
    before->user->isNewUser = true;
    loadJson(savedJson());
    // Makes sure that a new record took the place of the old one. Otherwise the checks below would
    // compare the record with itself.
    ASSERT_NE(GPlayer::data, before);
    EXPECT_EQ(savedJson(), json);
    EXPECT_EQ(GPlayer::data->martial->kungfudatas.get(3)->time, int64_t{1} << 40);
    EXPECT_EQ(GPlayer::data->email->emailMap->get(-2)->title, "开服庆典");
}

TEST(PlayerRecord, FillsInWhatASparseSaveLacksAndSkipsWhatItDoesNotKnow) {
    // The members "later" and "extra" belong to nothing in the record and are passed over. What is
    // absent, such as house and bag, gets its defaults.
    loadJson(R"({"serialID":900000,"later":{"a":[1]},"battle":{"index":12,"extra":1}})");
    EXPECT_EQ(GPlayer::data->battle->index, 12);
    EXPECT_EQ(GPlayer::data->house->level, 1);
    EXPECT_TRUE(GPlayer::data->bag && GPlayer::data->syncData);
    EXPECT_FALSE(GPlayer::data->user->isNewUser);
    // Loading moves the serial counter past the number in the save, so that records made
    // afterwards do not repeat numbers given out before it was written.
    EXPECT_GT(BaseSerialData::newSerialID(), 900000);
}

TEST(PlayerRecord, KeepsNullWhereARecordMayLackAValue) {
    loadJson(R"({"wheel2":{"myteam":null,"rewardIDs":null},"shenqi":{"group2level":null},)"
             R"("martial":{"type2kftypedata":null},"email":{"topEmailItem":null},"user":{"uuid":null},)"
             R"("cdk":{"geted":["VORNA",null]},"saveDid":null,"saveUuid":null,"createTime":null,"cid":null})");
    const std::string json = savedJson();
    // The nulls must survive both reading and writing, even the one inside a list. saveDid is the
    // exception: it was loaded as null and is written back as empty text.
    for (const char* member :
         {R"("myteam":null,"rewardIDs":null)", R"("group2level":null)", R"("type2kftypedata":null)",
          R"("topEmailItem":null)", R"("uuid":null)", R"("geted":["VORNA",null])",
          R"("saveDid":"","saveUuid":null,"createTime":null)", R"("cid":null)"}) {
        EXPECT_THAT(json, HasSubstr(member));
    }
}

// Many bounds depend on another member of the same save. The rewards of wheel may be no more than
// currentCount, so four are refused with a count of 3, and one is refused where no count is given.
// Counts stop at 2147483646, which leaves room for one more in an int, while the number of an
// item, which starts at 1, may reach 2147483647.
TEST(PlayerRecord, IsRefusedAndTheOldOneKeptWhenItLacksARecordOrHoldsWhatTheGameNeverMakes) {
    GPlayer().initNewPlayer();
    const auto record = GPlayer::data;
    // Each pair is a save and a part of the words that refuse it. The words name the value found
    // and then the path to it, through members, map keys and list positions counted from zero: in
    // [1,true] the wrong element is battle.kongfu.1. In a team, -1 marks a free place and is left
    // out before the list is judged, so [1,-1,1,-1,-1] counts as a list of 2 that holds 1 twice. A
    // new rule needs a pair here, with the path spelled as the save spells it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bag":null})", "null in bag"},
        {R"({"syncData":null})", "null in syncData"},
        {R"({"bag":{"items":{"1401":null}}})", "null in bag.items.1401"},
        {R"({"email":{"emailMap":null}})", "null in email.emailMap"},
        {R"({"love":{"girls":{"1":{"stage":-7}}}})", "love.girls.1.stage"},
        {R"({"bus":{"buspos":16}})", "bus.buspos"},
        {R"({"martial":{"type2kftypedata":{"1":[0]}}})", "martial.type2kftypedata"},
        {R"({"martial":{"type2kftypedata":{"1":null}}})", "martial.type2kftypedata"},
        {R"({"battleLou":{"buffLevel":{"1":[-7]}}})", "battleLou.buffLevel"},
        {R"({"feiQiGongChang":{"difficulty":-7}})", "feiQiGongChang.difficulty"},
        {R"({"treasure":{"curtreasureid":-7}})", "treasure.curtreasureid"},
        // What the rules look up by, which the game never leaves so.
        {R"({"treasure":{"curtreasureid":0,"treasures":{"1001":{"lv":1}}}})",
         "0, with treasures held in treasure.curtreasureid"},
        {R"({"email":{"emailMap":{"5":{"id":0,"expire_time":1}}}})", "0, not 5 in email.emailMap.5.id"},
        {R"({"email":{"emailMap":{"5":{"id":9,"expire_time":1}}}})", "email.emailMap.5.id"},
        {R"({"email":{"topEmailItem":{"id":0,"is_top":1}}})", "0, which no mail has in email.topEmailItem.id"},
        {R"({"battleLou":{"level":3,"difficulty":0}})", "0, in a run at floor 3 in battleLou.difficulty"},
        {R"({"tabattle":{"index":2147483647}})", "tabattle.index"},
        // The key that a map of numbers keeps for its empty slots.
        {R"({"email":{"emailMap":{"0":{"id":0,"expire_time":1}}}})",
         R"(the key "0" in email.emailMap.0, where a key other than that belongs)"},
        // Longer than the game makes a list, or a set with an element twice.
        {R"({"wheel":{"currentCount":3,"rewards":[601,602,603,604]}})",
         "a list of 4, where the game keeps at most 3 in wheel.rewards"},
        {R"({"wheel":{"rewards":[601]}})", "wheel.rewards"},
        {R"({"wheel2":{"currentCount":1,"rewardIDs":[1,1]}})", "wheel2.rewardIDs"},
        {R"({"videoReward":{"showids":[1,2,1]}})", "1 twice in a list of 3 in videoReward.showids"},
        {R"({"battle":{"kongfu":[1,2,3,4,5,6]}})", "a list of 6, where the game keeps at most 5 in battle.kongfu"},
        {R"({"tabattle":{"kongfu":[1,-1,1,-1,-1]}})", "1 twice in a list of 2 in tabattle.kongfu"},
        {R"({"wudaoge":{"wins":[1,1]}})", "wudaoge.wins"},
        {R"({"battleLou":{"noFirstPlay":[1,1]}})", "battleLou.noFirstPlay"},
        {R"({"quest":{"timeid":[0,0,0,0]}})", "quest.timeid"},
        {R"({"quest":{"timeid":[0]}})", "a list of 1, not 3 in quest.timeid"},
        {R"({"quest":{"timeid":null}})", "quest.timeid"},
        // Counts and steps below zero, or where one more no longer fits.
        {R"({"wheel":{"currentCount":-7}})", "-7, out of 0 to 2147483646 in wheel.currentCount"},
        {R"({"wheel":{"currentCount":2147483647}})", "wheel.currentCount"},
        {R"({"wheel":{"qijishiReward":1,"qijishiStep":-1}})", "wheel.qijishiStep"},
        {R"({"wheel":{"count":-7}})", "wheel.count"},
        {R"({"wheel2":{"currentCount":-7}})", "wheel2.currentCount"},
        {R"({"wheel2":{"count":-7}})", "wheel2.count"},
        {R"({"chuan":{"count":-7}})", "chuan.count"},
        {R"({"chuan":{"rightCount":-7}})", "chuan.rightCount"},
        {R"({"feiQiGongChang":{"count":-7}})", "feiQiGongChang.count"},
        {R"({"battleLou":{"count":-7}})", "battleLou.count"},
        {R"({"bus":{"busnum":-7}})", "bus.busnum"},
        {R"({"pet":{"exp":-7}})", "pet.exp"},
        {R"({"pet":{"upStageCount":-7}})", "pet.upStageCount"},
        {R"({"pet":{"parknum":-7}})", "pet.parknum"},
        {R"({"bag":{"count":-7}})", "bag.count"},
        {R"({"bag":{"items":{"1401":{"id":1401,"num":0}}}})", "0, out of 1 to 2147483647 in bag.items.1401.num"},
        {R"({"user":{"currencyBoxNums":{"1":-7}}})", "user.currencyBoxNums.1"},
        {R"({"shop":{"shopInfo":{"1":{"num":-7}}}})", "shop.shopInfo.1.num"},
        {R"({"shop":{"shopInfo":{"1":{"buyNum":{"3":-7}}}}})", "shop.shopInfo.1.buyNum.3"},
        {R"({"videoReward":{"datas":{"1":{"count":-7}}}})", "videoReward.datas.1.count"},
        {R"({"quest":{"id2num":{"1":-7}}})", "quest.id2num.1"},
        {R"({"quest":{"id2CompNum":{"1":-7}}})", "quest.id2CompNum.1"},
        {R"({"quest":{"activity2CompNum":{"1":-7}}})", "quest.activity2CompNum.1"},
        {R"({"wheel2":{"activity2CompNum":{"1":-7}}})", "wheel2.activity2CompNum.1"},
        {R"({"martial":{"kungfudatas":{"1":{"exp":-7}}}})", "martial.kungfudatas.1.exp"},
        // A move further than a roll or a push goes, and a push of no steps, which would never end.
        {R"({"bus":{"busMoveNum":-20}})", "-20, out of -4 to 5 in bus.busMoveNum"},
        {R"({"bus":{"busMoveNum":6}})", "bus.busMoveNum"},
        {R"({"bus":{"frontnum":0}})", "bus.frontnum"},
        {R"({"bus":{"backnum":5}})", "bus.backnum"},
        // Levels below where they start, and numbers that do not read as a balance.
        {R"({"martial":{"kungfudatas":{"1":{"lv":-7}}}})", "-7, out of 1 to "},
        {R"({"martial":{"kungfudatas":{"1":{"lv":-7}}}})", "martial.kungfudatas.1.lv"},
        {R"({"treasure":{"treasures":{"1001":{"lv":-7}}}})", "treasure.treasures.1001.lv"},
        {R"({"shenqi":{"group2level":{"1":-7}}})", "shenqi.group2level"},
        {R"({"currency":{"currencys":{"1":"abc"}}})", R"("abc", which is no whole number in currency.currencys.1)"},
        {R"({"currency":{"currencys":{"1":"1e5"}}})", "currency.currencys.1"},
        {R"({"currency":{"currencys":{"1":"--5"}}})", "currency.currencys.1"},
        {R"({"currency":{"currencys":{"1":" "}}})", "currency.currencys.1"},
        {R"({"currency":{"currencys":{"1":"a金金金金金金金金金金金金金金金金金金金金金金金金金金金金金"}}})",
         R"("a金金金金金金金金金金金金金金金金金金金金金金金...", which is no whole number)"},
        {R"({"currency":{"currencys":{"1":null}}})", "null in currency.currencys.1, where a text belongs"},
        // A map held as null has lost its entries, where elsewhere null reads as an empty one.
        {R"({"currency":{"currencys":null}})", "null in currency.currencys, where a map belongs"},
        // What the save holds, in its own words.
        {R"({"love":{"girls":{"1":{"stage":-7}}}})", "-7, out of 0 to 2147483646 in love.girls.1.stage"},
        {R"({"bag":{"items":[1]}})", "a list in bag.items, where a map belongs"},
        {R"({"bag":{"items":{"1401":{"num":[]}}}})", "a list in bag.items.1401.num, where a whole number belongs"},
        {R"({"user":{"stage":"three"}})", R"(the text "three" in user.stage, where a whole number belongs)"},
        {R"({"user":{"userExp":1e5}})", "1e5 in user.userExp, where a whole number belongs"},
        {R"({"battle":{"kongfu":[1,true]}})", "true in battle.kongfu.1, where a whole number belongs"},
        {R"({"sign":{"signs":{"day":true}}})", R"(the key "day" in sign.signs.day, where a whole number belongs)"},
    };
    // Only UnplayableSave is caught. Another exception would end the test at that case and leave
    // the later ones unchecked, so a new check has to refuse with this type.
    for (const auto& [json, words] : cases) {
        try {
            loadJson(json);
            ADD_FAILURE() << json << " loaded";
        } catch (const UnplayableSave& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr(words)) << json;
            // Two colons would mean that a C++ type name had slipped into words that should speak
            // of the save alone.
            EXPECT_THAT(refusal.what(), Not(HasSubstr("::"))) << json;
        }
        // Checked after each case, so that a save refused late in its reading is also shown not to
        // have replaced the record.
        EXPECT_EQ(GPlayer::data, record) << json;
    }
    // The mapper on its own reads the same null as an empty map. It is the loading of a player
    // record that refuses it.
    EXPECT_EQ(JsonMapper::ToObject<SDCurrencyData>(R"({"currencys":null})")->currencys.size(), 0);
}

TEST(PlayerRecord, IsRefusedInFewWordsWhenAKeyIsHuge) {
    GPlayer().initNewPlayer();
    const auto record = GPlayer::data;
    // A megabyte, quoted by its first 24 characters, whatever their bytes.
    std::string key = "a";
    // The character takes three bytes in UTF-8. With the one-byte "a" in front, a cut after 24
    // bytes would fall inside a character, so the shortening has to go by characters.
    for (int i = 0; i < 350'000; ++i) key += "金";
    const std::string shown = "a金金金金金金金金金金金金金金金金金金金金金金金...";
    // The key appears as the faulty value itself, in the middle of a path and at the end of one,
    // so each of these places has to shorten it.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"currency":{"currencys":{")" + key + R"(":"1"}}})",
         fmt::format(R"(the key "{0}" in currency.currencys.{0}, where a whole number belongs)", shown)},
        {R"({"redPosition":{"reds":{")" + key + R"(":{"isUnlock":7}}}})",
         fmt::format("7 in redPosition.reds.{}.isUnlock, where true or false belongs", shown)},
        {R"({"timeManage":{"dicLastTime":{")" + key + R"(":null}}})", "null in timeManage.dicLastTime." + shown},
    };
    // Counts characters, not bytes. In UTF-8 the bytes that continue a character start with the
    // bits 10, so masking with 0xC0 leaves 0x80 for them, and they are skipped. 金 is E9 87 91, of
    // which only E9 counts. The cast keeps the sign of a plain char out of the mask.
    const auto characters = [](std::string_view text) {
        return std::ranges::count_if(text,
                                     [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; });
    };
    for (const auto& [json, words] : cases) {
        try {
            loadJson(json);
            ADD_FAILURE() << words << " loaded";
        } catch (const UnplayableSave& refusal) {
            // The limit leaves room for the shortened key to be quoted twice, as in the first
            // case, but not for a key quoted in full.
            EXPECT_LT(characters(refusal.what()), 200) << words;
            EXPECT_THAT(refusal.what(), HasSubstr(words));
        }
        EXPECT_EQ(GPlayer::data, record) << words;
    }
}

TEST(PlayerRecord, LoadsTheLongestListsAndTheBalancesThatTheGameMakes) {
    std::string history;
    // Runs through 601 to 610 over and over, with a comma before each number but the first, so the
    // list is long and full of repeats.
    for (int spin = 0; spin < 20'000; ++spin) history += (spin > 0 ? "," : "") + std::to_string(601 + spin % 10);
    // Counterparts to refused saves: the lists are as long as currentCount allows, [1,1] in wheel2
    // passes with a count of 2 where it failed with 1, and -1 may repeat in a team because it is a
    // free place.
    loadJson(R"({"wheel":{"currentCount":20000,"rewards":[)" + history +
             R"(]},"wheel2":{"currentCount":2,"rewardIDs":[1,1]},"videoReward":{"showids":[1,2]},)"
             R"("battle":{"kongfu":[1,2,-1,-1,-1]},"tabattle":{"kongfu":[]},"currency":{"currencys":{"1":"",)"
             R"("2":"123456789012345678901234567890","3":"-5"}}})");
    EXPECT_EQ(GPlayer::data->wheel->rewards->size(), 20'000);
    // Slots rolled from packs that gave nothing, the explore steps all claimed, a kungfu that training left at its
    // highest, and the last kungfu of all trained at its highest.
    loadJson(R"({"wheel":{"rewardsInPan":[[],[],[],[],[],[],[],[],[],[]],"qijishiReward":1,"qijishiStep":3}})");
    EXPECT_EQ(GPlayer::data->wheel->rewardsInPan->size(), 10);
    // Slots rolled before the wheel's table changed, which the wheel rolls anew: a slot for each of a wheel's fewer
    // slots, and a slot with more rewards than its pack now gives.
    for (const char* pan : {R"([[]])", R"([[[2,2,7],[2,2,7]],[],[],[],[],[],[],[],[],[]])"}) {
        // In a fmt pattern a doubled brace stands for one brace, so the single pair is the only
        // place that is filled in.
        loadJson(fmt::format(R"({{"wheel":{{"rewardsInPan":{}}}}})", pan));
        EXPECT_TRUE(GPlayer::data->wheel->rewardsInPan) << pan;
    }
    // The kungfu in training at its highest with a next one, as the tables make it when they give the last kungfu of
    // a chain a next one.
    ASSERT_GE(GKungfuConfig::getG(1)->next, 1);
    // The assertion above stops the test if kungfu 1 has no next one, since the save would then
    // show the end of a chain, which has its own case below.
    loadJson(fmt::format(R"({{"martial":{{"curKungfu":1,"kungfudatas":{{"1":{{"lv":{}}}}}}}}})",
                         std::max(GKungfuConfig::getG(1)->levelmax, 2)));
    EXPECT_EQ(GPlayer::data->martial->curKungfu, 1);
    // A level past the highest, and a wheel and a rolled item that the tables lost, as the tables leave them when they
    // lower the highest and lose rows.
    for (const int level : {GKungfuConfig::getG(1)->levelmax + 1, 10000, INT_MAX}) {
        // The level is kept as saved and not lowered to the highest in the tables, even at the top
        // of an int. Code that looks up a row by level must therefore expect levels without one.
        loadJson(fmt::format(R"({{"martial":{{"kungfudatas":{{"1":{{"lv":{},"exp":1}}}}}}}})", level));
        EXPECT_EQ(GPlayer::data->martial->kungfudatas.get(1)->lv, level);
    }
    loadJson(R"({"treasure":{"curtreasureid":1001,"treasures":{"1001":{"lv":999}}}})");
    EXPECT_EQ(GPlayer::data->treasure->treasures.get(1001)->lv, 999);
    loadJson(R"({"love":{"girls":{"1":{"stage":999}}}})");
    EXPECT_EQ(GPlayer::data->love->girls.get(1)->stage, 999);
    // The cases with 99999 mean something only while the tables have no such row, so each lookup
    // is asserted before the save that uses it.
    ASSERT_FALSE(GTreasureLoftConfig::getG(99999) || GBuffConfig::getG(99999));
    loadJson(R"({"battleLou":{"level":999,"difficulty":99999,"wins":[99999],"winLevel":{"99999":998},)"
             R"("buffLevel":{"99999":[99999]}}})");
    EXPECT_EQ(GPlayer::data->battleLou->level, 999);
    ASSERT_FALSE(GFerrisWheelConfig::getG(99999));
    loadJson(R"({"wheel":{"currentID":99999,"currentCount":1,"rewards":[1],"rewardsInPan":[[]]}})");
    EXPECT_EQ(GPlayer::data->wheel->currentID, 99999);
    ASSERT_FALSE(GItemConfig::getG(99999));
    loadJson(R"({"wheel":{"rewardsInPan":[[[1,99999,1]],[],[],[],[],[],[],[],[],[]]}})");
    EXPECT_TRUE(GPlayer::data->wheel->rewardsInPan);
    // More experience than the level needs, as the tables leave it when they lower the need.
    loadJson(fmt::format(R"({{"martial":{{"kungfudatas":{{"1":{{"lv":1,"exp":{}}}}}}}}})",
                         SDMartialData::expNeeded(*GKungfuConfig::getG(1), 1) + 1));
    EXPECT_EQ(GPlayer::data->martial->kungfudatas.get(1)->exp,
              SDMartialData::expNeeded(*GKungfuConfig::getG(1), 1) + 1);
    platform::Ref<const GKungfuConfig> last;
    // A next below 1 marks the end of a chain. If several chains end, the last one visited is
    // used. The assertion after the loop guards the reads of last that follow.
    for (const auto& kungfu : GKungfuConfig::getGDic()) {
        if (kungfu->next < 1) last = kungfu;
    }
    ASSERT_TRUE(last);
    loadJson(fmt::format(R"({{"martial":{{"curKungfu":{},"kungfudatas":{{"1":{{"lv":{}}},"{}":{{"lv":{}}}}}}}}})",
                         last->id, GKungfuConfig::getG(1)->levelmax, last->id, last->levelmax));
    EXPECT_EQ(GPlayer::data->martial->kungfudatas.get(last->id)->lv, last->levelmax);
    EXPECT_EQ(GPlayer::data->currency->currencys.get(1), "");
    // The longest moves of the board both ways, a level's experience all trained, and the fullest stack.
    for (const int move : {-4, 5}) {
        // The move, the two step numbers and the stack all stand exactly on their bounds. The
        // refused saves hold the other side: a move of 6, a backnum of 5 and a frontnum of 0.
        loadJson(fmt::format(
            R"({{"bus":{{"busMoveNum":{},"frontnum":4,"backnum":4}},"martial":{{"kungfudatas":)"
            R"({{"1":{{"lv":1,"exp":{}}}}}}},"bag":{{"items":{{"1401":{{"id":1401,"num":2147483647}}}}}}}})",
            move, SDMartialData::expNeeded(*GKungfuConfig::getG(1), 1)));
        EXPECT_EQ(GPlayer::data->bus->busMoveNum, move);
    }

    // Every visitor shown, every kungfu at its highest level, a heroine at her last stage, a full team.
    std::string visitors, kungfus;
    for (const auto& visitor : GHousevideoConfig::getGDic()) visitors += fmt::format("{},", visitor->id);
    for (const auto& kungfu : GKungfuConfig::getGDic())
        kungfus += fmt::format(R"("{}":{{"lv":{}}},)", kungfu->id, kungfu->levelmax);
    // JSON allows no comma after the last element, so the one left by each loop is taken off. This
    // needs at least one row in both tables, as pop_back() on an empty string is undefined.
    visitors.pop_back();
    kungfus.pop_back();
    // Stages count from 0, so the last one is the number of rows less one.
    loadJson(fmt::format(R"({{"videoReward":{{"showids":[{}]}},"martial":{{"kungfudatas":{{{}}}}},)"
                         R"("love":{{"girls":{{"1":{{"stage":{}}}}}}},"wudaoge":{{"kongfu":[5,4,3,2,1]}}}})",
                         visitors, kungfus, GLoveStageConfig::getGDic().size() - 1));
    EXPECT_EQ(GPlayer::data->videoReward->showids.size(), GHousevideoConfig::getGDic().size());
    EXPECT_EQ(GPlayer::data->martial->kungfudatas.get(1)->lv, GKungfuConfig::getG(1)->levelmax);
}

TEST(PlayerRecord, TakesWhatTheRulesLookUpByUpToItsBoundAndRefusesOnePastAndBelowZero) {
    // Past the last chapter the stages go on, their gold growing with the square of the stage: 10^9 no longer pays.
    const int highestStage = SDBattleData::highestIndex();
    EXPECT_LT(highestStage, 1'000'000'000);
    EXPECT_GT(highestStage, 10'000'000) << "far beyond where any player gets";
    // Finds the last chapter by using the number of rows as its id, which works while the ids run
    // from 1 without a gap.
    const auto& last = *GRevengelevelConfig::getG(GRevengelevelConfig::getGDic().size());
    EXPECT_TRUE(SDBattleData::goldHolds(highestStage, last.downgold, last.nextdowngold));
    EXPECT_FALSE(SDBattleData::goldHolds(highestStage + 1, last.downgold, last.nextdowngold));

    // One member with its highest value. The lowest is 0 in each case, as the expected words below
    // assume.
    struct Bounded {
        const char* json;  ///< the save, with the value in place of {}
        const char* member;
        int64_t highest;
    };
    const Bounded cases[] = {
        {R"({{"battle":{{"index":{}}}}})", "battle.index", highestStage},
        {R"({{"wheel":{{"qijishiReward":{}}}}})", "wheel.qijishiReward", SavedRows::mostCount},
        {R"({{"offline":{{"offlineTime":{}}}}})", "offline.offlineTime", std::numeric_limits<int64_t>::max()},
        {R"({{"love":{{"girls":{{"1":{{"keynum":{}}}}}}}}})", "love.girls.1.keynum", SavedRows::mostCount},
        {R"({{"love":{{"girls":{{"1":{{"exp":{}}}}}}}}})", "love.girls.1.exp", SavedRows::mostCount},
        {R"({{"martial":{{"kungfudatas":{{"1":{{"time":{}}}}}}}}})", "martial.kungfudatas.1.time",
         std::numeric_limits<int64_t>::max()},
        {R"({{"videoReward":{{"datas":{{"1":{{"showTime":{}}}}}}}}})", "videoReward.datas.1.showTime", INT_MAX},
        {R"({{"timeManage":{{"dicLastTime":{{"k":{{"refreshTime":{}}}}}}}}})", "timeManage.dicLastTime.k.refreshTime",
         std::numeric_limits<int64_t>::max()},
        {R"({{"timeManage":{{"dicLastTime":{{"k":{{"downTimeMax":{}}}}}}}}})", "timeManage.dicLastTime.k.downTimeMax",
         INT_MAX},
    };
    for (const auto& [json, member, highest] : cases) {
        // The pattern comes from the table of cases and is not known at compile time, so it has to
        // be marked as a runtime one.
        loadJson(fmt::format(fmt::runtime(json), highest));
        EXPECT_THAT(savedJson(), HasSubstr(fmt::format(":{}", highest))) << member;
        // Loads the program's own output, so the highest value is shown to survive a full round.
        // The record taken next is the one that the refusals must leave in place.
        loadJson(savedJson());
        const auto record = GPlayer::data;
        std::vector<int64_t> refused = {-1, std::numeric_limits<int64_t>::min()};
        // For a member that reaches the end of int64_t there is no value one past the bound, and
        // adding 1 would overflow.
        if (highest < std::numeric_limits<int64_t>::max()) refused.push_back(highest + 1);
        for (const int64_t value : refused) {
            // A value past an int is no whole number of the record: the reader refuses it in its own words.
            const bool fitsTheMember = highest > INT_MAX || (value >= INT_MIN && value <= INT_MAX);
            try {
                loadJson(fmt::format(fmt::runtime(json), value));
                ADD_FAILURE() << member << " loaded " << value;
            } catch (const UnplayableSave& refusal) {
                EXPECT_THAT(refusal.what(),
                            HasSubstr(fitsTheMember ? fmt::format("{}, out of 0 to {} in {}", value, highest, member)
                                                    : fmt::format("{} in {}", value, member)));
            }
            EXPECT_EQ(GPlayer::data, record) << member << " " << value;
        }
    }
}

TEST(PlayerRecord, IsKeptWhenAPayloadIsDamagedAndMadeWhenThereIsNone) {
    // Starts without a record, so the one found after the empty stream must have been made by that
    // load, although it returns false.
    GPlayer::data = nullptr;
    BytesReadStream empty;
    EXPECT_FALSE(GPlayer().loadFromStream(empty));
    const auto record = GPlayer::data;
    EXPECT_TRUE(record->user->isNewUser);
    // A text that holds no record keeps the one before.
    BytesReadStream blank(BytesUtils::compressByteArr(platform::toBytes(" ")));
    EXPECT_FALSE(GPlayer().loadFromStream(blank));
    EXPECT_EQ(GPlayer::data, record);

    // Handed over without compressing, so the unpacking fails. The next line unpacks well but
    // breaks off inside the JSON. Both must throw and leave the record alone.
    BytesReadStream rubbish(platform::toBytes("not compressed"));
    EXPECT_ANY_THROW(GPlayer().loadFromStream(rubbish));
    EXPECT_ANY_THROW(loadJson(R"({"battle":{"index":)"));
    EXPECT_EQ(GPlayer::data, record);
}

TEST(EventRecords, ComeBackFromTheirPoolWithTheirLastPayload) {
    const auto first = EventSetHouseLevelData::create();
    EXPECT_EQ(first->dataType, 10003);
    // The default shows only on a record that has not been used yet, because one from the pool
    // keeps its last level.
    EXPECT_EQ(first->level, 1);
    const auto nested = EventSetHouseLevelData::create();
    EXPECT_NE(nested, first);

    first->level = 5;
    const int64_t serial = first->serialID();
    // The order matters: the pool hands out what came back last. With nested returned before
    // first, the next create() gives first and the one after it gives nested.
    nested->dispose();
    first->dispose();
    const auto again = EventSetHouseLevelData::create();
    EXPECT_EQ(again, first);
    // The level is still 5 and not the default 1, while the serial number is new. Whoever raises
    // an event must therefore set each member that its handlers read, and can tell one use from
    // another by the serial number.
    EXPECT_EQ(again->level, 5);
    EXPECT_NE(again->serialID(), serial);
    EXPECT_EQ(EventSetHouseLevelData::create(), nested);
}

TEST(EventRecords, OutliveTheRaiserWhileAHandlerStillHoldsThem) {
    // The handle that create() returns ends with this statement. The weak one can stay valid only
    // if something other than the raiser also owns the record.
    const Weak<EventSetStageData> inFlight = EventSetStageData::create();
    EXPECT_TRUE(inFlight);
}

TEST(DynamicRecords, AreFoundInTheDataControlUnderTheirOwnType) {
    // A fresh control keeps registrations from elsewhere out of this test. The type is registered
    // with the function that makes its record before shareData() and serialData() ask for one.
    GameC::data = make<DataControl>();
    GameC::data->registData(EnumDynamicType::addItem, [] { return DYAddItemData::create(); });
    EXPECT_EQ(DYAddItemData::shareData(), DYAddItemData::shareData());
    const auto record = DYAddItemData::serialData(77);
    EXPECT_EQ(DYAddItemData::serialData(77), record);
    // Until it is cleared, 77 keeps giving the same record. Clearing returns that record to the
    // pool, which is why the next create() hands out the very same one, so a handle kept past this
    // call may see it reused.
    DYAddItemData::clearSerialData(77);
    EXPECT_EQ(DYAddItemData::create(), record);
    EXPECT_EQ(DyBattleData::create()->dataType, 10001);
}

}  // namespace
}  // namespace Vorna
