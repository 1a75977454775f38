#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vorna-platform/engine/Math.h"
#include "vorna-platform/io/Asset.h"

namespace platform {

class Canvas;
class SceneObject;

/// A behaviour of a scene object. Its hooks run only while the object is in the scene; the per-frame ones only while
/// the object is active and the component enabled.
class Component : public Object {
public:
    /// Empty once the component is destroyed.
    Ref<SceneObject> sceneObject() const;
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// Takes the component off its object.
    void dispose() override;

    /// The component that a copy of the object gets; none by default.
    virtual Ref<Component> clone() const { return nullptr; }
    /// Draws in the object's own space, y up.
    virtual void draw(Canvas&) const {}

protected:
    /// Once, as soon as the component is on an active object of the scene.
    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onDisabled() {}
    /// Once, before the first `onUpdate`.
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onFixedUpdate() {}
    /// Every frame in `Phase::Animation`.
    virtual void onAnimate(float /*seconds*/) {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}
    virtual void onDestroyed() {}

private:
    friend class SceneObject;
    friend struct Scene;

    void refresh();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
};

/// A node of the scene tree, with components. `create` and `instantiate` put one into the scene, which keeps it until
/// it is destroyed; `make<SceneObject>` gives a template, whose components never run.
class SceneObject : public Asset {
public:
    explicit SceneObject(std::string name = {});
    ~SceneObject() override;

    static Ref<SceneObject> create(std::string name, const Ref<SceneObject>& parent = nullptr);
    /// A deep copy, in the scene.
    Ref<SceneObject> instantiate(const Ref<SceneObject>& parent = nullptr) const;
    /// Destroys the object with its children and components.
    void dispose() override;
    void destroy() { dispose(); }
    bool exists() const { return !isDisposed(); }
    int instanceId() const { return _instanceId; }

    Ref<SceneObject> parent() const;
    /// Keeps the local place. With no parent, an object of the scene becomes one of its roots.
    void setParent(const Ref<SceneObject>& parent);
    const std::vector<Ref<SceneObject>>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Ref<SceneObject> child(int index) const;
    /// A child by name, or a descendant by "a/b/c"; empty when there is none.
    Ref<SceneObject> find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);

    bool activeSelf() const { return _active; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    /// From this object's space to the world's, and back.
    Vec3 transformPoint(Vec3 point) const;
    Vec3 inverseTransformPoint(Vec3 point) const;
    Vec3 position() const { return transformPoint({}); }
    void setPosition(Vec3 position);
    Quaternion rotation() const;

    template <class T, class... Args>
    Ref<T> addComponent(Args&&... args) {
        Ref<T> component = make<T>(std::forward<Args>(args)...);
        attach(component);
        return component;
    }
    void attach(const Ref<Component>& component);
    const std::vector<Ref<Component>>& components() const { return _components; }

    template <class T>
    Ref<T> getComponent() const {
        for (const Ref<Component>& component : _components) {
            if (Ref<T> found = component.template as<T>()) return found;
        }
        return nullptr;
    }
    /// Those of this object and its descendants, depth first.
    template <class T>
    std::vector<Ref<T>> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> result;
        for (const Ref<Component>& component : allComponents(includeInactive)) {
            if (Ref<T> found = component.template as<T>()) result.push_back(std::move(found));
        }
        return result;
    }
    template <class T>
    Ref<T> getComponentInChildren(bool includeInactive = false) const {
        const auto found = getComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    /// Draws the object and its active descendants at the canvas's origin. One unit of the space that the object is
    /// placed in is one canvas unit, and its y points up.
    void draw(Canvas& canvas) const;

    Vec3 localPosition;
    Quaternion localRotation;
    Vec3 localScale{1, 1, 1};
    int layer = 0;
    /// A root with this mark survives `Scene::load`.
    bool keepAcrossScenes = false;
    /// Marks a helper object that belongs to no stored scene.
    bool notSaved = false;

private:
    friend class Component;
    friend struct Scene;

    Ref<SceneObject> copy() const;
    void detach();
    void refresh(bool inScene);
    void drawPlaced(Canvas& canvas) const;
    std::vector<Ref<Component>> allComponents(bool includeInactive) const;

    SceneObject* _parent = nullptr;
    std::vector<Ref<SceneObject>> _children;
    std::vector<Ref<Component>> _components;
    int _instanceId;
    bool _active = true;
    bool _inScene = false;
};

/// The objects that exist in the running game.
struct Scene {
    static const std::vector<Ref<SceneObject>>& roots();
    /// The first active object of that name, or at that "a/b/c" path, at any depth.
    static Ref<SceneObject> find(std::string_view path);
    /// Begins an empty scene: destroys the roots that are not kept across scenes.
    static void load(std::string path);
    static const std::string& path();
    /// Destroys every object.
    static void clear();

    /// The number of a named layer; -1 when there is none.
    static int layerByName(std::string_view name);

    /// The frame loop's calls, which reach the components in the order of their creation.
    static void fixedUpdate();
    static void update();
    static void animate(float seconds);
    static void pause(bool paused);
    static void quit();
};

}  // namespace platform
