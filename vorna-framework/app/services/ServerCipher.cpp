/*
 * Enciphers text with XXTEA and uses it to seal and check the client's tokens. Text becomes 32-bit
 * words plus a length word, is mixed in place and leaves as Base64; opening runs the same steps
 * backwards. ServerCipher derives two keys from the setting, one salting the signature and one for
 * sealing, so both ends need the same setting.
 */
#include "vorna-framework/app/services/ServerCipher.h"

#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/engine/core/Base64.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/StringUtils.h"
#include "vorna-platform/io/Bytes.h"

namespace Vorna {

namespace {

using Words = std::vector<uint32_t>;

constexpr uint32_t Delta = 0x9E3779B9;
constexpr size_t KeyBytes = 16;

Words toWords(platform::ByteSpan bytes) {
    Words words((bytes.size() + 3) / 4);
    // The lowest byte comes first: the bytes 1, 2, 3 give the single word 0x00030201, with zero in
    // the unused place.
    for (size_t i = 0; i < bytes.size(); ++i) words[i / 4] |= static_cast<uint32_t>(bytes[i]) << (8 * (i % 4));
    return words;
}

platform::Bytes toBytes(const Words& words, size_t count) {
    platform::Bytes bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
    return bytes;
}

Words keyWords(std::string_view key) {
    Words words = toWords(platform::toBytes(key));
    // mix picks among four key words, so a shorter key is filled with zeros and a longer one cut.
    words.resize(KeyBytes / 4);
    return words;
}

// Short texts get more rounds: 2 words take 32, 20 words take 8, and from 53 words on it is 6.
uint32_t roundCount(const Words& v) { return static_cast<uint32_t>(6 + 52 / v.size()); }

/// What one round adds to word `p`, from its two neighbours.
uint32_t mix(const Words& v, size_t p, uint32_t sum, const Words& key) {
    const uint32_t z = v[(p + v.size() - 1) % v.size()];
    const uint32_t y = v[(p + 1) % v.size()];
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p ^ (sum >> 2)) & 3] ^ z));
}

}  // namespace

std::string XXTEA::EncryptToBase64String(std::string_view text, std::string_view key) {
    if (text.empty()) return {};
    const Words k = keyWords(key);
    Words v = toWords(platform::toBytes(text));
    // The length tells the text from its zero padding, and it ensures the two words or more that
    // the cipher needs.
    v.push_back(static_cast<uint32_t>(text.size()));
    for (uint32_t round = 1; round <= roundCount(v); ++round) {
        // Each word is mixed with a left neighbour already changed in this round, so opening must
        // go from the last word to the first and from the last round to the first.
        for (size_t p = 0; p < v.size(); ++p) v[p] += mix(v, p, round * Delta, k);
    }
    return Base64::encode(toBytes(v, v.size() * 4));
}

std::string XXTEA::DecryptBase64StringToString(std::string_view base64, std::string_view key) {
    const platform::Bytes bytes = Base64::decode(base64);
    if (bytes.size() % 4 != 0 || bytes.size() < 8) throw std::invalid_argument("enciphered text of a wrong size");
    const Words k = keyWords(key);
    Words v = toWords(bytes);
    for (uint32_t round = roundCount(v); round > 0; --round) {
        for (size_t p = v.size(); p-- > 0;) v[p] -= mix(v, p, round * Delta, k);
    }
    const size_t count = v.back();
    // The length must fit the word count: three words allow 5 to 8 bytes. A wrong key mostly
    // yields a length that fails here.
    if ((count + 3) / 4 != v.size() - 1) throw std::invalid_argument("enciphered text that does not open");
    return std::string(platform::asText(toBytes(v, count)));
}

ServerCipher::ServerCipher(const LocalSettingData& setting)
    : _salt(genKey(setting.signKey)), _key(genKey(setting.headerKey)) {}

// The seed abcdefghij gives abcdefghijabcdef.
std::string ServerCipher::genKey(std::string_view seed) { return fmt::format("{0}{0}", seed).substr(0, KeyBytes); }

std::string ServerCipher::signature(const ClientToken& token, std::string_view body) const {
    // Both ends must join the fields in this order. sig is left out, so openToken can compute the
    // value again from the opened token.
    return StringUtils::md5(token.uid + token.aid + token.did + token.oid + token.ts + token.rd +
                            StringUtils::md5(body) + _salt);
}

std::string ServerCipher::sealToken(ClientToken token, std::string_view body) const {
    // Signing comes first because the signature travels inside the sealed JSON.
    token.sig = signature(token, body);
    return seal(JsonMapper::ToJson(token));
}

std::optional<ClientToken> ServerCipher::openToken(std::string_view sealed, std::string_view body) const {
    try {
        ClientToken token = *JsonMapper::ToObject<ClientToken>(open(sealed));
        if (token.sig == signature(token, body)) return token;
    } catch (const std::exception&) {
        // A token that does not open is refused like one with a wrong signature.
    }
    return std::nullopt;
}

}  // namespace Vorna
