#pragma once

#include "vorna-framework/engine/collections/PoolObject.h"
#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-framework/engine/core/VornaSetting.h"

#include <memory>
#include <mutex>

namespace VornaEngine {

/// The free list of a pool, whatever the type of its objects.
class BaseObjectPool {
public:
    explicit BaseObjectPool(int size);
    BaseObjectPool(BaseObjectPool&& other) noexcept;
    BaseObjectPool& operator=(BaseObjectPool&& other) noexcept;
    virtual ~BaseObjectPool();

    /// Pooling stays off while the `useObjectPool` setting is.
    void setEnable(bool value) { _enable = value && VornaSetting::useObjectPool; }
    void setNeedClear(bool value) { _needClear = value; }

    /// How many free objects there are.
    int size() const;

    /// Drops the free objects, oldest first, through the release function.
    void clear();

protected:
    using Untyped = std::shared_ptr<void>;

    /// The object returned last; empty when there is none.
    Untyped take();
    void keep(const Untyped& object, IPoolObject* clearable);

    Callback<void(const Untyped&)> _releaseFunc;

private:
    struct FreeList;

    bool _enable = VornaSetting::useObjectPool;
    bool _needClear = true;
    bool _check = VornaSetting::openCheck;
    int _maxSize;
    std::unique_ptr<FreeList> _free;
};

/// Keeps returned objects and hands them out again, last in first out. For one thread at a time.
template <class T>
class ObjectPool : public BaseObjectPool {
public:
    explicit ObjectPool(Callback<Ref<T>()> createFunc, int size = VornaSetting::defaultPoolSize)
        : BaseObjectPool(size), _createFunc(std::move(createFunc)) {}

    /// `func` receives every object that the pool does not keep, or drops.
    void setReleaseFunc(Callback<void(const Ref<T>&)> func) {
        _releaseFunc = [func](const Untyped& object) { func(typed(object)); };
    }

    virtual Ref<T> getOne() {
        const Untyped object = take();
        return object ? typed(object) : _createFunc();
    }

    /// Reports an empty reference and, with the `openCheck` setting, an object that is in the pool already.
    virtual void back(const Ref<T>& obj) {
        if constexpr (std::is_polymorphic_v<T>) {
            keep(obj.share().pointer(), dynamic_cast<IPoolObject*>(obj.get()));
        } else {
            keep(obj.share().pointer(), nullptr);
        }
    }

private:
    static Ref<T> typed(const Untyped& object) {
        return Ref<T>(platform::Share(object), static_cast<T*>(object.get()));
    }

    Callback<Ref<T>()> _createFunc;
};

/// A pool whose `getOne` and `back` may be called from any thread.
template <class T>
class SafeObjectPool : public ObjectPool<T> {
public:
    using ObjectPool<T>::ObjectPool;

    Ref<T> getOne() override {
        const std::lock_guard lock(_mutex);
        return ObjectPool<T>::getOne();
    }

    void back(const Ref<T>& obj) override {
        const std::lock_guard lock(_mutex);
        ObjectPool<T>::back(obj);
    }

private:
    std::recursive_mutex _mutex;
};

/// Pools text buffers, except those that have grown long. The plain forms serve the main thread, and the `ForThread`
/// forms use a pool of the calling thread's own.
class StringBuilderPool : public ObjectPool<std::string> {
public:
    StringBuilderPool();

    static Ref<std::string> create();
    static void release(const Ref<std::string>& obj);
    /// Releases the buffer and gives its text.
    static std::string releaseStr(const Ref<std::string>& obj);

    static Ref<std::string> createForThread();
    static void releaseForThread(const Ref<std::string>& obj);
    static std::string releaseStrForThread(const Ref<std::string>& obj);

    void back(const Ref<std::string>& obj) override;

private:
    std::string backWithText(const Ref<std::string>& obj);
};

}  // namespace VornaEngine
