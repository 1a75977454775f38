#pragma once

#include <string>
#include <vector>

#include "vorna-platform/base/Object.h"
#include "vorna-platform/render/Image.h"

namespace platform {
class Canvas;
class SceneObject;
}  // namespace platform

namespace content {

struct StudioOptions {
    /// The built content.
    std::string folder;
    /// The screen that a full-screen layout fills.
    platform::Vec2 screen{750, 1334};
    /// Each is "controller=page", by number or name.
    std::vector<std::string> pages;
    /// How long a layout runs before its picture is taken.
    float seconds = 1;
    /// How many frames a strip has.
    int frames = 8;
    platform::Color background = platform::Color::rgb(0x6D7F78);
};

/// Takes pictures of built content with the game's own renderer, and lays them out on one sheet.
class Studio : public platform::Object {
public:
    explicit Studio(StudioOptions options);

    /// "PKG/name", "PKG" for all its layouts, "effect/NAME", "skeleton/NAME" or "skeleton/NAME:ANIMATION". Raises when
    /// there is no such thing.
    void shoot(const std::string& target);
    /// A single picture as it is; several in labelled rows.
    platform::Image sheet() const;

private:
    struct Shot {
        std::string label;
        platform::Image image;
    };

    template <class T>
    platform::Ref<T> load(const std::string& resource) const;
    void addPackage(const std::string& name);
    void shootWidget(const std::string& url);
    void shootEffect(const std::string& name);
    void shootSkeleton(const std::string& name, const std::string& animationName);
    /// Shows what lies in `window`, which is in pixels from the object's origin with y down.
    void shootObject(std::string label, platform::SceneObject& object, const platform::Rect& window);

    StudioOptions _options;
    std::vector<Shot> _shots;
};

}  // namespace content
