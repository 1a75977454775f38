/*
 * Answers the game's HTTP requests inside the process, in place of a time server and a game
 * server. The constructor reads the keys and the gifts; after that each reply follows from the
 * request, the clock and a random roll. answer reduces the address to its path, checks the token
 * and passes its uid to answerPlayer, which picks the handler. A refusal by the game's rules
 * travels as JSON with a non-zero code, while a path outside the known ones or a body that cannot
 * be read gives an HTTP error status.
 */
#include "vorna-framework/app/services/LocalService.h"

#include <algorithm>
#include <cctype>

#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/app/services/CLHttpServerRequest.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/StringUtils.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Random.h"

namespace Vorna {

namespace {

using Api = CLHttpServerRequest;

constexpr int Day = 86400;
constexpr int MailDays = 365;
constexpr int SeasonDays = 30;
/// The house reveals its turntable button when the season arrives, which must be after the house has opened.
constexpr int SeasonDelayMs = 5000;

int64_t nowSeconds() { return platform::Clock::nowMs() / 1000; }

template <class Record>
Record readOrDefault(const std::string& path) {
    try {
        if (const auto bytes = platform::readFile(path)) return *JsonMapper::ToObject<Record>(platform::asText(*bytes));
    } catch (const std::exception&) {
        // The game falls back to the same defaults for a setting file that it cannot read, so the keys still agree.
    }
    return {};
}

// Returns a view into url, which must outlive it. With the scheme cut off, host/game/a?b=1 becomes
// host/game/a and then /game/a.
std::string_view pathOf(std::string_view url) {
    if (const size_t scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    url = url.substr(0, url.find('?'));
    // Without a slash find gives npos, and substr would throw for it; the minimum turns that case
    // into an empty path.
    return url.substr(std::min(url.find('/'), url.size()));
}

std::string_view tokenOf(const platform::TransferRequest& request) {
    for (const auto& [name, value] : request.headers) {
        // HTTP header names ignore case, so the name is lowered to match the lower-case constant.
        if (StringUtils::toLower(name) == ServerCipher::TokenHeader) return value;
    }
    return {};
}

// Any code but 0 makes SignedRequest hand the message to its error callback.
std::string refusal(std::string message) { return JsonMapper::ToJson(CLBaseResponseData{1, std::move(message)}); }

std::string upperCase(std::string text) {
    // toupper is undefined for negative values, which a plain char can hold in UTF-8 text, hence
    // the cast.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The code follows from the uid alone, so join can work it out again without anything being
// stored.
std::string teamCodeOf(const std::string& uid) { return upperCase(StringUtils::md5(uid).substr(0, 6)); }

std::string team(const std::string& uid) {
    return JsonMapper::ToJson(ResponseGameTeamData{{}, teamCodeOf(uid), static_cast<int>(nowSeconds())});
}

std::string join(const std::string& uid, const std::string& body) {
    const std::string code = StringUtils::trimAll(JsonMapper::ToObject<CLGameConfigRequestData>(body)->invitationCode);
    if (code.empty()) return refusal("请输入邀请码");
    // The typed code is raised to upper case first, so the player's own code is also caught in
    // small letters.
    if (upperCase(code) == teamCodeOf(uid)) return refusal("不能使用自己的邀请码");
    return JsonMapper::ToJson(CLBaseResponseData());
}

template <class Payload>
std::string sealedReply(const ServerCipher& cipher, const Payload& payload) {
    // Only the payload is enciphered; the record around it stays plain JSON, so its code can be
    // read before GameServerPost::unseal opens the data.
    return JsonMapper::ToJson(CLEncryptBaseResponseData{{}, cipher.seal(JsonMapper::ToJson(payload))});
}

}  // namespace

LocalService::LocalService(const std::string& contentFolder)
    : _cipher(readOrDefault<LocalSettingData>(contentFolder + "/setting.json")),
      _data(readOrDefault<LocalServiceData>(contentFolder + "/service.json")) {}

platform::TransferReply LocalService::answer(const platform::TransferRequest& request) const {
    const std::string_view path = pathOf(request.url);
    // The time is told before the token check, so it needs neither a signature nor keys.
    if (path == "/ping/tm") return {.body = fmt::format(R"({{"t":{}}})", platform::Clock::nowMs())};
    if (!path.starts_with("/game/")) return {.status = 404};

    // The token is bound to the raw body, so it is checked before any handler parses that text.
    const std::optional<ClientToken> token = _cipher.openToken(tokenOf(request), request.body);
    if (!token) return {.body = refusal("签名错误")};
    try {
        const std::optional<std::string> reply = answerPlayer(path, token->uid, request.body);
        return {.body = reply.value_or(refusal("单机模式不支持此功能")),
                .delayMs = path == Api::proto_game_act_prize ? SeasonDelayMs : 0};
    } catch (const std::exception&) {
        return {.status = 400};
    }
}

std::optional<std::string> LocalService::answerPlayer(std::string_view path, const std::string& uid,
                                                      const std::string& body) const {
    if (path == Api::proto_game_config) return JsonMapper::ToJson(ResponseGameConfigData());
    if (path == Api::proto_email) return mails(body);
    if (path == Api::proto_receivePack) return refusal("兑换码无效");
    // Without prizes this path and the lottery fall through to the general refusal. draw depends
    // on that, as it reads the first prize unchecked.
    if (path == Api::proto_game_act_prize && !_data.prizes.empty()) return season();
    if (path == Api::proto_game_act_lottery && !_data.prizes.empty()) return draw();
    if (path == Api::proto_game_team) return team(uid);
    if (path == Api::proto_game_addMember) return join(uid, body);
    if (path == Api::proto_realName || path == Api::proto_idStatus || path == Api::proto_antiAddict) {
        return refusal("单机模式无法进行实名认证");
    }
    return std::nullopt;
}

std::string LocalService::mails(const std::string& body) const {
    const int newestSeen = JsonMapper::ToObject<CLEmailRequestData>(body)->eid;
    CleMailResponseDataData reply;
    for (const EmailItem& mail : _data.mails) {
        if (mail.id <= newestSeen) continue;
        // The mail is copied because the dates belong to this reply alone. sent shares the copy
        // with the list, so the dates set below reach the JSON.
        const Ref<EmailItem> sent = reply.data.emplace_back(make<EmailItem>(mail));
        sent->create_time = nowSeconds();
        sent->expire_time = sent->create_time + MailDays * Day;
    }
    return JsonMapper::ToJson(reply);
}

std::string LocalService::season() const {
    // It is asked for once a run, so the season always has a month to go.
    const int today = static_cast<int>(nowSeconds() / Day * Day);
    // today is midnight UTC: second 1000000 gives 950400, so the season runs from 864000 to
    // 3542400 and the present lies inside it.
    ActInfoData season{.actId = 1, .start = today - Day, .end = today + SeasonDays * Day};
    for (const LocalServiceData::Prize& prize : _data.prizes) season.ids.push_back(prize.id);
    return sealedReply(_cipher, season);
}

std::string LocalService::draw() const {
    int total = 0;
    for (const LocalServiceData::Prize& prize : _data.prizes) total += prize.weight;
    int roll = platform::Random::range(0, total);
    // Each weight is taken off the roll until it drops below zero. With weights 5, 3 and 2 a roll
    // of 6 leaves 1, then -2, and picks the second prize. The test for the end keeps the loop on
    // the last prize if the roll is still not used up.
    auto prize = _data.prizes.begin();
    while ((roll -= prize->weight) >= 0 && prize + 1 != _data.prizes.end()) ++prize;
    return sealedReply(_cipher, ActLotteryData{prize->id, platform::Clock::nowMs()});
}

}  // namespace Vorna
