/*
 * Creates records by id and recycles them. Two registries, one for data and one for requests, map
 * ids to new objects, and each `DataPool` keeps a matching pair of pool tables. Creation takes
 * from a pool when there is one for the id and otherwise falls back to the registry; pools come
 * into being when the first object of an id is released. Requests go through `mainDataPool` and
 * responses through `netDataPool`, both for creation and for release. With `messageUsePool` off,
 * each creation makes a new object and releases do nothing.
 */
#include "vorna-framework/engine/core/BytesControl.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DIntData.h"
#include "vorna-framework/engine/core/DateData.h"
#include "vorna-framework/engine/core/TimePassData.h"
#include "vorna-framework/engine/ui/UIControls.h"

#include <fmt/format.h>

namespace VornaEngine {

namespace {

// Both ends are included, so `init` marks eight ids as ignored.
constexpr int firstSystemMessage = 40;
constexpr int lastSystemMessage = 47;

struct Registry {
    DataMaker dataMaker;
    DataMaker requestMaker;
    IntSet messageIgnoreSet;
};

// Built on first use, so makers can be registered even while other static objects are still being
// initialised.
Registry& registry() {
    static Registry instance;
    return instance;
}

Ref<BaseData> makeByID(const DataMaker& maker, int id, std::string_view kind) {
    Ref<BaseData> data = maker.getDataByID(id);
    // -1 is the id a record has before it is given one, so it yields an empty result without a
    // report.
    if (!data && id != -1) {
        Ctrl::throwError(fmt::format("找不到{}类型{}", kind, id));
    }
    return data;
}

// Does nothing when pooling is off or the message does not ask for release. `dispose` comes first,
// while the fields still hold their values, because `release` resets them.
void releaseMessage(PooledMessage& message, DataPool& pool) {
    if (VornaSetting::messageUsePool && message.needRelease()) {
        message.dispose();
        message.release(pool);
    }
}

}  // namespace

VornaDataMaker::VornaDataMaker() {
    add<DIntData, DateData, SecondPassData, TimePassData, BigNumberData, UIObjectData>();
}

Ref<BaseData> DataPool::createData(int type) {
    // Looks the pool up without creating one, so an id that was never released here goes straight
    // to the registry.
    const auto pool = _dataDic.get(type);
    return pool ? pool->getOne() : BytesControl::getDataByID(type);
}

Ref<BaseData> DataPool::createRequest(int type) {
    const auto pool = _requestDic.get(type);
    return pool ? pool->getOne() : BytesControl::getRequestByID(type);
}

// The record must not be empty. Anything that is not a message counts as data.
void DataPool::releaseData(const Ref<BaseData>& data) {
    const Ref<PooledMessage> message = data.as<PooledMessage>();
    const bool isRequest = message && message->isRequest();
    const auto createPool = [isRequest](int type) {
        // Requests and data are made by different registries, so the same number can stand for two
        // classes. The pool therefore remembers which registry to ask, along with the id, for when
        // it needs a new object.
        const auto create = isRequest ? &BytesControl::getRequestByID : &BytesControl::getDataByID;
        auto pool = make<ObjectPool<BaseData>>([create, type] { return create(type); });
        pool->setNeedClear(false);
        return pool;
    };
    (isRequest ? _requestDic : _dataDic).computeIfAbsent(data->getDataID(), createPool)->back(data);
}

DataPool BytesControl::mainDataPool;
DataPool BytesControl::netDataPool;

void BytesControl::init() {
    // The engine's own records are registered here; other makers are merged into the same registry
    // by `addDataMaker`.
    addDataMaker(VornaDataMaker());
    for (int id = firstSystemMessage; id <= lastSystemMessage; ++id) {
        addIgnoreMessage(id);
    }
}

void BytesControl::addDataMaker(const DataMaker& maker) { registry().dataMaker.addDic(maker); }

void BytesControl::addRequestMaker(const DataMaker& maker) { registry().requestMaker.addDic(maker); }

Ref<BaseData> BytesControl::getDataByID(int id) { return makeByID(registry().dataMaker, id, "Data"); }

Ref<BaseData> BytesControl::getRequestByID(int id) { return makeByID(registry().requestMaker, id, "Request"); }

Ref<BaseData> BytesControl::createData(int id) {
    return VornaSetting::messageUsePool ? mainDataPool.createData(id) : getDataByID(id);
}

Ref<BaseData> BytesControl::createRequest(int id) {
    Ref<BaseData> request = VornaSetting::messageUsePool ? mainDataPool.createRequest(id) : getRequestByID(id);
    if (const Ref<PooledMessage> message = request.as<PooledMessage>()) {
        // A request from the pool may carry the mark of its last release, so it is cleared before
        // the caller gets the object.
        message->released = false;
    }
    return request;
}

Ref<BaseData> BytesControl::createResponse(int id) {
    // Has to use the same pool as `releaseResponse`, or returned responses would pile up in one
    // pool while this one kept making new ones.
    return VornaSetting::messageUsePool ? netDataPool.createData(id) : getDataByID(id);
}

// The reference must not be empty, since it is dereferenced before any check. The same holds for
// `releaseResponse`.
void BytesControl::releaseRequest(const Ref<PooledMessage>& request) { releaseMessage(*request, mainDataPool); }

void BytesControl::releaseResponse(const Ref<PooledMessage>& response) { releaseMessage(*response, netDataPool); }

void BytesControl::addIgnoreMessage(int id) { registry().messageIgnoreSet.add(id); }

bool BytesControl::isIgnoreMessage(int id) { return registry().messageIgnoreSet.contains(id); }

}  // namespace VornaEngine
