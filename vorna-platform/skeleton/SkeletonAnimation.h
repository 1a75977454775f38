#pragma once

#include "vorna-platform/engine/SceneObject.h"
#include "vorna-platform/skeleton/AnimationState.h"
#include "vorna-platform/skeleton/Skeleton.h"

namespace platform::skeleton {

/// Plays and draws a skeleton on its scene object, whose local position and scale place it. One unit is 100 pixels.
class SkeletonAnimation : public Component {
public:
    /// The component of a new object in the scene; destroy that object to end it.
    static Ref<SkeletonAnimation> create(Ref<SkeletonData> data, const Ref<SceneObject>& parent = nullptr);

    explicit SkeletonAnimation(Ref<SkeletonData> data = nullptr) : skeletonData(std::move(data)) {}

    /// Makes the skeleton and the state from `skeletonData` and sets the starting animation. It leaves existing ones
    /// alone unless `overwrite`. A component that is made with data is initialised at once.
    void initialize(bool overwrite);
    /// Stops every track and returns to the set-up pose.
    void clearState();

    /// Both are empty until initialised. The skeleton is in its present pose.
    const Ref<AnimationState>& state() const { return _state; }
    const Ref<Skeleton>& skeleton() const;
    /// Of the current entry of track 0; empty when there is none.
    std::string animationName() const;

    void dispose() override;
    Ref<Component> clone() const override;
    void draw(Canvas& canvas) const override;

    Ref<SkeletonData> skeletonData;
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1;

protected:
    void onConstructed() override { initialize(false); }
    void onAnimate(float seconds) override;

private:
    Ref<Skeleton> _skeleton;
    Ref<AnimationState> _state;
};

/// The same player as a graphic of the engine's built-in UI.
class SkeletonGraphic final : public SkeletonAnimation {
public:
    using SkeletonAnimation::SkeletonAnimation;

    Ref<Component> clone() const override;
};

}  // namespace platform::skeleton
