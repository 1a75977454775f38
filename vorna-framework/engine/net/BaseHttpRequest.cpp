#include "vorna-framework/engine/net/BaseHttpRequest.h"

#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/net/NetControl.h"

namespace VornaEngine {

void BaseHttpRequest::send() {
    write();
    platform::TransferRequest request{.url = _url, .headers = getHeader(), .largestReply = LargestReply};
    if (_method == HttpMethodType::Post) {
        request.method = "POST";
        if (_postStream) request.body = platform::asText(_postStream->bytes());
    }
    _www = platform::Transfer::start(std::move(request));
    NetControl::addHttpRequest(Ref<BaseHttpRequest>(std::static_pointer_cast<BaseHttpRequest>(shared_from_this())));
}

void BaseHttpRequest::preComplete() {
    if (std::exchange(_dided, true)) return;
    Ctrl::catchFault([this] {
        if (!_www->error().empty()) return onError(_www->error());
        _resultStream = make<BytesReadStream>(_www->bytes());
        read();
        onComplete();
    });
    dropTransfer();
}

void BaseHttpRequest::dispose(const std::string& errMsg) {
    if (std::exchange(_dided, true)) return;
    Ctrl::catchFault([&] { onError(errMsg); });
    dropTransfer();
}

void BaseHttpRequest::cancelForQuit() {
    if (_dided) return;
    _endedByQuit = true;
    dispose("");
}

void BaseHttpRequest::dropTransfer() {
    if (_www) std::exchange(_www, nullptr)->dispose();
}

void BytesHttpRequest::readResult(BaseData& data, BytesReadStream& stream) const {
    _needFullWrite ? data.readBytesFull(stream) : data.readBytesSimple(stream);
}

void BytesHttpRequest::doSendSync() { Ctrl::throwError("不支持同步"); }

void BytesHttpRequest::write() {
    _postStream = make<BytesWriteStream>();
    _postStream->setWriteLenLimit(VornaSetting::msgBufSize);
    _postStream->writeRawUnsignedShort(getDataID());
    _needFullWrite ? writeBytesFull(*_postStream) : writeBytesSimple(*_postStream);
}

void BytesHttpRequest::read() {
    if (!_resultStream || _resultStream->isEmpty()) return;
    _result = _resultStream->readUnsignedByte();
    if (!_resultStream->isEmpty()) toRead();
}

}  // namespace VornaEngine
