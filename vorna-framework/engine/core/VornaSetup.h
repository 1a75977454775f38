#pragma once

#include "vorna-framework/engine/core/Prelude.h"

namespace platform {
class SceneObject;
}

namespace VornaEngine {

class VornaBehavious;

/// Starts the framework, once, and takes it down again, once.
struct VornaSetup {
    /// A control of a higher layer that starts and stops with the framework.
    struct ControlHooks {
        Action init;
        Action dispose;
    };

    /// The analytics control: the last to start and the last to stop.
    static inline ControlHooks analytics;

    /// Attaches the per-frame driver to `root` and starts the controls. `exitRun` is the first step of the exit.
    static void setup(const Ref<platform::SceneObject>& root, Action exitRun);
    /// Starts only what tools need to read data: no frames and no threads.
    static void setupForEditor();
    /// Quits; from any thread. On the main thread the whole sequence has run when this returns.
    static void exit();
    /// Logs the error, then quits.
    static void exit(std::string_view str);

    static bool inited() { return _inited; }
    static bool exited() { return _exited; }
    static Ref<platform::SceneObject> getRoot() { return _root.lock(); }
    static Ref<VornaBehavious> getRootBehavious() { return _rootBehavious.lock(); }

private:
    static void initClientControls();
    static void doExit();

    static inline bool _inited = false;
    static inline bool _exited = false;
    static inline Weak<platform::SceneObject> _root;
    static inline Weak<VornaBehavious> _rootBehavious;
    static inline Action _exitRun;
};

}  // namespace VornaEngine
