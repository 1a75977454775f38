#pragma once

namespace VornaEngine {

/// An object that a pool empties before it keeps it.
class IPoolObject {
public:
    IPoolObject() = default;
    IPoolObject(const IPoolObject&) = default;
    IPoolObject& operator=(const IPoolObject&) = default;
    virtual ~IPoolObject() = default;

    virtual void clear() = 0;
};

/// A pooled object with nothing to empty, until a subclass says otherwise.
class PoolObject : public IPoolObject {
public:
    void clear() override {}
};

}  // namespace VornaEngine
