/*
 * Posts a record to the game server as signed JSON and turns the reply into one of two callbacks.
 * sendJson makes the body text first and gives it to a SignedRequest, which keeps it for both the
 * stream and the signature. When the reply arrives, read stores its text and onComplete passes it
 * on only if it parses with code 0; otherwise the error callback gets the message.
 */
#include "vorna-framework/app/services/GameServerPost.h"

#include "vorna-framework/app/services/ServerCipher.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/net/BaseHttpRequest.h"

namespace Vorna {

namespace {

using TextCallback = Callback<void(const std::string&)>;

/// The JSON mapper quotes a value that it refuses.
std::string withoutQuotation(std::string message) {
    // The cut runs from the first blank with a quote to the last quote: "bad value 'abc' here"
    // becomes "bad value here".
    const size_t open = message.find(" '");
    if (open != std::string::npos) message.erase(open, message.rfind('\'') + 1 - open);
    return message;
}

/// One signed exchange with the game server.
class SignedRequest final : public BaseHttpRequest {
public:
    SignedRequest(std::string_view path, std::string_view uuid, std::string body, TextCallback completeFunc,
                  TextCallback errorFunc)
        : _path(path),
          _uuid(uuid),
          _body(std::move(body)),
          _completeFunc(std::move(completeFunc)),
          _errorFunc(std::move(errorFunc)) {
        _url = LocalSetting::config.serverHttpURL + _path;
        _method = HttpMethodType::Post;
    }

private:
    void write() override {
        _postStream = make<BytesWriteStream>();
        _postStream->writeUTFBytes(_body);
    }

    platform::HttpHeaders getHeader() override {
        // The signature must cover _body exactly as write sends it: LocalService checks it against
        // the received body and refuses a mismatch.
        return {{"Content-Type", "text/json"},
                {std::string(ServerCipher::TokenHeader), CLHttpServerRequest::genReqHeader(_uuid, _body)},
                {"x-version", LocalSetting::config.gameVersion}};
    }

    void read() override { _resultData = platform::asText(_resultStream->bytes()); }

    void onComplete() override {
        std::string error;
        try {
            const auto status = JsonMapper::ToObject<CLBaseResponseData>(_resultData);
            // The callback runs inside the try, so a reply that fits this base record but not the
            // caller's own type also ends in onError.
            if (status && status->code == 0) return _completeFunc(_resultData);
            if (status) error = status->message;
        } catch (const std::exception& e) {
            // Never the reply itself, which may hold an access token or a real-name id.
            error = withoutQuotation(e.what());
            Ctrl::errorLog(error, fmt::format("{}: a reply of {} bytes {}", _path, _resultData.size(),
                                              Ctrl::stackTraceToString(e)));
        }
        onError(error);
    }

    /// A request that the quit ended is no error.
    void onError(const std::string& errMsg) override {
        if (!endedByQuit()) _errorFunc(errMsg);
    }

    std::string _path;
    std::string _uuid;
    std::string _body;
    std::string _resultData;
    TextCallback _completeFunc;
    TextCallback _errorFunc;
};

}  // namespace

void GameServerPost::sendJson(std::string_view path, std::string_view uuid, const Callback<std::string()>& makeBody,
                              TextCallback onReply, const Error& onError) {
    std::string body;
    try {
        // This must run before the function returns, because the lambda from send refers to that
        // caller's local body.
        body = makeBody();
    } catch (const std::exception& e) {
        Ctrl::errorLog(fmt::format("proto_request:{}", path), e);
        return onError(e.what());
    }
    make<SignedRequest>(path, uuid, std::move(body), std::move(onReply), onError)->send();
}

// The keys come from the setting as it stands at this call.
std::string GameServerPost::open(std::string_view sealed) { return ServerCipher(LocalSetting::config).open(sealed); }

}  // namespace Vorna
