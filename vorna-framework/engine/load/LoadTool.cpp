#include "vorna-framework/engine/load/LoadTool.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/load/LoadControl.h"

namespace VornaEngine {

void LoadTool::loadOne(int id) {
    if (_isLoading && id == _resourceID) return;
    clear();
    if (id == -1) return onComplete();

    _loadVersion = LoadControl::getVersion();
    _isLoading = true;
    _resourceID = id;
    const auto complete = [this, index = ++_index] {
        if (index == _index && _loadVersion == LoadControl::getVersion()) onComplete();
    };
    try {
        LoadControl::loadOne(id, guarded(this, complete), priority);
    } catch (...) {
        // A load that was refused took no reference to give back.
        if (std::exchange(_isLoading, false)) _resourceID = -1;
        throw;
    }
}

void LoadTool::loadOne(int id, Action func) {
    completeCall = std::move(func);
    loadOne(id);
}

void LoadTool::clear() {
    _isLoading = false;
    if (_resourceID == -1) return;
    ++_index;
    const int id = std::exchange(_resourceID, -1);
    if (_loadVersion == LoadControl::getVersion()) Ctrl::catchFault([id] { LoadControl::unloadOne(id); });
}

void LoadTool::onComplete() {
    _isLoading = false;
    completeCall();
}

}  // namespace VornaEngine
