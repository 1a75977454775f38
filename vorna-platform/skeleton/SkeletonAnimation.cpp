/*
 * Drives a skeleton as a scene component. initialize makes the skeleton and the state together or
 * leaves both empty, so the other methods test only `_state`. Each frame onAnimate moves the clock
 * alone, and draw gets its pose through skeleton().
 */
#include "vorna-platform/skeleton/SkeletonAnimation.h"

namespace platform::skeleton {

namespace {

template <class Player>
Ref<Component> copyOf(const Player& original) {
    // Made without data, the copy has no state yet, so initialize(false) below is not turned away.
    // It begins with the starting animation, not where the original has got to.
    const Ref<Player> copy = make<Player>();
    copy->skeletonData = original.skeletonData;
    copy->startingAnimation = original.startingAnimation;
    copy->startingLoop = original.startingLoop;
    copy->timeScale = original.timeScale;
    copy->initialize(false);
    return copy;
}

}  // namespace

Ref<SkeletonAnimation> SkeletonAnimation::create(Ref<SkeletonData> data, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = SceneObject::create(data->name, parent);
    return object->addComponent<SkeletonAnimation>(std::move(data));
}

void SkeletonAnimation::initialize(bool overwrite) {
    if (_state && !overwrite) return;
    // The old state is disposed before its replacement is made; with no data, an overwrite leaves
    // both members empty.
    if (_state) _state->dispose();
    _skeleton = skeletonData ? make<Skeleton>(skeletonData) : nullptr;
    _state = skeletonData ? make<AnimationState>(skeletonData) : nullptr;
    if (_state && !startingAnimation.empty()) _state->setAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::clearState() {
    if (_state) _state->clearTracks();
}

const Ref<Skeleton>& SkeletonAnimation::skeleton() const {
    // Posing waits until somebody looks, so a skeleton that is not drawn costs only its clock.
    if (_state) _state->apply(*_skeleton);
    return _skeleton;
}

std::string SkeletonAnimation::animationName() const {
    const Ref<TrackEntry> entry = _state ? _state->getCurrent(0) : nullptr;
    return entry ? entry->animation->name : std::string();
}

void SkeletonAnimation::dispose() {
    if (_state) _state->dispose();
    Component::dispose();
}

Ref<Component> SkeletonAnimation::clone() const { return copyOf(*this); }

Ref<Component> SkeletonGraphic::clone() const { return copyOf(*this); }

void SkeletonAnimation::draw(Canvas& canvas) const {
    if (_state) skeleton()->draw(canvas);
}

void SkeletonAnimation::onAnimate(float seconds) {
    // At a time scale of 2, a frame of 0.02 seconds moves the state on by 0.04.
    if (_state) _state->update(seconds * timeScale);
}

}  // namespace platform::skeleton
