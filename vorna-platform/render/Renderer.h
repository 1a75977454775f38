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
    /// The pixels that the last `renderKept` shaded, once for each layer drawn over them: its triangles, the
    /// background where it was drawn and the copies from the underlay.
    double shadedPixels() const { return _shadedPixels; }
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
    /// Draws the batches, whose vertices and indices are in the bound buffers, each shaded as `inRuns` says.
    void drawBatches(const DrawList& list, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                     std::span<const Batch> batches, std::span<const uint8_t> inRuns);
    void useProgram(const DrawList& list, const Batch& batch, int samplers);
    /// One for each batch that is drawn in runs of one texture.
    void decideRuns(const DrawList& list);
    void drawInRuns(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Batch& batch);
    /// Of a rectangle, the first triangle that it draws of those that paint and of those that count masks, and the
    /// one before which it stops.
    struct DrawnFrom {
        uint32_t paints = 0;
        uint32_t masks = 0;
        uint32_t end = UINT32_MAX;
    };
    /// Adds what each rectangle shows of the triangles of `list` that touch it, from its own first to its end, cut to
    /// the rectangle, to `_keptVertices`, `_subsetIndices` and `_subsetBatches`, in the order of their batches.
    void selectTriangles(const DrawList& list, std::span<const PixelRect> damage, std::span<const DrawnFrom> from);
    /// Adds the part of a convex polygon of `list`'s vertices that lies in `rect`, as triangles of the last batch.
    void addCut(const DrawList& list, std::span<const uint32_t> corners, const PixelRect& rect);
    /// Adds a rectangle of the background to `_keptVertices` and `_subsetIndices`.
    void addClear(const PixelRect& rect, Color background);
    void raiseAlpha(const DrawList& list, std::span<const PixelRect> rects);
    /// Adds a rectangle of the underlay, to be copied to the same place of the kept picture.
    void addCopy(const PixelRect& rect, int width, int height);
    /// Draws rectangles added so without blending, and sets the masks' count to nothing in the first `withMasks`
    /// indices; copies from `texture` where it is given.
    void drawClears(const DrawList& list, size_t first, size_t withMasks, size_t withoutMasks, unsigned texture = 0);
    /// Of the rectangles, what is to clear in each: the background where nothing opaque covers it and it is not
    /// copied from the underlay, the masks where it counts or reads them.
    struct Clearing {
        std::span<const PixelRect> rects;
        std::span<const Damage::Shown> shown;
        std::span<const uint8_t> masks;
        /// Empty where none is copied.
        std::span<const uint8_t> copied;
        /// Where `addClears` put them, and how many of those clear the masks too.
        size_t first = 0;
        size_t withMasks = 0;
        size_t end = 0;
    };
    /// A software rasteriser clears by drawing: adds those rectangles.
    void addClears(Clearing& clearing, Color background);
    /// Clears them in the bound frame buffer, whose bottom left corner lies at (`left`, `bottom`).
    void clear(const DrawList& list, const Clearing& clearing, Color background, int left, int bottom);
    void ensureKeptTarget(int width, int height);
    void ensureUnderlay(int width, int height);
    void dropUnderlay();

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
    double _shadedPixels = 0;
    /// The vertices of the list, then those of the triangles cut to the damage.
    std::vector<Vertex> _keptVertices;
    std::vector<Vertex> _alphaVertices;
    std::vector<uint32_t> _alphaIndices;
    std::vector<uint32_t> _subsetIndices;
    std::vector<Batch> _subsetBatches;
    std::vector<uint8_t> _subsetInRuns;
    /// Of each rectangle, where its triangles start to show and whether opaque rectangles cover it.
    std::vector<Damage::Shown> _rectShown;
    std::vector<DrawnFrom> _rectFrom;
    std::vector<Damage::Shown> _underlayShown;
    std::vector<uint8_t> _underlayMasks;
    /// Of each rectangle, whether it is copied from the underlay.
    std::vector<uint8_t> _rectCopied;
    /// The picture of the background and the triangles before the split of each square (`Damage::underlaySplit`),
    /// in a frame buffer of its own, and the masks that they count.
    unsigned _underlayFrameBuffer = 0;
    unsigned _underlayColor = 0;
    unsigned _underlayStencil = 0;
    int _underlayWidth = 0;
    int _underlayHeight = 0;
    /// Of each rectangle, whether it draws what counts or reads masks.
    std::vector<uint8_t> _rectMasks;
    /// For each row of squares of damage, the rectangles that reach into it.
    std::vector<std::vector<uint32_t>> _rowRects;
};

}  // namespace platform
