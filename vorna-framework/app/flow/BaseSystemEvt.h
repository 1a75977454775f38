#pragma once

#include "vorna-framework/engine/core/BaseDynamicData.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// A pooled announcement of a change. `dispatch` delivers it to the systems, then the scene, then the screens, and
/// gives it back to its pool, so nobody may read it afterwards.
class BaseSystemEvt : public BaseDynamicData {
public:
    explicit BaseSystemEvt(int key) : BaseDynamicData(key) {}

    /// Complete on return unless a handler waits. `overCall` runs last and may still read the record.
    void dispatch(Action overCall = nullptr);
    /// For a handler: holds its stage open until `finish`, which first runs `finishCallFunc`.
    void wait(Action finishCallFunc = nullptr);
    void finish();

    void onRecycle() override;

    /// What runs at `finish`.
    Action asyncFinishCall;
    // Each runs after its stage.
    Action sysHandleOver;
    Action sceneHandleOver;
    Action widgetHandleOver;

protected:
    virtual void onStartDispatch() {}
    virtual void onDispatchFinish() {}

private:
    /// Runs the stages from `stage` on; where a handler holds one open, its `finish` goes on from there.
    void deliverFrom(int stage);
    /// What follows a stage; the last gives the record back.
    void endStage(int stage);

    /// What `dispatch` was asked to run last.
    Action _completion;
};

}  // namespace Vorna
