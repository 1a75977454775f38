#pragma once

#include "vorna-framework/engine/collections/SList.h"
#include "vorna-framework/engine/core/BaseSerialData.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {

/// A recyclable object with a type number. It gets a new serial id for each use.
class BaseDynamicData : public BaseSerialData {
public:
    explicit BaseDynamicData(int type) : dataType(type) {}

    virtual void onRecycle() { resetSerialID(); }
    /// Called by whoever takes the object from its pool.
    virtual void onUse() {}
    /// Called by whoever is about to hand the object back.
    virtual void dispose() { onRecycle(); }

    void reset() {
        onRecycle();
        onUse();
    }

    int dataType;

    BOOST_DESCRIBE_CLASS(BaseDynamicData, (BaseSerialData), (dataType), (), ())
};

/// A pool with no limit and no checks.
template <class T>
class DynamicDataPool {
public:
    explicit DynamicDataPool(Callback<Ref<T>()> dataCreator) : _dataCreator(std::move(dataCreator)) {}

    Ref<T> getOne() { return _dataArr.isEmpty() ? _dataCreator() : _dataArr.pop(); }
    void recycleOne(Ref<T> data) { _dataArr.add(std::move(data)); }
    int size() const { return _dataArr.size(); }

    /// When fewer than half of `count` are spare, replaces the spares by twice `count` new ones.
    void preCache(int count) {
        if (size() * 2 < count) {
            _dataArr.setLength(count * 2);
            for (Ref<T>& spare : _dataArr) {
                spare = _dataCreator();
            }
        }
    }

private:
    SList<Ref<T>> _dataArr;
    Callback<Ref<T>()> _dataCreator;
};

}  // namespace VornaEngine
