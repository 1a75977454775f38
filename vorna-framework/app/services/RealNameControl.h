#pragma once

#include "vorna-framework/app/services/ResultData.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

struct CLAntiAddictResponseData;
struct CLRealNameResponseData;

/// The result codes of a check besides 0, which lets the player in.
struct EnumRealNameResultType {
    static constexpr int failed = -1;
    /// The player must give a real name.
    static constexpr int none = -10;
    /// A minor may not play now.
    static constexpr int nonage = -11;
};

struct RealNameResponseState {
    static constexpr int ok = 0;
    static constexpr int authing = 1;
    static constexpr int fail = 2;
};

/// Real-name verification and the play-time limit of minors. The server decides; the outcome is kept in the save.
class RealNameControl : public Object {
public:
    using Result = Callback<void(const ResultData&)>;

    void init() {}
    void tickCheck() {}

    /// The check at start-up.
    void checkRealName(const Result& overFunc);
    void requestVerify(std::string_view name, std::string_view card, const Result& overFunc);
    /// Whether a resident identity number of 18 or 15 characters is well formed.
    static bool checkIDCard(std::string_view idNumber);

    /// Asks the server about a minor at every check, whatever the hour: it alone knows the play-time rules.
    void checkAntiAddict(const Result& overFunc);
    /// Some channels ask a verified adult again on a device that has not seen the verification.
    void checkRealNameAgain(const Result& overFunc);
    void doCheckAntiAddict(std::string_view cid, const Result& overFunc);
    void fixPlayerData(const CLRealNameResponseData& data);
    void fixPlayerData(const CLAntiAddictResponseData& data);

protected:
    /// A minor was refused, with the server's text.
    virtual void onAntiAddict(const std::string& /*info*/) {}
};

}  // namespace Vorna
