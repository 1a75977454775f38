#pragma once

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/engine/Math.h"

namespace platform {
class SceneObject;
}
namespace platform::ui {
class Component;
class Graph;
}  // namespace platform::ui

namespace Vorna {

/// Shows a particle effect inside a component. Make it with `make`; it keeps itself alive for as long as it has work.
class GameObjectLoader final : public Object {
public:
    /// With `autoRemove` the effect goes when its particles have stopped, and then `callback` runs.
    GameObjectLoader(const Ref<platform::ui::Component>& parent, std::string_view url, Action callback = nullptr,
                     bool autoRemove = false, platform::Vec3 scale = {1, 1, 1}, platform::Vec2 pos = {});

    /// Loads the effect `name` and hands a new copy of it, at `scale`, to `use`. `use` gets none when the effect is
    /// missing.
    static void instantiate(std::string_view name, platform::Vec3 scale,
                            Callback<void(const Ref<platform::SceneObject>&)> use);
    /// Runs `action` in the first frame in which the effect has been destroyed or all its particles have stopped.
    static void whenOver(const Ref<platform::SceneObject>& effect, Action action);

    void dispose() override;

    /// Carries the effect; empty until that has loaded.
    Ref<platform::ui::Graph> holder;

private:
    void onConstructed() override;
    void showEffect(const Ref<platform::SceneObject>& effect);

    Weak<platform::ui::Component> _parent;
    std::string _url;
    Action _callback;
    bool _autoRemove;
    platform::Vec3 _scale;
    platform::Vec2 _pos;
};

}  // namespace Vorna
