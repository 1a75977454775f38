/*
 * Turns drawing calls into a list of vertices, indices and batches for the graphics card. Shapes
 * are given in the current space; `Recorder::add` brings them to pixels and clips them, and `emit`
 * appends them to a batch that fits the current state. `begin` must open each picture, as it
 * empties the list and resets the state. `save` and `restore` bracket changes of transform, tint,
 * clip and blend, and also end masks. Curved shapes are first traced as an edge with normals, then
 * filled or stroked with a soft border.
 */
#include "vorna-platform/render/Canvas.h"

#include <algorithm>
#include <cmath>

#include "vorna-platform/base/Numbers.h"
#include "vorna-platform/render/DrawList.h"
#include "vorna-platform/render/Font.h"
#include "vorna-platform/render/Texture.h"
#include "vorna-platform/render/TextureStore.h"
#include "vorna-platform/render/Utf8.h"

namespace platform {

namespace {

using StencilAction = StencilUse::Action;

// Larger glyphs are rasterised at this size and stretched from there.
constexpr int LargestGlyphPixels = 320;
// In quarters of a raster pixel, so an outline is at most 50 such pixels wide.
constexpr int WidestOutlineQuarters = 200;

// The corners go round from the top left by way of the top right. `emit` needs them in order
// around the edge, and `traceRounded` relies on the first being the top left.
std::array<MeshVertex, 4> quad(const Rect& target, const Rect& source, Color color) {
    return {{{target.position(), source.position(), color},
             {{target.right(), target.y}, {source.right(), source.y}, color},
             {{target.right(), target.bottom()}, {source.right(), source.bottom()}, color},
             {{target.x, target.bottom()}, {source.x, source.bottom()}, color}}};
}

Rect inset(const Rect& rect, float by) { return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by}; }

// Adding a half rounds to the nearest step: 0.5 becomes 128.
uint8_t toByte(float channel) { return truncateTo<uint8_t>(channel * 255 + 0.5f); }

/// Keeps the side of a convex polygon on which `distance` is not negative.
template <class Distance>
void cut(std::vector<MeshVertex>& polygon, std::vector<MeshVertex>& spare, Distance distance) {
    spare.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const MeshVertex& from = polygon[i];
        const MeshVertex& to = polygon[(i + 1) % polygon.size()];
        const float before = distance(from.position);
        const float after = distance(to.position);
        if (before >= 0) spare.push_back(from);
        // The edge crosses the line only if the signs differ. A corner right on the line gives a
        // product of zero, so it is kept without a double. Distances of 3 and -1 put the new
        // corner at 0.75 of the way, with texture place and colour mixed alike.
        if (before * after < 0) {
            const float t = before / (before - after);
            spare.push_back(
                {mix(from.position, to.position, t), mix(from.source, to.source, t), mix(from.color, to.color, t)});
        }
    }
    polygon.swap(spare);
}

/// The magnification at which to rasterise text that is shown at `zoom`. A few steps serve for all, so that a zooming
/// board does not fill the atlas with a size for every frame.
float glyphZoom(float zoom) {
    for (const float step : {0.5f, 0.75f, 1.f, 1.5f, 2.f}) {
        // A picture may be enlarged by up to 15 percent before the next step is taken: a zoom of
        // 1.1 uses 1, and 1.2 uses 1.5.
        if (zoom <= step * 1.15f) return step;
    }
    return 3;
}

}  // namespace

struct Canvas::Recorder {
    // All that `save` keeps and `restore` brings back. The list itself and `added` are not part of
    // it.
    struct State {
        Affine transform;
        Color tint;
        /// In pixels.
        Rect clip;
        StencilUse stencil;
        /// How many masks are in force.
        int masks = 0;
        // An index into the list's `matrices`.
        int matrix = Batch::NoMatrix;
        Blend blend = Blend::Normal;
        bool grayed = false;
    };

    /// A point of a shape's edge, and the way outwards from it.
    struct EdgePoint {
        Vec2 position;
        Vec2 normal;
    };

    bool isMasking() const { return state.stencil.action != StencilAction::Paint; }
    // A shape that marks the stencil counts even under a fully transparent tint, as it shapes the
    // mask and not the colour.
    bool isHidden() const { return state.clip.empty() || (state.tint.a <= 0 && !isMasking()); }

    /// Pixels a unit.
    float scale() const {
        const Affine& t = state.transform;
        // The longer of the images of the two unit steps, so a scaling by 2 and 3 gives 3.
        return std::sqrt(std::max(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d));
    }

    /// Adds a convex polygon given in the present space.
    void add(const Texture* texture, std::span<const MeshVertex> corners) {
        if (isHidden()) return;
        polygon.assign(corners.begin(), corners.end());
        bool inside = true;
        const Rect& clip = state.clip;
        for (MeshVertex& corner : polygon) {
            const Vec2 p = corner.position = state.transform.apply(corner.position);
            inside = inside && p.x >= clip.x && p.y >= clip.y && p.x <= clip.right() && p.y <= clip.bottom();
        }
        // Measured before the cuts, which may leave fewer than three corners. The mapping is the
        // same all over the polygon, so clipping does not change the result.
        const float shrink = texture && polygon.size() >= 3 ? texelsPerPixel(polygon) : 0;
        if (!inside) {
            cut(polygon, spare, [&](Vec2 p) { return p.x - clip.x; });
            cut(polygon, spare, [&](Vec2 p) { return clip.right() - p.x; });
            cut(polygon, spare, [&](Vec2 p) { return p.y - clip.y; });
            cut(polygon, spare, [&](Vec2 p) { return clip.bottom() - p.y; });
        }
        if (polygon.size() < 3) return;
        // Reported only once something is left to draw, so pictures outside the clip do not count.
        if (texture) texture->store().drawnAt(shrink);
        emit(texture, polygon);
    }

    /// Along the screen axis where the texture shrinks most, from the first three corners. None for a flat triangle.
    static float texelsPerPixel(std::span<const MeshVertex> corners) {
        const Vec2 p1 = corners[1].position - corners[0].position, p2 = corners[2].position - corners[0].position;
        const Vec2 s1 = corners[1].source - corners[0].source, s2 = corners[2].source - corners[0].source;
        const float area = p1.x * p2.y - p1.y * p2.x;
        if (std::abs(area) < 1e-6f) return 0;
        // The texels that a step of a pixel across and down covers.
        const Vec2 across = (s1 * p2.y - s2 * p1.y) / area, down = (s2 * p1.x - s1 * p2.x) / area;
        return std::sqrt(std::max(across.x * across.x + across.y * across.y, down.x * down.x + down.y * down.y));
    }

    /// A black rectangle over the whole picture, with no mask or colour matrix, darkens what lies under it evenly:
    /// blending is linear in the colours, so it is folded into the colours of the vertices drawn so far and of the
    /// background, and no pixel is shaded once more for it. Not over what was added, which may have reached white:
    /// the frame buffer holds no more, and darkening that is not darkening what it would have been.
    bool darkensAll(const Rect& rect, Color color) {
        // Alpha of 1 or more is left to ordinary drawing, as is anything tinted to a colour other
        // than black.
        const Color shown = color * state.tint;
        const Affine& t = state.transform;
        if (added || shown.r != 0 || shown.g != 0 || shown.b != 0 || shown.a >= 1 || isMasking() || state.masks > 0 ||
            state.matrix != Batch::NoMatrix || state.blend != Blend::Normal || t.b != 0 || t.c != 0) {
            return false;
        }
        // Nothing is rotated at this point, so two opposite corners describe the rectangle. A
        // negative scale may swap them, hence the minima and maxima below.
        const Vec2 from = t.apply(rect.position()), to = t.apply({rect.right(), rect.bottom()});
        const auto width = static_cast<float>(list.width), height = static_cast<float>(list.height);
        const Rect& clip = state.clip;
        const bool covers = std::min(from.x, to.x) <= 0 && std::min(from.y, to.y) <= 0 &&
                            std::max(from.x, to.x) >= width && std::max(from.y, to.y) >= height;
        if (!covers || clip.x > 0 || clip.y > 0 || clip.right() < width || clip.bottom() < height) return false;
        // As the graphics card blends it: what the sheet's alpha, in a byte, leaves of the colour under it.
        const int left = 255 - toByte(shown.a);
        // An alpha of 0.5 is 128 as a byte and leaves 127, so a channel of 200 becomes 100. The
        // vertices' own alpha stays, since only the colours darken.
        for (Vertex& vertex : list.vertices) {
            for (int channel = 0; channel < 3; ++channel) {
                vertex.color[channel] = static_cast<uint8_t>((vertex.color[channel] * left + 127) / 255);
            }
        }
        list.shade *= static_cast<float>(left) / 255;
        return true;
    }

    /// Adds a convex polygon given in pixels, as it is.
    void emit(const Texture* texture, std::span<const MeshVertex> corners) {
        // Must come before the indices are added: it may begin a batch, which starts at the
        // present number of indices.
        const uint8_t slot = slotFor(texture);
        const Vec2 size = texture ? texture->bounds().size() : Vec2{1, 1};
        // The tint belongs to what is painted, so shapes that mark the stencil go without it.
        const Color tint = isMasking() ? Color::white() : state.tint;
        const auto first = static_cast<uint32_t>(list.vertices.size());
        // Stays set until the next `begin`, whatever blend follows, because `darkensAll` touches
        // all vertices so far.
        added = added || state.blend == Blend::Additive;
        for (const MeshVertex& corner : corners) {
            const Color color = corner.color * tint;
            list.vertices.push_back({corner.position,
                                     {corner.source.x / size.x, corner.source.y / size.y},
                                     {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)},
                                     slot,
                                     state.grayed,
                                     state.blend == Blend::Additive});
        }
        // A fan around the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3. This
        // covers the shape properly only if it is convex.
        for (uint32_t i = 2; i < corners.size(); ++i) {
            for (const uint32_t index : {first, first + i - 1, first + i}) list.indices.push_back(index);
        }
        // Needs at least three corners, or the unsigned subtraction could wrap. `add` checks this,
        // and `coverStencil` passes four.
        list.batches.back().indexCount += (corners.size() - 2) * 3;
    }

    /// Sees to it that the last batch has the present state and holds the texture.
    uint8_t slotFor(const Texture* texture) {
        const int matrix = isMasking() ? Batch::NoMatrix : state.matrix;
        const auto beginBatch = [&] { list.batches.push_back({list.indices.size(), 0, state.stencil, matrix}); };
        // Only the stencil use and the matrix split batches here. Blend and greying travel with
        // each vertex, so changing them costs no further draw call.
        if (list.batches.empty() || list.batches.back().stencil != state.stencil ||
            list.batches.back().matrix != matrix) {
            beginBatch();
        }
        if (!texture) return Vertex::NoTexture;
        for (int slot = list.batches.back().textureCount - 1; slot >= 0; --slot) {
            if (list.batches.back().textures[slot].get() == texture) return static_cast<uint8_t>(slot);
        }
        // The new batch has the same state but no textures yet, so the texture takes its first
        // slot.
        if (list.batches.back().textureCount == Batch::MaxTextures) beginBatch();
        Batch& batch = list.batches.back();
        batch.textures[batch.textureCount] = refOf(texture);
        return static_cast<uint8_t>(batch.textureCount++);
    }

    // Takes pixels and goes straight to `emit`, past both transform and clip. The callers pass a
    // clip rectangle, which is in pixels already.
    void coverStencil(StencilUse use, const Rect& pixels) {
        const StencilUse before = std::exchange(state.stencil, use);
        emit(nullptr, quad(pixels, {}, Color::white()));
        state.stencil = before;
    }

    void traceRounded(const Rect& rect, Vec2 radii) {
        // The number of steps grows with the root of the radius in pixels, as flatter arcs need
        // fewer: 16 pixels give 6 steps a corner, and 100 give 15.
        const int steps = std::clamp(toInt(std::sqrt(std::max(radii.x, radii.y) * scale()) * 1.5f), 2, 24);
        const Rect centers{rect.x + radii.x, rect.y + radii.y, rect.width - 2 * radii.x, rect.height - 2 * radii.y};
        edge.clear();
        // With y down, the first arc turns from left to up, which suits the top left corner. Each
        // further corner begins a quarter turn on, in the order that `quad` gives them.
        float start = Pi;
        for (const MeshVertex& center : quad(centers, {}, {})) {
            for (int step = 0; step <= steps; ++step) {
                const float angle = start + Pi / 2 * static_cast<float>(step) / static_cast<float>(steps);
                const Vec2 way{std::cos(angle), std::sin(angle)};
                // An ellipse's normal is not the way from its centre. Swapping the radii gives its
                // direction, and for a circle the two agree.
                edge.push_back({center.position + Vec2{way.x * radii.x, way.y * radii.y},
                                Vec2{way.x * radii.y, way.y * radii.x}.normalized()});
            }
            start += Pi / 2;
        }
    }

    void tracePolygon(std::span<const Vec2> corners) {
        const auto at = [&](size_t index) { return corners[index % corners.size()]; };
        // The sign of this doubled area tells which way round the corners go, so that the normals
        // point outwards for either order.
        float area = 0;
        for (size_t i = 0; i < corners.size(); ++i) area += at(i).x * at(i + 1).y - at(i + 1).x * at(i).y;
        const auto normalOf = [&](Vec2 side) { return Vec2{side.y, -side.x}.normalized() * (area < 0 ? -1.f : 1.f); };
        edge.clear();
        for (size_t i = 1; i <= corners.size(); ++i) {
            // Dividing the mean by its squared length makes both sides move out by the full
            // distance: at a right angle, normals up and right give (1, -1). The lower bound keeps
            // a sharp corner from shooting out further than twice the distance.
            const Vec2 mean = (normalOf(at(i) - at(i - 1)) + normalOf(at(i + 1) - at(i))) / 2;
            edge.push_back({at(i), mean / std::max(mean.x * mean.x + mean.y * mean.y, 0.25f)});
        }
    }

    /// The strip between two distances outwards from the traced edge.
    void addBand(float inner, Color innerColor, float outer, Color outerColor) {
        // Negative distances lie inside the edge. The last strip leads back to the first point,
        // which closes the ring.
        for (size_t i = 0; i < edge.size(); ++i) {
            const EdgePoint& from = edge[i];
            const EdgePoint& to = edge[(i + 1) % edge.size()];
            const MeshVertex corners[] = {{from.position + from.normal * inner, {}, innerColor},
                                          {from.position + from.normal * outer, {}, outerColor},
                                          {to.position + to.normal * outer, {}, outerColor},
                                          {to.position + to.normal * inner, {}, innerColor}};
            add(nullptr, corners);
        }
    }

    // Half a pixel in units of the present space. The bound avoids a division by zero when the
    // transform shrinks everything to nothing.
    float halfPixel() const { return 0.5f / std::max(scale(), 0.001f); }

    // The solid part ends half a pixel inside the edge, and a band fades out to half a pixel
    // outside it. The soft border is therefore one pixel wide and centred on the true edge.
    void fillTraced(Color color) {
        const float blur = halfPixel();
        shape.clear();
        for (const EdgePoint& point : edge) shape.push_back({point.position - point.normal * blur, {}, color});
        add(nullptr, shape);
        addBand(-blur, color, blur, color.withAlpha(0));
    }

    void strokeTraced(float lineWidth, Color color) {
        // The stroke lies inside the traced edge. For a line thinner than a pixel the blur is held
        // to half its width, so that the middle band shrinks to nothing instead of turning inside
        // out.
        const float blur = std::min(halfPixel(), lineWidth / 2);
        addBand(-lineWidth - blur, color.withAlpha(0), -lineWidth + blur, color);
        addBand(-lineWidth + blur, color, -blur, color);
        addBand(-blur, color, blur, color.withAlpha(0));
    }

    /// With an outline, draws that in place of the glyphs.
    void addGlyphs(const Font& font, std::span<const PlacedGlyph> glyphs, const TextOutline* outline) {
        const float shownScale = scale();
        const float rasterScale = textScale * glyphZoom(shownScale / textScale);
        const Affine placed = state.transform;
        // Upright text at its raster size is set on whole pixels, which keeps it crisp.
        const bool snaps = placed.b == 0 && placed.c == 0 && std::abs(placed.a - rasterScale) < 0.002f &&
                           std::abs(placed.d - rasterScale) < 0.002f;
        // Corners are then computed in pixels, so `add` must not transform them again. The old
        // transform is put back after the loop.
        if (snaps) state.transform = {};
        for (const PlacedGlyph& glyph : glyphs) {
            const int wanted = toInt(glyph.size * rasterScale + 0.5f);
            if (wanted < 1) continue;
            const int pixelSize = std::min(wanted, LargestGlyphPixels);
            // Taken from the limited size: a glyph wanted at 640 pixels is rasterised at 320, and
            // each of its pixels covers twice as much.
            const float unitsPerPixel = glyph.size / static_cast<float>(pixelSize);
            // An outline 2 units wide on a glyph of size 20, rasterised at 40 pixels, comes to 16
            // quarters. It is never less than one, as 0 asks for the plain glyph.
            const int quarters =
                outline ? std::clamp(toInt(outline->width / unitsPerPixel * 4 + 0.5f), 1, WidestOutlineQuarters) : 0;
            const GlyphPicture& picture = font.picture(glyph.character, pixelSize, quarters);
            if (!picture.page) continue;

            const Vec2 pixel = placed.apply(glyph.pen);
            const Vec2 pen = snaps ? Vec2{std::round(pixel.x), std::round(pixel.y)} : glyph.pen;
            // When snapped, positions are in pixels, and the factor is 1 unless the size limit
            // applied.
            const float stretch = snaps ? static_cast<float>(wanted) / static_cast<float>(pixelSize) : unitsPerPixel;
            const Vec2 corner = pen + picture.offset * stretch;
            const Rect target{corner.x, corner.y, picture.source.width * stretch, picture.source.height * stretch};
            // The outline fades along with its glyph.
            const Color color = outline ? outline->color.withAlpha(outline->color.a * glyph.color.a) : glyph.color;
            add(picture.page, quad(target, picture.source, color));
        }
        state.transform = placed;
    }

    DrawList list;
    State state;
    /// Whether anything drawn so far is added to what lies under it.
    bool added = false;
    // A stack: `restore` takes from its end.
    std::vector<State> saved;
    float textScale = 1;
    /// Working space, kept so that a steady frame allocates nothing.
    std::vector<MeshVertex> polygon, spare, shape;
    std::vector<EdgePoint> edge;
    std::vector<PlacedGlyph> line;
};

Canvas::Canvas() : _recorder(std::make_unique<Recorder>()) {}
Canvas::~Canvas() = default;

void Canvas::begin(int width, int height, float textScale) {
    DrawList& list = _recorder->list;
    list.width = width;
    list.height = height;
    // Clearing keeps the vectors' memory for the next picture.
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    list.matrices.clear();
    list.shade = 1;
    _recorder->added = false;
    _recorder->saved.clear();
    // `size` reads the list, so the width and height must be set before this. The whole state
    // returns to its defaults, with the full picture as clip.
    _recorder->state = {.clip = {0, 0, size().x, size().y}};
    _recorder->textScale = textScale;
}

Vec2 Canvas::size() const { return {static_cast<float>(drawList().width), static_cast<float>(drawList().height)}; }
int Canvas::drawCalls() const { return static_cast<int>(drawList().batches.size()); }
const DrawList& Canvas::drawList() const { return _recorder->list; }

void Canvas::save() { _recorder->saved.push_back(_recorder->state); }

// Without a matching `save` this does nothing.
void Canvas::restore() {
    Recorder& r = *_recorder;
    if (r.saved.empty()) return;
    const bool endsMask = r.state.masks > r.saved.back().masks;
    r.state = r.saved.back();
    r.saved.pop_back();
    // Runs after the outer state is back, so that the stencil is reset to the outer number of
    // masks and over the outer clip, which contains the inner one.
    if (endsMask) r.coverStencil({StencilAction::Reset, r.state.masks}, r.state.clip);
}

// The inner transform acts on a point first, then those set before it.
void Canvas::transform(const Affine& inner) { _recorder->state.transform = currentTransform() * inner; }
void Canvas::translate(Vec2 by) { transform(Affine::translation(by)); }
void Canvas::scale(Vec2 by) { transform(Affine::scaling(by)); }
void Canvas::rotate(float degrees) { transform(Affine::rotation(degrees)); }
const Affine& Canvas::currentTransform() const { return _recorder->state.transform; }

// Factors pile up until `restore`: 0.5 within 0.5 shows a quarter. Greying, blend and matrix
// replace the earlier setting instead.
void Canvas::multiplyAlpha(float alpha) { _recorder->state.tint.a *= alpha; }
void Canvas::multiplyTint(Color tint) { _recorder->state.tint = _recorder->state.tint * tint; }
void Canvas::setGrayed(bool grayed) { _recorder->state.grayed = grayed; }
void Canvas::setBlend(Blend blend) { _recorder->state.blend = blend; }

void Canvas::setColorMatrix(const ColorMatrix& matrix) {
    constexpr ColorMatrix Identity = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    // Identity is not recorded, and the matrix in force stays as it was.
    if (matrix == Identity) return;
    auto& matrices = _recorder->list.matrices;
    // Setting the same matrix again yields the same index, so `slotFor` can go on with the same
    // batch.
    if (matrices.empty() || matrices.back() != matrix) matrices.push_back(matrix);
    _recorder->state.matrix = static_cast<int>(matrices.size()) - 1;
}

void Canvas::clipRect(const Rect& rect) {
    const Affine& placed = currentTransform();
    // The clip only ever shrinks until `restore`. An empty rectangle clears it, which hides all
    // that follows.
    _recorder->state.clip = rect.empty() ? Rect{} : _recorder->state.clip.intersection(placed.bounds(rect));
    // The clip is upright in pixels, so a rotated rectangle is first held to its bounds and then
    // cut exactly by a mask. Within a mask being drawn, the bounds alone apply, as another mask
    // would replace its stencil action.
    if ((placed.b == 0 && placed.c == 0) || _recorder->isMasking()) return;
    beginMask();
    fillRect(rect, Color::white());
    endMask();
}

bool Canvas::isVisible(const Rect& rect) const {
    // Tests bounds only, so a rotated rectangle may count as visible though just a corner of its
    // bounds meets the clip.
    return !_recorder->isHidden() && !_recorder->state.clip.intersection(currentTransform().bounds(rect)).empty();
}

void Canvas::beginMask(bool inverted) {
    Recorder::State& state = _recorder->state;
    // `raise` takes the number of masks before this one, and `state.masks` then includes it. For a
    // first mask these are 0 and 1.
    const StencilUse raise{StencilAction::Raise, state.masks++};
    // An inverted mask first raises the whole clip, and its shapes then lower their own area
    // again.
    if (inverted) _recorder->coverStencil(raise, state.clip);
    state.stencil = inverted ? StencilUse{StencilAction::Lower, state.masks} : raise;
}

// What follows is painted through the mask. The mask stays in force until the `restore` that
// brings back a lower count.
void Canvas::endMask() { _recorder->state.stencil = {StencilAction::Paint, _recorder->state.masks}; }

void Canvas::drawImage(const Texture& texture, const Rect& source, const Rect& target, Color color) {
    _recorder->add(&texture, quad(target, source, color));
}

void Canvas::drawTriangles(const Texture* texture, std::span<const MeshVertex> vertices) {
    // One or two vertices left over at the end are ignored.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) _recorder->add(texture, vertices.first(3));
}

void Canvas::fillRect(const Rect& rect, Color color) {
    // `darkensAll` comes last because it changes what is already drawn, and must not do so for a
    // hidden or empty rectangle.
    if (rect.empty() || color.a <= 0 || _recorder->isHidden() || _recorder->darkensAll(rect, color)) return;
    _recorder->add(nullptr, quad(rect, {}, color));
}

void Canvas::strokeRect(const Rect& rect, float lineWidth, Color color) {
    const Rect inner = inset(rect, lineWidth);
    // A line so wide that no hole is left fills the rectangle.
    if (inner.empty()) return fillRect(rect, color);
    fillRect({rect.x, rect.y, rect.width, lineWidth}, color);
    fillRect({rect.x, inner.bottom(), rect.width, lineWidth}, color);
    // The upright sides leave out the corners, which the top and bottom have covered. A
    // translucent colour would show darker there if laid on twice.
    fillRect({rect.x, inner.y, lineWidth, inner.height}, color);
    fillRect({inner.right(), inner.y, lineWidth, inner.height}, color);
}

void Canvas::fillRoundedRect(const Rect& rect, float radius, Color color) {
    // A 100 by 20 rectangle limits a radius of 30 to 10, so that opposite arcs do not overlap.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    if (radius <= 0 || color.a <= 0) return fillRect(rect, color);
    _recorder->traceRounded(rect, {radius, radius});
    _recorder->fillTraced(color);
}

void Canvas::strokeRoundedRect(const Rect& rect, float radius, float lineWidth, Color color) {
    if (lineWidth <= 0 || color.a <= 0) return;
    if (radius <= 0) return strokeRect(rect, lineWidth, color);
    if (inset(rect, lineWidth).empty()) return fillRoundedRect(rect, radius, color);
    // The inner edge lies a line width further in, so a smaller radius would turn its corners
    // inside out.
    radius = std::min({std::max(radius, lineWidth), rect.width / 2, rect.height / 2});
    _recorder->traceRounded(rect, {radius, radius});
    _recorder->strokeTraced(lineWidth, color);
}

void Canvas::fillEllipse(const Rect& rect, Color color) {
    if (rect.empty() || color.a <= 0) return;
    // With half the size as radii, the four corner centres fall together and the arcs join into an
    // ellipse.
    _recorder->traceRounded(rect, rect.size() / 2);
    _recorder->fillTraced(color);
}

void Canvas::strokeEllipse(const Rect& rect, float lineWidth, Color color) {
    if (lineWidth <= 0 || color.a <= 0) return;
    if (inset(rect, lineWidth).empty()) return fillEllipse(rect, color);
    _recorder->traceRounded(rect, rect.size() / 2);
    _recorder->strokeTraced(lineWidth, color);
}

// The corners may go round either way, but must form a convex shape.
void Canvas::fillConvex(std::span<const Vec2> corners, Color color) {
    _recorder->tracePolygon(corners);
    _recorder->fillTraced(color);
}

void Canvas::drawLine(Vec2 from, Vec2 to, float lineWidth, Color color) {
    // Square to the line and half its width long, so the ends are cut flat at the two points.
    const Vec2 side = Vec2{to.y - from.y, from.x - to.x}.normalized() * (lineWidth / 2);
    const Vec2 corners[] = {from + side, to + side, to - side, from - side};
    fillConvex(corners, color);
}

void Canvas::drawGlyphs(const Font& font, std::span<const PlacedGlyph> glyphs, const TextOutline& outline) {
    if (_recorder->isHidden()) return;
    // All outlines go down before the first glyph, so none covers a neighbouring letter.
    if (outline.width > 0 && outline.color.a > 0) _recorder->addGlyphs(font, glyphs, &outline);
    _recorder->addGlyphs(font, glyphs, nullptr);
}

void Canvas::drawText(const Font& font, std::string_view text, Vec2 pen, float size, Color color,
                      const TextOutline& outline) {
    std::vector<PlacedGlyph>& line = _recorder->line;
    // The pen moves on by the advance of the character just added, so the step must follow the
    // push.
    for (line.clear(); !text.empty(); pen.x += font.advance(line.back().character, size)) {
        line.push_back({takeCharacter(text), pen, size, color});
    }
    drawGlyphs(font, line, outline);
}

}  // namespace platform
