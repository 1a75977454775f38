#pragma once

#include <optional>

#include "vorna-framework/app/services/GameRecords.h"
#include "vorna-framework/app/services/ServerCipher.h"
#include "vorna-platform/io/Transfer.h"

namespace Vorna {

/// What the local service hands out: the content of `service.json`.
struct LocalServiceData {
    struct Prize {
        /// A reward id that has a slot on the turntable.
        int id = 0;
        int weight = 0;
        BOOST_DESCRIBE_CLASS(Prize, (), (id, weight), (), ())
    };

    /// Each goes to every player once, dated when it is fetched.
    std::vector<EmailItem> mails;
    std::vector<Prize> prizes;
    BOOST_DESCRIBE_CLASS(LocalServiceData, (), (mails, prizes), (), ())
};

/// The time server and the game server in one function, so that the game needs no network. It keeps no state.
class LocalService {
public:
    /// Takes its keys from `setting.json` and its gifts from `service.json` in that folder. Without them it still tells
    /// the time.
    explicit LocalService(const std::string& contentFolder);

    /// Only the path of the request's address matters.
    platform::TransferReply answer(const platform::TransferRequest& request) const;

private:
    /// The JSON for a request whose token is good; none for an unknown path.
    std::optional<std::string> answerPlayer(std::string_view path, const std::string& uid,
                                            const std::string& body) const;
    std::string mails(const std::string& body) const;
    std::string season() const;
    std::string draw() const;

    ServerCipher _cipher;
    LocalServiceData _data;
};

}  // namespace Vorna
