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
// Sampling leans towards the finer level of detail, which keeps artwork crisp down to half its size.
constexpr const char* FragmentShader = R"(
precision highp float;
uniform sampler2D textures[SAMPLERS];
uniform mat4 matrix;
uniform vec4 offset;
in vec2 uv;
in vec4 color;
flat in vec3 mode;
out vec4 result;

#define SAMPLE(i) if (slot == i) texel = textureGrad(textures[i], uv, dx, dy);

void main() {
    int slot = int(mode.x);
    vec4 texel = vec4(1.0);
#if SAMPLERS == 1
    vec4 sampled = texture(textures[0], uv, -0.415);
    if (slot != NO_TEXTURE) texel = sampled;
#else
    vec2 dx = dFdx(uv) * 0.75;
    vec2 dy = dFdy(uv) * 0.75;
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
    fillBuffer(GL_ARRAY_BUFFER, list.vertices);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.indices);
    decideRuns(list);
    drawBatches(list, list.indices, list.batches, _inRuns);
}

void Renderer::drawBatches(const DrawList& list, const std::vector<uint32_t>& indices, std::span<const Batch> batches,
                           std::span<const uint8_t> inRuns) {
    for (size_t at = 0; at < batches.size(); ++at) {
        const Batch& batch = batches[at];
        applyStencil(batch.stencil);
        const bool runs = inRuns[at] != 0;
        useProgram(list, batch, runs ? 1 : splitsBatches ? std::max(batch.textureCount, 1) : Batch::MaxTextures);
        if (runs) {
            drawInRuns(list, indices, batch);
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

void Renderer::drawInRuns(const DrawList& list, const std::vector<uint32_t>& indices, const Batch& batch) {
    const size_t end = batch.firstIndex + batch.indexCount;
    size_t start = batch.firstIndex;
    uint8_t bound = Vertex::NoTexture;
    for (size_t at = start; at < end; at += 3) {
        const uint8_t slot = list.vertices[indices[at]].slot;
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

/// An opaque rectangle that two triangles of the batch fill wholly: where it lies, whatever was drawn before shows no
/// more. Blending a pixel of alpha 1 gives that pixel, whatever was under it.
std::optional<PixelRect> opaqueRectangle(const DrawList& list, const Batch& batch, size_t firstIndex) {
    if (batch.stencil != StencilUse{} || batch.matrix != Batch::NoMatrix) return std::nullopt;
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (size_t at = firstIndex; at < firstIndex + 6; ++at) {
        const Vertex& vertex = list.vertices[list.indices[at]];
        const bool opaque = vertex.color[3] == 255 && vertex.additive == 0 &&
                            (vertex.slot == Vertex::NoTexture ||
                             (vertex.slot < batch.textureCount && batch.textures[vertex.slot]->store().opaque &&
                              batch.textures[vertex.slot]->store().handle != 0));
        if (!opaque) return std::nullopt;
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        top = std::min(top, vertex.position.y);
        bottom = std::max(bottom, vertex.position.y);
    }
    // Each triangle has three corners of the rectangle, and each leaves out the corner opposite the other's.
    int missing[2] = {};
    for (int triangle = 0; triangle < 2; ++triangle) {
        int corners = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vec2 at = list.vertices[list.indices[firstIndex + 3 * triangle + corner]].position;
            if ((at.x != left && at.x != right) || (at.y != top && at.y != bottom)) return std::nullopt;
            corners |= 1 << ((at.x == right ? 1 : 0) + (at.y == bottom ? 2 : 0));
        }
        if (std::popcount(static_cast<unsigned>(corners)) != 3) return std::nullopt;
        missing[triangle] = std::countr_zero(static_cast<unsigned>(~corners & 15));
    }
    if ((missing[0] ^ missing[1]) != 3) return std::nullopt;
    return PixelRect{static_cast<int>(std::ceil(left)), static_cast<int>(std::ceil(top)),
                     static_cast<int>(std::floor(right)), static_cast<int>(std::floor(bottom))};
}

bool covers(const PixelRect& outer, const PixelRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

}  // namespace

void Renderer::ensureKeptTarget(int width, int height) {
    if (_keptFrameBuffer != 0 && width == _keptWidth && height == _keptHeight) return;
    if (_keptFrameBuffer != 0) {
        glDeleteFramebuffers(1, &_keptFrameBuffer);
        glDeleteRenderbuffers(1, &_keptStencil);
        glDeleteTextures(1, &_keptColor);
    }
    glGenFramebuffers(1, &_keptFrameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _keptFrameBuffer);
    glGenRenderbuffers(1, &_keptStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _keptStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _keptStencil);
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

/// Of a rectangle of damage: the triangles that touch it, less those under the last opaque rectangle that covers it.
/// Triangles that only count masks stay, as what comes later counts on them. Whether such a rectangle covers it.
bool Renderer::selectTriangles(const DrawList& list, const PixelRect& reach) {
    const std::vector<Damage::Triangle>& triangles = _damage.triangles();
    size_t firstShown = 0;
    bool covered = false;
    size_t ordinal = 0;
    for (const Batch& batch : list.batches) {
        const size_t end = batch.firstIndex + batch.indexCount;
        for (size_t at = batch.firstIndex; at + 2 < end; at += 3, ++ordinal) {
            if (at + 5 >= end || !triangles[ordinal].bounds.intersects(reach)) continue;
            const std::optional<PixelRect> opaque = opaqueRectangle(list, batch, at);
            if (opaque && covers(*opaque, reach)) {
                firstShown = ordinal;
                covered = true;
            }
        }
    }
    ordinal = 0;
    for (size_t batchAt = 0; batchAt < list.batches.size(); ++batchAt) {
        const Batch& batch = list.batches[batchAt];
        const bool countsMasks = batch.stencil.action != StencilUse::Action::Paint;
        const size_t start = _subsetIndices.size();
        const size_t end = batch.firstIndex + batch.indexCount;
        for (size_t at = batch.firstIndex; at + 2 < end; at += 3, ++ordinal) {
            if ((ordinal < firstShown && !countsMasks) || !triangles[ordinal].bounds.intersects(reach)) continue;
            _subsetIndices.insert(_subsetIndices.end(), list.indices.begin() + static_cast<ptrdiff_t>(at),
                                  list.indices.begin() + static_cast<ptrdiff_t>(at + 3));
        }
        if (_subsetIndices.size() == start) continue;
        Batch& kept = _subsetBatches.emplace_back(batch);
        kept.firstIndex = start;
        kept.indexCount = _subsetIndices.size() - start;
        _subsetInRuns.push_back(_inRuns[batchAt]);
    }
    return covered;
}

bool Renderer::renderKept(const DrawList& list, Color background) {
    for (const Batch& batch : list.batches) {
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            const TextureStore& store = batch.textures[slot]->store();
            if (store.handle != 0 && (store.outgrown() || lacksLevels(store))) _damage.forget();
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
    if (damage.empty()) return false;

    beginFrame();
    glBindFramebuffer(GL_FRAMEBUFFER, _inWindow ? 0 : _keptFrameBuffer);
    glViewport(left, bottom, list.width, list.height);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    fillBuffer(GL_ARRAY_BUFFER, list.vertices);
    // Each rectangle is drawn alone with what touches it, so that no pixel outside the damage is shaded. Their indices
    // go to the graphics card at once: a buffer changed while drawing waits for what was drawn from it.
    _subsetIndices.clear();
    _subsetBatches.clear();
    _subsetInRuns.clear();
    _passEnds.clear();
    _passCovered.clear();
    for (const PixelRect& rect : damage) {
        _passCovered.push_back(selectTriangles(list, rect));
        _passEnds.push_back(_subsetBatches.size());
    }
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, _subsetIndices);
    for (size_t pass = 0, first = 0; pass < damage.size(); first = _passEnds[pass++]) {
        const PixelRect& rect = damage[pass];
        applyStencil({});
        glScissor(left + rect.left, bottom + list.height - rect.bottom, rect.right - rect.left, rect.bottom - rect.top);
        const std::span batches = std::span(_subsetBatches).subspan(first, _passEnds[pass] - first);
        // A software rasteriser pays for a clear about as much as for drawing the rectangle: the background is
        // cleared only where nothing opaque covers the rectangle, and the masks only for a pass that counts them. A
        // pass that counts none neither reads nor changes them.
        const bool masks =
            std::ranges::any_of(batches, [](const Batch& batch) { return batch.stencil != StencilUse{}; });
        const GLbitfield clearing =
            (_passCovered[pass] ? 0 : GL_COLOR_BUFFER_BIT) | (masks ? GL_STENCIL_BUFFER_BIT : 0);
        if (clearing != 0) glClear(clearing);
        drawBatches(list, _subsetIndices, batches, std::span(_subsetInRuns).subspan(first, _passEnds[pass] - first));
    }
    applyStencil({});
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // What the batches hold is not needed until the next frame records its own.
    _subsetBatches.clear();
    return true;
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
