#pragma once

#include "vorna-framework/engine/collections/ArrayDic.h"
#include "vorna-framework/engine/collections/ObjectPool.h"
#include "vorna-framework/engine/collections/PrimitiveMap.h"
#include "vorna-framework/engine/core/BaseData.h"
#include "vorna-framework/engine/core/BytesUtils.h"

namespace VornaEngine {

/// Factories of records by data id.
struct DataMaker : ArrayDic<Callback<Ref<BaseData>()>> {
    /// Registers each class under its `dataID`.
    template <class... Records>
    void add() {
        (put(Records::dataID, [] { return Ref<BaseData>(make<Records>()); }), ...);
    }

    /// A new record; empty when the id has no factory.
    Ref<BaseData> getDataByID(int id) const { return get(id)(); }
    bool contains(int id) const { return static_cast<bool>(get(id)); }
};

/// The factories of the records that this layer defines. The trigger engine adds its own.
struct VornaDataMaker : DataMaker {
    VornaDataMaker();
};

/// What the record pools need to know of a socket request or response.
class PooledMessage : public BaseData {
public:
    virtual bool isRequest() const = 0;
    /// False for a message that its owner goes on using after it has been sent or handled.
    virtual bool needRelease() const { return true; }
    /// Runs before the message goes back to its pool.
    virtual void dispose() {}

    bool released = false;
};

/// Spare records and requests by data id. A pool for an id comes into being with the first record given back.
class DataPool {
public:
    Ref<BaseData> createData(int type);
    Ref<BaseData> createRequest(int type);

    /// Takes a record whose fields have been reset; see `BaseData::release`.
    void releaseData(const Ref<BaseData>& data);

private:
    using Pools = IntObjectMap<Ref<ObjectPool<BaseData>>>;

    Pools _dataDic;
    Pools _requestDic;
};

/// The registry of record types. It is filled on the main thread during start-up and only read afterwards.
struct BytesControl {
    static DataPool mainDataPool;
    /// For received socket responses.
    static DataPool netDataPool;

    static void init();
    static void addDataMaker(const DataMaker& maker);
    static void addRequestMaker(const DataMaker& maker);

    /// A new record. An unknown id is reported, except -1, and gives an empty reference.
    static Ref<BaseData> getDataByID(int id);
    static Ref<BaseData> getRequestByID(int id);

    // These go through the pools while the `messageUsePool` setting is on.
    static Ref<BaseData> createData(int id);
    static Ref<BaseData> createRequest(int id);
    static Ref<BaseData> createResponse(int id);
    static void releaseRequest(const Ref<PooledMessage>& request);
    static void releaseResponse(const Ref<PooledMessage>& response);

    /// An ignored message is framed without a sequence number, and left out of the message log.
    static void addIgnoreMessage(int id);
    static bool isIgnoreMessage(int id);

    static Bytes byteArrCopy(ByteSpan src) { return {src.begin(), src.end()}; }

    template <class T>
    static void arrayCopy(const std::vector<T>& src, std::vector<T>& des, int length) {
        for (int i = 0; i < length; ++i) {
            des.at(i) = src.at(i);
        }
    }
};

}  // namespace VornaEngine
