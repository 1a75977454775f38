#pragma once

#include "vorna-framework/engine/core/BytesControl.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"

namespace VornaEngine {

class BaseSocket;

/// A message that this side sends. Derive one with `DataRecord<MyRequest, BaseRequest>`.
class BaseRequest : public PooledMessage {
public:
    bool isRequest() const final { return true; }
    bool needRelease() const final { return _needRelease; }
    void dispose() override;

    /// It goes back to its pool once it is encoded.
    void setNeedRelease() { _needRelease = true; }
    void setNeedMakeCopy(bool value) { _needMakeCopy = value; }
    void setDontCopy() { _needMakeCopy = false; }
    /// It is dropped, rather than held, while a lost connection is being resumed.
    void setDontCache() { _needCacheOnDisConnect = false; }
    bool needCacheOnDisConnect() const { return _needCacheOnDisConnect; }
    void setNeedFullWrite(bool value) { _needFullWrite = value; }
    void setLongMessage() { _needMessageLong = true; }
    int getMessageLimit() const { return VornaSetting::getMsgBufSize(_needMessageLong); }

    /// Runs `copyData`, the first time only.
    void preSend();
    /// Fixes the body as it is now, for a message that is sent many times.
    void write();
    Bytes writeToBytes();
    void writeToStream(BytesWriteStream& stream);
    void doRelease();

protected:
    /// Takes copies of whatever the message shares with the game.
    virtual void copyData() {}
    virtual void doWriteToStream(BytesWriteStream& stream);

private:
    bool _maked = false;
    bool _needMakeCopy = true;
    bool _needRelease = false;
    bool _needCacheOnDisConnect = true;
    bool _needFullWrite = false;
    bool _needMessageLong = false;
    std::optional<Bytes> _written;
};

/// A message that this side receives and executes, on the main thread.
class BaseResponse : public PooledMessage {
public:
    bool isRequest() const final { return false; }
    bool needRelease() const final { return _needRelease; }
    void dispose() override;

    void setNeedRelease() { _needRelease = true; }
    void setNeedFullRead(bool value) { _needFullRead = value; }

    /// Reads the body, and gives the response to run: this one, unless it only wraps another.
    virtual Ref<BaseResponse> readFromStream(BytesReadStream& stream);
    void run();

    /// Where it came from.
    Weak<BaseSocket> socket;
    bool executed = false;

protected:
    virtual void preExecute() { execute(); }
    virtual void execute() {}

private:
    bool _needFullRead = false;
    bool _needRelease = false;
};

/// The ids of the messages that run the connection itself. They carry no sequence number.
struct VornaRequestType {
    static constexpr int off = 40;
    static constexpr int Ping = 40;
    static constexpr int RePing = 41;
    static constexpr int SocketConnectSuccess = 42;
    static constexpr int SocketReconnect = 43;
    static constexpr int SocketReconnectSuccess = 44;
    static constexpr int AckPing = 45;
    static constexpr int SocketReconnectFailed = 46;
    static constexpr int SocketClose = 47;
    static constexpr int count = 48;

    static constexpr bool contains(int id) { return id >= off && id < count; }
};
using VornaResponseType = VornaRequestType;

/// The body of a system message: as many ints as its id calls for.
template <class Base>
class SystemMessageOf : public Base {
public:
    explicit SystemMessageOf(int id) { this->_dataID = id; }
    /// "PingRequest", "SocketCloseResponse".
    std::string getDataClassName() const override;

    std::array<int, 3> fields{};

protected:
    void toWriteBytesSimple(BytesWriteStream& stream) override;
    void toReadBytesSimple(BytesReadStream& stream) override;
    void toWriteBytesFull(BytesWriteStream& stream) override;
    void toReadBytesFull(BytesReadStream& stream) override;
    void toWriteDataString(DataWriter& writer) override;
    void toRelease(DataPool& /*pool*/) override { fields = {}; }
};

class VornaRequest final : public SystemMessageOf<BaseRequest> {
public:
    using SystemMessageOf::SystemMessageOf;
    static Ref<VornaRequest> create(int id, std::array<int, 3> values = {});
};

class VornaResponse final : public SystemMessageOf<BaseResponse> {
public:
    using SystemMessageOf::SystemMessageOf;

private:
    void execute() override;
};

struct VornaRequestMaker : DataMaker {
    VornaRequestMaker();
};

struct VornaResponseMaker : DataMaker {
    VornaResponseMaker();
};

/// For a request's id, the ids of the responses that answer it.
using MessageBindTool = ArrayDic<Ref<std::vector<int>>>;

}  // namespace VornaEngine
