#pragma once

#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// An application: makes its controls, starts them and takes them down.
class App : public Object {
public:
    void start();
    /// For tools, which run no frames.
    void startForEditor();
    virtual void exit();

protected:
    virtual void preInit() {}
    virtual void makeControls() {}
    virtual void onStart() {}
    virtual void onStartForEditor() {}
    virtual void onExit() {}
    virtual void onExitForEditor() {}
};

}  // namespace Vorna
