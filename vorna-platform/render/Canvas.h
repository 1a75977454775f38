#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "vorna-platform/engine/Math.h"

namespace platform {

class Font;
class Texture;
struct DrawList;

enum class Blend { Normal, Additive };

/// Four rows (red, green, blue, alpha) of five numbers: the factors of the four straight channels, and an offset.
using ColorMatrix = std::array<float, 20>;

/// A corner of a free triangle.
struct MeshVertex {
    Vec2 position;
    /// In the texture's pixels.
    Vec2 source{};
    Color color{};
};

/// A character with its pen position on the baseline.
struct PlacedGlyph {
    char32_t character = 0;
    Vec2 pen;
    float size = 0;
    Color color{};
};

struct TextOutline {
    /// How far it reaches beyond the glyph.
    float width = 0;
    Color color = Color::black();
};

/// Immediate-mode drawing, y down. It only records triangles, which a renderer then shows; it needs no graphics card.
///
/// Textures, text, shapes, tints, greying, blend modes and upright clips share a draw call. Only masks and colour
/// matrices cost calls of their own.
class Canvas {
public:
    /// Undoes, at its end, every change of state made during its life, clips and masks included.
    class Scope {
    public:
        explicit Scope(Canvas& canvas) : _canvas(canvas) { canvas.save(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { _canvas.restore(); }

    private:
        Canvas& _canvas;
    };

    Canvas();
    ~Canvas();

    /// Starts an empty picture in pixels. Text is sharpest where the transform's scale is `textScale`.
    void begin(int width, int height, float textScale = 1);
    Vec2 size() const;

    void save();
    void restore();

    /// Each applies to what is drawn next, inside the transforms so far.
    void transform(const Affine& inner);
    void translate(Vec2 by);
    void scale(Vec2 by);
    /// Clockwise.
    void rotate(float degrees);
    const Affine& currentTransform() const;

    void multiplyAlpha(float alpha);
    void multiplyTint(Color tint);
    void setGrayed(bool grayed);
    void setBlend(Blend blend);
    void setColorMatrix(const ColorMatrix& matrix);

    /// Narrows the clip.
    void clipRect(const Rect& rect);
    /// False when nothing inside `rect` could show.
    bool isVisible(const Rect& rect) const;
    /// What is drawn between these two is not shown, but becomes a mask up to the `restore` that matches the last
    /// `save`: later drawing shows only where the mask is at least half opaque or, if inverted, only elsewhere.
    void beginMask(bool inverted = false);
    void endMask();

    /// `source` is in the texture's pixels.
    void drawImage(const Texture& texture, const Rect& source, const Rect& target, Color color = {});
    /// Three vertices a triangle; plain colour without a texture.
    void drawTriangles(const Texture* texture, std::span<const MeshVertex> vertices);

    void fillRect(const Rect& rect, Color color);
    /// The line lies inside the rectangle.
    void strokeRect(const Rect& rect, float lineWidth, Color color);
    /// These have smooth edges. Their lines lie inside the shape.
    void fillRoundedRect(const Rect& rect, float radius, Color color);
    void strokeRoundedRect(const Rect& rect, float radius, float lineWidth, Color color);
    void fillEllipse(const Rect& rect, Color color);
    void strokeEllipse(const Rect& rect, float lineWidth, Color color);
    void fillConvex(std::span<const Vec2> corners, Color color);
    void drawLine(Vec2 from, Vec2 to, float lineWidth, Color color);

    /// All the outlines first, then all the glyphs.
    void drawGlyphs(const Font& font, std::span<const PlacedGlyph> glyphs, const TextOutline& outline = {});
    /// One line of UTF-8 from a pen position on the baseline.
    void drawText(const Font& font, std::string_view text, Vec2 pen, float size, Color color,
                  const TextOutline& outline = {});

    /// How many draw calls the picture takes so far.
    int drawCalls() const;
    const DrawList& drawList() const;

private:
    struct Recorder;
    std::unique_ptr<Recorder> _recorder;
};

}  // namespace platform
