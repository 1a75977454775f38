#pragma once

#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {

/// Holds at most one resource: a new load releases the last, whose completion is then dropped. Works as a member or in
/// a `Ref`, and releases what it holds when it goes away.
class LoadTool : public Object {
public:
    LoadTool() = default;
    explicit LoadTool(Action completeCall, int priority = -1)
        : completeCall(std::move(completeCall)), priority(priority) {}
    ~LoadTool() override { clear(); }

    /// An id of -1 only releases, and completes at once.
    void loadOne(int id);
    void loadOne(int id, Action func);
    void clear();
    int getResourceID() const { return _resourceID; }
    bool isLoading() const { return _isLoading; }

    Action completeCall;
    int priority = -1;

private:
    void onComplete();

    /// The serial and the registry generation of the current load.
    int _index = 0;
    int _loadVersion = 0;
    int _resourceID = -1;
    bool _isLoading = false;
};

}  // namespace VornaEngine
