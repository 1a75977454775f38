#pragma once

#include <vector>

#include "vorna-platform/base/Ref.h"
#include "vorna-platform/render/Canvas.h"

namespace platform {

/// A vertex as the graphics card reads it.
struct Vertex {
    static constexpr uint8_t NoTexture = 255;

    /// In pixels.
    Vec2 position;
    Vec2 uv;
    /// Straight alpha.
    std::array<uint8_t, 4> color;
    /// Which of its batch's textures it shows.
    uint8_t slot;
    uint8_t grayed;
    uint8_t additive;
    uint8_t padding = 0;
};

/// The stencil buffer counts the masks that a pixel lies inside.
struct StencilUse {
    enum class Action {
        /// Paints where the count is `depth`.
        Paint,
        /// Where the count is `depth` and the shape is solid, adds or takes away one.
        Raise,
        Lower,
        /// Brings every greater count down to `depth`.
        Reset,
    };

    Action action = Action::Paint;
    int depth = 0;

    bool operator==(const StencilUse&) const = default;
};

/// The triangles of one draw call.
struct Batch {
    static constexpr int MaxTextures = 12;
    static constexpr int NoMatrix = -1;

    size_t firstIndex = 0;
    size_t indexCount = 0;
    StencilUse stencil;
    /// Into `DrawList::matrices`.
    int matrix = NoMatrix;
    int textureCount = 0;
    std::array<Ref<const Texture>, MaxTextures> textures;
};

/// A recorded picture.
struct DrawList {
    int width = 0;
    int height = 0;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<ColorMatrix> matrices;
    /// What is left of the background's colour under black sheets laid over the whole picture. Such a sheet is no
    /// triangle of its own: it darkens the colours of the vertices drawn before it as much.
    float shade = 1;
};

}  // namespace platform
