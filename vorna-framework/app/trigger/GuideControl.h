#pragma once

#include "vorna-framework/app/trigger/TriggerExecutor.h"

namespace Vorna {

class GuideTriggerExecutor : public TriggerExecutor {};

/// Runs a tutorial that is written as triggers. This game's tutorial is the main screen's own, so the guide has none.
class GuideControl : public Object {
public:
    void construct();
    /// Once the definitions are loaded.
    void init() { _executor->init(TriggerGroupType::Guide, 1); }
    void dispose() override { _executor->dispose(); }
    void triggerEvent(int type, std::span<const TriggerValue> args = {}) { _executor->triggerEvent(type, args); }

private:
    void onFrame(int delay) { _executor->onFrame(delay); }

    Ref<GuideTriggerExecutor> _executor;
};

}  // namespace Vorna
