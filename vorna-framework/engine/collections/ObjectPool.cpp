/*
 * Keeps returned objects in one type-erased queue and hands back the newest first, while the
 * header's templates restore the type. An object enters through `keep`, which may refuse, clear or
 * check it before queueing, and leaves through `take` or `clear`. Text buffers follow the same
 * path, through one shared pool or one pool per thread, and neither takes a lock.
 */
#include "vorna-framework/engine/collections/ObjectPool.h"

#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/collections/SQueue.h"
#include "vorna-framework/engine/core/Ctrl.h"

#include <fmt/format.h>

namespace VornaEngine {

struct BaseObjectPool::FreeList {
    SQueue<Untyped> queue;
    /// With checks on: every free object, with the stack of the call that returned it.
    SMap<const void*, std::string> callStackDic;
};

BaseObjectPool::BaseObjectPool(int size) : _maxSize(size), _free(std::make_unique<FreeList>()) {}
// Defaulted here because destroying or replacing the `unique_ptr` needs the complete `FreeList`,
// which the header only declares.
BaseObjectPool::BaseObjectPool(BaseObjectPool&& other) noexcept = default;
BaseObjectPool& BaseObjectPool::operator=(BaseObjectPool&& other) noexcept = default;
BaseObjectPool::~BaseObjectPool() = default;

int BaseObjectPool::size() const { return _free->queue.size(); }

void BaseObjectPool::clear() {
    // Swapped out first, so a release function that calls back into this pool meets an empty one
    // and cannot alter the queue being walked.
    const FreeList dropped = std::exchange(*_free, {});
    dropped.queue.forEach(_releaseFunc);
}

BaseObjectPool::Untyped BaseObjectPool::take() {
    Untyped object = _free->queue.pop();
    _free->callStackDic.remove(object.get());
    return object;
}

void BaseObjectPool::keep(const Untyped& object, IPoolObject* clearable) {
    if (!object) {
        Ctrl::throwError("对象池添加空对象");
        return;
    }
    // With a limit of 2 and two objects free, a third goes to the release function, neither
    // cleared nor recorded.
    if (!_enable || size() >= _maxSize) {
        _releaseFunc(object);
        return;
    }
    if (_needClear && clearable) {
        clearable->clear();
    }
    if (_check) {
        // An object still in the pool stops here; queued twice, it would be handed to two takers.
        if (const std::string* earlier = _free->callStackDic.find(object.get())) {
            Ctrl::print("上次调用", *earlier);
            Ctrl::throwError("对象池重复添加!", fmt::format("{}", object.get()));
            return;
        }
        std::string stack = Ctrl::getStackTrace();
        std::ranges::replace(stack, '\n', ' ');
        _free->callStackDic.put(object.get(), std::move(stack));
    }
    _free->queue.offer(object);
}

namespace {

StringBuilderPool& sharedPool() {
    static StringBuilderPool pool;
    return pool;
}

StringBuilderPool& threadPool() {
    // A buffer joins the pool of the thread that releases it, whichever thread created it.
    thread_local StringBuilderPool pool;
    return pool;
}

Ref<std::string> builderFrom(StringBuilderPool& pool) {
    return VornaSetting::stringBuilderUsePool ? pool.getOne() : make<std::string>();
}

}  // namespace

StringBuilderPool::StringBuilderPool() : ObjectPool([] { return make<std::string>(); }) {}

Ref<std::string> StringBuilderPool::create() { return builderFrom(sharedPool()); }

void StringBuilderPool::release(const Ref<std::string>& obj) { sharedPool().back(obj); }

std::string StringBuilderPool::releaseStr(const Ref<std::string>& obj) { return sharedPool().backWithText(obj); }

Ref<std::string> StringBuilderPool::createForThread() { return builderFrom(threadPool()); }

void StringBuilderPool::releaseForThread(const Ref<std::string>& obj) { threadPool().back(obj); }

std::string StringBuilderPool::releaseStrForThread(const Ref<std::string>& obj) {
    return threadPool().backWithText(obj);
}

void StringBuilderPool::back(const Ref<std::string>& obj) {
    if (VornaSetting::stringBuilderUsePool && std::ssize(*obj) <= VornaSetting::stringBuilderPoolKeepSize) {
        // `std::string` isn't polymorphic, so the base passes no clearable and `keep` would store
        // the old text.
        obj->clear();
        ObjectPool::back(obj);
    }
}

std::string StringBuilderPool::backWithText(const Ref<std::string>& obj) {
    // Copied before `back`, which may empty the buffer.
    std::string text = *obj;
    back(obj);
    return text;
}

}  // namespace VornaEngine
