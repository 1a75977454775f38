#pragma once

#include <optional>

#include "vorna-platform/engine/SceneObject.h"

namespace platform {

/// A point of view on the world, looking along its object's z axis. The game is all UI, so none shows anything.
class Camera : public Component {
public:
    /// The ray through a point in screen pixels, y up.
    Ray screenPointToRay(Vec2 point) const;
    Ref<Component> clone() const override;

    float depth = 0;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// The share of the screen that it covers.
    Rect viewport{0, 0, 1, 1};
};

/// Questions to the 3D world, which holds neither colliders nor walkable ground.
struct World {
    static std::optional<Vec3> raycast(const Ray&, float /*distance*/, int /*layerMask*/) { return std::nullopt; }
    static std::optional<Vec3> nearestWalkable(Vec3, float /*distance*/) { return std::nullopt; }
};

}  // namespace platform
