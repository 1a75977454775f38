#pragma once

#include "vorna-framework/engine/core/Prelude.h"

namespace platform {
class Component;
}

namespace Vorna {

class GMCommandUI;

/// The developer's aids that are built on the engine's own UI: the console window and the log viewer.
class GameNatureUIControl : public Object {
public:
    void init();
    /// Keeps the log viewer of the root object or removes it, as `CommonSetting::useReporter` says.
    void refreshReporter();

    /// Empty unless `CommonSetting::useDebug` is on.
    const Ref<GMCommandUI>& getGMCommandUI() const { return _gmCommandUI; }
    const Ref<platform::Component>& getReporter() const { return _reporter; }

private:
    Ref<GMCommandUI> _gmCommandUI;
    Ref<platform::Component> _reporter;
};

}  // namespace Vorna
