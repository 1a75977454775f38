#pragma once

#include "vorna-framework/app/flow/SEventRegister.h"

namespace Vorna {

class BaseSystemEvt;

using SysEventHandler = Callback<void(BaseSystemEvt&)>;

/// One stage of the event bus: the systems, the scene or the screens.
class BaseSystemEventControl : public Object {
public:
    virtual void init() {}
    void dispose() override;

    /// Gives the listener's number.
    int addListener(int type, SysEventHandler listener);
    void removeListener(int type, int index);
    /// Runs this stage's listeners and then `over`, which waits if one of them holds the stage open. Without `over` the
    /// record's delivery ends here.
    void dispatchEvt(int key, BaseSystemEvt& evt, Action over);
    /// Runs this stage's listeners alone. One that holds the stage open leaves `evt.asyncFinishCall` set.
    void runListeners(int key, BaseSystemEvt& evt);

private:
    SBaseEventRegister<BaseSystemEvt> _register;
};

}  // namespace Vorna
