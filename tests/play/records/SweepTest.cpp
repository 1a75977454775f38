#include <fmt/format.h>

#include <filesystem>

#include "tests/support/play/Game.h"
#include "tools/tables/Tables.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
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

/// Every member, map entry and list element of the record, each with: null, a value of another type, -7, values past
/// any table, a key of -7 and past any table, and lists of other lengths.
void spoilsOf(const JsonData& node, bool isEntry, std::vector<std::string>& path, std::vector<Spoil>& spoils) {
    const JsonType type = node.GetJsonType();
    if (!path.empty()) {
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
    if (type == JsonType::Object) {
        for (const std::string& key : node.Keys()) {
            path.push_back(key);
            spoilsOf(node[key], true, path, spoils);
            path.pop_back();
        }
    } else if (type == JsonType::Array) {
        for (int i = 0; i < node.Count(); ++i) {
            path.push_back(std::to_string(i));
            spoilsOf(node[i], false, path, spoils);
            path.pop_back();
        }
    }
}

std::vector<Spoil> allSpoils() {
    std::vector<Spoil> spoils;
    std::vector<std::string> path;
    spoilsOf(JsonData::parse(lateGame()), false, path, spoils);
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

}  // namespace
