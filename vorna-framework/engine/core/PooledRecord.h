#pragma once

#include "vorna-framework/engine/core/BaseDynamicData.h"

namespace VornaEngine {

/// Gives a kind of `BaseDynamicData` a pool of its own. A record from the pool keeps the values of its last use.
template <class Record, class Base>
class PooledRecord : public Base {
public:
    using Base::Base;

    static Ref<Record> create() {
        Ref<Record> record = _pool().getOne();
        record->onUse();
        return record;
    }

    static void preCache(int count) { _pool().preCache(count); }

    /// Hands the record back to its pool.
    void dispose() override {
        Base::dispose();
        if (auto self = _self.lock()) _pool().recycleOne(std::move(self));
    }

private:
    static DynamicDataPool<Record>& _pool() {
        static DynamicDataPool<Record> pool(&makeRecord);
        return pool;
    }

    /// Records are never dropped, so one that is still in use outlives the caller that took it.
    static Ref<Record> makeRecord() {
        static std::vector<Ref<Record>> everMade;
        Ref<Record> record = everMade.emplace_back(make<Record>());
        record->_self = record;
        return record;
    }

    Weak<Record> _self;
};

}  // namespace VornaEngine
