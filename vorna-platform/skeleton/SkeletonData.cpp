/*
 * Stores skeletons as binary payloads, checks them and works out keyed values. Reading and writing
 * share the `members` functions, so the order of the fields there is the format, and changing it
 * makes stored payloads unreadable. decode and encode both run check, and posing relies on the
 * indices and the order that it enforces.
 */
#include "vorna-platform/skeleton/SkeletonData.h"

#include <algorithm>

#include "vorna-platform/io/Archive.h"
#include "vorna-platform/render/Texture.h"

namespace platform::skeleton {

// A payload is the signature, the bones, the slots and the animations, and then the texture's PNG.
void members(auto& io, Key& it) { io(it.time, it.value, it.ease); }
void members(auto& io, Timeline& it) { io(it.bone, it.channel, it.keys); }
void members(auto& io, Event& it) { io(it.time, it.name); }
void members(auto& io, Animation& it) { io(it.name, it.duration, it.timelines, it.events); }

void members(auto& io, BoneData& it) {
    io(it.name, it.parent);
    // The channel values go through one by one without a count, so a new Channel changes the
    // format.
    for (float& value : it.setup) io(value);
}

void members(auto& io, Slot& it) {
    io(it.bone, it.additive, it.skin);
    for (Rect* rect : {&it.source, &it.target}) io(rect->x, rect->y, rect->width, rect->height);
}

namespace {

constexpr std::string_view Signature = "vorna-skeleton 1";
/// A shorter loop would end without number in one frame.
constexpr float ShortestDuration = 0.001f;

float eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Step: return 0;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        // Overshoots before it settles: t = 0.7 gives about 1.08.
        case Ease::BackOut: return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f);
        // Linear, and also any stored value outside the enum.
        default: return t;
    }
}

void require(bool condition, const char* otherwise) {
    if (!condition) throw std::range_error(otherwise);
}

void check(const Animation& animation, size_t boneCount) {
    require(animation.duration == 0 || animation.duration >= ShortestDuration, "an animation is too short");
    require(std::ranges::is_sorted(animation.events, {}, &Event::time), "events are out of order");
    for (const Timeline& timeline : animation.timelines) {
        require(timeline.bone < boneCount && static_cast<size_t>(timeline.channel) < ChannelCount, "keys of no bone");
        // valueAt reads the first key without testing for one, and its binary search needs sorted
        // times. Equal times pass.
        require(!timeline.keys.empty() && std::ranges::is_sorted(timeline.keys, {}, &Key::time),
                "keys are out of order");
    }
}

void check(const SkeletonData& data) {
    // The post-increment compares with the bone's own index: bone 2 may have parent 0 or 1, or a
    // negative one for none. Skeleton::placements needs this order.
    for (int index = 0; const BoneData& bone : data.bones) require(bone.parent < index++, "a bone precedes its parent");
    for (const Slot& slot : data.slots) require(slot.bone < data.bones.size(), "a picture on no bone");
    for (const Ref<const Animation>& animation : data.animations) check(*animation, data.bones.size());
}

}  // namespace

float Timeline::valueAt(float time) const {
    // Finds the first key later than `time`, whose ease shapes the way to it. Linear keys of 10 at
    // 0 s and 20 at 1 s give 12.5 at 0.25 s. Since last.time <= time < next.time, the division
    // below is never by zero, and of keys at equal times the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

Ref<SkeletonData> SkeletonData::decode(ByteSpan payload) {
    Ref<SkeletonData> data = make<SkeletonData>();
    ArchiveReader reader{payload};
    try {
        std::string signature;
        Archive{reader}(signature);
        require(signature == Signature, "it is no skeleton of this version");
        std::vector<Animation> animations;
        Archive{reader}(data->bones, data->slots, animations);
        for (Animation& animation : animations) data->animations.push_back(make<Animation>(std::move(animation)));
        check(*data);
    } catch (const std::range_error& error) {
        throw AssetError(std::string("the skeleton is damaged: ") + error.what());
    }
    // The PNG has no stored length and is whatever the reader has left, so it must come last.
    // Errors from the texture arise outside the try and pass unchanged.
    data->texture = Texture::fromEncoded({reader.rest.begin(), reader.rest.end()});
    return data;
}

Bytes SkeletonData::encode(ByteSpan png) const {
    check(*this);
    std::string signature(Signature);
    // The `members` functions take non-const references so that they can also read, hence the
    // copies.
    std::vector<BoneData> storedBones = bones;
    std::vector<Slot> storedSlots = slots;
    std::vector<Animation> storedAnimations;
    for (const Ref<const Animation>& animation : animations) storedAnimations.push_back(*animation);
    ArchiveWriter writer;
    Archive{writer}(signature, storedBones, storedSlots, storedAnimations);
    writer.bytes.insert(writer.bytes.end(), png.data(), png.data() + png.size());
    return std::move(writer.bytes);
}

Ref<const Animation> SkeletonData::findAnimation(std::string_view animationName) const {
    for (const Ref<const Animation>& animation : animations) {
        if (animation->name == animationName) return animation;
    }
    return nullptr;
}

}  // namespace platform::skeleton
