#pragma once

#include "vorna-framework/engine/core/BaseData.h"
#include "vorna-platform/io/Transfer.h"

namespace VornaEngine {

enum class HttpMethodType { Get = 0, Post = 1 };

/// One HTTP exchange; make it with `make`. Once sent it is kept by `NetControl`, and it finishes exactly once, in a
/// later frame: with `read` and `onComplete`, or with `onError`.
class BaseHttpRequest : public BaseData {
public:
    static constexpr int DefaultTimeOut = 30'000;
    /// The servers answer with short texts; a longer reply fails as a network error does.
    static constexpr size_t LargestReply = 8 << 20;

    void send();
    bool isDone() const { return _www && _www->isDone(); }
    bool isFinished() const { return _dided; }
    /// Turns a transfer that is done into the callbacks.
    void preComplete();
    void onTimeOut() { dispose("超时"); }
    /// Finishes the request as failed.
    void dispose(const std::string& errMsg);
    /// Finishes the request because the program quits; `onError` gets the empty text.
    void cancelForQuit();
    /// The quit ended the request. That is no failure of the exchange, so no owner hears of it as an error.
    bool endedByQuit() const { return _endedByQuit; }

    /// Milliseconds of frame time left.
    int timeOut = DefaultTimeOut;

protected:
    virtual void copyData() {}
    /// Makes `_postStream`, for a POST.
    virtual void write() {}
    virtual platform::HttpHeaders getHeader() { return {}; }
    /// Reads `_resultStream`.
    virtual void read() {}
    /// The text is empty when the framework exits (`endedByQuit`).
    virtual void onError(const std::string& /*errMsg*/) {}
    virtual void onComplete() {}

    std::string _url;
    HttpMethodType _method = HttpMethodType::Get;
    Ref<BytesWriteStream> _postStream;
    Ref<BytesReadStream> _resultStream;

private:
    void dropTransfer();

    Ref<platform::Transfer> _www;
    bool _dided = false;
    bool _endedByQuit = false;
};

/// A request whose body is the record itself, and whose reply begins with a result byte.
class BytesHttpRequest : public BaseHttpRequest {
public:
    void setNeedFullWrite(bool value) { _needFullWrite = value; }
    /// Reads a reply record in the form that the request was written in.
    void readResult(BaseData& data, BytesReadStream& stream) const;
    virtual void doSendSync();

protected:
    BytesHttpRequest() { _method = HttpMethodType::Post; }

    void write() override;
    void read() override;
    /// A failed request completes with `_result` -1. One that the quit ended is no failure, and does not complete.
    void onError(const std::string& /*errMsg*/) override {
        if (!endedByQuit()) onComplete();
    }
    /// Reads what follows the result byte.
    virtual void toRead() {}

    int _result = -1;

private:
    bool _needFullWrite = false;
};

}  // namespace VornaEngine
