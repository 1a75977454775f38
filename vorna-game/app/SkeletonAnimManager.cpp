/*
 * Plays sequences of animations on built-in skeletons and counts their completions. `PlayAnim`
 * puts the whole sequence on a track and keeps a record in a static map, keyed by the id of the
 * skeleton's object; the completion listener finds its record there. `forget` removes record and
 * listener together, and has to run before a skeleton gets a new sequence, or the old listener
 * would count along.
 */
#include "vorna-game/app/SkeletonAnimManager.h"

#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-platform/skeleton/SkeletonAnimation.h"
#include "vorna-platform/ui/Ui.h"

namespace Vorna {

// The name is used for both folder and file: "hero" gives "Skeleton
// Skeletons/hero/hero_SkeletonData".
Ref<skeleton::SkeletonData> SkeletonAnimManager::_LoadSkeleton(std::string_view name) {
    return platform::Assets::builtIn(fmt::format("Skeleton Skeletons/{0}/{0}_SkeletonData", name))
        .as<skeleton::SkeletonData>();
}

SkeletonAnimManager::Player SkeletonAnimManager::LoadSkeleton(const Ref<platform::ui::Loader3D>& loader,
                                                              std::string_view name) {
    // Done first, while the loader still gives the old animation, whose object id is the key. The
    // old sequence is therefore forgotten even if the new name is not found.
    if (loader->animation()) forget(loader->animation()->sceneObject()->instanceId());
    const Ref<skeleton::SkeletonData> data = _LoadSkeleton(name);
    if (!data) return nullptr;
    loader->setSkeleton(data);
    loader->animation()->clearState();
    loader->animation()->initialize(true);
    return loader->animation();
}

void SkeletonAnimManager::PlayAnim(const Player& skeleton, Action func, int trackIndex, std::string animName,
                                   bool loop) {
    PlayAnim(skeleton, std::move(func), trackIndex, std::vector{std::move(animName)}, loop);
}

void SkeletonAnimManager::PlayAnim(const Player& skeleton, Action func, int trackIndex,
                                   std::vector<std::string> animNames, bool loop) {
    // Records of disposed skeletons are cleared out on a later turn, on every call, even one that
    // plays nothing.
    TimeDriver::instance.callLater(&forgetThoseGone);
    if (!skeleton->sceneObject() || animNames.empty()) return;
    const int id = skeleton->sceneObject()->instanceId();
    // The record belongs to the object, not to the track: a sequence on another track of the same
    // skeleton also ends the tracking of the earlier one.
    forget(id);

    skeleton->state()->setAnimation(trackIndex, animNames.front(), loop);
    for (size_t i = 1; i < animNames.size(); ++i) skeleton->state()->addAnimation(trackIndex, animNames[i], loop, 0);

    const auto onComplete = [id, func, trackIndex] {
        SkeletonAnimData& playing = _skeletonanimdatas.at(id);
        // With two names the first completion makes the index 1 and returns; the second makes it 2
        // and ends the round.
        if (++playing.index < playing.animNames.size()) return;
        // A copy, because `forget` erases the record that `playing` refers to.
        const SkeletonAnimData finished = playing;
        forget(id);
        // The next round is started before `func` runs, so a sequence that `func` starts on this
        // skeleton replaces it.
        if (finished.loop) PlayAnim(finished.skeleton, func, trackIndex, finished.animNames, true);
        func();
    };
    // The names are moved away here, so this has to come after the loop that queues them.
    _skeletonanimdatas[id] = {skeleton, onComplete, std::move(animNames), loop};
    skeleton->state()->onComplete.add(_skeletonanimdatas[id].Complete);
}

// Only the track is touched; the record and its listener stay until `forget` removes them.
void SkeletonAnimManager::StopAnim(const Player& sg, int trackIndex, float mixDuration) {
    sg->state()->setEmptyAnimation(trackIndex, mixDuration);
}

void SkeletonAnimManager::setAnimationSpeed(const Player& skeleton, float speed) {
    if (skeleton->state()) skeleton->timeScale = speed;
}

void SkeletonAnimManager::forget(int instanceId) {
    const auto entry = _skeletonanimdatas.extract(instanceId);
    if (!entry.empty()) entry.mapped().skeleton->state()->onComplete.remove(entry.mapped().Complete);
}

void SkeletonAnimManager::forgetThoseGone() {
    std::erase_if(_skeletonanimdatas, [](const auto& entry) { return entry.second.skeleton->isDisposed(); });
}

void SkeletonAnim::loadSkeleton(int skeletonId, const Action& /*callback*/) {
    platform::SceneObject::create(std::to_string(skeletonId));
}

void SkeletonAnim::play(std::string name, bool loop, Action func) {
    _curAnimName = std::move(name);
    _curloop = loop;
    _curFunc = std::move(func);
    // The request is remembered but not played when no skeleton has been handed over.
    if (!animSkeleton) return;
    // The pose is reset and the track emptied first, so that nothing of the previous animation
    // shows in the new one.
    animSkeleton->skeleton()->setToSetupPose();
    animSkeleton->state()->clearTrack(0);
    SkeletonAnimManager::PlayAnim(animSkeleton, _curFunc, 0, _curAnimName, _curloop);
}

void SkeletonAnim::setAnimScale(float scale) {
    _curAnimScale = scale;
    if (animSkeleton) animSkeleton->sceneObject()->localScale = {scale, scale, scale};
}

}  // namespace Vorna
