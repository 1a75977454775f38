#pragma once

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/engine/Math.h"
#include "vorna-platform/skeleton/AnimationState.h"

namespace platform::ui {
class Loader3D;
}
namespace platform::skeleton {
class SkeletonAnimation;
}

namespace Vorna {

namespace skeleton = platform::skeleton;

/// Loads a skeleton by name into a 3D loader and plays its animations. The last animation asked for while a load is
/// pending plays when that arrives. Make it with `make` or `create`.
class SkeletonLoader final : public Object {
public:
    using EventListener = Callback<void(const Ref<skeleton::TrackEntry>&, const skeleton::Event&)>;

    /// With `autoDispose` the skeleton plays its first animation once and then disposes the 3D loader.
    explicit SkeletonLoader(Ref<platform::ui::Loader3D> host, bool autoDispose = false);
    static Ref<SkeletonLoader> create(const Ref<platform::ui::Loader3D>& loader, std::string_view name);

    /// Resets the offset. `stateEvent` hears the keyed events of this skeleton.
    void loadAnim(std::string_view name, EventListener stateEvent = nullptr);
    void loadAnim(int id, EventListener stateEvent = nullptr) { loadAnim(std::to_string(id), std::move(stateEvent)); }
    const std::string& url() const { return _url; }
    /// Empty until a skeleton has arrived, and while another is on its way.
    Ref<skeleton::SkeletonAnimation> animation() const;

    /// Of the skeleton's origin from the loader's, in design units with y up.
    platform::Vec3 offset() const { return _offset; }
    void setOffset(platform::Vec3 value);
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    /// A negative x mirrors.
    void setScaleX(float value);
    void setScaleY(float value);
    void scale(float value);

    Ref<const skeleton::Animation> getAnim(std::string_view name) const;
    /// Plays at once with `isSet`, or else queues with `delay`. Without `replay` the current animation is left alone.
    /// Gives none when nothing was started. `onComplete` runs at the end of every pass.
    Ref<skeleton::TrackEntry> setAnim(bool isSet, std::string_view name, bool loop, bool replay = true, float delay = 0,
                                      Action onComplete = nullptr);
    /// The same for the animation of action set `ac`, or else of the first set that has one of that name.
    Ref<skeleton::TrackEntry> setAnimBattle(bool isSet, int ac, std::string_view name, bool loop, bool replay = true,
                                            float delay = 0, Action onComplete = nullptr);
    /// Plays the names in turn without end; `onComplete` follows each round.
    void setAnims(std::vector<std::string> names, Action onComplete = nullptr);
    void playAnim(std::string_view name, bool loop) { setAnim(true, name, loop); }
    /// Never calls back when that animation is the current one already.
    void playAnim(std::string_view name, Action onComplete) { setAnim(true, name, _loop, false, 0, onComplete); }

    const Ref<platform::ui::Loader3D> loader;

private:
    void onLoaded(int resource);
    void applyPlacement();
    void playOnceAndLeave();
    void queueNextOfSequence();

    const bool _autoDispose;
    std::string _url;
    bool _loading = false;
    platform::Vec3 _offset;
    platform::Vec2 _scale{1, 1};
    EventListener State_Event;
    /// The remembered request, which is made again after every load.
    Action needAnimOnLoad;
    bool _loop = false;
    std::vector<std::string> _names;
    size_t namesP = 0;
    Action _onRoundComplete;
};

}  // namespace Vorna
