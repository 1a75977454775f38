#include "vorna-framework/engine/core/BaseSerialData.h"

#include <atomic>

namespace VornaEngine {

namespace {

/// The last id handed out. Atomic, because a worker thread parses cloud archives.
std::atomic<int64_t> dataSerialID = 10000;

}  // namespace

int64_t BaseSerialData::newSerialID() { return ++dataSerialID; }

void BaseSerialData::setSerialID(int64_t id) {
    _serialID = id;
    int64_t last = dataSerialID;
    while (last < id && !dataSerialID.compare_exchange_weak(last, id)) {
    }
}

}  // namespace VornaEngine
