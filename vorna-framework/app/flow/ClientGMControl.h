#pragma once

#include <map>

#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// The commands of the developer console.
class ClientGMControl : public Object {
public:
    /// Gets the words after the command, as numbers (0 for a word that is none) and as they were typed.
    using Command = Callback<void(const std::vector<int>& ints, const std::vector<std::string>& texts)>;
    using IntCommand = Callback<void(const std::vector<int>& ints)>;

    virtual void init();

    void registOne(Command func, std::string describe, std::vector<std::string> cmds);
    void registOneInts(IntCommand func, std::string describe, std::vector<std::string> cmds);
    /// Whether the line begins with a known command.
    bool hasCmd(std::string_view cmd) const;
    void execute(std::string_view cmd);

    /// Both print to the console window, when there is one.
    virtual void showGMInfo(std::string_view str);
    void showGMError(std::string_view str);

private:
    struct DescribeObj {
        std::string describe;
        std::vector<std::string> cmds;
    };

    void help();

    std::map<std::string, Command, std::less<>> _cmdDic;
    std::vector<DescribeObj> _describeList;
};

}  // namespace Vorna
