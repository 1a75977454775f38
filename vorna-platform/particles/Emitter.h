#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/render/Texture.h"

namespace platform {

/// A number that each particle draws anew.
struct Spread {
    float min = 0;
    float max = 0;
};

/// Values at even steps over a particle's life.
template <class T>
struct Curve {
    T at(float share) const {
        const float place = std::clamp(share, 0.f, 1.f) * static_cast<float>(keys.size() - 1);
        const auto index = static_cast<size_t>(place);
        return mix(keys.at(index), keys.at(std::min(index + 1, keys.size() - 1)), place - static_cast<float>(index));
    }

    std::vector<T> keys;
};

/// What a particle system emits, in design pixels with y down, seconds and degrees. See docs/effects.md.
struct Emitter {
    enum class Area { Box, Disc, Ring };

    std::string picture = "glow";
    /// Empty for a built-in shape.
    Ref<Texture> texture;
    Blend blend = Blend::Normal;
    Vec2 at;
    Vec2 scale{1, 1};

    float delay = 0;
    float duration = 1;
    bool loop = false;
    bool warm = false;
    int burst = 0;
    float rate = 0;

    Area area = Area::Box;
    Vec2 areaSize;
    Spread life{1, 1};
    Spread speed;
    Spread angle{0, 360};
    bool outwards = false;
    bool even = false;
    Vec2 gravity;
    float drag = 0;
    float orbit = 0;

    Spread size{32, 32};
    Vec2 stretch{1, 1};
    Spread rotation;
    Spread spin;
    bool align = false;
    std::vector<Color> tints{Color::white()};
    Curve<float> grow{{1}};
    Curve<float> alpha{{1, 1, 0}};
    Curve<Color> color{{Color::white()}};
};

}  // namespace platform
