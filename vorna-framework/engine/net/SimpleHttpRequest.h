#pragma once

#include "vorna-framework/engine/net/BaseHttpRequest.h"

namespace VornaEngine {

/// A request with text for its body and its reply. A random parameter "_" keeps caches out of the way.
class SimpleHttpRequest : public BaseHttpRequest {
public:
    using TextFunc = Callback<void(const std::string&)>;

    static Ref<SimpleHttpRequest> create() { return make<SimpleHttpRequest>(); }

    /// Either callback may be empty. `data` is the body of a POST. The quit ends a request in flight without a call.
    static void httpRequest(std::string_view url, TextFunc completeFunc);
    static void httpRequest(std::string_view url, HttpMethodType method, std::string data, TextFunc completeFunc,
                            TextFunc errorFunc);
    static void httpRequest(std::string_view url, HttpMethodType method, std::string data, int timeOut,
                            TextFunc completeFunc, TextFunc errorFunc);

protected:
    void write() override;
    void read() override;
    /// A request that the quit ended is no error.
    void onError(const std::string& errMsg) override {
        if (!endedByQuit()) _errorFunc(errMsg);
    }
    void onComplete() override { _completeFunc(_resultData); }

private:
    TextFunc _completeFunc;
    TextFunc _errorFunc;
    std::string _postData;
    std::string _resultData;
};

}  // namespace VornaEngine
