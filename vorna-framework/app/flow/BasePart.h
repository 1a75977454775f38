#pragma once

#include "vorna-framework/engine/core/BaseData.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

enum class PartCallPhaseType { None, Construct, Init, Dispose };

/// Base of a module that has a record of its own and hooks for login, each second and each day.
class BasePart : public Object {
public:
    virtual void setData(const Ref<BaseData>& data) { _data = data; }
    /// An empty record of the module's class.
    virtual Ref<BaseData> createPartData() { return nullptr; }
    virtual void beforeMakeData() = 0;
    virtual void construct() = 0;
    virtual void init() = 0;
    void dispose() override = 0;
    virtual void onNewCreate() = 0;
    virtual void afterReadData() = 0;
    virtual void afterReadDataSecond() {}
    virtual void beforeLogin() {}
    virtual void onSecond(int /*delay*/) {}
    virtual void onDaily() {}
    virtual void onReloadConfig() {}

    /// Starts from a record of defaults.
    void newInitData();
    /// A copy of the record, for saving or sending.
    Ref<BaseData> makePartData();
    void checkNewAdd() {}

protected:
    Ref<BaseData> _data;
};

}  // namespace Vorna
