/*
 * Loads an effect prefab, puts a copy of it under the parent in a new graph and, with
 * `_autoRemove`, takes it away once its particles stop. The work starts on construction and goes
 * on in callbacks, each of which holds the loader. Parent or loader may be gone by the time the
 * load ends, so that is checked before anything is attached.
 */
#include "vorna-framework/app/view/GameObjectLoader.h"

#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-platform/particles/ParticleSystem.h"
#include "vorna-platform/ui/Component.h"
#include "vorna-platform/ui/Graph.h"

namespace Vorna {

using platform::ParticleSystem;
using platform::SceneObject;

GameObjectLoader::GameObjectLoader(const Ref<platform::ui::Component>& parent, std::string_view url, Action callback,
                                   bool autoRemove, platform::Vec3 scale, platform::Vec2 pos)
    : _parent(parent), _url(url), _callback(std::move(callback)), _autoRemove(autoRemove), _scale(scale), _pos(pos) {}

void GameObjectLoader::instantiate(std::string_view name, platform::Vec3 scale,
                                   Callback<void(const Ref<SceneObject>&)> use) {
    constexpr float PixelsPerUnit = 100;
    const int resource = LoadControl::getResourceIDByName(fmt::format("effect/Prefab/{}", name));
    if (resource == -1) {
        reportFault(fmt::format("no effect named {}", name));
        // A missing effect is answered at once, within this call, not from the load callback.
        return use(nullptr);
    }
    LoadControl::loadOne(resource, [resource, scale, use] {
        const Ref<SceneObject> prefab = LoadControl::getResource(resource).as<SceneObject>();
        const Ref<SceneObject> effect = prefab ? prefab->instantiate() : nullptr;
        // A scale of 1 becomes a `localScale` of 100 on that axis.
        if (effect) effect->localScale = scale * PixelsPerUnit;
        use(effect);
    });
}

void GameObjectLoader::whenOver(const Ref<SceneObject>& effect, Action action) {
    // The update's id is known only after `setUpdate` returns, yet the callback needs it to clear
    // itself, so both share this int. The particle systems are gathered once, here; an effect
    // without any counts as over on the first run.
    const auto watch = make<int>();
    *watch = TimeDriver::instance.setUpdate([watch, effect, action,
                                             systems = effect->getComponentsInChildren<ParticleSystem>()] {
        if (effect->exists() && std::ranges::any_of(systems, [](const auto& system) { return system->isPlaying(); }))
            return;
        // Cleared before the action, so that the action runs once.
        TimeDriver::instance.clearUpdate(*watch);
        action();
    });
}

void GameObjectLoader::onConstructed() {
    instantiate(_url, _scale, [self = refOf(this)](const Ref<SceneObject>& effect) {
        if (effect) self->showEffect(effect);
    });
}

void GameObjectLoader::showEffect(const Ref<SceneObject>& effect) {
    // No graph has taken the effect yet, so it must be destroyed here or it would be left over.
    if (isDisposed() || !_parent || _parent->isDisposed()) return effect->destroy();
    holder = make<platform::ui::Graph>();
    holder->setPosition(_pos);
    holder->setTouchable(false);
    holder->setNativeObject(effect);
    _parent->addChild(holder);
    if (!_autoRemove) return;
    whenOver(effect, [self = refOf(this)] {
        self->dispose();
        self->_callback();
    });
}

void GameObjectLoader::dispose() {
    // Before the load has ended there is no holder; the mark alone then makes `showEffect` drop
    // the effect.
    if (markDisposed() && holder) holder->dispose();
}

}  // namespace Vorna
