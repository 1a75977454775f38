#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "tests/support/play/Game.h"
#include "tools/tables/Tables.h"
#include "vorna-data/save/GPlayer.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesUtils.h"
#include "vorna-platform/engine/Console.h"
#include "vorna-platform/io/Bytes.h"

using namespace play;

namespace {

namespace fs = std::filesystem;

/// Beside this file, found from the project's folder, which the build names.
fs::path fixture() {
    return fs::path(tables::Tables::projectFolder()).parent_path().parent_path() / "tests/play/records/late-game.json";
}

/// A late-game record in which every system holds something: every member that a save can hold is there to spoil.
std::string lateGame() {
    static const std::string text(platform::asText(platform::readFile(fixture()).value()));
    return JsonData::parse(text).ToJson();
}

/// One way to spoil one member of the record.
struct Spoil {
    std::vector<std::string> path;  ///< member names and, in lists, indices
    std::string kind;
    JsonData value;  ///< what takes the member's place, or its key's
    bool renamesKey = false;
    int length = -1;  ///< for a list: the length it is cut or grown to

    std::string name() const { return fmt::format("{} {}", fmt::join(path, "."), kind); }
};

JsonData& at(JsonData& root, const std::vector<std::string>& path, size_t depth) {
    JsonData* node = &root;
    for (size_t i = 0; i < depth; ++i) {
        node = node->GetJsonType() == JsonType::Array ? &(*node)[std::stoi(path[i])] : &(*node)[path[i]];
    }
    return *node;
}

std::string applied(const Spoil& spoil) {
    JsonData root = JsonData::parse(lateGame());
    JsonData& parent = at(root, spoil.path, spoil.path.size() - 1);
    const std::string& last = spoil.path.back();
    if (spoil.renamesKey) {
        JsonData kept = parent[last];
        parent.Remove(JsonData(last));
        parent[spoil.value.ToString()] = std::move(kept);
    } else {
        JsonData& node = parent.GetJsonType() == JsonType::Array ? parent[std::stoi(last)] : parent[last];
        if (spoil.length >= 0) {
            JsonData list;
            list.SetJsonType(JsonType::Array);
            for (int i = 0; i < spoil.length; ++i) list.Add(node[std::min(i, node.Count() - 1)]);
            node = std::move(list);
        } else {
            node = spoil.value;
        }
    }
    return root.ToJson();
}

bool isNumber(JsonType type) { return type == JsonType::Int || type == JsonType::Long || type == JsonType::Double; }

bool isNumeric(std::string_view key) {
    return !key.empty() && std::ranges::all_of(key, [](char c) { return std::isdigit(c) != 0 || c == '-'; });
}

using Visit = std::function<bool(const JsonData& node, bool isEntry, const std::vector<std::string>& path)>;

/// Visits every node below the record's root with its path, and whether it is a map's entry; `visit` gives false to
/// pass over what a node holds.
void walk(const JsonData& node, bool isEntry, std::vector<std::string>& path, const Visit& visit) {
    if (!path.empty() && !visit(node, isEntry, path)) return;
    if (node.GetJsonType() == JsonType::Object) {
        for (const std::string& key : node.Keys()) {
            path.push_back(key);
            walk(node[key], true, path, visit);
            path.pop_back();
        }
    } else if (node.GetJsonType() == JsonType::Array) {
        for (int i = 0; i < node.Count(); ++i) {
            path.push_back(std::to_string(i));
            walk(node[i], false, path, visit);
            path.pop_back();
        }
    }
}

/// Every member, map entry and list element of the record, each with: null, a value of another type, -7, values past
/// any table, a key of -7 and past any table, and lists of other lengths.
void spoilsOf(const JsonData& node, bool isEntry, const std::vector<std::string>& path, std::vector<Spoil>& spoils) {
    const JsonType type = node.GetJsonType();
    const auto add = [&](std::string kind, JsonData value) {
        spoils.push_back({path, std::move(kind), std::move(value)});
    };
    add("null", JsonData());
    add("of another type", type == JsonType::String ? JsonData(7) : JsonData("7"));
    if (isNumber(type) || type == JsonType::String) {
        add("-7", type == JsonType::String ? JsonData("-7") : JsonData(-7));
        add("999", type == JsonType::String ? JsonData("999") : JsonData(999));
        add("past any table",
            type == JsonType::String ? JsonData("99999999999999999999999999999999") : JsonData(2147483647));
    }
    if (type == JsonType::Array) {
        for (const int length : {0, node.Count() - 1, node.Count() + 1}) {
            if (length < 0 || length == node.Count() || (node.Count() == 0 && length > 0)) continue;
            spoils.push_back({path, fmt::format("of length {}", length), {}, false, length});
        }
    }
    if (isEntry && isNumeric(path.back())) {
        for (const char* key : {"-7", "999", "2147483647"}) {
            spoils.push_back({path, fmt::format("under key {}", key), JsonData(key), true});
        }
    }
}

std::vector<Spoil> allSpoils() {
    std::vector<Spoil> spoils;
    std::vector<std::string> path;
    walk(JsonData::parse(lateGame()), false, path, [&](const JsonData& node, bool isEntry, const auto& at) {
        spoilsOf(node, isEntry, at, spoils);
        return true;
    });
    // A spoil that changes nothing is no case.
    std::erase_if(spoils, [](const Spoil& spoil) { return applied(spoil) == lateGame(); });
    return spoils;
}

constexpr int Shards = 12;
constexpr std::string_view Unreadable = "本地存档解析错误";

struct Outcome {
    int refused = 0, played = 0;
    std::vector<std::string> failures;
};

/// Starts the game on the save, and either sees it refused and kept as it was, or plays it.
void tryOne(Game& game, const std::string& json, int moves, Outcome& outcome) {
    const fs::path file = fs::path(game.dataFolder()) / "player_3" / "offlinePlayer.bin";
    fs::create_directories(file.parent_path());
    const std::vector<uint8_t> bytes = GameOfflineControl::encodeSaveData({.version = 1, .data = json});
    platform::writeFile(file, bytes);
    for (int waited = 0;; waited += 100) {
        if (game.sees(words(Unreadable))) {
            game.wait(2500).tap(words("退出"));
            try {
                game.wait(2000);
            } catch (const std::runtime_error&) {
                // It has ended, as it should.
            }
            game.kill();
            if (platform::readFile(file) != bytes) throw std::runtime_error("the refused save was written over");
            ++outcome.refused;
            return;
        }
        if (game.sees("UIMain")) break;
        if (waited > 30'000) throw std::runtime_error("neither the main screen nor the message came");
        game.wait(100);
    }
    game.monkey(moves);
    game.kill();
    ++outcome.played;
}

/// The first errors that the game logged, which say more than the end of the log.
std::string errorsIn(const std::string& log) {
    std::string errors;
    for (size_t at = log.find("error: "); at != std::string::npos && errors.size() < 600;
         at = log.find("error: ", at + 1)) {
        const std::string line = log.substr(at, log.find('\n', at) - at);
        // What every start without an SDK or a time server logs.
        if (line.find("未配置") == std::string::npos && line.find("服务器时间") == std::string::npos)
            errors += line + "\n";
    }
    return errors;
}

struct Sweep : testing::TestWithParam<int> {};

// Under the soak every case is walked; in the short run every 40th.
TEST_P(Sweep, SoakEverySpoiltMemberIsRefusedAndKeptOrPlaysWithNoFault) {
    const bool isSoak = std::getenv("VORNA_SOAK") != nullptr;
    const int stride = isSoak ? 1 : 40;
    const int moves = isSoak ? 250 : 60;
    const std::vector<Spoil> spoils = allSpoils();
    Outcome outcome;
    Game game({.seed = static_cast<uint64_t>(GetParam()) + 1});
    if (GetParam() == 0) {
        tryOne(game, lateGame(), moves, outcome);
        ASSERT_EQ(outcome.played, 1) << "the unspoilt save must play";
    }
    for (size_t i = GetParam(); i < spoils.size(); i += Shards) {
        if ((i / Shards) % stride != 0) continue;
        const size_t logged = game.log().size();
        try {
            tryOne(game, applied(spoils[i]), moves, outcome);
        } catch (const std::exception& e) {
            const std::string errors = errorsIn(game.log().substr(std::min(logged, game.log().size())));
            outcome.failures.push_back(fmt::format("{}: {}\n{}", spoils[i].name(), errors, e.what()));
            game.kill();
        }
    }
    std::printf("%zu cases in all; this shard: %d refused, %d played, %zu failed\n", spoils.size(), outcome.refused,
                outcome.played, outcome.failures.size());
    for (const std::string& failure : outcome.failures) ADD_FAILURE() << failure.substr(0, 1500);
}

INSTANTIATE_TEST_SUITE_P(Record, Sweep, testing::Range(0, Shards));

/// The refusal of the load, or nothing for a record that it takes. It checks against the shipped tables, as the game
/// does; the game's own start checks a little more, what the systems find as they take the record up.
std::optional<std::string> refusalOf(const std::string& json) {
    static const bool installed = (tables::Tables::load(tables::Tables::projectFolder()).install(), true);
    static_cast<void>(installed);
    platform::Console::setQuiet(true);
    std::optional<std::string> refusal;
    try {
        BytesReadStream stream(BytesUtils::compressByteArr(platform::toBytes(json)));
        GPlayer::data = nullptr;
        GPlayer().loadFromStream(stream);
    } catch (const std::exception& e) {
        refusal = e.what();
    }
    platform::Console::setQuiet(false);
    return refusal;
}

/// Where the record may be spoilt: every number, text, list, and entry of a map keyed by numbers.
struct Spot {
    std::vector<std::string> path;
    JsonType type;
    bool isNumericEntry = false;
};

/// A whole number near the one held, below zero, or past any table.
int64_t spoiltNumber(int64_t held, std::mt19937_64& random) {
    const int64_t choices[] = {-1, -7, 0, held - 1, held + 1, held * 2 + 1, 999, 2147483647, held + 100};
    if (random() % 4 == 0) return std::uniform_int_distribution<int64_t>(-3, std::max<int64_t>(held * 3, 30))(random);
    return choices[random() % std::size(choices)];
}

/// Spoils one spot of the record in place, and says how.
std::string spoil(JsonData& root, const Spot& spot, std::mt19937_64& random) {
    JsonData& parent = at(root, spot.path, spot.path.size() - 1);
    const std::string& last = spot.path.back();
    JsonData& node = parent.GetJsonType() == JsonType::Array ? parent[std::stoi(last)] : parent[last];
    const std::string where = fmt::format("{}", fmt::join(spot.path, "."));
    if (spot.isNumericEntry && random() % 3 == 0) {
        const std::string key = std::to_string(spoiltNumber(std::stoll(last), random));
        JsonData kept = node;
        parent.Remove(JsonData(last));
        parent[key] = std::move(kept);
        return fmt::format("{} under key {}", where, key);
    }
    switch (spot.type) {
        case JsonType::Int:
        case JsonType::Long: {
            const int64_t value = spoiltNumber(static_cast<int64_t>(node), random);
            node = value >= INT32_MIN && value <= INT32_MAX ? JsonData(static_cast<int>(value)) : JsonData(value);
            return fmt::format("{} {}", where, value);
        }
        case JsonType::Double: {
            const double value =
                static_cast<double>(spoiltNumber(static_cast<int64_t>(static_cast<double>(node)), random));
            node = JsonData(value);
            return fmt::format("{} {}", where, value);
        }
        case JsonType::Boolean:
            node = JsonData(!static_cast<bool>(node));
            return fmt::format("{} {}", where, static_cast<bool>(node));
        case JsonType::String: {
            const std::string& held = node.ToString();
            const bool isWhole =
                !held.empty() && std::ranges::all_of(held, [](char c) { return std::isdigit(c) != 0; });
            const std::string value = isWhole && held.size() < 18
                                          ? std::to_string(spoiltNumber(std::stoll(held), random))
                                      : random() % 2 == 0 ? std::string()
                                                          : held + "7";
            node = JsonData(value);
            return fmt::format("{} \"{}\"", where, value);
        }
        case JsonType::Array: {
            JsonData list;
            list.SetJsonType(JsonType::Array);
            const int count = node.Count();
            const int length = count == 0          ? 0
                               : random() % 3 == 0 ? 0
                               : random() % 2 == 0 ? count - 1
                                                   : count + 1 + random() % 3;
            for (int i = 0; i < length; ++i) list.Add(node[std::min(i, count - 1)]);
            node = std::move(list);
            return fmt::format("{} of length {}", where, length);
        }
        default: {
            const std::string key = std::to_string(random() % 40);
            if (node.ContainsKey(key)) node.Remove(JsonData(key));
            return fmt::format("{} without {}", where, key);
        }
    }
}

/// A way into a feature, as a player takes it from the main screen: the pages and buttons tapped in turn, the last the
/// feature's main action. "city:" names a building of the city's street; "?" marks a step that the save may not show,
/// and is passed by. `records` are those that its rules use.
struct Way {
    const char* feature;
    std::vector<std::string> taps;
    std::vector<std::string> records;
};

constexpr const char* HousePage = "UIMain/button1";
constexpr const char* RolePage = "UIMain/house/rightBtns/1";

const std::vector<Way>& ways() {
    static const std::vector<Way> all = {
        {"the wheel's ruins", {"city:motianlunbtn", "UIQiji/dobtn"}, {"wheel"}},
        {"the ferris wheel",
         {"city:motianlunbtn", "?UIQiji/dobtn", "?UIQiji/dobtn", "?UIQiji/dobtn", "UIWheel/okbtn"},
         {"wheel"}},
        {"the turntable", {HousePage, "UIMain/house/leftBtns/3", "UIWheel2/okbtn"}, {"wheel2"}},
        {"kungfu training", {HousePage, "UIMain/house/button6", "UIMain/house/button5"}, {"martial"}},
        {"the kungfu unlock", {HousePage, "UIMain/house/button7"}, {"martial"}},
        {"the kungfu tiers", {HousePage, "UIMain/house/rightBtns/3"}, {"martial"}},
        {"the board walk", {"city:busbtn", "BoardBus/threeBtn"}, {"bus", "treasure"}},
        {"the boat", {"city:tingbtn", "UIChuan/okbtn"}, {"chuan"}},
        {"the loft", {"city:baozenggebtn"}, {"battleLou"}},
        {"the pavilion", {"city:wudaogebtn", "UIWudaoge/main/tiaozhanlist/0/tiaozhanbtn"}, {"wudaoge"}},
        {"the factory", {"city:gcbtn", "UIFeiQiGongChang/okbtn"}, {"feiQiGongChang"}},
        {"the pet park", {"city:abtn"}, {"pet"}},
        {"the tower", {"UIMain/button4", "?领取", "?继续挑战", "进入"}, {"tabattle"}},
        {"the stages", {"UIMain/button3"}, {"battle", "user"}},
        {"the bag", {"UIMain/button5", "UIMain/bag/list1/0/button1"}, {"bag"}},
        {"the furniture", {HousePage, "UIMain/house/rightBtns/0"}, {"house"}},
        {"the equipment", {HousePage, RolePage, "LayerRole/topBtns/1", "LayerRole/equip/item2"}, {"equip"}},
        {"the pet", {HousePage, RolePage, "LayerRole/topBtns/2", "LayerRole/pet/sjbtn"}, {"pet"}},
        {"the treasures", {HousePage, RolePage, "LayerRole/topBtns/3", "LayerRole/treasures/list1/0"}, {"treasure"}},
        {"the girls", {HousePage, "UIMain/house/rightBtns/2"}, {"love"}},
        {"the artifacts", {HousePage, "UIMain/house/rightBtns/4"}, {"shenqi"}},
        {"the mail", {HousePage, "UIMain/house/topBtns/0", "UISetting/yujianbtn", "UIMailList/alist/0"}, {"email"}},
        {"the kungfu awards", {HousePage, "UIMain/house/topBtns/1"}, {"martial"}},
        {"the shop", {HousePage, "UIMain/house/leftBtns/0"}, {"shop"}},
        {"the quests", {HousePage, "UIMain/house/leftBtns/1"}, {"quest"}},
        {"the sign-in", {HousePage, "UIMain/house/leftBtns/2"}, {"sign", "timeManage"}},
        {"the visitors", {HousePage, "UIMain/house/bottomBtns/0"}, {"videoReward"}},
    };
    return all;
}

/// Taps the target if it shows in a while and nothing keeps covering it; false when not. Rewards that a step before
/// gave are taken first.
bool tapWhenShown(Game& game, const Target& target, int longestMs = 3000) {
    for (int waited = 0; !game.sees(target); waited += 250) {
        if (game.sees("BoardGetprops")) game.wait(600).back();
        if (waited >= longestMs) return false;
        game.wait(250);
    }
    return static_cast<bool>(game.send("tap " + target.spelling)["ok"]);
}

/// Goes where the way leads, as far as the save lets it (a feature may be locked), and does its main action.
void take(Game& game, const Way& way) {
    // What greets the player at the start.
    if (game.wait(1000).sees("BoardOffline")) game.back().wait(1000);
    if (game.sees("BoardGetprops")) game.back().wait(500);
    for (const std::string& step : way.taps) {
        if (step.starts_with('?')) {
            tapWhenShown(game, step.substr(1), 1000);
            continue;
        }
        if (!step.starts_with("city:")) {
            if (!tapWhenShown(game, step)) return;
            continue;
        }
        const std::string building = "LayerLife/qian/" + step.substr(step.find(':') + 1);
        if (!tapWhenShown(game, "UIMain/button2")) return;
        for (int drags = 0; drags < 6 && !(game.sees(building) && game.find(building).rect.width > 200); ++drags)
            game.drag({500, 200}, {350, 200}).wait(1500);
        if (!tapWhenShown(game, building)) return;
    }
}

/// Where the record may be spoilt, in the records that the rules of a feature use: each member of theirs (the elements
/// of a list, or the entries of a map, as one) is as likely as another, so that a count weighs as much as a long list.
std::vector<std::vector<Spot>> membersOf(const std::vector<Spot>& spots, const std::vector<std::string>& records) {
    std::map<std::string, std::vector<Spot>> members;
    for (const Spot& spot : spots) {
        if (std::ranges::find(records, spot.path.front()) == records.end()) continue;
        std::string member;
        for (const std::string& name : spot.path) member += (isNumeric(name) ? std::string("#") : name) + ".";
        members[member].push_back(spot);
    }
    std::vector<std::vector<Spot>> grouped;
    for (auto& [member, its] : members) grouped.push_back(std::move(its));
    return grouped;
}

/// Records spoilt at random, of those that the load takes: in a spot of the records that each feature played uses, and
/// perhaps in one more anywhere.
struct Spoilt {
    std::string json;
    std::string how;
};

Spoilt spoiltAtRandom(const std::vector<const Way*>& played, std::mt19937_64& random) {
    static const std::vector<Spot> spots = [] {
        std::vector<Spot> all;
        std::vector<std::string> path;
        walk(JsonData::parse(lateGame()), false, path, [&](const JsonData& node, bool isEntry, const auto& at) {
            // The serial ids are the records' own, which no rule counts with.
            if (at.back() == "serialID") return false;
            if (node.GetJsonType() != JsonType::None)
                all.push_back({at, node.GetJsonType(), isEntry && isNumeric(at.back())});
            return true;
        });
        return all;
    }();
    std::vector<std::vector<std::vector<Spot>>> members;
    for (const Way* way : played) members.push_back(membersOf(spots, way->records));
    for (;;) {
        JsonData root = JsonData::parse(lateGame());
        std::vector<std::string> hows;
        std::vector<Spot> chosen;
        for (const auto& its : members) {
            const std::vector<Spot>& member = its.at(random() % its.size());
            chosen.push_back(member.at(random() % member.size()));
        }
        std::ranges::sample(spots, std::back_inserter(chosen), random() % 2, random);
        // A spot spoilt twice is spoilt once.
        std::ranges::sort(chosen, {}, &Spot::path);
        chosen.erase(std::ranges::unique(chosen, {}, &Spot::path).begin(), chosen.end());
        // The deepest first, so that the change of a list or a key leaves the others' paths in place.
        std::ranges::stable_sort(chosen, std::greater<>(), [](const Spot& spot) { return spot.path.size(); });
        try {
            for (const Spot& spot : chosen) hows.push_back(spoil(root, spot, random));
        } catch (const std::exception&) {
            continue;  // a spot that an earlier spoil took away
        }
        std::string json = root.ToJson();
        if (json != lateGame() && !refusalOf(json)) return {std::move(json), fmt::format("{}", fmt::join(hows, ", "))};
    }
}

/// Waits for the main screen, or the message that the save is refused; gives false for the message and ends the game.
bool started(Game& game) {
    for (int waited = 0;; waited += 100) {
        if (game.sees(words(Unreadable))) {
            game.kill();
            return false;
        }
        if (game.sees("UIMain")) return true;
        if (waited > 30'000) throw std::runtime_error("neither the main screen nor the message came");
        game.wait(100);
    }
}

/// Quits, and starts again on the save written: the load and the game's start must take it.
void quitAndStartAgain(Game& game, const fs::path& file) {
    game.quit();
    const SaveDataInfo written = GameOfflineControl::decodeSaveData(platform::readFile(file).value());
    if (const auto refusal = refusalOf(written.data))
        throw std::runtime_error("the save written is refused: " + *refusal);
    if (!started(game)) throw std::runtime_error("the save written is refused at the next start");
}

/// The last screens that the play opened, in order: where to look for the action that wrote what the load refuses.
std::string screensIn(const std::string& log) {
    std::string screens;
    constexpr std::string_view shown = "显示:";
    for (size_t at = log.find(shown); at != std::string::npos; at = log.find(shown, at + 1)) {
        screens += log.substr(at + shown.size(), log.find('\n', at) - at - shown.size()) + " ";
    }
    return screens.size() > 600 ? screens.substr(screens.find(' ', screens.size() - 600) + 1) : screens;
}

constexpr int SpoiltShards = 6;

struct SpoiltPlay : testing::TestWithParam<int> {};

// A save that the load takes, played at random, writes one that the load takes again. VORNA_SOAK records in all. Each
// is played in two features, each entered as a player does, with a start on the save written in between, and is
// spoilt in what their rules use.
TEST_P(SpoiltPlay, SoakASpoiltSaveThatLoadsIsPlayedAndWrittenAndLoadsAgain) {
    const char* soak = std::getenv("VORNA_SOAK");
    const int records = soak ? std::max(1, std::atoi(soak) / SpoiltShards) : 2;
    const int moves = soak ? 120 : 40;
    std::mt19937_64 random(GetParam() + 1);
    int played = 0, refusedAtStart = 0;
    std::vector<std::string> failures;
    // Those that the game refuses as it starts are no case, and another is tried.
    for (int tried = 0; played + std::ssize(failures) < records && tried < records * 4; ++tried) {
        const std::vector<Way>& all = ways();
        const Way& first = all.at(random() % all.size());
        const Way& second = all.at(random() % all.size());
        const Spoilt spoilt = spoiltAtRandom({&first, &second}, random);
        // A game of its own for each, so that each is played in its own way.
        Game game({.seed = static_cast<uint64_t>(GetParam()) * 100'000 + tried + 1});
        const fs::path file = fs::path(game.dataFolder()) / "player_3" / "offlinePlayer.bin";
        fs::create_directories(file.parent_path());
        try {
            platform::writeFile(file, GameOfflineControl::encodeSaveData({.version = 1, .data = spoilt.json}));
            if (!started(game)) {
                ++refusedAtStart;
                continue;
            }
            take(game, first);
            game.monkey(moves);
            quitAndStartAgain(game, file);
            take(game, second);
            game.monkey(moves);
            quitAndStartAgain(game, file);
            game.kill();
            ++played;
        } catch (const std::exception& e) {
            failures.push_back(fmt::format("{}\nplayed in {}, then {}\nscreens, the last: {}\n{}{}", spoilt.how,
                                           first.feature, second.feature, screensIn(game.log()), errorsIn(game.log()),
                                           e.what()));
            game.kill();
        }
    }
    std::printf("%d played and loaded again, %d refused as the game started, %zu failed\n", played, refusedAtStart,
                failures.size());
    EXPECT_GT(played + std::ssize(failures), 0) << "no spoilt save was played";
    for (const std::string& failure : failures) ADD_FAILURE() << failure.substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(Record, SpoiltPlay, testing::Range(0, SpoiltShards));

}  // namespace
