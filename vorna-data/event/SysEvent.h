#pragma once

#include "vorna-framework/app/flow/BaseSystemEvt.h"
#include "vorna-framework/engine/core/PooledRecord.h"

namespace Vorna {

/// Gives an event record its key and its pool.
///
///     auto event = EventSetStageData::create();
///     event->stage = 2;
///     event->dispatch();
///
/// A record from the pool still holds the payload of its last use.
template <class Record, int Key>
struct SysEvent : PooledRecord<Record, BaseSystemEvt> {
    static constexpr int evtKey = Key;

    SysEvent() : PooledRecord<Record, BaseSystemEvt>(Key) {}
};

}  // namespace Vorna
