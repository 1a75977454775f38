/*
 * Turns screen points into world rays for a camera and copies a camera's settings.
 */
#include "vorna-platform/engine/World.h"

#include <cmath>

#include "vorna-platform/engine/Screen.h"

namespace platform {

Ray Camera::screenPointToRay(Vec2 point) const {
    const Vec2 screen = Screen::size();
    const Rect view = Affine::scaling(screen).bounds(viewport);
    // One scale from half the view's height serves both axes. With 60 degrees and a view 800 high,
    // a point 400 above the centre has slope tan(30°), about 0.577.
    const Vec2 slope = (point - view.center()) * (std::tan(radians(fieldOfView / 2)) / (view.height / 2));
    const Ref<SceneObject> object = sceneObject();
    return {object->position(), object->rotation() * Vec3{slope.x, slope.y, 1}.normalized()};
}

Ref<Component> Camera::clone() const {
    auto twin = make<Camera>();
    twin->depth = depth;
    twin->fieldOfView = fieldOfView;
    twin->viewport = viewport;
    return twin;
}

}  // namespace platform
