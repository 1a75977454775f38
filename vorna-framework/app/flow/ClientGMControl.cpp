/*
 * Keeps console commands in a map from each alias to its function, beside a list of descriptions
 * for the help text. `execute` splits a line at spaces, looks up the first word and passes the
 * rest on as numbers and as text, then prints whether it worked. `init` has to run before other
 * commands are registered, because `help` skips the first description as its own.
 */
#include "vorna-framework/app/flow/ClientGMControl.h"

#include <fmt/ranges.h>
#include <charconv>

#include "vorna-framework/app/flow/GMCommandUI.h"
#include "vorna-framework/app/flow/GameNatureUIControl.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/StringUtils.h"

namespace Vorna {

namespace {

// The whole word must be a number that fits an int: "12" gives 12, while "12a", an empty word or
// an overflow gives 0.
int numberOrZero(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    return error == std::errc() && end == word.end() ? value : 0;
}

}  // namespace

void ClientGMControl::init() { registOne(bind(this, &ClientGMControl::help), "帮助", {"help"}); }

void ClientGMControl::registOne(Command func, std::string describe, std::vector<std::string> cmds) {
    for (const std::string& cmd : cmds) {
        if (!_cmdDic.emplace(cmd, func).second) Ctrl::throwError("重复的gm指令:" + cmd);
    }
    _describeList.push_back({std::move(describe), std::move(cmds)});
}

void ClientGMControl::registOneInts(IntCommand func, std::string describe, std::vector<std::string> cmds) {
    Command command;
    // A null function stays an empty command, which `execute` reports as failed.
    if (func) command = [func](const std::vector<int>& ints, const std::vector<std::string>&) { func(ints); };
    registOne(std::move(command), std::move(describe), std::move(cmds));
}

bool ClientGMControl::hasCmd(std::string_view cmd) const {
    // "add 5" is looked up as "add"; without a space the whole line is taken.
    return !cmd.empty() && _cmdDic.contains(cmd.substr(0, cmd.find(' ')));
}

void ClientGMControl::execute(std::string_view cmd) {
    if (VornaSetting::isOfficial) return showGMError("正式服,依然有gm访问");
    if (cmd.empty()) return;

    std::vector<std::string> words = StringUtils::split(cmd, ' ');
    const auto found = _cmdDic.find(words.front());
    if (found == _cmdDic.end()) return showGMError("未知命令");
    words.erase(words.begin());
    std::vector<int> numbers;
    // Both lists keep the same positions: "add 5 sword" gives the numbers 5 and 0 beside the texts
    // "5" and "sword".
    for (const std::string& word : words) numbers.push_back(numberOrZero(word));

    if (found->second && Ctrl::catchFault([&] { found->second(numbers, words); })) {
        showGMInfo(fmt::format("{} 执行成功", cmd));
    } else {
        showGMError(fmt::format("{} 执行失败", cmd));
    }
}

void ClientGMControl::showGMInfo(std::string_view str) {
    if (const Ref<GMCommandUI> window = MainC::nativeUI->getGMCommandUI()) window->onPrint(str);
}

void ClientGMControl::showGMError(std::string_view str) { showGMInfo(fmt::format("<color=red>{}</color>", str)); }

void ClientGMControl::help() {
    std::vector<std::string> lines;
    // The first entry is this command itself.
    for (const DescribeObj& entry : std::span(_describeList).subspan(1)) {
        lines.push_back(fmt::format("<color=orange>{}</color> : {}", fmt::join(entry.cmds, "</color> / <color=orange>"),
                                    entry.describe));
    }
    showGMInfo(fmt::format("{}", fmt::join(lines, "\n")));
}

}  // namespace Vorna
