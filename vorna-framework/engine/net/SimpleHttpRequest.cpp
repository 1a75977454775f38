/*
 * Sends a text body and hands the reply to one callback as text, or the error to another. The
 * shorter overloads fill in defaults and end in the longest, which builds the request and sends
 * it. The write and read steps turn the body and the reply between text and bytes.
 */
#include "vorna-framework/engine/net/SimpleHttpRequest.h"

#include <fmt/format.h>

#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/MathUtils.h"

namespace VornaEngine {

void SimpleHttpRequest::httpRequest(std::string_view url, TextFunc completeFunc) {
    httpRequest(url, HttpMethodType::Get, "", std::move(completeFunc), nullptr);
}

void SimpleHttpRequest::httpRequest(std::string_view url, HttpMethodType method, std::string data,
                                    TextFunc completeFunc, TextFunc errorFunc) {
    httpRequest(url, method, std::move(data), DefaultTimeOut, std::move(completeFunc), std::move(errorFunc));
}

void SimpleHttpRequest::httpRequest(std::string_view url, HttpMethodType method, std::string data, int timeOut,
                                    TextFunc completeFunc, TextFunc errorFunc) {
    const bool hasQuery = url.find('?') != std::string_view::npos;
    const Ref<SimpleHttpRequest> request = create();
    // A URL that already has a query takes '&', another takes '?': "list?id=3" becomes
    // "list?id=3&_=52814", and "list" becomes "list?_=52814".
    request->_url = fmt::format("{}{}_={}", url, hasQuery ? '&' : '?', MathUtils::randomInt(1'000'000));
    request->_method = method;
    request->timeOut = timeOut;
    request->_postData = std::move(data);
    request->_completeFunc = std::move(completeFunc);
    request->_errorFunc = std::move(errorFunc);
    request->send();
}

void SimpleHttpRequest::write() {
    _postStream = make<BytesWriteStream>();
    _postStream->writeUTFBytes(_postData);
}

// Kept as a member because onComplete passes it to the callback.
void SimpleHttpRequest::read() { _resultData = platform::asText(_resultStream->bytes()); }

}  // namespace VornaEngine
