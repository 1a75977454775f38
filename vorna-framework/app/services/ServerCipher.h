#pragma once

#include <boost/describe/class.hpp>
#include <optional>

#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

struct LocalSettingData;

/// The XXTEA block cipher over text, with the length as a last word and Base64 around it.
struct XXTEA {
    static std::string EncryptToBase64String(std::string_view text, std::string_view key);
    /// Throws `std::invalid_argument` for anything that was not enciphered with this key.
    static std::string DecryptBase64StringToString(std::string_view base64, std::string_view key);
};

/// What the client proves with each request.
struct ClientToken {
    std::string uid;
    std::string aid;
    std::string did;
    std::string oid;
    /// Unix seconds.
    std::string ts;
    /// Eight random hexadecimal digits.
    std::string rd;
    std::string sig;
    std::string model;
    std::string ver;
    BOOST_DESCRIBE_CLASS(ClientToken, (), (uid, aid, did, oid, ts, rd, sig, model, ver), (), ())
};

/// The secrets that the game shares with its server, and what both do with them.
class ServerCipher {
public:
    static constexpr std::string_view TokenHeader = "x-vexo-ci";

    explicit ServerCipher(const LocalSettingData& setting);

    /// The seed twice, cut to 16 characters.
    static std::string genKey(std::string_view seed);

    std::string seal(std::string_view text) const { return XXTEA::EncryptToBase64String(text, _key); }
    std::string open(std::string_view sealed) const { return XXTEA::DecryptBase64StringToString(sealed, _key); }

    /// Signs the token for this body and seals it.
    std::string sealToken(ClientToken token, std::string_view body) const;
    /// None unless the token opens and was signed for this body.
    std::optional<ClientToken> openToken(std::string_view sealed, std::string_view body) const;

private:
    std::string signature(const ClientToken& token, std::string_view body) const;

    std::string _salt;
    std::string _key;
};

}  // namespace Vorna
