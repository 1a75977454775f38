/*
 * Fills the game's tables with a small set of made-up rows, written as text of the form
 * "column=value column=value". The setColumns function finds each named column in a row and hands
 * its text to the parseInto overload for the column's type. The install functions group the rows
 * by feature, and installSmallTables runs them all. Rows refer to one another by id across these
 * groups, so a changed id has to be followed through the whole file.
 */
#include "tests/support/rules/SmallTables.h"

#include <fmt/format.h>

#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/StringUtils.h"

namespace Vorna {

namespace {

using fmt::format;

// Text columns take the value as it stands, so it is written without quotes, as in name=wolf.
void parseInto(std::string* cell, const std::string& text) { *cell = text; }

// Reads the value as the single element of a JSON list: "5" is parsed as "[5]" and gives 5, while
// "[1,2]" is parsed as "[[1,2]]" and gives the inner list. An empty value leaves the list empty,
// and at(0) throws.
template <class T>
void parseInto(T* cell, const std::string& text) {
    *cell = JsonMapper::ToObject<std::vector<T>>("[" + text + "]")->at(0);
}

// Only the exact word "true" sets the cell; other text, "1" included, gives false.
void parseInto(bool* cell, const std::string& text) { *cell = text == "true"; }

void installConstants() {
    for (const auto& [key, value] : std::map<std::string, std::string>{{"Initialgold", "100"},
                                                                       {"Initialgem", "50"},
                                                                       {"Initialitem", "1"},
                                                                       {"knapsackNum", "5"},
                                                                       {"signTime", "604800"},
                                                                       {"unlockgame", "1"},
                                                                       {"hitMin", "1"},
                                                                       {"frenzyMax", "0"},
                                                                       {"deblockingMin", "1"},
                                                                       {"restraintgains", "0.5"},
                                                                       {"leadzoom", "2"},
                                                                       {"videodouble", "60"},
                                                                       {"timePet", "400"},
                                                                       {"petstrong", "0,5;1,2"},
                                                                       {"petfailcd", "3600"}}) {
        setConstant(key, value);
    }
    setRow<GOfflineConstantConfig>("offlineTime", "value=120");
    setRow<GOfflineConstantConfig>("offlineTimeMax", "value=7200");
    setRow<GOfflineConstantConfig>("offlineTimeInsulate", "value=60");
    setRow<GOfflineConstantConfig>("offlinegoldratio", "value=1.5");
    setRow<GOfflineConstantConfig>("offlineTimebeishu", "value=3");
    for (int rule : {1, 2, 3, 4, 5, 6, 7, 51, 52, 53}) setRow<GFrequencyConfig>(rule, "freeNum=2");
}

void installRewards() {
    // The sort value falls as the id rises, and the tab changes at 1500: item 1101 gets sort=899
    // and typeItemTab=1, item 1501 gets sort=499 and typeItemTab=2.
    for (int id : {1101, 1301, 1401, 1402, 1501, 1701, 1702, 1801, 1802, 1901}) {
        setRow<GItemConfig>(
            id, format("name=item{0} icon=i{0} quality=3 sort={1} typeItemTab={2}", id, 2000 - id, id / 1500 + 1));
    }
    setRow<GItemEffectConfig>(1101, "num=10");
    setRow<GItemEffectConfig>(1301, "num=1");
    setRow<GItemEffectConfig>(1701, "typeItem=140 num=5");
    for (int id = 1; id <= 5; ++id) setRow<GCurrencyConfig>(id, format("name=coin{0} icon=c{0} quality=4", id));
    setRow<GCurrencyBoxConfig>(1, "name=box icon=b quality=5 time=120 videogold=60");

    // The two lists differ in their last number, 1 against 9, so a test can tell which of them was
    // read.
    setRow<GRewardConfig>(1, "type=1 pack=[[1,1901,1]] packShow=[[1,1901,9]]");
    setRow<GRewardConfig>(2, "type=1 pack=[[2,1,10],[1,1402,2]]");
    setRow<GRewardConfig>(3, "type=1 pack=[[2,2,3],[1,1702,1]]");
    // The one row here with type=2. It alone has `num`, and its entries carry a fourth number,
    // which is 0 for item 1402.
    setRow<GRewardConfig>(4, "type=2 num=2 pack=[[1,1401,1,5],[1,1402,1,0],[1,1701,1,1]]");
    setRow<GRewardConfig>(5, "type=1 pack=[[4,1,2],[5,7,1],[2,5,1]]");
}

void installUnlocks() {
    for (int id = 1; id <= 46; ++id) {
        // These four ids are the ones that `unlocknum` lists elsewhere: 31 and 34 at the end of
        // this function, 28 and 35 in the tower rows of installFights. An id added to one place
        // usually needs the other.
        const bool startsLocked = id == 28 || id == 31 || id == 34 || id == 35;
        setRow<GEventTypeConfig>(id, format("openOr={}", startsLocked ? 0 : 1));
        setRow<GEventConfig>(id, format("type=1 num={}", id));
    }
    // Id 28 stands in the lists of both 2 and 3, so it covers the case of one entry with two
    // parents.
    setRow<GEventTypeConfig>(2, "contain=[16,26,28,39]");
    setRow<GEventTypeConfig>(3, "contain=[21,23,28]");
    setRow<GEventConfig>(202, "type=20 num=2");
    setRow<GEventConfig>(301, "type=30 num=1");
    setRow<GEventConfig>(401, "type=40 num=1");
    setRow<GKungfuOpenConfig>(10002, "unlocknum=[31]");
    setRow<GRevengeOpenConfig>(100002, "unlocknum=[34]");
}

void installRole() {
    // Ids start at 1 and the array at 0, so id 1 gets 1000, id 2 gets 90 and id 3 gets 20. The
    // nine-number attribute lists in installFights have the same length.
    const std::array initial{1000, 90, 20, 0, 0, 0, 0, 0, 0};
    for (int id = 1; id <= 9; ++id) setRow<GAttrTypeConfig>(id, format("AttrInitial={}", initial.at(id - 1)));
    setRow<GLeadConfig>(1, "model=11 icon=novice zoom=0.5 rucksack=20 condition=[1,2]");
    setRow<GLeadConfig>(2, "model=12 icon=master zoom=1 rucksack=30 condition=[2,1]");

    // Kungfus 1 to 10 are the ten kinds, and 11 is the second stage of the first. They form one chain.
    for (int id = 1; id <= 11; ++id) {
        // Id 10 becomes type 10, stage 1, next 11; id 11 wraps round to type 1, stage 2, and its
        // next of 0 ends the chain.
        setRow<GKungfuConfig>(id,
                              format("type={} stage={} next={} action=3 levelmax=3 goldunlock=[1,50] exp=10 expadd=5 "
                                     "gold=2 goldadd=1 huihe=1 move=[100,7]",
                                     (id - 1) % 10 + 1, (id - 1) / 10 + 1, id < 11 ? id + 1 : 0));
    }
    // Must follow the loop, which gives this id goldunlock=[1,50]; the later value is the one
    // meant to hold.
    setRow<GKungfuConfig>(1, "goldunlock=[1,0] hhd=[[2,10,5]]");
    setRow<GKungfuConfig>(2, "hhd=[[1,100,0]]");
    for (int id = 1; id <= 10; ++id) setRow<GKungfuTypeConfig>(id, id == 2 ? "pin=[3]" : "pin=[]");
    setRow<GKungfuAdvancedConfig>(1, "advancedLevel=1 depleteNun=2 attributeAdd=0.5");
    setRow<GKungfuAdvancedConfig>(2, "advancedLevel=2 depleteNun=4 attributeAdd=1");
    setRow<GEffectConfig>(10, "name=毒");
    setRow<GSkillConfig>(1, "effectType=10 effectNum=[0.05,2,0,0]");
    setRow<GSkillConfig>(2, "effectType=10 effectNum=[0,0.5,0.25,0]");

    // House 1 names furniture 1 and 2 and leads to house 2, which names furniture 3, so these ids
    // must stay in step with the rows below.
    setRow<GHouseConfig>(1, "furnitureids=[1,2] egm=40 nexthouse=2");
    setRow<GHouseConfig>(2, "furnitureids=[3] unlock=1");
    setRow<GFurnitureConfig>(1, "egm=30 addspeed=2 addattr=[[2,50]]");
    setRow<GFurnitureConfig>(2, "egm=60 addattr=[[2,100],[3,4]]");
    setRow<GFurnitureConfig>(3, "egm=500");
}

void installCollections() {
    setRow<GEquipTypeConfig>(1, "initial=1");
    setRow<GEquipTypeConfig>(2, "initial=0");
    setRow<GEquipConfig>(1, "place=1 stage=1 levelmax=2 next=2 initialAttribute=[[1,100,20]]");
    setRow<GEquipConfig>(2, "place=1 stage=2 levelmax=3 initialAttribute=[[1,200,30]]");
    // Gives addStone 2, 4 and 6 for ids 1 to 3, as far as the larger levelmax of the two pieces
    // above.
    for (int id = 1; id <= 3; ++id) setRow<GEquipEnhanceConfig>(id, format("addStone={}", id * 2));
    for (int id = 1; id <= 2; ++id) setRow<GEquipAdvancedConfig>(id, "goldUnlock=5");

    for (int id = 1001; id <= 1003; ++id) {
        setRow<GTreasureConfig>(id,
                                "starMax=3 attribute=[3,5,1] skill=[1,2,2] consumeReform1=[1901,2,3] grid1=[0,0] "
                                "grid2=[2,1] grid3=[2,0] grid16=[3,2]");
    }
    // The treasures point along a line: 1001 names 1002, 1002 names 1003, and 1003 names none.
    // These rows come after the loop, since 1003 also replaces the shared grid1.
    setRow<GTreasureConfig>(1001, "unlock=[1002,2]");
    setRow<GTreasureConfig>(1002, "unlock=[1003,1]");
    setRow<GTreasureConfig>(1003, "grid1=[4,3]");

    // Artifact 1 has lvMax=1 and names item 1802 from installRewards; artifact 2 shares its group
    // but has lvMax=3, which the three consume rows below match.
    setRow<GArtifactConfig>(1,
                            "group=1 attribute2=[[4,7,1]] skill=2 lvMax=1 consumeQualityId=1802 consumeQualityNun=3");
    setRow<GArtifactConfig>(2, "group=1 attribute2=[[4,20,2]] skill=2 lvMax=3");
    for (int id = 1; id <= 3; ++id) setRow<GArtifactConsumeConfig>(id, format("consumeNun={}", id));

    setRow<GPet1Config>(1, "levelmax=3 goldUnlock=0 initialSkill=1 reward=[0,1]");
    setRow<GPet1Config>(2, "levelmax=5 goldUnlock=0 initialSkill=1 reward=[1,0]");
    // The rows reach the larger pet levelmax, 5. Level 1 gets exp1=8 and a bonus of 0, level 5
    // gets exp1=40 and a bonus of 12.
    for (int lv = 1; lv <= 5; ++lv)
        setRow<GPet2Config>(lv, format("exp1={} initialAttribute=[[5,{}]]", lv * 8, (lv - 1) * 3));
    setRow<GBoxPetConfig>(1, "time=300 rewardBox=2");
    setRow<GBoxPetConfig>(2, "time=600 icon=big rewardBox=2");

    for (int id = 1; id <= 2; ++id) setRow<GLoveConfig>(id, "initialAttribute=[6,50,2] initialSkill=2 unlock=[1,5,6]");
    for (int id = 1; id <= 3; ++id) setRow<GLoveStageConfig>(id, format("exp={}", id * 10));
}

void installFights() {
    setRow<GMapConfig>(1, "mapid=71");
    setRow<GMapConfig>(2, "mapid=72");
    setRow<GMonsterConfig>(1, "name=wolf model=21 zoom=1.5 high=101");
    // Sets the columns move1 to move10 of the one monster, a column for each of the ten kungfu
    // types in installRole.
    for (int kind = 1; kind <= 10; ++kind) setRow<GMonsterConfig>(1, format("move{}=[80,4]", kind));

    // Columns common to both chapters. What is appended must begin with a space, because
    // setColumns splits on spaces; without it the next column would run into the value of
    // skillGroup.
    const std::string chapter =
        "nextmonsterbh=[10.5,0,0,0,0,0,0,0,0] bossbh=[2,1,1,1,1,1,1,1,1] downgold=10 "
        "nextdowngold=4 downgem=5 modelGroup=[[0,1]] modelBossGroup=[] skillGroup=[[0,11]]";
    setRow<GRevengelevelConfig>(1, chapter + " guankanum=4 bosslevel=3 monsterbh=[200,30,0,0,0,0,0,0,0]");
    setRow<GRevengelevelConfig>(2, chapter + " guankanum=20 monsterbh=[9000,2000,0,0,0,0,0,0,0]");

    const std::string guardian = "mapid=2 model=1 skill=[11] attribute=[300,50,0,0,0,0,0,0,0]";
    for (int id = 1; id <= 5; ++id) {
        setRow<GTowerReputationConfig>(id, format("{} factor=1.5 name=floor{} type={}", guardian, id, id <= 2 ? 1 : 2));
    }
    // The ids listed in these two rows all have event rows in installUnlocks.
    setRow<GTowerReputationConfig>(1, "unlocknum=[28,301]");
    setRow<GTowerReputationConfig>(2, "unlocknum=[35,202,401]");

    for (int id = 1; id <= 2; ++id) {
        setRow<GLoftConfig>(id, format("{} type=1 difficulty={} openTime=[3,4] power=200 reward=2", guardian, id));
        setRow<GFactoryConfig>(id, format("{} difficulty={} reward=[2,2,3,3,1]", guardian, id));
    }
    for (int id = 1; id <= 3; ++id) {
        // Two checkpoints make a difficulty: ids 1 and 2 are checkpoints 1 and 2 of difficulty 1,
        // and id 3 is checkpoint 1 of difficulty 2.
        setRow<GTreasureLoftConfig>(
            id, format("{} difficulty={} checkpoint={} power=200 reward=2", guardian, id / 3 + 1, (id - 1) % 2 + 1));
    }
    // Row 3 shares one number with each of the others, 0.5 with row 1 and 10 with row 2, so the
    // effect of either number can be seen apart.
    setRow<GBuffConfig>(1, "jump=[2,0.5]");
    setRow<GBuffConfig>(2, "jump=[10,0.1]");
    setRow<GBuffConfig>(3, "jump=[10,0.5]");
}

void installDailyFeatures() {
    // Quest n counts event n, twice a day; quest 100 counts the wheel's spins, three times a week.
    for (int id = 1; id <= 27; ++id) setRow<GTaskConfig>(id, format("type=1 evt={} eventNum=2 activity=50", id));
    // Quest 17 from the loop counts the same event, so one spin counts towards both quests.
    setRow<GTaskConfig>(100, "type=2 evt=17 eventNum=3 activity=10");
    // The first threshold equals two quests of activity=50, and the second equals quest 100 alone.
    setRow<GRewardActivityConfig>(1, "mailType=1 needActivity=100 rewardActivity=2");
    setRow<GRewardActivityConfig>(2, "mailType=2 needActivity=10 rewardActivity=3");

    setRow<GShopConfig>(1, "levelmax=[1,2,3]");
    setRow<GShopConfig>(2, "levelmax=[4,5]");
    // Goods 1 to 3 are listed by shop 1, goods 4 and 5 by shop 2. The rows below single out good 2
    // as free and give each shop one good with a towerlayer, 3 and 5.
    for (int id = 1; id <= 5; ++id) setRow<GShopGoodsConfig>(id, "next=2 reward=4 goldUnlock=2 initialAttribute=10");
    setRow<GShopGoodsConfig>(2, "free=1");
    setRow<GShopGoodsConfig>(3, "towerlayer=1");
    setRow<GShopGoodsConfig>(5, "towerlayer=1");

    for (int id = 1; id <= 7; ++id) setRow<GSignConfig>(id, "reward=3");
    // This icon column is a list, so it is parsed as JSON and its text needs quotes, unlike the
    // plain icon=novice of installRole.
    setRow<GHousevideoConfig>(1, R"(icon=["face"] timecd=[30,30] timedel=10 max=1 nexthouse=3)");
    setRow<GBoatRoseConfig>(1, "name=1 rewardRight=3 rewardFalse=1");
    setRow<GCdkConfig>("Hello", "reward=3");
    setRow<GFerrisWheelConfig>(1, "reward=[[2,1,0],[4,0,0],[3,0,3]] buildingReward1=1 buildingReward3=2");
    setRow<GFerrisWheelConfig>(2, "reward=[[1,1,0],[2,1,0],[3,2,0]]");
    setRow<GInvitationConfig>(1, "invitationNum=2 reward=3 addNum=4");
    setRow<GInvitationConfig>(6, "reward=1");
}

}  // namespace

// Writes through the pointers that columns() gives, so the row itself changes, and columns that
// are not named keep their values. A value must hold no space, since that is where settings are
// split; it may hold a further "=", as only the first one divides name from value. A misspelt
// column throws rather than being passed over.
void setColumns(BaseConfig& row, std::string_view columns) {
    const std::vector<ConfigColumn> cells = row.columns();
    for (const std::string& setting : StringUtils::split(columns, ' ')) {
        const size_t equals = setting.find('=');
        const auto cell = std::ranges::find(cells, setting.substr(0, equals), &ConfigColumn::name);
        if (cell == cells.end()) throw std::invalid_argument("no such column: " + setting);
        std::visit([&](auto* value) { parseInto(value, setting.substr(equals + 1)); }, cell->value);
    }
}

void installSmallTables() {
    installConstants();
    installRewards();
    installUnlocks();
    installRole();
    installCollections();
    installFights();
    installDailyFeatures();
}

}  // namespace Vorna
