#pragma once

#include <map>
#include <optional>
#include <span>

#include "vorna-platform/render/Damage.h"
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

    /// Brings the picture that it keeps, in a frame buffer of its own, up to `list`: only where that differs from the
    /// last picture, and without what lies under an opaque picture that covers all that is redrawn. False when nothing
    /// differed, and nothing was drawn. It shows as `render` would show it.
    bool renderKept(const DrawList& list, Color background);
    /// Copies the kept picture to the window's frame buffer, with its bottom left corner at (`left`, `bottom`).
    void showKept(int left, int bottom);
    /// Copies only these parts of the kept picture, in the picture's pixels.
    void showKeptParts(int left, int bottom, std::span<const PixelRect> parts);
    /// From now on keeps the picture in the window's own frame buffer, with its bottom left corner at (`left`,
    /// `bottom`), in place of a frame buffer of its own: for a window that shows a part of it at a time and never
    /// swaps it away. A change of place draws everything.
    void keepInWindow(int left, int bottom);
    /// Where the last `renderKept` drew, in the picture's pixels.
    std::span<const PixelRect> redrawn() const { return _redrawn; }
    /// Straight alpha, as `renderToImage`.
    Image keptImage(Color background);
    /// The next `renderKept` draws everything.
    void forgetKept() { _damage.forget(); }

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
    void beginFrame();
    /// Draws the batches, whose indices are in the bound buffer, each shaded as `inRuns` says.
    void drawBatches(const DrawList& list, const std::vector<uint32_t>& indices, std::span<const Batch> batches,
                     std::span<const uint8_t> inRuns);
    void useProgram(const DrawList& list, const Batch& batch, int samplers);
    /// One for each batch that is drawn in runs of one texture.
    void decideRuns(const DrawList& list);
    void drawInRuns(const DrawList& list, const std::vector<uint32_t>& indices, const Batch& batch);
    /// Adds the triangles of `list` that touch the rectangle and show there to `_subsetIndices` and `_subsetBatches`.
    /// Whether an opaque rectangle covers it, so that nothing under it shows.
    bool selectTriangles(const DrawList& list, const PixelRect& reach);
    void ensureKeptTarget(int width, int height);

    void drawIndices(size_t first, size_t count);

    std::map<Variant, Program> _programs;
    int _drawCalls = 0;
    std::vector<uint8_t> _inRuns;

    Damage _damage;
    unsigned _keptFrameBuffer = 0;
    unsigned _keptColor = 0;
    unsigned _keptStencil = 0;
    int _keptWidth = 0;
    int _keptHeight = 0;
    /// Where the picture lies in the window's frame buffer, when it is kept there.
    std::optional<std::pair<int, int>> _inWindow;
    std::span<const PixelRect> _redrawn;
    std::vector<uint32_t> _subsetIndices;
    std::vector<Batch> _subsetBatches;
    std::vector<uint8_t> _subsetInRuns;
    /// Where the batches of each rectangle end.
    std::vector<size_t> _passEnds;
    /// Whether an opaque rectangle covers each.
    std::vector<uint8_t> _passCovered;
};

}  // namespace platform
