/*
 * Checks the table language from single formulas up to the tables that ship with the game. Small
 * texts show how formulas, rows, mistakes, requirements and asset lists behave, and the last tests
 * load the project's own folder. Reading a text gives a Tables object, which can evaluate a
 * formula, check its requirements or list assets. Lookups through the G...Config classes need
 * install() first, as they take their rows from the installed tables.
 */
#include "tools/tables/Tables.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "vorna-data/config/HouseTables.h"
#include "vorna-data/config/Tables.h"

namespace tables {
namespace {

using namespace Vorna;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

// Reading and writing out both lie inside the try, so a mistake counts whichever of the two steps
// finds it. The fixed answer for a clean text makes a case that should fail show up plainly.
std::string mistakeIn(const std::string& text) {
    try {
        Tables::fromText(text, "t.table").toFile();
    } catch (const TableError& error) {
        return error.what();
    }
    return "no mistake";
}

TEST(Formulas, FollowTheUsualPrecedenceAndWorkOnLists) {
    // The loop makes the rows 1 to 3. Rewards are rounded to whole numbers: row 2 has 2 * 2 + 0.6
    // = 4.6, which is stored as 5.
    const Tables tables = Tables::fromText(R"(
        let twice(x) = 2 * x
        let points = [[0, 10],
            [2, 1000]]
        [Sign]
        for day in 1..3
        id = day
        reward = twice(id) + 0.6
    )");
    // In the first case -4 % 3 is -1, so 1 + 18 + 1 gives 20. The branch of an "if" that isn't
    // taken is not worked out, or 1 / 0 would fail. A list is in a table when all its ids are. The
    // curve grows by a constant factor: from 10 at 0 to 1000 at 2 is tenfold a step, so 1 gives
    // 100, and 3, beyond the last point, gives 10000. Equal neighbours don't count as rising.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * 3 ^ 2 - -4 % 3", "20"},
        {"-2 ^ 2", "-4"},
        {"10 - 3 - 2", "5"},
        {"1 if 2 < 1 or not 3 >= 4 else 1 / 0", "1"},
        {"2..1 + 3", "[2, 3, 4]"},
        {"[1, 2] * 2 + [5]", "[2, 4, 5]"},
        {"[a * b for a in 1..3 if a != 2 for b in [1, 10]]", "[1, 10, 3, 30]"},
        {"[1, 3] in Sign, [1, 4] in Sign, 2 in [1, 2]", "[1, 0, 1]"},
        {"Sign(2).reward, sum([day.id for day in Sign])", "[5, 6]"},
        {"curve(1, points), curve(3, points), nice(12567)", "[100, 10000, 13000]"},
        {"distinct([1, 2, 1]), rising([1, 1]), min(3, 2), max([3, 9])", "[0, 0, 2, 9]"},
        {R"("第${twice(2)}天 {a=0}")", "第4天 {a=0}"},
    };
    for (const auto& [formula, value] : cases) EXPECT_EQ(tables.evaluate(formula), value) << formula;
}

TEST(Rows, TakeEachColumnFromTheCellThenTheBlockThenTheDefault) {
    // The loop runs the two lines of cells twice, with copy 0 and 1, and so makes the ids 1, 2, 11
    // and 12. Id 11 is 10 * 1 + 1 from the first line.
    Tables::fromText(R"(
        [Bubbles]
        default deltime = 3
        addtime = _wait, _wait * 2
        for copy in 0..1
        id = 10 * copy + _wait
        | _wait | deltime | desc
        | 1     | 7       | 你好, 少侠 / 第${id}句\n完
        | 2

        [Reward]
        | id | pack    | packShow
        | 1  | 1, 2, 3 | [1, 2], [3]
    )")
        .install();

    EXPECT_EQ(GBubblesConfig::getGDic().size(), 4);
    // The slash parts the texts, while the comma stays inside the first. The \n reaches the parser
    // as two characters and becomes a line break there.
    EXPECT_THAT(GBubblesConfig::getG(11)->desc, ElementsAre("你好, 少侠", "第11句\n完"));
    EXPECT_EQ(GBubblesConfig::getG(11)->deltime, 7);
    // The second line has no cell for this column and the block sets none, so the default of 3
    // applies.
    EXPECT_EQ(GBubblesConfig::getG(2)->deltime, 3);
    EXPECT_THAT(GBubblesConfig::getG(2)->addtime, ElementsAre(2, 4));
    EXPECT_THAT(GBubblesConfig::getG(2)->desc, IsEmpty());
    // The column holds lists of lists: plain numbers become one inner list, and brackets are
    // needed for more than one.
    EXPECT_THAT(GRewardConfig::getG(1)->pack, ElementsAre(ElementsAre(1, 2, 3)));
    EXPECT_THAT(GRewardConfig::getG(1)->packShow, ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
}

TEST(Mistakes, AreReportedWithTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n[Sing]", "t.table:2: unknown name 'Sing'"},
        {"[Sign]\n| id | prize", "t.table:2: Sign has no column 'prize'"},
        {"[Sign]\n| id\n| 1 | 2", "t.table:3: 2 cells under a header of 1"},
        {"[Sign]\n| id\n| 1\n| 1", "t.table:4: Sign 1 is already at t.table:3"},
        {"[Sign]\n| id\n| 1 +", "t.table:3: expected a value"},
        {"[Sign]\n| id\n| 3e9", "t.table:3: id: 3000000000 does not fit 32 bits"},
        {"[Sign]\n| id\n| 1, 2", "t.table:3: id: expected a number"},
        {"[Sign]\nid = 1\nreward = Reward(9).id", "t.table:3: Reward has no row 9"},
        {"[Sign]\nid = reward\nreward = id", "depends on itself"},
        {"[Sign]\nfor day in Sign\nid = 1", "t.table:2: the formula depends on itself"},
        {"let a = 1\nlet a = 2", "t.table:2: a is already defined at t.table:1"},
        {"id = 1", "t.table:1: this needs a [Table] heading"},
        {"[AdvertType]\nid = -1", "no negative ids"},
    };
    for (const auto& [text, message] : cases) EXPECT_THAT(mistakeIn(text), HasSubstr(message));
}

TEST(Requirements, NameTheRowAndTheLineThatItBreaks) {
    const Tables tables = Tables::fromText(R"(require size(Sign) == 7
        [Reward]
        id = 5
        [Sign]
        require reward in Reward
        | id | reward
        | 1  | 5
        | 2  | 6
    )");
    EXPECT_THAT(tables.check(), ElementsAre("text:1: require size(Sign) == 7",
                                            "text:8: Sign 2 breaks text:5: require reward in Reward"));
}

TEST(Assets, AreListedOnceWithTheNameOfTheirRow) {
    // Both rows use the icon "a", so the picture appears once, under the first row that asks for
    // it. The models differ and give two entries.
    const auto assets = Tables::fromText(R"([Monster]
        picture "Common/${icon}"
        skeleton model
        | id | name | icon | model
        | 1  | 毛贼 | a    | 201
        | 2  | 寨主 | a    | 202
    )")
                            .assets();
    std::vector<std::string> lines;
    for (const auto& asset : assets)
        lines.push_back(asset.kind + " " + asset.name + " " + asset.title + " " + asset.where);
    EXPECT_THAT(lines,
                ElementsAre("picture Common/a 毛贼 text:5", "skeleton 201 毛贼 text:5", "skeleton 202 寨主 text:6"));
}

const std::filesystem::path shipped = Tables::projectFolder();

TEST(ShippedTables, MeetTheirConstraintsAndHoldAMonthOfContent) {
    const Tables tables = Tables::load(shipped);
    EXPECT_THAT(tables.check(), IsEmpty());
    const std::pair<std::string, int> least[] = {
        {"Kungfu", 50},  {"House", 7},  {"TowerReputation", 101}, {"Lead", 6}, {"Revengelevel", 12},  {"Map", 6},
        {"Monster", 24}, {"Equip", 48}, {"Treasure", 12},         {"Love", 6}, {"ArtifactCommon", 4}, {"BoatRose", 30}};
    for (const auto& [table, count] : least)
        EXPECT_GE(std::stoi(tables.evaluate("size(" + table + ")")), count) << table;
}

/// The text of a file of the content.
std::string contentFile(const std::string& name) {
    std::ifstream file(shipped.parent_path() / name);
    // A file that can't be opened is reported here, but the caller goes on with an empty text.
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The move shows a house's name over its picture: the name on the building's plaque is the name in the table.
TEST(ShippedTables, CallEachHouseWhatTheBoardOverItsDoorSays) {
    Tables::load(shipped).install();
    const std::string homes = contentFile("art/house/homes.py"), buildings = contentFile("art/house/_buildings.py");
    // The first pattern takes a house's number and the name of the function that draws it, at the
    // start of a line. The second takes the quoted words after name= or plaque(. Its raw string
    // needs the "re" delimiter because the pattern itself contains a bracket followed by a quote.
    const std::regex home(R"(\nhome\((\d+), (\w+)\()"), plaque(R"re((?:name=|plaque\()"([^"]+)")re");
    int named = 0;
    for (auto found = std::sregex_iterator(homes.begin(), homes.end(), home); found != std::sregex_iterator();
         ++found) {
        const int house = std::stoi((*found)[1]);
        // The bracket after the name keeps a function from being taken for another whose name
        // merely starts the same way.
        const size_t start = buildings.find("\ndef " + (*found)[2].str() + "(");
        ASSERT_NE(start, std::string::npos) << (*found)[2];
        // The body ends where the next function starts; the + 1 steps past this one's own start.
        // For the last function the search finds nothing, and substr() cuts the huge length at the
        // end of the text.
        const std::string body = buildings.substr(start, buildings.find("\ndef ", start + 1) - start);
        std::smatch words;
        if (!std::regex_search(body, words, plaque)) continue;
        ++named;
        ASSERT_TRUE(GHouseConfig::getG(house)) << house;
        EXPECT_EQ(GHouseConfig::getG(house)->name, words[1]) << "house " << house;
    }
    // Buildings without a plaque are skipped above, so this keeps the test from passing when the
    // patterns no longer match.
    EXPECT_GE(named, 2);
}

TEST(ShippedTables, AreRefusedWithARowThatWouldBreakTheGame) {
    // The process id keeps runs at the same time out of each other's folder.
    const std::filesystem::path copy = testing::TempDir() + "vorna-tables-" + std::to_string(getpid());
    std::filesystem::copy(shipped, copy);
    // The stream is a temporary that closes at the end of this statement, so the rows are on disk
    // before the folder is loaded.
    std::ofstream(copy / "mistakes.table") << R"(
        [Reward]
        | id    | pack
        | 90001 | item(4242, 1)
        | 90003 | 3, 1002, 1
        [ShopGoods]
        | id  | next | reward | goldUnlock | initialAttribute | _gives
        | 990 | 1    | 90002  | Diamond    | 10               | [item(AdvanceStone, 100)]
        [Event]
        | id   | type         | num | _floor
        | 9001 | OpensKungfu  | 1   | 3
        | 9002 | OpensFeature | 2   | 0
        [Item]
        | id   | name | quality | typeItemTab | jump   | jump1 | desc
        | 4243 | 石子 | 1       | 1           | ToPark | ToPet | 路边捡的石子。
    )";
    const auto problems = Tables::load(copy).check();
    std::filesystem::remove_all(copy);

    // Each of these has to turn up in at least one problem; further problems are allowed, since
    // one bad row can break several rules.
    for (const char* complaint :
         {"Reward 90001", "Reward 90003", "ShopGoods 990", "floorOf(OpensKungfu, 1)", "Event 9002", "paysOut"}) {
        EXPECT_THAT(problems, testing::Contains(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace tables
