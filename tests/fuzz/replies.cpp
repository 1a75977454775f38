// What the game server answers: each reply record as its request reads it, with the enciphered payloads opened. The
// first byte of an input says which request it answers.

#include "tests/fuzz/Fuzzer.h"
#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/app/services/AccountRecords.h"
#include "vorna-framework/app/services/GameRecords.h"
#include "vorna-framework/app/services/ServerCipher.h"
#include "vorna-framework/engine/core/JsonMapper.h"

using namespace Vorna;
using platform::Bytes;

namespace {

// Shared by sealed() and read(), so that a payload sealed for a seed is opened with the same
// settings.
const ServerCipher cipher{LocalSettingData()};

/// The reply as the request takes it: a status, then the record; the payload opened when it has one.
template <class Reply, class Payload = void>
void read(std::string_view text) {
    // The text is parsed twice, first for its status alone. A reply with a code other than 0 goes
    // no further, so its record and payload are not read.
    const auto status = JsonMapper::ToObject<CLBaseResponseData>(text);
    if (!status || status->code != 0) return;
    const Ref<Reply> reply = JsonMapper::ToObject<Reply>(text);
    // With the default void the branch is discarded at compile time, so a reply without a payload
    // needs no data member.
    if constexpr (!std::is_void_v<Payload>) JsonMapper::ToObject<Payload>(cipher.open(reply->data));
}

using Reader = void (*)(std::string_view);
// A reader's position is its tag: the numbers given to seed() and sealed() in main() must follow
// this order. An entry put in the middle shifts those behind it. The size is fixed too, and a
// missing entry would leave a null pointer at the end that feed() could call.
constexpr std::array<Reader, 13> readers{
    &read<ResponseGameConfigData>,
    &read<CleMailResponseDataData>,
    &read<CLReceivePackResponseDataData, std::vector<ReceivePackData>>,
    &read<ResponseActPrizeData, ActInfoData>,
    &read<ResponseActLotteryData, ActLotteryData>,
    &read<ResponseGameTeamData>,
    &read<CLRealNameResponseData>,
    &read<CLAntiAddictResponseData>,
    &read<ResponseDataUserData>,
    &read<SaveResponseData>,
    &read<ResponseDataCheckArchiveData>,
    &read<CLArchiveResponseData>,
    &read<ResponseShareData>,
};

void feed(const Bytes& input) {
    if (input.empty()) return;
    // The remainder keeps any byte within the table: 14 % 13 = 1 picks the mail reply. substr(1)
    // then drops the tag, which would throw on an empty text, hence the check above.
    readers.at(input.front() % readers.size())(platform::asText(input).substr(1));
}

// The cast makes the index a single raw byte in front of the JSON, not its decimal digits: index
// 10 becomes one byte, which feed() reads back as 10.
template <class Reply>
Bytes seed(int index, Reply reply) {
    return platform::toBytes(static_cast<char>(index) + JsonMapper::ToJson(reply));
}

// Runs the steps of read() backwards: the payload becomes JSON, is sealed into the data member,
// and the reply around it becomes JSON in turn. The reply is taken by value, so the caller's stays
// as it was.
template <class Reply, class Payload>
Bytes sealed(int index, Reply reply, const Payload& payload) {
    reply.data = cipher.seal(JsonMapper::ToJson(payload));
    return seed(index, reply);
}

}  // namespace

int main(int argc, char** argv) {
    ResponseGameConfigData config;
    config.doVerify = "1";
    config.channelArr = "a,b";
    config.openFunctionDict.put("wheel", {"1", "2"});
    CleMailResponseDataData mails;
    // One default item, so that the seed shows the reader an element and not just an empty list.
    mails.data.push_back(make<EmailItem>());
    ResponseGameTeamData team;
    team.invitationCode = "AB12CD";
    team.uids = {"u1", "u2"};
    // Each reader has a seed under its own index, 0 to 12. The last seed is a refusal for reader
    // 1: its code 3 ends the reading at the status check.
    const std::vector<Bytes> seeds{
        seed(0, config),
        seed(1, mails),
        sealed(2, CLReceivePackResponseDataData(), std::vector<ReceivePackData>{{1, "1001", 5}, {2, "7", 1}}),
        sealed(3, ResponseActPrizeData(), ActInfoData{{1, 2, 3}, 4, 1700000000, 1800000000}),
        sealed(4, ResponseActLotteryData(), ActLotteryData{3, 1700000000}),
        seed(5, team),
        seed(6, CLRealNameResponseData()),
        seed(7, CLAntiAddictResponseData()),
        seed(8, ResponseDataUserData()),
        seed(9, SaveResponseData()),
        seed(10, ResponseDataCheckArchiveData()),
        seed(11, CLArchiveResponseData()),
        seed(12, ResponseShareData()),
        platform::toBytes("\x01{\"code\":3,\"message\":\"\xE5\x89\x91\"}"),
    };
    const std::vector<std::string> words{"null", "{}", "[]", "\"code\":0", "\"data\":", "1e999", "\"\\u0000\"", "=="};
    return fuzzing::Fuzzer(seeds, feed, words).run(argc, argv);
}
