#pragma once

#include <map>

#include "vorna-game/app/SkeletonLoader.h"

namespace Vorna {

/// A sequence that `SkeletonAnimManager` is playing.
struct SkeletonAnimData {
    Ref<skeleton::SkeletonAnimation> skeleton;
    Callback<void(const Ref<skeleton::TrackEntry>&)> Complete;
    std::vector<std::string> animNames;
    bool loop = false;
    /// How many of the names have completed.
    size_t index = 0;
};

/// The older player of animation sequences, for skeletons built into the program. The screens use `SkeletonLoader`.
struct SkeletonAnimManager {
    using Player = Ref<skeleton::SkeletonAnimation>;

    static Player LoadSkeleton(const Ref<platform::ui::Loader3D>& loader, std::string_view name);
    static Ref<skeleton::SkeletonData> _LoadSkeleton(std::string_view name);
    /// Plays the names in turn and runs `func` when all have completed; with `loop` it then starts again.
    static void PlayAnim(const Player& skeleton, Action func, int trackIndex, std::vector<std::string> animNames,
                         bool loop);
    static void PlayAnim(const Player& skeleton, Action func, int trackIndex, std::string animName, bool loop);
    static void StopAnim(const Player& sg, int trackIndex, float mixDuration);
    static void setAnimationSpeed(const Player& skeleton, float speed);

private:
    static void forget(int instanceId);
    static void forgetThoseGone();

    /// By the instance id of the skeleton's object.
    static inline std::map<int, SkeletonAnimData> _skeletonanimdatas;
};

/// The older wrapper of one skeleton. It has no source of skeletons, so it only remembers what it is asked to play
/// until it is handed one.
class SkeletonAnim {
public:
    void loadSkeleton(int skeletonId, const Action& callback);
    void PlayAnim(std::string name, bool loop) { play(std::move(name), loop, nullptr); }
    void PlayAnim(std::string name, Action func) { play(std::move(name), false, std::move(func)); }
    void setAnimScale(float scale);
    void setAnimSpeed(float sp) { _cursp = sp; }

    SkeletonAnimManager::Player animSkeleton;

private:
    void play(std::string name, bool loop, Action func);

    std::string _curAnimName;
    float _curAnimScale = 1;
    bool _curloop = false;
    float _cursp = 1;
    Action _curFunc;
};

}  // namespace Vorna
