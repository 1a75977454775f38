/*
 * Loads a skeleton into a `Loader3D` and plays its animations on track 0. Loading is asynchronous,
 * and until it ends `animation()` gives null; offset and scale are kept as values, and the latest
 * play request is kept in `needAnimOnLoad`. `onLoaded` then applies both. If the skeleton cannot
 * be found or loaded, the host loader is disposed.
 */
#include "vorna-game/app/SkeletonLoader.h"

#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-platform/skeleton/SkeletonAnimation.h"
#include "vorna-platform/ui/Ui.h"

namespace Vorna {

using skeleton::TrackEntry;

SkeletonLoader::SkeletonLoader(Ref<platform::ui::Loader3D> host, bool autoDispose)
    : loader(std::move(host)), _autoDispose(autoDispose) {}

Ref<SkeletonLoader> SkeletonLoader::create(const Ref<platform::ui::Loader3D>& loader, std::string_view name) {
    auto created = make<SkeletonLoader>(loader);
    created->loadAnim(name);
    return created;
}

// Null also during a reload, so the other methods do not act on the skeleton that is about to be
// replaced.
Ref<skeleton::SkeletonAnimation> SkeletonLoader::animation() const {
    return _loading || _url.empty() || loader->isDisposed() ? nullptr : loader->animation();
}

void SkeletonLoader::loadAnim(std::string_view name, EventListener stateEvent) {
    _url = name;
    State_Event = std::move(stateEvent);
    // A new skeleton starts without an offset, so `setOffset` has to follow `loadAnim`. The scale
    // is kept.
    _offset = {};
    _loading = true;
    const int resource = LoadControl::getResourceIDByName(fmt::format("skeleton/{0}/{0}_SkeletonData.asset", name));
    if (resource == -1) {
        reportFault("no skeleton named " + _url);
        return loader->dispose();
    }
    LoadControl::loadOne(resource, [self = refOf(this), requested = _url, resource] {
        // Drops answers that are out of date. If "a" and then "b" are asked for, the answer for
        // "a" finds `_url` at "b" and is ignored; if "a" is asked for twice, the second answer
        // finds the loading done.
        if (self->_url == requested && self->_loading) self->onLoaded(resource);
    });
}

void SkeletonLoader::onLoaded(int resource) {
    // Must come first: while it is true `animation()` gives null, and the steps below rely on it.
    _loading = false;
    const auto data = LoadControl::getEngineObjectByType<skeleton::SkeletonData>(resource);
    if (!data) loader->dispose();
    // Covers both missing data, for which the line above has just disposed the loader, and a host
    // that was disposed during the load.
    if (loader->isDisposed()) return;

    loader->setSkeleton(data);
    animation()->state()->onEvent.add(State_Event);
    applyPlacement();
    needAnimOnLoad();
    // Comes last, so its animation takes track 0 from whatever the kept request has put there.
    if (_autoDispose) playOnceAndLeave();
}

void SkeletonLoader::playOnceAndLeave() {
    const auto& animations = animation()->skeletonData->animations;
    if (animations.empty()) return loader->dispose();
    animation()->state()->setAnimation(0, animations.front(), false);
    animation()->state()->onComplete.add(bind(loader, &platform::ui::Loader3D::dispose));
}

// Without an animation this does nothing; the values stay in their fields until `onLoaded` calls
// it again. A scale of 2 becomes 2 times `PixelsPerUnit` in x and y, while z stays 1.
void SkeletonLoader::applyPlacement() {
    if (!animation()) return;
    const Ref<platform::SceneObject> object = animation()->sceneObject();
    object->localPosition = _offset;
    object->localScale = {_scale.x * skeleton::PixelsPerUnit, _scale.y * skeleton::PixelsPerUnit, 1};
}

void SkeletonLoader::setOffset(platform::Vec3 value) {
    _offset = value;
    applyPlacement();
}

void SkeletonLoader::setScaleX(float value) {
    _scale.x = value;
    applyPlacement();
}

void SkeletonLoader::setScaleY(float value) {
    _scale.y = value;
    applyPlacement();
}

void SkeletonLoader::scale(float value) {
    _scale = {value, value};
    applyPlacement();
}

Ref<const skeleton::Animation> SkeletonLoader::getAnim(std::string_view name) const {
    return animation() ? animation()->skeletonData->findAnimation(name) : nullptr;
}

// `isSet` replaces what track 0 plays, otherwise the animation is queued behind it with `delay`.
// Null means that the request was put off until the load ends, that the name is unknown, or that
// it already plays and `replay` is false. In the last two cases `onComplete` is dropped.
Ref<TrackEntry> SkeletonLoader::setAnim(bool isSet, std::string_view name, bool loop, bool replay, float delay,
                                        Action onComplete) {
    const Ref<skeleton::SkeletonAnimation> player = animation();
    if (!player) {
        _loop = loop;
        // Holds one request, so a later one replaces it. The name is copied into a string, as the
        // view may no longer be valid when the load ends.
        needAnimOnLoad = guarded(
            this, [=, this, name = std::string(name)] { setAnim(isSet, name, loop, replay, delay, onComplete); });
        return nullptr;
    }
    const Ref<const skeleton::Animation> found = getAnim(name);
    if (!found || (!replay && player->animationName() == name)) return nullptr;
    Ref<TrackEntry> entry =
        isSet ? player->state()->setAnimation(0, found, loop) : player->state()->addAnimation(0, found, loop, delay);
    entry->onComplete.add(onComplete);
    return entry;
}

Ref<TrackEntry> SkeletonLoader::setAnimBattle(bool isSet, int ac, std::string_view name, bool loop, bool replay,
                                              float delay, Action onComplete) {
    // The whole call is put off, since the search below needs the skeleton's list of animations.
    if (!animation()) {
        _loop = loop;
        needAnimOnLoad = guarded(this, [=, this, name = std::string(name)] {
            setAnimBattle(isSet, ac, name, loop, replay, delay, onComplete);
        });
        return nullptr;
    }
    // For `ac` 3 and "run" this tries "3/run" first. If there is none, the first animation with
    // "/run" anywhere in its name is taken, such as "1/run".
    const std::string ending = fmt::format("/{}", name);
    Ref<const skeleton::Animation> found = getAnim(std::to_string(ac) + ending);
    for (const auto& other : animation()->skeletonData->animations) {
        if (!found && other->name.find(ending) != std::string::npos) found = other;
    }
    return found ? setAnim(isSet, found->name, loop, replay, delay, std::move(onComplete)) : nullptr;
}

// Plays the names in order and starts over after the last, until something else takes the track.
void SkeletonLoader::setAnims(std::vector<std::string> names, Action onComplete) {
    if (!animation()) {
        needAnimOnLoad = guarded(this, [=, this] { setAnims(names, onComplete); });
        return;
    }
    _names = std::move(names);
    _onRoundComplete = std::move(onComplete);
    namesP = 0;
    // One animation always waits behind the one that plays.
    queueNextOfSequence();
    queueNextOfSequence();
}

// With names a, b and c, `setAnims` sets a and queues b. The end of a queues c, the end of b
// queues a again, and the end of c closes the round.
void SkeletonLoader::queueNextOfSequence() {
    if (_names.empty()) return;
    // `namesP` keeps counting and is wrapped only for the lookup, so this holds for the very first
    // animation and not for each new round, which is queued like the rest.
    const bool isFirst = namesP == 0;
    const size_t position = namesP++ % _names.size();
    const bool endsRound = position == _names.size() - 1;
    // `replay` is true because the next name may be the one that plays now, as in a sequence of
    // one name.
    setAnim(isFirst, _names.at(position), false, true, 0, guarded(this, [this, endsRound] {
                if (endsRound) _onRoundComplete();
                queueNextOfSequence();
            }));
}

}  // namespace Vorna
