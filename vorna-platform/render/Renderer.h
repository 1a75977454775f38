#pragma once

#include <map>

#include "vorna-platform/render/DrawList.h"
#include "vorna-platform/render/Image.h"

namespace platform {

/// Shows recorded pictures through OpenGL ES 3. There is one, made at first use in the context that is current then.
class Renderer {
public:
    static Renderer& instance();

    /// Clears the bound frame buffer and draws with the picture's bottom left corner at (`left`, `bottom`).
    void render(const DrawList& list, Color background, int left = 0, int bottom = 0);
    Image renderToImage(const DrawList& list, Color background);

    /// A software rasteriser samples every texture of a call for every pixel, but pays little for a call. There a
    /// batch is drawn in runs of one texture, unless it has many short runs of a few textures.
    bool splitsBatches = false;

    /// The graphics card's draw calls in the last `render`.
    int drawCalls() const { return _drawCalls; }

private:
    /// What a shader is built for.
    struct Variant {
        int samplers;
        bool matrix;
        bool mask;

        auto operator<=>(const Variant&) const = default;
    };

    struct Program {
        unsigned handle;
        int pixelToClip;
        int matrix;
        int offset;
    };

    Renderer();
    void useProgram(const DrawList& list, const Batch& batch, int samplers);
    static bool drawsInRuns(const DrawList& list, const Batch& batch);
    void drawInRuns(const DrawList& list, const Batch& batch);

    void drawIndices(size_t first, size_t count);

    std::map<Variant, Program> _programs;
    int _drawCalls = 0;
};

}  // namespace platform
