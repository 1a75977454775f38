#pragma once

#include <optional>

#include "vorna-platform/skeleton/SkeletonData.h"

namespace platform {
class Canvas;
}

namespace platform::skeleton {

/// Where a bone is now, from the skeleton's origin, in units of 100 pixels with y up.
struct Bone {
    float worldX = 0;
    float worldY = 0;
};

/// One posed instance of skeleton data.
class Skeleton {
public:
    explicit Skeleton(Ref<SkeletonData> data);

    const Ref<SkeletonData>& data() const { return _data; }
    void setToSetupPose();
    /// Sets the channels that the animation keys, and leaves the others.
    void apply(const Animation& animation, float time);
    const std::vector<BonePose>& pose() const { return _pose; }
    /// Moves every bone `share` of the way to another pose of this skeleton.
    void blendTowards(const std::vector<BonePose>& other, float share);

    std::optional<Bone> findBone(std::string_view name) const;
    /// Raises for a skin that no slot names; the empty name shows only what all skins share.
    void setSkin(std::string name);
    const std::string& skin() const { return _skin; }

    /// The box round the pictures that show, in units with y up.
    Rect bounds() const;
    /// In units, y up.
    void draw(Canvas& canvas) const;

    Color color;
    bool flipX = false;

private:
    struct Placement {
        Affine transform;
        float alpha = 1;
    };

    const std::vector<Placement>& placements() const;
    bool shows(const Slot& slot) const;

    Ref<SkeletonData> _data;
    std::vector<BonePose> _pose;
    std::string _skin;
    mutable std::vector<Placement> _placements;
};

}  // namespace platform::skeleton
