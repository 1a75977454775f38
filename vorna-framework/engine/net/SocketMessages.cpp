/*
 * Gives requests and responses their common life and defines the messages that run the connection
 * itself. A request copies shared data, is encoded either afresh or from a body fixed earlier, and
 * can then go back to its pool. A response reads its body and runs, which for a system message
 * means a call on its socket. One table of shapes drives the names, the encoding and the log text
 * of system messages.
 */
#include "vorna-framework/engine/net/SocketMessages.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/net/BaseSocket.h"

namespace VornaEngine {
namespace {

using Type = VornaRequestType;

// The number of field names is also the number of ints in the body.
struct Shape {
    std::string_view name;
    std::vector<std::string_view> fields;
};

// Rows are found by position, so they must keep the order of the id constants: id 43 gives row 3,
// SocketReconnect, with three ints. An id outside the range throws. No row may name more than
// three fields, the size of `fields` in a message.
const Shape& shapeOf(int id) {
    static const std::array<Shape, Type::count - Type::off> shapes{{
        {"Ping", {"index"}},
        {"RePing", {"index"}},
        {"SocketConnectSuccess", {"id", "token"}},
        {"SocketReconnect", {"socketID", "token", "lastReceiveIndex"}},
        {"SocketReconnectSuccess", {"lastReceiveIndex"}},
        {"AckPing", {"index"}},
        {"SocketReconnectFailed", {}},
        {"SocketClose", {}},
    }};
    return shapes.at(id - Type::off);
}

template <class Message>
void addSystemMessages(DataMaker& maker) {
    for (int id = Type::off; id < Type::count; ++id) maker.put(id, [id] { return make<Message>(id); });
}

}  // namespace

// Both must be cleared, or a reused request would skip its copy and send its former body.
void BaseRequest::dispose() {
    _maked = false;
    _written.reset();
}

void BaseRequest::preSend() {
    if (!std::exchange(_maked, true) && _needMakeCopy) copyData();
}

void BaseRequest::write() {
    if (_written) return;
    // The bytes no longer depend on the game's data, so a later `preSend` has nothing to copy.
    _maked = true;
    BytesWriteStream stream;
    doWriteToStream(stream);
    _written = stream.getByteArray();
}

Bytes BaseRequest::writeToBytes() {
    write();
    return *_written;
}

// Without a fixed body this encodes the present values and does not keep the result.
void BaseRequest::writeToStream(BytesWriteStream& stream) {
    _written ? stream.writeByteArr(*_written) : doWriteToStream(stream);
}

void BaseRequest::doWriteToStream(BytesWriteStream& stream) {
    _needFullWrite ? writeBytesFull(stream) : writeBytesSimple(stream);
}

void BaseRequest::doRelease() {
    if (!VornaSetting::messageUsePool || !_needRelease) return;
    // A second release stops here; otherwise the pool could hold the same object twice and give it
    // to two users.
    if (std::exchange(released, true)) return Ctrl::errorLog("析构了两次");
    BytesControl::releaseRequest(Ref<BaseData>(shared_from_this()).as<PooledMessage>());
}

void BaseResponse::dispose() {
    socket.reset();
    executed = false;
}

Ref<BaseResponse> BaseResponse::readFromStream(BytesReadStream& stream) {
    _needFullRead ? readBytesFull(stream) : readBytesSimple(stream);
    return Ref<BaseData>(shared_from_this()).as<BaseResponse>();
}

void BaseResponse::run() {
    preExecute();
    executed = true;
}

template <class Base>
std::string SystemMessageOf<Base>::getDataClassName() const {
    return fmt::format("{}{}", shapeOf(this->getDataID()).name, this->isRequest() ? "Request" : "Response");
}

template <class Base>
void SystemMessageOf<Base>::toWriteBytesSimple(BytesWriteStream& stream) {
    // Values beyond the shape are not sent: a Ping writes one int, a SocketClose none.
    for (const int field : std::span(fields).first(shapeOf(this->getDataID()).fields.size())) stream.writeInt(field);
}

template <class Base>
void SystemMessageOf<Base>::toReadBytesSimple(BytesReadStream& stream) {
    for (int& field : std::span(fields).first(shapeOf(this->getDataID()).fields.size())) field = stream.readInt();
}

template <class Base>
void SystemMessageOf<Base>::toWriteBytesFull(BytesWriteStream& stream) {
    stream.startWriteObj();
    toWriteBytesSimple(stream);
    stream.endWriteObj();
}

template <class Base>
void SystemMessageOf<Base>::toReadBytesFull(BytesReadStream& stream) {
    stream.startReadObj();
    toReadBytesSimple(stream);
    stream.endReadObj();
}

template <class Base>
void SystemMessageOf<Base>::toWriteDataString(DataWriter& writer) {
    for (size_t i = 0; const std::string_view field : shapeOf(this->getDataID()).fields) {
        writer.writeCustom(fmt::format("{}:{}", field, fields.at(i++)));
    }
}

// The member bodies are in this source file, so both bases that are used must be instantiated
// here.
template class SystemMessageOf<BaseRequest>;
template class SystemMessageOf<BaseResponse>;

Ref<VornaRequest> VornaRequest::create(int id, std::array<int, 3> values) {
    auto request = BytesControl::createRequest(id).as<VornaRequest>();
    request->fields = values;
    return request;
}

// `socket` must be set and alive by now, since most cases call it directly. AckPing has no case
// and does nothing.
void VornaResponse::execute() {
    switch (getDataID()) {
        case Type::Ping: return Ctrl::errorLog("客户端不该受到ping消息");
        case Type::RePing: return socket->onRePing(fields[0]);
        case Type::SocketConnectSuccess: return socket->setReceiveInfo(fields[0], fields[1]);
        case Type::SocketReconnect: return Ctrl::errorLog("客户端不该受到SocketReconnect消息");
        case Type::SocketReconnectSuccess: return socket->onReconnectSuccess(fields[0]);
        case Type::SocketReconnectFailed: return socket->onReconnectFailed();
        // The server is ending the connection for good, so its loss must not start a resume.
        case Type::SocketClose: return socket->setOpenReconnect(false);
    }
}

VornaRequestMaker::VornaRequestMaker() { addSystemMessages<VornaRequest>(*this); }

VornaResponseMaker::VornaResponseMaker() { addSystemMessages<VornaResponse>(*this); }

}  // namespace VornaEngine
