#include "vorna-platform/render/Renderer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <unistd.h>
#include <cstdio>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/render/Texture.h"
#include "vorna-platform/render/TextureStore.h"

namespace platform {

namespace {

/// The background as it shows under the sheets laid over the picture.
Color shaded(const DrawList& list, Color background) {
    return {background.r * list.shade, background.g * list.shade, background.b * list.shade, background.a};
}

/// Blue, green, red and alpha, a byte each, as an extension of OpenGL ES names it.
constexpr GLenum BgraFormat = 0x80E1;

constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec3 modeIn;
uniform vec2 pixelToClip;
out vec2 uv;
out vec4 color;
flat out vec3 mode;

void main() {
    uv = uvIn;
    color = vec4(colorIn.rgb * colorIn.a, colorIn.a);
    mode = modeIn;
    gl_Position = vec4(position * pixelToClip + vec2(-1.0, 1.0), 0.0, 1.0);
}
)";

// `mode` is the texture slot, greyed and additive. Colours are premultiplied, so adding is blending with no alpha.
// Sampling leans towards the finer level of detail, which keeps artwork crisp down to half its size. The shader
// measures a pixel's step itself, exactly, so that every graphics card samples the level that the damage expects
// (`sampledReach` in Damage.cpp, with the same three quarters), not one of its own approximation.
constexpr const char* FragmentShader = R"(
precision highp float;
uniform sampler2D textures[SAMPLERS];
uniform mat4 matrix;
uniform vec4 offset;
in vec2 uv;
in vec4 color;
flat in vec3 mode;
out vec4 result;

// A pixel's step across and down, `dx` and `dy`, is measured in texels, and the texture sampled with both steps as
// long as the longer and along its width. OpenGL lets a graphics card approximate a step's length anywhere between the
// most texels that the steps span along the width or along the height and the sum of the two; with both steps along
// the width, that is their exact length on every card. One step along each axis could be taken as twice as long.
vec4 sampled(sampler2D picture, vec2 uv, vec2 dx, vec2 dy) {
    vec2 size = vec2(textureSize(picture, 0));
    float texels = 0.75 * max(length(dx * size), length(dy * size));
    vec2 along = vec2(texels / size.x, 0.0);
    return textureGrad(picture, uv, along, along);
}

#define SAMPLE(i) if (slot == i) texel = sampled(textures[i], uv, dx, dy);

void main() {
    int slot = int(mode.x);
    vec4 texel = vec4(1.0);
    vec2 dx = dFdx(uv);
    vec2 dy = dFdy(uv);
#if SAMPLERS == 1
    vec4 shown = sampled(textures[0], uv, dx, dy);
    if (slot != NO_TEXTURE) texel = shown;
#else
    SAMPLE_EACH
#endif
#if MATRIX
    texel = clamp(matrix * vec4(texel.rgb / max(texel.a, 0.001), texel.a) + offset, 0.0, 1.0);
    texel.rgb *= texel.a;
#endif
    texel *= color;
#if MASK
    if (texel.a < 0.5) discard;
#endif
    float luminance = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    result = vec4(mix(texel.rgb, vec3(luminance), mode.y), texel.a * (1.0 - mode.z));
}
)";

void attachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("a shader does not compile: {}", log));
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram(int samplers, bool matrix, bool mask) {
    std::string sampleEach;
    for (int slot = 0; slot < samplers; ++slot) sampleEach += fmt::format("SAMPLE({}) ", slot);
    const std::string fragment = fmt::format(
        "#version 300 es\n#define SAMPLERS {}\n#define MATRIX {:d}\n#define MASK {:d}\n#define NO_TEXTURE {}\n"
        "#define SAMPLE_EACH {}\n{}",
        samplers, matrix, mask, Vertex::NoTexture, sampleEach, FragmentShader);
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragment.c_str());
    glLinkProgram(program);

    std::array<GLint, Batch::MaxTextures> units{};
    std::iota(units.begin(), units.end(), 0);
    glUseProgram(program);
    glUniform1iv(glGetUniformLocation(program, "textures"), samplers, units.data());
    return program;
}

/// Levels down to the coarsest that is used, or to a single pixel if that comes first.
int mipLevels(int width, int height) {
    constexpr int CoarsestLevel = 2;
    int levels = 1;
    while (levels <= CoarsestLevel && std::max(width, height) >> levels > 0) ++levels;
    return levels;
}

/// Pictures drawn at full size or near it get no smaller levels: sampling would not reach them.
void uploadPicture(const Texture& texture) {
    TextureStore& store = texture.store();
    store.prepare();
    Bytes pixels;
    contain("decoding the texture " + texture.name, [&] {
        if (store.pixels.valid()) pixels = store.pixels.get();
    });
    // What could not be decoded stays transparent.
    pixels.resize(size_t{4} * store.width * store.height);
    store.opaque = true;
    for (size_t alpha = 3; alpha < pixels.size() && store.opaque; alpha += 4) store.opaque = pixels[alpha] == 255;
    store.cells.build(pixels, store.width, store.height);
    // The storage of every level at once: storage that grows by the smaller levels is allocated a second time.
    store.levels = store.shrunken ? mipLevels(store.width, store.height) : 1;
    glTexStorage2D(GL_TEXTURE_2D, store.levels, GL_RGBA8, store.width, store.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, store.width, store.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Gone before the smaller levels are made.
    pixels = Bytes();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, store.levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (store.levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

/// Whether binding it gives it its smaller levels.
bool lacksLevels(const TextureStore& store) {
    return store.handle != 0 && store.shrunken && store.levels > 0 &&
           store.levels < mipLevels(store.width, store.height);
}

/// For a picture first drawn at full size and now smaller: a texture with every level takes the place of the old, its
/// full size copied across on the graphics card.
void addLevels(const Texture& texture) {
    TextureStore& store = texture.store();
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint source = 0;
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, store.handle, 0);

    GLuint whole = 0;
    glGenTextures(1, &whole);
    glBindTexture(GL_TEXTURE_2D, whole);
    store.levels = mipLevels(store.width, store.height);
    glTexStorage2D(GL_TEXTURE_2D, store.levels, GL_RGBA8, store.width, store.height);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, store.width, store.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glDeleteFramebuffers(1, &source);
    glDeleteTextures(1, &store.handle);
    store.handle = whole;

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

/// The ink reads as premultiplied white.
void uploadGlyphPage(const Texture& page) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.width(), page.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 page.store().coverage.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void bindTexture(int unit, const Texture& texture) {
    TextureStore& store = texture.store();
    if (store.outgrown()) store.reload();
    const bool isNew = store.handle == 0;
    if (isNew) glGenTextures(1, &store.handle);
    glActiveTexture(GL_TEXTURE0 + unit);
    if (lacksLevels(store)) addLevels(texture);
    glBindTexture(GL_TEXTURE_2D, store.handle);
    if (isNew) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        store.coverage.empty() ? uploadPicture(texture) : uploadGlyphPage(texture);
    } else if (store.dirtyBottom > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, store.dirtyTop, texture.width(), store.dirtyBottom - store.dirtyTop,
                        GL_RED, GL_UNSIGNED_BYTE,
                        &store.coverage.at(static_cast<size_t>(store.dirtyTop) * texture.width()));
    }
    store.dirtyBottom = 0;
}

void applyStencil(StencilUse use) {
    using enum StencilUse::Action;
    const bool paints = use.action == Paint;
    (paints && use.depth == 0 ? glDisable : glEnable)(GL_STENCIL_TEST);
    glColorMask(paints, paints, paints, paints);
    glStencilFunc(use.action == Reset ? GL_LESS : GL_EQUAL, use.depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP,
                paints                ? GL_KEEP
                : use.action == Raise ? GL_INCR
                : use.action == Lower ? GL_DECR
                                      : GL_REPLACE);
}

const void* bufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class T>
void fillBuffer(GLenum target, const std::vector<T>& items) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

/// A frame buffer with colour and stencil, bound for as long as it lives.
class ImageTarget {
public:
    ImageTarget(int width, int height) {
        glGenFramebuffers(1, &_frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
        glGenRenderbuffers(2, _buffers);
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(_buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }

    ~ImageTarget() {
        glDeleteFramebuffers(1, &_frameBuffer);
        glDeleteRenderbuffers(2, _buffers);
    }

private:
    GLuint _frameBuffer = 0;
    GLuint _buffers[2] = {};
};

void flipRows(Image& image) {
    const size_t stride = size_t{4} * image.width;
    Bytes flipped(image.pixels.size());
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(image.pixels.data() + y * stride, stride, flipped.data() + (image.height - 1 - y) * stride);
    }
    image.pixels = std::move(flipped);
}

void straightenAlpha(Bytes& pixels) {
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 0 || pixel[3] == 255) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(std::min(255, pixel[i] * 255 / pixel[3]));
    }
}

}  // namespace

Renderer& Renderer::instance() {
    static auto* const renderer = new Renderer;
    return *renderer;
}

Renderer::Renderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    splitsBatches = name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;

    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    const auto attribute = [](GLuint index, GLint count, GLenum type, GLboolean normalized, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, normalized, sizeof(Vertex), bufferOffset(offset));
    };
    attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
    attribute(3, 3, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, slot));

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::drawIndices(size_t first, size_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, bufferOffset(first * sizeof(uint32_t)));
    ++_drawCalls;
}

void Renderer::beginFrame() {
    _drawCalls = 0;
    std::vector<unsigned>& orphans = TextureStore::orphans();
    glDeleteTextures(static_cast<GLsizei>(orphans.size()), orphans.data());
    orphans.clear();
}

void Renderer::render(const DrawList& list, Color background, int left, int bottom) {
    beginFrame();
    applyStencil({});
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(left, bottom, list.width, list.height);
    if (list.shade != 1) {
        // Sheets over the picture darken its background, not what lies round it.
        background = shaded(list, background);
        glClearColor(background.r * background.a, background.g * background.a, background.b * background.a,
                     background.a);
        glEnable(GL_SCISSOR_TEST);
        glScissor(left, bottom, list.width, list.height);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    fillBuffer(GL_ARRAY_BUFFER, list.vertices);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.indices);
    decideRuns(list);
    drawBatches(list, list.vertices, list.indices, list.batches, _inRuns);
    if (list.shade != 1 && background.a < 1) {
        const PixelRect whole{0, 0, list.width, list.height};
        raiseAlpha(list, {&whole, 1});
    }
}

void Renderer::drawBatches(const DrawList& list, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                           std::span<const Batch> batches, std::span<const uint8_t> inRuns) {
    for (size_t at = 0; at < batches.size(); ++at) {
        const Batch& batch = batches[at];
        applyStencil(batch.stencil);
        const bool runs = inRuns[at] != 0;
        useProgram(list, batch, runs ? 1 : splitsBatches ? std::max(batch.textureCount, 1) : Batch::MaxTextures);
        if (runs) {
            drawInRuns(vertices, indices, batch);
        } else {
            for (int slot = 0; slot < batch.textureCount; ++slot) bindTexture(slot, *batch.textures[slot]);
            drawIndices(batch.firstIndex, batch.indexCount);
        }
    }
}

void Renderer::useProgram(const DrawList& list, const Batch& batch, int samplers) {
    const Variant variant{samplers, batch.matrix != Batch::NoMatrix, batch.stencil.action != StencilUse::Action::Paint};
    if (!_programs.contains(variant)) {
        const GLuint handle = buildProgram(variant.samplers, variant.matrix, variant.mask);
        _programs[variant] = {handle, glGetUniformLocation(handle, "pixelToClip"),
                              glGetUniformLocation(handle, "matrix"), glGetUniformLocation(handle, "offset")};
    }
    const Program& program = _programs.at(variant);
    glUseProgram(program.handle);
    glUniform2f(program.pixelToClip, 2 / static_cast<float>(list.width), -2 / static_cast<float>(list.height));
    if (!variant.matrix) return;

    const ColorMatrix& rows = list.matrices.at(batch.matrix);
    float factors[16];
    for (size_t i = 0; i < 16; ++i) factors[i] = rows[i / 4 * 5 + i % 4];
    glUniformMatrix4fv(program.matrix, 1, GL_TRUE, factors);
    glUniform4f(program.offset, rows[4], rows[9], rows[14], rows[19]);
}

namespace {

/// How many textures a shader on a software rasteriser samples at most, and how many calls are cheaper than that.
constexpr int FewTextures = 4;
constexpr int FewRuns = 4;

int countRuns(const DrawList& list, const Batch& batch) {
    int runs = 0;
    uint8_t bound = Vertex::NoTexture;
    for (size_t at = batch.firstIndex; at < batch.firstIndex + batch.indexCount; at += 3) {
        const uint8_t slot = list.vertices[list.indices[at]].slot;
        if (slot == bound || slot == Vertex::NoTexture) continue;
        bound = slot;
        ++runs;
    }
    return runs;
}

}  // namespace

/// Pictures and words that alternate make a run each, and then sampling a few textures in one call costs less.
void Renderer::decideRuns(const DrawList& list) {
    _inRuns.resize(list.batches.size());
    for (size_t at = 0; at < list.batches.size(); ++at) {
        const Batch& batch = list.batches[at];
        _inRuns[at] = splitsBatches && (batch.textureCount > FewTextures || countRuns(list, batch) <= FewRuns);
    }
}

void Renderer::drawInRuns(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Batch& batch) {
    const size_t end = batch.firstIndex + batch.indexCount;
    size_t start = batch.firstIndex;
    uint8_t bound = Vertex::NoTexture;
    for (size_t at = start; at < end; at += 3) {
        const uint8_t slot = vertices[indices[at]].slot;
        if (slot == bound || slot == Vertex::NoTexture) continue;
        if (bound != Vertex::NoTexture) {
            drawIndices(start, at - start);
            start = at;
        }
        bound = slot;
        bindTexture(0, *batch.textures.at(slot));
    }
    drawIndices(start, end - start);
}

Image Renderer::renderToImage(const DrawList& list, Color background) {
    const ImageTarget target(list.width, list.height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("cannot render a picture of {} x {} pixels", list.width, list.height));
    }
    render(list, background);
    Image image(list.width, list.height);
    glReadPixels(0, 0, list.width, list.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    flipRows(image);
    if (background.a < 1) straightenAlpha(image.pixels);
    return image;
}

namespace {

/// Makes a frame buffer and binds it, with masks of `width` x `height` pixels; its colour is for the caller to attach.
void makeFrameBuffer(unsigned& frameBuffer, unsigned& masks, int width, int height) {
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glGenRenderbuffers(1, &masks);
    glBindRenderbuffer(GL_RENDERBUFFER, masks);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, masks);
}

}  // namespace

void Renderer::ensureKeptTarget(int width, int height) {
    if (_keptFrameBuffer != 0 && width == _keptWidth && height == _keptHeight) return;
    if (_keptFrameBuffer != 0) {
        glDeleteFramebuffers(1, &_keptFrameBuffer);
        glDeleteRenderbuffers(1, &_keptStencil);
        glDeleteTextures(1, &_keptColor);
    }
    makeFrameBuffer(_keptFrameBuffer, _keptStencil, width, height);
    // In the order of the window's own pixels, a copy to the window moves bytes and shades nothing. Not every
    // graphics card draws into such a texture.
    glGenTextures(1, &_keptColor);
    glBindTexture(GL_TEXTURE_2D, _keptColor);
    for (const auto& [inside, outside] : {std::pair<GLint, GLenum>{BgraFormat, BgraFormat}, {GL_RGBA8, GL_RGBA}}) {
        while (glGetError() != GL_NO_ERROR) {
        }
        glTexImage2D(GL_TEXTURE_2D, 0, inside, width, height, 0, outside, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _keptColor, 0);
        if (glGetError() == GL_NO_ERROR && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) break;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("cannot keep a picture of {} x {} pixels", width, height));
    }
    _keptWidth = width;
    _keptHeight = height;
    _damage.forget();
}

namespace {

/// A corner as a triangle is cut: in pixels, with its colour premultiplied, as the graphics card interpolates it.
struct CutCorner {
    Vec2 position;
    Vec2 uv;
    std::array<float, 4> color;
};

/// A convex polygon cut by the four sides of a rectangle has at most eight corners.
using CutPolygon = std::array<CutCorner, 8>;

CutCorner cutCornerOf(const Vertex& vertex) {
    const float alpha = static_cast<float>(vertex.color[3]) / 255;
    CutCorner corner{vertex.position, vertex.uv, {}};
    for (size_t channel = 0; channel < 3; ++channel) {
        corner.color[channel] = static_cast<float>(vertex.color[channel]) / 255 * alpha;
    }
    corner.color[3] = alpha;
    return corner;
}

uint8_t toByte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); }

std::array<uint8_t, 4> straightColor(const std::array<float, 4>& premultiplied) {
    const float alpha = premultiplied[3];
    std::array<uint8_t, 4> bytes{};
    for (size_t channel = 0; channel < 3; ++channel) {
        bytes[channel] = alpha > 0 ? toByte(premultiplied[channel] / alpha) : 0;
    }
    bytes[3] = toByte(alpha);
    return bytes;
}

/// Keeps of `polygon` the part where `inside` is not negative, in `kept`. A corner made where a side crosses the edge
/// lies on the edge exactly (`pin` puts it there), so that what is drawn on either side of it neither overlaps nor
/// leaves a gap. Between corners, position, texture coordinates and colour all change linearly across the screen.
template <class Inside, class Pin>
size_t cutAlong(std::span<const CutCorner> polygon, CutCorner* kept, Inside inside, Pin pin) {
    size_t count = 0;
    for (size_t at = 0; at < polygon.size(); ++at) {
        const CutCorner& from = polygon[at];
        const CutCorner& to = polygon[(at + 1) % polygon.size()];
        const float fromInside = inside(from), toInside = inside(to);
        if (fromInside >= 0) kept[count++] = from;
        if ((fromInside > 0 && toInside < 0) || (fromInside < 0 && toInside > 0)) {
            // From the same end whichever way the side runs, so that two triangles that share it cut it alike, with
            // no gap or overlap between their pieces.
            const bool forwards = std::pair{from.position.x, from.position.y} < std::pair{to.position.x, to.position.y};
            const CutCorner& start = forwards ? from : to;
            const CutCorner& end = forwards ? to : from;
            const float startInside = forwards ? fromInside : toInside, endInside = forwards ? toInside : fromInside;
            const float share = startInside / (startInside - endInside);
            CutCorner& made = kept[count++];
            made.position = start.position + (end.position - start.position) * share;
            made.uv = start.uv + (end.uv - start.uv) * share;
            for (size_t channel = 0; channel < 4; ++channel) {
                made.color[channel] = start.color[channel] + (end.color[channel] - start.color[channel]) * share;
            }
            pin(made);
        }
    }
    return count;
}

/// Whether the triangle whose indices start at `at`, and the next, are the two halves of a parallelogram of one
/// colour and one way of shading whose texture coordinates follow one plane over both, as a picture or a glyph is:
/// then the parallelogram is cut as one polygon, to the same pixels and colours as its two halves.
bool isQuad(const DrawList& list, size_t at, size_t end) {
    if (at + 6 > end) return false;
    const uint32_t* index = &list.indices[at];
    const uint32_t first = index[0];
    if (index[1] != first + 1 || index[2] != first + 2 || index[3] != first || index[4] != first + 2 ||
        index[5] != first + 3) {
        return false;
    }
    const Vertex* corner = &list.vertices[first];
    for (int other = 1; other < 4; ++other) {
        if (corner[other].color != corner[0].color || corner[other].slot != corner[0].slot ||
            corner[other].grayed != corner[0].grayed || corner[other].additive != corner[0].additive) {
            return false;
        }
    }
    return corner[0].position + corner[2].position == corner[1].position + corner[3].position &&
           corner[0].uv + corner[2].uv == corner[1].uv + corner[3].uv;
}

/// Twice the area of a polygon, whose corners go round it either way.
float twiceArea(std::span<const Vec2> corners) {
    float sum = 0;
    for (size_t at = 0; at < corners.size(); ++at) {
        const Vec2& from = corners[at];
        const Vec2& to = corners[(at + 1) % corners.size()];
        sum += from.x * to.y - to.x * from.y;
    }
    return std::abs(sum);
}

}  // namespace

void Renderer::addCut(const DrawList& list, std::span<const uint32_t> corners, const PixelRect& rect) {
    const auto left = static_cast<float>(rect.left), top = static_cast<float>(rect.top);
    const auto right = static_cast<float>(rect.right), bottom = static_cast<float>(rect.bottom);
    Batch& batch = _subsetBatches.back();
    const bool inside = std::ranges::all_of(corners, [&](uint32_t index) {
        const Vec2 at = list.vertices[index].position;
        return at.x >= left && at.x <= right && at.y >= top && at.y <= bottom;
    });
    if (inside) {
        std::array<Vec2, 4> at{};
        for (size_t corner = 0; corner < corners.size(); ++corner) at[corner] = list.vertices[corners[corner]].position;
        _shadedPixels += twiceArea(std::span(at.data(), corners.size())) / 2;
        for (size_t corner = 2; corner < corners.size(); ++corner) {
            for (const uint32_t index : {corners[0], corners[corner - 1], corners[corner]}) {
                _subsetIndices.push_back(index);
            }
            batch.indexCount += 3;
        }
        return;
    }

    CutPolygon one{}, other{};
    for (size_t corner = 0; corner < corners.size(); ++corner)
        one[corner] = cutCornerOf(list.vertices[corners[corner]]);
    size_t count = corners.size();
    count = cutAlong(
        std::span(one.data(), count), other.data(), [&](const CutCorner& c) { return c.position.x - left; },
        [&](CutCorner& c) { c.position.x = left; });
    count = cutAlong(
        std::span(other.data(), count), one.data(), [&](const CutCorner& c) { return right - c.position.x; },
        [&](CutCorner& c) { c.position.x = right; });
    count = cutAlong(
        std::span(one.data(), count), other.data(), [&](const CutCorner& c) { return c.position.y - top; },
        [&](CutCorner& c) { c.position.y = top; });
    count = cutAlong(
        std::span(other.data(), count), one.data(), [&](const CutCorner& c) { return bottom - c.position.y; },
        [&](CutCorner& c) { c.position.y = bottom; });
    if (count < 3) return;
    std::array<Vec2, 8> at{};
    for (size_t corner = 0; corner < count; ++corner) at[corner] = one[corner].position;
    _shadedPixels += twiceArea(std::span(at.data(), count)) / 2;

    // The last corner of a triangle says how it is shaded; a colour that is the same at every corner stays as it is.
    const Vertex& shading = list.vertices[corners.back()];
    const bool oneColor =
        std::ranges::all_of(corners, [&](uint32_t index) { return list.vertices[index].color == shading.color; });
    const auto start = static_cast<uint32_t>(_keptVertices.size());
    for (size_t corner = 0; corner < count; ++corner) {
        Vertex& made = _keptVertices.emplace_back(shading);
        made.position = one[corner].position;
        made.uv = one[corner].uv;
        if (!oneColor) made.color = straightColor(one[corner].color);
    }
    for (uint32_t corner = 2; corner < count; ++corner) {
        for (const uint32_t index : {start, start + corner - 1, start + corner}) _subsetIndices.push_back(index);
        batch.indexCount += 3;
    }
}

/// Cuts the triangles to the rectangles in one walk, in drawing order: each rectangle gets what it shows of those that
/// touch it from its own first triangle to its end. Triangles that only count masks stay from their own first, as
/// what comes later counts on them. The rectangles do not overlap, so the pieces of one batch in different rectangles
/// may follow each other in any order.
void Renderer::selectTriangles(const DrawList& list, std::span<const PixelRect> damage,
                               std::span<const DrawnFrom> from) {
    constexpr int Side = Damage::TileSide;
    const std::vector<Damage::Triangle>& triangles = _damage.triangles();
    _rectMasks.assign(damage.size(), 0);
    const auto rows = static_cast<size_t>(std::max(1, (list.height + Side - 1) / Side));
    _rowRects.resize(std::max(_rowRects.size(), rows));
    for (size_t row = 0; row < rows; ++row) _rowRects[row].clear();
    PixelRect reach;
    uint32_t end = 0;
    for (uint32_t at = 0; at < damage.size(); ++at) {
        const PixelRect& rect = damage[at];
        reach.unite(rect);
        end = std::max(end, from[at].end);
        const int lastRow = std::min(static_cast<int>(rows) - 1, (rect.bottom - 1) / Side);
        for (int row = rect.top / Side; row <= lastRow; ++row) _rowRects[row].push_back(at);
    }
    end = std::min(end, static_cast<uint32_t>(triangles.size()));

    uint32_t open = UINT32_MAX;
    for (uint32_t ordinal = 0; ordinal < end; ++ordinal) {
        const Damage::Triangle& triangle = triangles[ordinal];
        if (!triangle.bounds.intersects(reach)) continue;
        const Batch& batch = list.batches[triangle.batch];
        const bool countsMasks = batch.stencil.action != StencilUse::Action::Paint;
        const bool quad = ordinal + 1 < end && triangles[ordinal + 1].batch == triangle.batch &&
                          isQuad(list, triangle.index, batch.firstIndex + batch.indexCount);
        PixelRect bounds = triangle.bounds;
        if (quad) bounds.unite(triangles[ordinal + 1].bounds);
        const uint32_t firstCorner = list.indices[triangle.index];
        const std::array<uint32_t, 4> quadCorners{firstCorner, firstCorner + 1, firstCorner + 2, firstCorner + 3};
        const std::span<const uint32_t> own(list.indices.data() + triangle.index, 3);

        const int firstRow = bounds.top / Side;
        const int lastRow = std::min(static_cast<int>(rows) - 1, (bounds.bottom - 1) / Side);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (const uint32_t at : _rowRects[row]) {
                const PixelRect& rect = damage[at];
                // A rectangle that spans several rows is met once.
                if (std::max(rect.top / Side, firstRow) != row || !rect.intersects(bounds)) continue;
                const uint32_t shownFrom = countsMasks ? from[at].masks : from[at].paints;
                const uint32_t stop = from[at].end;
                if (ordinal >= stop) continue;
                std::span<const uint32_t> corners;
                if (!quad) {
                    if (ordinal >= shownFrom) corners = own;
                } else if (ordinal >= shownFrom) {
                    corners = ordinal + 1 < stop ? std::span<const uint32_t>(quadCorners) : own;
                } else if (ordinal + 1 >= shownFrom && ordinal + 1 < stop &&
                           triangles[ordinal + 1].bounds.intersects(rect)) {
                    corners = std::span(list.indices.data() + triangle.index + 3, 3);
                }
                if (corners.empty()) continue;
                if (triangle.batch != open) {
                    open = triangle.batch;
                    Batch& kept = _subsetBatches.emplace_back(batch);
                    kept.firstIndex = _subsetIndices.size();
                    kept.indexCount = 0;
                    _subsetInRuns.push_back(_inRuns[open]);
                }
                _rectMasks[at] |= static_cast<uint8_t>(batch.stencil != StencilUse{});
                addCut(list, corners, rect);
            }
        }
        if (quad) ++ordinal;
    }
}

namespace {

/// Two triangles of one colour over the rectangle.
void addFlatQuad(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, const PixelRect& rect,
                 std::array<uint8_t, 4> color) {
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const auto& [x, y] : {std::pair{rect.left, rect.top},
                               {rect.right, rect.top},
                               {rect.right, rect.bottom},
                               {rect.left, rect.bottom}}) {
        vertices.push_back({{static_cast<float>(x), static_cast<float>(y)}, {}, color, Vertex::NoTexture, 0, 0});
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

}  // namespace

void Renderer::addClear(const PixelRect& rect, Color background) {
    _shadedPixels += static_cast<double>(rect.right - rect.left) * (rect.bottom - rect.top);
    addFlatQuad(_keptVertices, _subsetIndices, rect,
                {toByte(background.r), toByte(background.g), toByte(background.b), toByte(background.a)});
}

/// The sheets folded into the colours under them leave the alpha of a background that is not opaque as it was: it is
/// raised, alone, over the rectangles drawn, as drawing them would have (which does not depend on the order).
void Renderer::raiseAlpha(const DrawList& list, std::span<const PixelRect> rects) {
    applyStencil({});
    _alphaVertices.clear();
    _alphaIndices.clear();
    for (const PixelRect& rect : rects)
        addFlatQuad(_alphaVertices, _alphaIndices, rect, {0, 0, 0, toByte(1 - list.shade)});
    fillBuffer(GL_ARRAY_BUFFER, _alphaVertices);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, _alphaIndices);
    useProgram(list, Batch{}, 1);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    drawIndices(0, _alphaIndices.size());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::addCopy(const PixelRect& rect, int width, int height) {
    _shadedPixels += static_cast<double>(rect.right - rect.left) * (rect.bottom - rect.top);
    const auto first = static_cast<uint32_t>(_keptVertices.size());
    const auto across = static_cast<float>(width), down = static_cast<float>(height);
    for (const auto& [x, y] : {std::pair{rect.left, rect.top},
                               {rect.right, rect.top},
                               {rect.right, rect.bottom},
                               {rect.left, rect.bottom}}) {
        const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
        // The frame buffer's rows go up.
        _keptVertices.push_back({at, {at.x / across, 1 - at.y / down}, {255, 255, 255, 255}, 0, 0, 0});
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) _subsetIndices.push_back(first + corner);
}

/// Draws the background, or the underlay, over what was there, and sets the masks' count to nothing in the first
/// `withMasks` indices.
void Renderer::drawClears(const DrawList& list, size_t first, size_t withMasks, size_t withoutMasks, unsigned texture) {
    if (withMasks + withoutMasks == 0) return;
    useProgram(list, Batch{}, 1);
    if (texture != 0) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    glDisable(GL_BLEND);
    if (withMasks > 0) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        drawIndices(first, withMasks);
        glDisable(GL_STENCIL_TEST);
    }
    if (withoutMasks > 0) drawIndices(first + withMasks, withoutMasks);
    glEnable(GL_BLEND);
    // Not to be sampled, even unused, while the underlay is drawn into.
    if (texture != 0) glBindTexture(GL_TEXTURE_2D, 0);
}

void Renderer::addClears(Clearing& clearing, Color background) {
    clearing.first = _subsetIndices.size();
    for (const bool masks : {true, false}) {
        for (size_t at = 0; at < clearing.rects.size(); ++at) {
            const bool copied = !clearing.copied.empty() && clearing.copied[at] != 0;
            if ((clearing.masks[at] != 0) != masks || copied || (!masks && clearing.shown[at].covered)) continue;
            addClear(clearing.rects[at], background);
        }
        if (masks) clearing.withMasks = _subsetIndices.size() - clearing.first;
    }
    clearing.end = _subsetIndices.size();
}

void Renderer::clear(const DrawList& list, const Clearing& clearing, Color background, int left, int bottom) {
    if (splitsBatches) {
        drawClears(list, clearing.first, clearing.withMasks, clearing.end - clearing.first - clearing.withMasks);
        return;
    }
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glEnable(GL_SCISSOR_TEST);
    for (size_t at = 0; at < clearing.rects.size(); ++at) {
        const bool copied = !clearing.copied.empty() && clearing.copied[at] != 0;
        const GLbitfield clears = (clearing.shown[at].covered || copied ? 0 : GL_COLOR_BUFFER_BIT) |
                                  (clearing.masks[at] != 0 && !copied ? GL_STENCIL_BUFFER_BIT : 0);
        if (clears == 0) continue;
        const PixelRect& rect = clearing.rects[at];
        glScissor(left + rect.left, bottom + list.height - rect.bottom, rect.right - rect.left, rect.bottom - rect.top);
        glClear(clears);
        if ((clears & GL_COLOR_BUFFER_BIT) != 0) {
            _shadedPixels += static_cast<double>(rect.right - rect.left) * (rect.bottom - rect.top);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

bool Renderer::renderKept(const DrawList& list, Color background) {
    background = shaded(list, background);
    // A texture whose pixels change as it is bound damages where it shows, in this picture and the last: a new
    // generation tells its triangles from those before. One made again at another size may be transparent elsewhere.
    for (const Batch& batch : list.batches) {
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            TextureStore& store = batch.textures[slot]->store();
            if (store.handle == 0) continue;
            const bool outgrown = store.outgrown();
            if (!outgrown && !lacksLevels(store)) continue;
            ++store.generation;
            if (outgrown) store.cells.clear();
        }
    }
    decideRuns(list);
    if (!_inWindow) {
        ensureKeptTarget(list.width, list.height);
    } else if (std::exchange(_keptWidth, list.width) != list.width ||
               std::exchange(_keptHeight, list.height) != list.height) {
        _damage.forget();
    }
    const auto [left, bottom] = _inWindow.value_or(std::pair{0, 0});
    const auto words = std::bit_cast<std::array<uint64_t, 2>>(background);
    const uint64_t state = words[0] ^ std::rotl(words[1], 29);
    const std::vector<PixelRect>& damage = _damage.compare(list, state, _inRuns);

    _redrawn = damage;
    _shadedPixels = 0;
    if (!_damage.holdsUnderlay()) dropUnderlay();
    if (damage.empty()) return false;

    beginFrame();
    // Where the triangles before a split have not changed, the underlay holds them: a rectangle there is drawn from
    // a copy of it, in place of its background and those triangles, and then from the split on.
    _rectCopied.resize(damage.size());
    bool copies = false;
    for (size_t at = 0; at < damage.size(); ++at) copies |= (_rectCopied[at] = _damage.underlaySplit(at) != 0) != 0;
    if (copies) ensureUnderlay(list.width, list.height);
    // All the damage is drawn in one pass, with each triangle cut to the rectangles that it touches: no pixel outside
    // the damage is shaded, and a batch is one call however many rectangles it reaches. The vertices and indices go to
    // the graphics card at once: a buffer changed while drawing waits for what was drawn from it. First the underlay
    // is drawn anew where it is out of date.
    _keptVertices.assign(list.vertices.begin(), list.vertices.end());
    _subsetIndices.clear();
    _subsetBatches.clear();
    _subsetInRuns.clear();
    const std::vector<PixelRect>& stale = _damage.underlayRedrawn();
    _underlayShown.clear();
    _rectFrom.clear();
    for (size_t at = 0; at < stale.size(); ++at) {
        _underlayShown.push_back(_damage.shown(stale[at]));
        _rectFrom.push_back({_underlayShown.back().first, 0, _damage.underlayRedrawnSplit(at)});
    }
    selectTriangles(list, stale, _rectFrom);
    _underlayMasks = _rectMasks;
    const size_t underlayBatches = _subsetBatches.size();
    _rectShown.clear();
    _rectFrom.clear();
    for (size_t at = 0; at < damage.size(); ++at) {
        const Damage::Shown shown = _rectShown.emplace_back(_damage.shown(damage[at]));
        const uint32_t split = _damage.underlaySplit(at);
        _rectFrom.push_back(split != 0 ? DrawnFrom{split, split} : DrawnFrom{shown.first, 0});
    }
    selectTriangles(list, damage, _rectFrom);
    // A software rasteriser pays for a clear about as much as for drawing the rectangle: the background is cleared only
    // where nothing opaque covers a rectangle, and the masks only in a rectangle that counts or reads them. One that
    // does neither leaves them alone. There each clear is a call of its own as well, so the rectangles are cleared by
    // drawing them, in a call for those that clear the masks too and one for the others.
    Clearing underlayClearing{stale, _underlayShown, _underlayMasks, {}};
    Clearing clearing{damage, _rectShown, _rectMasks, _rectCopied};
    if (splitsBatches) {
        addClears(underlayClearing, background);
        addClears(clearing, background);
    }
    // The copies of the underlay, drawn as the clears are, those that clear the masks first.
    const size_t copiesFrom = _subsetIndices.size();
    size_t copyingMasks = 0;
    for (const bool masks : {true, false}) {
        for (size_t at = 0; at < damage.size(); ++at) {
            if (_rectCopied[at] && (_rectMasks[at] != 0) == masks) addCopy(damage[at], list.width, list.height);
        }
        if (masks) copyingMasks = _subsetIndices.size() - copiesFrom;
    }
    const size_t copiesEnd = _subsetIndices.size();
    fillBuffer(GL_ARRAY_BUFFER, _keptVertices);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, _subsetIndices);

    const std::span<const Batch> batches(_subsetBatches);
    const std::span<const uint8_t> inRuns(_subsetInRuns);
    applyStencil({});
    if (!stale.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, _underlayFrameBuffer);
        glViewport(0, 0, list.width, list.height);
        clear(list, underlayClearing, background, 0, 0);
        drawBatches(list, _keptVertices, _subsetIndices, batches.first(underlayBatches), inRuns.first(underlayBatches));
        applyStencil({});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _inWindow ? 0 : _keptFrameBuffer);
    glViewport(left, bottom, list.width, list.height);
    clear(list, clearing, background, left, bottom);
    drawClears(list, copiesFrom, copyingMasks, copiesEnd - copiesFrom - copyingMasks, _underlayColor);
    drawBatches(list, _keptVertices, _subsetIndices, batches.subspan(underlayBatches), inRuns.subspan(underlayBatches));
    applyStencil({});
    if (list.shade != 1 && background.a < 1) raiseAlpha(list, damage);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // What the batches hold is not needed until the next frame records its own.
    _subsetBatches.clear();
    return true;
}

void Renderer::ensureUnderlay(int width, int height) {
    if (_underlayFrameBuffer != 0 && width == _underlayWidth && height == _underlayHeight) return;
    dropUnderlay();
    makeFrameBuffer(_underlayFrameBuffer, _underlayStencil, width, height);
    glGenTextures(1, &_underlayColor);
    glBindTexture(GL_TEXTURE_2D, _underlayColor);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    // Copied pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _underlayColor, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("cannot keep an underlay of {} x {} pixels", width, height));
    }
    _underlayWidth = width;
    _underlayHeight = height;
}

void Renderer::dropUnderlay() {
    if (_underlayFrameBuffer == 0) return;
    glDeleteFramebuffers(1, &_underlayFrameBuffer);
    glDeleteRenderbuffers(1, &_underlayStencil);
    glDeleteTextures(1, &_underlayColor);
    _underlayFrameBuffer = _underlayStencil = _underlayColor = 0;
}

void Renderer::keepInWindow(int left, int bottom) {
    if (_inWindow == std::pair{left, bottom}) return;
    _inWindow = {left, bottom};
    _damage.forget();
    if (_keptFrameBuffer == 0) return;
    // The window holds the picture now.
    glDeleteFramebuffers(1, &_keptFrameBuffer);
    glDeleteRenderbuffers(1, &_keptStencil);
    glDeleteTextures(1, &_keptColor);
    _keptFrameBuffer = _keptStencil = _keptColor = 0;
}

void Renderer::showKept(int left, int bottom) {
    const PixelRect whole{0, 0, _keptWidth, _keptHeight};
    showKeptParts(left, bottom, {&whole, 1});
}

void Renderer::showKeptParts(int left, int bottom, std::span<const PixelRect> parts) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _keptFrameBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    for (const PixelRect& part : parts) {
        const int low = _keptHeight - part.bottom, high = _keptHeight - part.top;
        glBlitFramebuffer(part.left, low, part.right, high, left + part.left, bottom + low, left + part.right,
                          bottom + high, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image Renderer::keptImage(Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, _inWindow ? 0 : _keptFrameBuffer);
    const auto [left, bottom] = _inWindow.value_or(std::pair{0, 0});
    Image image(_keptWidth, _keptHeight);
    glReadPixels(left, bottom, _keptWidth, _keptHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    flipRows(image);
    if (background.a < 1) straightenAlpha(image.pixels);
    return image;
}

}  // namespace platform
