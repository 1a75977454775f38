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

/// A way of shading a `Graphic`.
class Material : public Asset {};

/// Base of the images and labels that live on scene objects rather than in the UI toolkit.
class Graphic : public Component {
public:
    /// Empty for the ordinary shading.
    Ref<Material> material;
};

/// Marks an object that a mesh would be shown on. There are no meshes, so it draws nothing.
class MeshRenderer : public Component {
public:
    Ref<Component> clone() const override { return make<MeshRenderer>(); }
};

/// Questions to the 3D world, which holds neither colliders nor walkable ground.
struct World {
    static std::optional<Vec3> raycast(const Ray&, float /*distance*/, int /*layerMask*/) { return std::nullopt; }
    static std::optional<Vec3> nearestWalkable(Vec3, float /*distance*/, int /*areaMask*/) { return std::nullopt; }
};

}  // namespace platform
