#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "vorna-platform/engine/Math.h"
#include "vorna-platform/io/Asset.h"

namespace platform {
class Texture;
}

namespace platform::skeleton {

/// Skeletons are stored as they are drawn, in design pixels with y down; the scene sees them in these units, y up.
inline constexpr float PixelsPerUnit = 100;

/// What can be keyed on a bone. Rotation is in clockwise degrees; alpha is handed down to the bone's children.
enum class Channel : uint8_t { X, Y, Rotation, ScaleX, ScaleY, Alpha };
inline constexpr size_t ChannelCount = 6;

/// A bone's place in its parent, by `Channel`.
using BonePose = std::array<float, ChannelCount>;

/// How a value arrives at a key from the one before.
enum class Ease : uint8_t { Linear, Step, In, Out, InOut, BackOut };

struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;
};

/// The keys of one channel of one bone, in order of time. There is at least one.
struct Timeline {
    float valueAt(float time) const;

    uint32_t bone = 0;
    Channel channel = Channel::X;
    std::vector<Key> keys;
};

struct Event {
    float time = 0;
    std::string name;
};

struct Animation {
    std::string name;
    /// In seconds.
    float duration = 0;
    std::vector<Timeline> timelines;
    /// In order of time.
    std::vector<Event> events;
};

struct BoneData {
    std::string name;
    /// An earlier bone, or -1 for none.
    int32_t parent = -1;
    BonePose setup{0, 0, 0, 1, 1, 1};
};

/// A rigid picture on a bone.
struct Slot {
    uint32_t bone = 0;
    /// In the texture's pixels.
    Rect source;
    /// In the bone's space.
    Rect target;
    bool additive = false;
    /// The only skin that shows it; empty for all.
    std::string skin;
};

/// What every instance of a skeleton shares.
class SkeletonData : public Asset {
public:
    /// Raises `AssetError` when the payload is damaged.
    static Ref<SkeletonData> decode(ByteSpan payload);
    /// The payload of `AssetKind::Skeleton`, with `png` as its texture.
    Bytes encode(ByteSpan png) const;

    /// By exact name; empty when there is none.
    Ref<const Animation> findAnimation(std::string_view animationName) const;

    std::vector<BoneData> bones;
    /// From back to front.
    std::vector<Slot> slots;
    /// In the order of their source.
    std::vector<Ref<const Animation>> animations;
    Ref<Texture> texture;
};

}  // namespace platform::skeleton
