/*
 * Holds the tree of scene objects and drives the hooks of their components. Parents own their
 * children and components through Ref and are pointed back to by raw pointers, which are cleared
 * when either side goes. Changes of parent, activity or enabling end in Component::refresh, which
 * compares what a component should be with what it is and calls the hooks for the difference.
 * Created components also enter one scene-wide list of weak references, over which the Scene calls
 * run frame by frame. Hooks may change the tree, so loops that call them work on copies or by
 * index.
 */
#include "vorna-platform/engine/SceneObject.h"

#include <algorithm>
#include <array>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/render/Canvas.h"

namespace platform {

namespace {

// The roots are owned here; the components are only listed, and belong to their objects.
struct SceneState {
    std::vector<Ref<SceneObject>> roots;
    /// In the order of creation.
    std::vector<Weak<Component>> components;
    std::string path;
    int lastInstanceId = 0;
};

SceneState& scene() {
    static auto* const instance = new SceneState;
    return *instance;
}

/// Also reaches the components that the calls create.
template <class Call>
void forEachComponent(std::string_view where, Call call) {
    // The size is read anew each time and the entry is found by index, as a call may append to the
    // list and move its storage. The locked Ref keeps the component alive through its own call.
    for (size_t i = 0; i < scene().components.size(); ++i) {
        const Ref<Component> component = scene().components[i].lock();
        if (component && !component->isDisposed()) contain(where, [&] { call(*component); });
    }
}

// Searches depth first and tries the path from each active object, not just from the given ones:
// "A/B" finds a B directly under an A at any depth. A match that is inactive somewhere along its
// path is passed over, and the search goes on below.
Ref<SceneObject> findActive(const std::vector<Ref<SceneObject>>& objects, std::string_view path) {
    const size_t slash = path.find('/');
    for (const Ref<SceneObject>& object : objects) {
        if (!object->activeSelf()) continue;
        if (object->name == path.substr(0, slash)) {
            Ref<SceneObject> found = slash == path.npos ? object : object->find(path.substr(slash + 1));
            if (found && found->activeInHierarchy()) return found;
        }
        if (Ref<SceneObject> found = findActive(object->children(), path)) return found;
    }
    return nullptr;
}

// A scale of 0 has no inverse; 0 keeps infinities out of the positions.
float divideOrZero(float value, float divisor) { return divisor == 0 ? 0 : value / divisor; }

}  // namespace

Ref<SceneObject> Component::sceneObject() const { return refOf(_object); }

void Component::setEnabled(bool enabled) {
    _enabled = enabled;
    refresh();
}

// The order matters: refresh first switches a running component off, then onDestroyed runs if
// onCreated ever did, and only then is the object let go, so that both hooks can still reach it.
void Component::dispose() {
    if (!markDisposed()) return;
    refresh();
    if (_created) contain("destroying a component", [&] { onDestroyed(); });
    if (SceneObject* object = std::exchange(_object, nullptr)) std::erase(object->_components, refOf(this));
}

/// Calls the hooks for whatever has changed. A hook may change things again, so nothing is remembered across one.
void Component::refresh() {
    // Asked again after onCreated, which may itself have disposed, moved or deactivated the
    // component.
    const auto isActive = [this] {
        return !isDisposed() && _object && _object->_inScene && _object->activeInHierarchy();
    };
    if (!_created && isActive()) {
        // Set before the hook, so that a refresh from within it does not create the component
        // twice.
        _created = true;
        scene().components.emplace_back(refOf(this));
        contain("creating a component", [&] { onCreated(); });
    }
    if (_running == (_enabled && isActive())) return;
    // Flipped before the hook for the same reason: a nested refresh compares with the new state
    // and calls the opposite hook if need be.
    _running = !_running;
    contain("switching a component", [&] { _running ? onEnabled() : onDisabled(); });
}

SceneObject::SceneObject(std::string objectName) : _instanceId(++scene().lastInstanceId) {
    name = std::move(objectName);
}

// Children and components may outlive the object through other references, and would be left with
// dangling pointers.
SceneObject::~SceneObject() {
    for (const Ref<SceneObject>& child : _children) child->_parent = nullptr;
    for (const Ref<Component>& component : _components) component->_object = nullptr;
}

Ref<SceneObject> SceneObject::create(std::string name, const Ref<SceneObject>& parent) {
    return SceneObject(std::move(name)).instantiate(parent);
}

Ref<SceneObject> SceneObject::instantiate(const Ref<SceneObject>& parent) const {
    Ref<SceneObject> object = copy();
    // Must come before setParent, which puts a parentless object among the roots only if it is in
    // the scene. With a parent, the parent's own state replaces this one.
    object->_inScene = true;
    object->setParent(parent);
    return object;
}

// Copies the subtree without a parent. A component whose clone is null is left out.
Ref<SceneObject> SceneObject::copy() const {
    auto object = make<SceneObject>(name);
    object->localPosition = localPosition;
    object->localRotation = localRotation;
    object->localScale = localScale;
    object->layer = layer;
    object->_active = _active;
    for (const Ref<Component>& component : _components) {
        if (const Ref<Component> twin = component->clone()) {
            // Set before attach, whose refresh already goes by it.
            twin->_enabled = component->_enabled;
            object->attach(twin);
        }
    }
    for (const Ref<SceneObject>& child : _children) child->copy()->setParent(object);
    return object;
}

void SceneObject::dispose() {
    if (!markDisposed()) return;
    // Copies of both lists are walked, as each disposed component or child removes itself from the
    // original.
    for (const Ref<Component>& component : std::vector(_components)) component->dispose();
    for (const Ref<SceneObject>& child : std::vector(_children)) child->dispose();
    detach();
    _inScene = false;
}

void SceneObject::detach() {
    std::erase(_parent ? _parent->_children : scene().roots, refOf(this));
    _parent = nullptr;
}

Ref<SceneObject> SceneObject::parent() const { return refOf(_parent); }

// Puts the object last among its new siblings, even if the parent stays the same. A disposed
// parent disposes the object too. Without a parent, an object outside the scene is held by nobody
// but its callers.
void SceneObject::setParent(const Ref<SceneObject>& parent) {
    if (isDisposed()) return;
    if (parent && parent->isDisposed()) return dispose();
    // Walks from the new parent up to its root before anything is changed, so a throw leaves the
    // tree as it was. Naming the object as its own parent is caught at the first step.
    for (const SceneObject* above = parent.get(); above; above = above->_parent) {
        if (above == this) throw std::logic_error("the scene object " + name + " cannot be its own descendant");
    }
    // Detaching may drop the last other reference to the object.
    const Ref<SceneObject> self = refOf(this);
    detach();
    _parent = parent.get();
    if (parent) {
        parent->_children.push_back(self);
    } else if (_inScene) {
        scene().roots.push_back(self);
    }
    refresh(parent ? parent->_inScene : _inScene);
}

// Passes the scene state down the whole subtree, an object's own components before its children's.
void SceneObject::refresh(bool inScene) {
    if (isDisposed()) return;
    _inScene = inScene;
    for (const Ref<Component>& component : std::vector(_components)) component->refresh();
    for (const Ref<SceneObject>& child : std::vector(_children)) child->refresh(inScene);
}

// An index out of range throws; a negative one turns into a huge one and throws as well.
Ref<SceneObject> SceneObject::child(int index) const { return _children.at(static_cast<size_t>(index)); }

// The path starts at a direct child, active or not. The first child with the name decides: later
// ones of the same name are not tried.
Ref<SceneObject> SceneObject::find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const Ref<SceneObject>& child : _children) {
        if (child->name == path.substr(0, slash))
            return slash == path.npos ? child : child->find(path.substr(slash + 1));
    }
    return nullptr;
}

int SceneObject::siblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : scene().roots;
    const auto found = std::ranges::find(siblings, this, &Ref<SceneObject>::get);
    // An object in no list also gives 0.
    return found == siblings.end() ? 0 : static_cast<int>(found - siblings.begin());
}

void SceneObject::setSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : scene().roots;
    const Ref<SceneObject> self = refOf(this);
    if (std::erase(siblings, self) == 0) return;
    // Clamped to the size without the object itself: of three siblings, the first moved to index 9
    // lands at 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), self);
}

bool SceneObject::activeInHierarchy() const {
    return _active && exists() && (!_parent || _parent->activeInHierarchy());
}

void SceneObject::setActive(bool active) {
    // Refreshes the subtree only on a real change, as the activity of all descendants hangs on
    // this one.
    if (std::exchange(_active, active) != active) refresh(_inScene);
}

Vec3 SceneObject::transformPoint(Vec3 point) const {
    const Vec3 scaled{point.x * localScale.x, point.y * localScale.y, point.z * localScale.z};
    const Vec3 inParent = localPosition + localRotation * scaled;
    return _parent ? _parent->transformPoint(inParent) : inParent;
}

// Undoes transformPoint in reverse, outermost parent first. With position 1 and scale 2 along x,
// and no rotation, 3 becomes 1 + 2 * 3 = 7, and 7 comes back as (7 - 1) / 2 = 3.
Vec3 SceneObject::inverseTransformPoint(Vec3 point) const {
    const Vec3 inParent = _parent ? _parent->inverseTransformPoint(point) : point;
    const Vec3 scaled = localRotation.inverse() * (inParent - localPosition);
    return {divideOrZero(scaled.x, localScale.x), divideOrZero(scaled.y, localScale.y),
            divideOrZero(scaled.z, localScale.z)};
}

void SceneObject::setPosition(Vec3 position) {
    localPosition = _parent ? _parent->inverseTransformPoint(position) : position;
}

Quaternion SceneObject::rotation() const { return _parent ? _parent->rotation() * localRotation : localRotation; }

void SceneObject::attach(const Ref<Component>& component) {
    // A disposed object takes nothing on, and the component is disposed with it.
    if (isDisposed()) return component->dispose();
    component->_object = this;
    _components.push_back(component);
    component->refresh();
}

std::vector<Ref<Component>> SceneObject::allComponents(bool includeInactive) const {
    std::vector<Ref<Component>> all = _components;
    for (const Ref<SceneObject>& child : _children) {
        // Only children are tested: the object's own components are included even while it is
        // inactive.
        if (!includeInactive && !child->_active) continue;
        const auto below = child->allComponents(includeInactive);
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

void SceneObject::draw(Canvas& canvas) const {
    const Canvas::Scope scope(canvas);
    // Turns y over once for the whole tree; drawPlaced recurses without doing so again.
    canvas.scale({1, -1});
    drawPlaced(canvas);
}

void SceneObject::drawPlaced(Canvas& canvas) const {
    if (!_active) return;
    // The images of the x and y axes, of which only x and y are used: half a turn about y makes
    // right.x negative and so mirrors the picture.
    const Vec3 right = localRotation * Vec3{localScale.x, 0, 0};
    const Vec3 up = localRotation * Vec3{0, localScale.y, 0};
    const Canvas::Scope scope(canvas);
    canvas.transform({right.x, right.y, up.x, up.y, localPosition.x, localPosition.y});
    // Components come before children, so a child is painted over its parent and a later sibling
    // over an earlier one. The enabled flag is asked, not whether the component runs, so a tree
    // outside the scene can be drawn.
    for (const Ref<Component>& component : _components) {
        if (component->enabled()) component->draw(canvas);
    }
    for (const Ref<SceneObject>& child : _children) child->drawPlaced(canvas);
}

const std::vector<Ref<SceneObject>>& Scene::roots() { return scene().roots; }
Ref<SceneObject> Scene::find(std::string_view path) { return findActive(scene().roots, path); }
const std::string& Scene::path() { return scene().path; }

void Scene::load(std::string path) {
    // Only a root's own flag counts; the same flag on a descendant does not save it.
    for (const Ref<SceneObject>& root : std::vector(scene().roots)) {
        if (!root->keepAcrossScenes) root->destroy();
    }
    scene().path = std::move(path);
}

// Unlike load, spares no root and leaves the path as it is.
void Scene::clear() {
    for (const Ref<SceneObject>& root : std::vector(scene().roots)) root->destroy();
}

// The place in the list is the layer's number: Water gives 2, an unknown name -1.
int Scene::layerByName(std::string_view name) {
    static constexpr std::array<std::string_view, 10> Layers = {"Default",  "UI",   "Water", "Terrain", "Navmesh",
                                                                "Collider", "Unit", "Vexo",  "Effect",  "Building"};
    const auto found = std::ranges::find(Layers, name);
    return found == Layers.end() ? -1 : static_cast<int>(found - Layers.begin());
}

void Scene::fixedUpdate() {
    forEachComponent("a fixed step", [](Component& component) {
        // A component that has not had onStart yet waits for the next update.
        if (component._running && component._started) component.onFixedUpdate();
    });
}

void Scene::update() {
    // Expired entries are dropped here, before the passes, since removing some during one would
    // shift the indexes it goes by.
    std::erase_if(scene().components, [](const Weak<Component>& component) { return !component; });
    // All starts come before the first update. A component created during this pass still starts
    // in it; one created during the next pass waits for the following update.
    forEachComponent("starting a component", [](Component& component) {
        if (component._running && !std::exchange(component._started, true)) component.onStart();
    });
    forEachComponent("updating a component", [](Component& component) {
        if (component._running && component._started) component.onUpdate();
    });
}

void Scene::animate(float seconds) {
    forEachComponent("animating a component", [seconds](Component& component) {
        // Does not wait for onStart, unlike the updates.
        if (component._running) component.onAnimate(seconds);
    });
}

void Scene::pause(bool paused) {
    // Reaches disabled components too, as does quit.
    forEachComponent("pausing a component", [paused](Component& component) { component.onPause(paused); });
}

void Scene::quit() {
    forEachComponent("quitting", [](Component& component) { component.onQuit(); });
}

}  // namespace platform
