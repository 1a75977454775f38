#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <numeric>

#include "tests/support/scene/SampleScene.h"
#include "vorna-platform/base/Fault.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/render/Offscreen.h"
#include "vorna-platform/render/Renderer.h"
#include "vorna-platform/render/TextureStore.h"

using namespace platform;
using namespace testing_support;

namespace {

thread_local int allocations = 0;

}  // namespace

// The address sanitizer has allocation functions of its own, which must stay.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

namespace {

constexpr Color Red = Color::rgb(0xff0000), Green = Color::rgb(0x00ff00), Blue = Color::rgb(0x0000ff);
constexpr Rect Whole{0, 0, 100, 100};

struct Drawing : testing::Test {
    Drawing() { canvas.begin(100, 100); }

    void expectPixel(int x, int y, Color expected) const {
        const Color found = Offscreen::render(canvas).at(x, y);
        EXPECT_LT((Vec3{found.r, found.g, found.b} - Vec3{expected.r, expected.g, expected.b}).length(), 0.02f)
            << "at " << x << "," << y << ": " << found.r << " " << found.g << " " << found.b;
    }

    void mask(const Rect& rect, bool inverted) {
        canvas.beginMask(inverted);
        canvas.fillRect(rect, Color::white());
        canvas.endMask();
    }

    Canvas canvas;
};

TEST_F(Drawing, BlendsTintsAndGreysInOneCall) {
    const auto halfRed = Texture::fromImage(Image(4, 4, Red.withAlpha(0.5f)));
    canvas.fillRect(Whole, Blue);
    canvas.drawImage(*halfRed, halfRed->bounds(), {0, 0, 10, 10});
    {
        const Canvas::Scope scope(canvas);
        canvas.setBlend(Blend::Additive);
        canvas.drawImage(*halfRed, halfRed->bounds(), {10, 0, 10, 10});
    }
    canvas.setGrayed(true);
    canvas.multiplyTint(Green);
    canvas.fillRect({20, 0, 10, 10}, Color::white());

    expectPixel(5, 5, {0.5f, 0, 0.5f});
    expectPixel(15, 5, {0.5f, 0, 1});
    expectPixel(25, 5, {0.587f, 0.587f, 0.587f});
    EXPECT_EQ(canvas.drawCalls(), 1);
}

TEST_F(Drawing, AColourMatrixWorksOnStraightAlpha) {
    const auto halfRed = Texture::fromImage(Image(4, 4, Red.withAlpha(0.5f)));
    canvas.setColorMatrix({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0});
    canvas.drawImage(*halfRed, halfRed->bounds(), Whole);
    expectPixel(50, 50, {0, 0.5f, 0.5f});
}

TEST_F(Drawing, APictureOfOnePixelHasTooFewPixelsForSmallerLevels) {
    const auto dot = Texture::fromImage(Image(1, 1, Red));
    canvas.drawImage(*dot, dot->bounds(), Whole);
    expectPixel(50, 50, Red);
}

// Two white columns, two black: at a quarter of its size only the smaller levels see them as grey.
TEST_F(Drawing, APictureShrunkToAQuarterIsSmoothEvenIfItFirstShowedAtFullSize) {
    Image stripes(64, 64, Color::white());
    for (int y = 0; y < 64; ++y) {
        for (int x = 2; x < 64; x += 4) stripes.set(x, y, Color::black()), stripes.set(x + 1, y, Color::black());
    }
    for (const bool firstAtFullSize : {false, true}) {
        const auto texture = Texture::fromImage(stripes);
        if (firstAtFullSize) {
            canvas.drawImage(*texture, texture->bounds(), {0, 0, 64, 64});
            expectPixel(2, 2, Color::black());
            canvas.begin(100, 100);
        }
        canvas.drawImage(*texture, {1, 0, 60, 60}, {0, 0, 15, 15});
        expectPixel(7, 7, {0.5f, 0.5f, 0.5f});
        canvas.begin(100, 100);
    }
}

TEST_F(Drawing, APictureDecodedOnAnotherThreadShows) {
    TextureStore::decodeAhead = true;
    const auto texture = Texture::fromEncoded(Image(4, 4, Green).encodePng());
    canvas.drawImage(*texture, texture->bounds(), Whole);
    expectPixel(50, 50, Green);
    TextureStore::decodeAhead = false;
}

// The artwork has one and a half pixels a design unit. A screen of one keeps two thirds of a large picture's pixels a
// side, decoded here or on another thread, and all of them again once it has grown.
TEST_F(Drawing, ALargePictureKeepsWhatTheScreenCanShow) {
    Image halves(600, 300, Red);
    for (int y = 0; y < 300; ++y) {
        for (int x = 300; x < 600; ++x) halves.set(x, y, Green);
    }
    const Bytes png = halves.encodePng();
    for (const bool ahead : {false, true}) {
        Screen::setSize(750, 1334);
        TextureStore::decodeAhead = ahead;
        const auto texture = Texture::fromEncoded(png);
        const auto small = Texture::fromEncoded(Image(200, 200, Blue).encodePng());
        const auto draw = [&] {
            canvas.begin(100, 100);
            canvas.drawImage(*texture, texture->bounds(), Whole);
            canvas.drawImage(*small, small->bounds(), {40, 0, 20, 20});
            expectPixel(25, 50, Red);
            expectPixel(75, 50, Green);
            expectPixel(50, 10, Blue);
        };
        draw();
        EXPECT_EQ(std::pair(texture->store().width, texture->store().height), std::pair(400, 200));
        EXPECT_EQ(small->store().width, 200) << "too small to be worth it";

        Screen::setSize(1125, 2001);
        draw();
        EXPECT_EQ(std::pair(texture->store().width, texture->store().height), std::pair(600, 300));
        TextureStore::decodeAhead = false;
    }
    Screen::setSize(750, 1334);
}

TEST(Shrinking, EachPixelIsTheAverageOfTheAreaThatItCovers) {
    const auto row = [](std::initializer_list<int> values) {
        Image image(static_cast<int>(values.size()), 1);
        for (int x = 0; const int value : values) image.set(x++, 0, Color::rgb(value * 0x010101, value / 255.0f));
        return image;
    };
    struct Case {
        Image from;
        int width;
        int height;
        Image expected;
    };
    const Case cases[] = {
        {row({0, 90, 180}), 2, 1, row({30, 150})},
        {row({0, 255, 0, 255, 0, 255, 0, 255}), 4, 1, row({128, 128, 128, 128})},
        {Image(9, 6, Color::rgb(0x336699, 0.4f)), 6, 4, Image(6, 4, Color::rgb(0x336699, 0.4f))},
        {row({10, 20}), 5, 3, row({10, 20})},
    };
    for (const Case& each : cases) {
        const Image shrunk = each.from.shrunk(each.width, each.height);
        EXPECT_EQ(shrunk.width, each.expected.width);
        EXPECT_EQ(shrunk.height, each.expected.height);
        EXPECT_TRUE(shrunk.pixels == each.expected.pixels) << each.from.width << " to " << each.width;
    }

    // Every pixel's share is kept, across rows as along them.
    Image noise(7, 5);
    for (size_t i = 0; i < noise.pixels.size(); ++i) noise.pixels[i] = static_cast<uint8_t>(i * 37 % 251);
    const Image shrunk = noise.shrunk(4, 3);
    const auto mean = [](const Image& image) {
        return static_cast<double>(std::accumulate(image.pixels.begin(), image.pixels.end(), 0)) /
               static_cast<double>(image.pixels.size());
    };
    EXPECT_NEAR(mean(shrunk), mean(noise), 0.5);
}

TEST(Shrinking, APictureShrunkAsItIsReadIsTheSameAsOneShrunkWhole) {
    Image noise(301, 203);
    for (size_t i = 0; i < noise.pixels.size(); ++i) noise.pixels[i] = static_cast<uint8_t>(i * 37 % 251);
    const Bytes png = noise.encodePng();
    Image premultiplied = noise;
    premultiplied.premultiply();
    for (const auto& [width, height] :
         {std::pair(193, 130), std::pair(100, 203), std::pair(1, 1), std::pair(301, 203)}) {
        EXPECT_TRUE(Image::decode(png, width, height).pixels == noise.shrunk(width, height).pixels) << width;
        EXPECT_TRUE(Image::decode(png, width, height, Image::Alpha::premultiplied).pixels ==
                    premultiplied.shrunk(width, height).pixels)
            << width;
    }
    EXPECT_THROW(Image::decode(ByteSpan(png).first(png.size() / 2), 100, 60), AssetError);
}

TEST_F(Drawing, AClipCutsAPictureWithoutSqueezingIt) {
    Image halves(100, 1, Red);
    for (int x = 50; x < 100; ++x) halves.set(x, 0, Green);
    const auto texture = Texture::fromImage(halves);
    canvas.clipRect({40, 10, 100, 100});
    canvas.clipRect({0, 0, 90, 90});
    canvas.drawImage(*texture, texture->bounds(), Whole);

    expectPixel(39, 50, Color::black());
    expectPixel(48, 50, Red);
    expectPixel(52, 50, Green);
    expectPixel(52, 90, Color::black());
    EXPECT_FALSE(canvas.isVisible({0, 0, 40, 100}));
    EXPECT_EQ(canvas.drawCalls(), 1);
}

TEST_F(Drawing, ATurnedClipFollowsItsEdges) {
    canvas.transform(Affine::place({50, 50}, 45, {1, 1}));
    canvas.clipRect({-30, -30, 60, 60});
    canvas.fillRect({-100, -100, 200, 200}, Red);
    expectPixel(50, 12, Red);
    expectPixel(22, 22, Color::black());
}

TEST_F(Drawing, MasksNestAndLeaveNothingBehind) {
    {
        const Canvas::Scope outer(canvas);
        mask({0, 0, 60, 100}, false);
        {
            const Canvas::Scope inner(canvas);
            mask({20, 0, 60, 100}, true);
            canvas.fillRect({0, 0, 100, 30}, Red);
        }
        canvas.fillRect({0, 30, 100, 30}, Green);
    }
    mask({50, 0, 50, 100}, false);
    canvas.fillRect({0, 60, 100, 40}, Blue);

    const Color none = Color::black();
    const Color expected[3][3] = {{Red, none, none}, {Green, Green, none}, {none, none, Blue}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) expectPixel(10 + column * 38, 15 + row * 30, expected[row][column]);
    }
}

TEST_F(Drawing, ManyTexturesShareACallOnEitherKindOfRenderer) {
    const auto shade = [](int i) { return Color{float(i) / 20, 1 - float(i) / 20, 0}; };
    for (int i = 0; i < 20; ++i) {
        canvas.drawImage(*Texture::fromImage(Image(2, 2, shade(i))), {0, 0, 2, 2}, {float(i) * 5, 0, 5, 100});
    }
    EXPECT_EQ(canvas.drawCalls(), 2);
    Offscreen::render(canvas);
    for (const bool splits : {true, false}) {
        Renderer::instance().splitsBatches = splits;
        for (int i = 0; i < 20; ++i) expectPixel(i * 5 + 2, 50, shade(i));
    }
}

TEST_F(Drawing, TextIsRasterisedAtTheScaleOfTheScreen) {
    const Ref<Font> font = sampleFont();
    const auto draw = [&](float scale) {
        canvas.begin(100, 100, scale);
        canvas.scale({scale, scale});
        canvas.drawText(*font, "剑", Vec2{10, 80} / scale, 80 / scale, Red, {4 / scale, Green});
        return Offscreen::render(canvas).pixels;
    };
    const Bytes plain = draw(1);
    EXPECT_GT(std::ranges::count(plain, 255), 100 * 100 + 2000) << "ink, beside the alpha of every pixel";
    EXPECT_TRUE(draw(4) == plain);
    EXPECT_TRUE(draw(0.5f) == plain);
}

TEST_F(Drawing, AFullGlyphAtlasStartsAgain) {
    const Ref<Font> font = sampleFont();
    const auto draw = [&] {
        canvas.begin(100, 100);
        canvas.drawText(*font, "剑", {10, 80}, 80, Red);
        return Offscreen::render(canvas).pixels;
    };
    const Bytes before = draw();
    const int64_t bytes = Texture::totalBytes();
    for (char32_t character = U'一'; character < U'一' + 300; ++character) font->picture(character, 320, 0);
    Font::trimAtlas();
    EXPECT_TRUE(draw() == before);
    EXPECT_EQ(Texture::totalBytes(), bytes);
}

TEST_F(Drawing, ADamagedTextureIsOneFaultAndStaysBlank) {
    Bytes png = Image(64, 64, Red).encodePng();
    png.resize(png.size() / 2);
    EXPECT_THROW(Texture::decode(png), AssetError);
    canvas.drawImage(*Texture::fromEncoded(png), {0, 0, 64, 64}, Whole);
    const int faults = faultCount();
    expectPixel(10, 10, Color::black());
    expectPixel(90, 90, Color::black());
    EXPECT_EQ(faultCount(), faults + 1);
}

TEST_F(Drawing, TwoThousandSpritesAndLabelsAreOneCallWithNoAllocation) {
    const Ref<Font> font = sampleFont();
    const auto atlas = Texture::fromImage(Image(256, 256, Red));
    const Callback<void(Canvas&)> painter = [&](Canvas& target) {
        for (int i = 0; i < 1000; ++i) {
            const Canvas::Scope scope(target);
            target.translate({float(i % 25) * 30, float(i / 25) * 33});
            target.drawImage(*atlas, {float(i % 8) * 32, 0, 32, 32}, {0, 0, 30, 30});
            target.drawText(*font, "等级12", {0, 20}, float(20 + i % 9 * 4), Color::white(), {2, Color::black()});
        }
    };
    Application::addPainter(DrawLayer::Ui, painter);
    const auto frame = [&] {
        Application::runFrames(1);
        Application::draw(canvas);
    };
    frame();
    const int before = allocations;
    frame();
    EXPECT_EQ(allocations, before);
    EXPECT_EQ(canvas.drawCalls(), 1);
    // The graphics card, a software one too, gets few calls however the pictures and the words alternate.
    Offscreen::render(canvas);
    for (const bool splits : {true, false}) {
        Renderer::instance().splitsBatches = splits;
        Offscreen::render(canvas);
        EXPECT_LE(Renderer::instance().drawCalls(), 4) << splits;
    }
    Application::removePainter(DrawLayer::Ui, painter);
}

/// Kept between frames and redrawn only where it changed, the picture shows as drawing it all does: where the
/// background shows through what is drawn over it, beside what stays, and inside a mask. A frame in which nothing
/// changed draws nothing.
TEST(KeptDrawing, ShowsAsDrawingItAllFrameByFrame) {
    Canvas canvas;
    const auto draw = [&](int step) {
        canvas.begin(100, 100);
        canvas.fillRect({10.f + 15 * step, 5, 30, 30}, Red.withAlpha(0.5f));
        canvas.fillRect({50, 40, 12, 12}, Green.withAlpha(0.5f));
        canvas.fillRect({64, 40, 4.f + 6 * step, 12}, Blue.withAlpha(0.5f));
        const Canvas::Scope scope(canvas);
        canvas.beginMask();
        canvas.fillRect({5.f + 10 * step, 60, 30, 30}, Color::white());
        canvas.endMask();
        canvas.fillRect({0, 55, 100, 40}, Green.withAlpha(0.75f));
    };
    draw(0);
    Offscreen::render(canvas);
    Renderer& renderer = Renderer::instance();
    renderer.forgetKept();
    for (int step = 0; step < 4; ++step) {
        draw(step);
        EXPECT_TRUE(renderer.renderKept(canvas.drawList(), Color::black()));
        const Image kept = renderer.keptImage(Color::black());
        const Image whole = renderer.renderToImage(canvas.drawList(), Color::black());
        int differing = 0;
        for (size_t at = 0; at < kept.pixels.size(); ++at)
            differing += std::abs(kept.pixels[at] - whole.pixels[at]) > 2;
        EXPECT_EQ(differing, 0) << "after step " << step;
    }
    EXPECT_FALSE(renderer.renderKept(canvas.drawList(), Color::black()));
}

/// Drawn in one pass, each triangle cut to the rectangles of damage that it touches, what crosses their edges shows as
/// drawing it all: a turned picture, a triangle whose corners differ in colour and alpha, and what a turned mask
/// holds, under squares apart from each other that change. However many rectangles, the batches take no more calls
/// than drawing it all.
TEST(KeptDrawing, WhatCrossesTheRectanglesShowsAsDrawingItAllInFewCalls) {
    Image stripes(64, 64, Red);
    for (int y = 0; y < 64; y += 3) {
        for (int x = 0; x < 64; ++x) stripes.pixels[(static_cast<size_t>(y) * 64 + x) * 4 + 1] = 255;
    }
    const Ref<Texture> picture = Texture::fromImage(std::move(stripes));
    Canvas canvas;
    const auto draw = [&](int step) {
        canvas.begin(480, 480);
        canvas.fillRect({0, 0, 480, 480}, Blue.withAlpha(0.5f));
        {
            const Canvas::Scope scope(canvas);
            canvas.translate({240, 240});
            canvas.rotate(30);
            canvas.drawImage(*picture, picture->bounds(), {-200, -150, 400, 300}, Color::white().withAlpha(0.8f));
        }
        const std::array<MeshVertex, 3> corners{
            {{{5, 470}, {}, Red}, {{470, 10}, {}, Green.withAlpha(0.3f)}, {{475, 475}, {}, Blue.withAlpha(0.9f)}}};
        canvas.drawTriangles(nullptr, corners);
        {
            const Canvas::Scope scope(canvas);
            canvas.beginMask();
            canvas.fillEllipse({60, 40, 360, 400}, Color::white());
            canvas.endMask();
            canvas.fillRect({0, 0, 480, 480}, Green.withAlpha(0.4f));
        }
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5; ++column) {
                const float alpha = 0.2f + 0.15f * static_cast<float>((row + column + step) % 4);
                canvas.fillRect({10.f + 96 * column, 10.f + 96 * row, 5, 5}, Color::white().withAlpha(alpha));
            }
        }
    };
    draw(0);
    Offscreen::render(canvas);
    Renderer& renderer = Renderer::instance();
    renderer.forgetKept();
    EXPECT_TRUE(renderer.renderKept(canvas.drawList(), Color::black()));
    for (int step = 1; step < 4; ++step) {
        draw(step);
        EXPECT_TRUE(renderer.renderKept(canvas.drawList(), Color::black()));
        const int keptCalls = renderer.drawCalls();
        EXPECT_EQ(renderer.redrawn().size(), 25) << step;
        const Image kept = renderer.keptImage(Color::black());
        const Image whole = renderer.renderToImage(canvas.drawList(), Color::black());
        // And at most two that draw the background and clear the masks.
        EXPECT_LE(keptCalls, renderer.drawCalls() + 2) << step;
        int differing = 0;
        for (size_t at = 0; at < kept.pixels.size(); ++at)
            differing += std::abs(kept.pixels[at] - whole.pixels[at]) > 2;
        EXPECT_EQ(differing, 0) << "after step " << step;
    }
}

/// A picture of `size` texels, transparent but for the rectangle, which is opaque.
Ref<Texture> pictureWith(int width, int height, const Rect& opaque, Color color) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!opaque.contains({x + 0.5f, y + 0.5f})) continue;
            const std::array<uint8_t, 4> bytes{static_cast<uint8_t>(color.r * 255), static_cast<uint8_t>(color.g * 255),
                                               static_cast<uint8_t>(color.b * 255), 255};
            std::copy(bytes.begin(), bytes.end(), image.pixels.begin() + (static_cast<ptrdiff_t>(y) * width + x) * 4);
        }
    }
    return Texture::fromImage(std::move(image));
}

/// Kept frame by frame: the pixels that each frame redraws, and whether it shows as drawing it all.
struct Kept {
    explicit Kept(std::function<void(Canvas&, int)> paint) : draw(std::move(paint)) {
        draw(canvas, 0);
        Offscreen::render(canvas);
        Renderer::instance().forgetKept();
        EXPECT_TRUE(Renderer::instance().renderKept(canvas.drawList(), Color::black()));
        // Its pictures are on the graphics card now, and what they hide is known.
        EXPECT_FALSE(Renderer::instance().renderKept(canvas.drawList(), Color::black()));
    }

    /// The pixels redrawn for the step.
    int step(int step) {
        Renderer& renderer = Renderer::instance();
        draw(canvas, step);
        renderer.renderKept(canvas.drawList(), Color::black());
        int redrawn = 0;
        for (const PixelRect& rect : renderer.redrawn()) redrawn += (rect.right - rect.left) * (rect.bottom - rect.top);
        const Image kept = renderer.keptImage(Color::black());
        const Image whole = renderer.renderToImage(canvas.drawList(), Color::black());
        if (!loose) {
            EXPECT_EQ(kept.pixels, whole.pixels) << "after step " << step;
        } else {
            int differing = 0;
            for (size_t at = 0; at < kept.pixels.size(); at += 4) {
                for (size_t channel = 0; channel < 4; ++channel) {
                    if (std::abs(kept.pixels[at + channel] - whole.pixels[at + channel]) <= 2) continue;
                    ++differing;
                    break;
                }
            }
            EXPECT_LE(differing, kept.pixels.size() / 4 / 2000) << "after step " << step;
        }
        return redrawn;
    }

    Canvas canvas;
    std::function<void(Canvas&, int)> draw;
    /// Whether the picture may differ from drawing it all as the gallery's may, in a pixel of 2,000 by more than two
    /// levels: a turned triangle cut at the edges of what is redrawn is shaded and filled from the corners of its
    /// pieces, which round otherwise.
    bool loose = false;
};

/// The pixels from `from` up to `to` along one axis, in whole squares of damage, or in their quarters.
constexpr int inSquares(int from, int to, int side = Damage::TileSide) {
    return ((to + side - 1) / side - from / side) * side;
}
constexpr int inQuarters(int from, int to) { return inSquares(from, to, Damage::QuarterSide); }

/// A change redraws the quarters of the squares of damage that it reaches, not the whole squares: a dot inside one
/// quarter, and a bar along the top half of a row of squares. Each reaches a pixel beyond its edges.
TEST(KeptDrawing, AChangeRedrawsOnlyTheQuartersOfSquaresThatItReaches) {
    struct Change {
        const char* name;
        Rect rect;
        int quarters;
    };
    for (const Change& change : {Change{"dot", {9, 9, 2, 2}, inQuarters(8, 12) * inQuarters(8, 12)},
                                 Change{"bar", {17, 17, 22, 2}, inQuarters(16, 40) * inQuarters(16, 20)}}) {
        Kept kept([&](Canvas& canvas, int step) {
            canvas.begin(160, 160);
            canvas.fillRect({0, 0, 160, 160}, Blue);
            canvas.fillRect(change.rect, step % 2 == 0 ? Red : Green);
        });
        // Whole squares would be four times the dot's and twice the bar's.
        EXPECT_EQ(kept.step(1), change.quarters) << change.name;
    }
}

/// What changes under an opaque picture or colour that is drawn over it, unchanged, damages nothing; what reaches out
/// from under it damages only where it does.
TEST(KeptDrawing, WhatLiesUnderSomethingOpaqueDamagesNothing) {
    Kept kept([](Canvas& canvas, int step) {
        canvas.begin(160, 160);
        canvas.fillRect({0, 0, 160, 160}, Blue);
        canvas.fillRect({40.f + 3 * static_cast<float>(step), 40, 30, 30}, Red.withAlpha(0.2f + 0.1f * step));
        canvas.fillRect({50, 100, 8 + (step == 4 ? 100.f : 0), 8}, Green);
        canvas.fillRect({32, 32, 96, 96}, Color::rgb(0x808080));
    });
    for (int step = 1; step < 4; ++step) EXPECT_EQ(kept.step(step), 0) << step;
    // The bar now reaches from 128 to 158: the squares from there to the edge, on the rows that it crosses.
    EXPECT_EQ(kept.step(4), inSquares(128, 160) * inSquares(99, 109));
}

/// A view under an opaque board with transparent corners: what changes where the board is opaque damages nothing,
/// and what shows through its corners is redrawn.
TEST(KeptDrawing, AViewWhollyCoveredDoesNotDamageTheBoardOverIt) {
    // Opaque but for a rim of 8 texels, drawn at twice its size: opaque from 32 to 128.
    const Ref<Texture> board = pictureWith(64, 64, {8, 8, 48, 48}, Color::rgb(0x808080));
    const Ref<Texture> dot = pictureWith(8, 8, {0, 0, 8, 8}, Red);
    Kept kept([&](Canvas& canvas, int step) {
        canvas.begin(160, 160);
        canvas.fillRect({0, 0, 160, 160}, Blue);
        const Canvas::Scope scope(canvas);
        canvas.translate({80, 80});
        canvas.rotate(12.f * static_cast<float>(step));
        canvas.multiplyAlpha(1 - 0.1f * static_cast<float>(step));
        canvas.drawImage(*dot, dot->bounds(), {-20, -20, 16, 16});
        canvas.fillRect({4, 4, 12, 12}, Green);
        canvas.drawImage(*dot, dot->bounds(), {-8 + 2.f * static_cast<float>(step), 0, 24, 8});
        canvas.restore();
        canvas.drawImage(*board, board->bounds(), {16, 16, 128, 128});
        canvas.fillRect({2.f * static_cast<float>(step), 0, 8, 8}, Green);
    });
    for (int step = 1; step < 4; ++step) {
        // Only the quarters of squares at the top left corner, where the small square moves, but for the column of
        // two quarters that it fills before and after in its one colour.
        EXPECT_EQ(kept.step(step), inQuarters(0, 2 * step + 9) * inQuarters(0, 9) - 2 * 16) << step;
    }
}

/// A view under a board made of slices, opaque rectangles that meet inside a square of damage: where the slices
/// cover a square together, what changes under them damages nothing, even where they meet between two pixels; a gap
/// of a pixel between them is redrawn. The slices are colours, opaque pictures, or parts of a picture that lie well
/// inside where it is opaque.
TEST(KeptDrawing, SlicesThatCoverASquareTogetherHideWhatChangesUnderThem) {
    const Ref<Texture> opaque = pictureWith(16, 16, {0, 0, 16, 16}, Color::rgb(0x808080));
    const Ref<Texture> framed = pictureWith(64, 64, {8, 8, 48, 48}, Color::rgb(0x808080));
    const auto colour = [](Canvas& canvas, const Rect& slice) { canvas.fillRect(slice, Color::rgb(0x808080)); };
    const auto picture = [&](Canvas& canvas, const Rect& slice) { canvas.drawImage(*opaque, opaque->bounds(), slice); };
    const auto part = [&](Canvas& canvas, const Rect& slice) {
        canvas.drawImage(*framed, {slice.x < 36 ? 16.f : 32.f, 16, 16, 32}, slice);
    };
    struct Case {
        const char* slices;
        std::function<void(Canvas&, const Rect&)> draw;
        float seam;
        float gap;
        bool redrawn;
    };
    const Case cases[] = {{"colours", colour, 36, 0, false},
                          {"opaque pictures", picture, 36, 0, false},
                          {"parts of a picture", part, 36, 0, false},
                          {"colours meeting between two pixels", colour, 36.4f, 0, false},
                          {"colours a pixel apart", colour, 36, 1, true}};
    for (const Case& test : cases) {
        Kept kept([&](Canvas& canvas, int step) {
            canvas.begin(160, 160);
            canvas.fillRect({0, 0, 160, 160}, Blue);
            // Across the seam at 36, which lies inside a square however large the squares are.
            canvas.fillRect({30 + 2.f * static_cast<float>(step), 50, 12, 12}, Red);
            test.draw(canvas, {0, 0, test.seam, 160});
            test.draw(canvas, {test.seam + test.gap, 0, 160 - test.seam - test.gap, 160});
        });
        for (int step = 1; step < 3; ++step) EXPECT_EQ(kept.step(step) > 0, test.redrawn) << test.slices << step;
    }
}

/// A rectangle of damage that an opaque panel covers in part: where the panel lies it draws from the panel on, not
/// the background and what lies under the panel, while the squares beside it are drawn whole. The panel changes its
/// colour, so its squares are damaged, in the same rows as a square that moves beside it.
TEST(KeptDrawing, WhatLiesUnderACoverIsLeftOutWhereTheCoverLies) {
    static constexpr Rect Panel{32, 32, 64, 64};
    const auto draw = [](Canvas& canvas, int step) {
        canvas.begin(160, 160);
        canvas.fillRect({0, 0, 160, 160}, Blue);
        canvas.fillRect({96 + 4.f * static_cast<float>(step), 40, 16, 16}, Green);
        canvas.fillRect({40, 40, 30, 30}, Red.withAlpha(0.5f));
        canvas.fillRect(Panel, Color::rgb(0x404040 + 0x101010 * static_cast<uint32_t>(step)));
    };
    Kept kept(draw);
    Damage damage;
    for (int step = 0; step < 3; ++step) {
        draw(kept.canvas, step);
        const DrawList& list = kept.canvas.drawList();
        const std::vector<uint8_t> shading(list.batches.size());
        const std::vector<PixelRect>& rects = damage.compare(list, 0, shading);
        if (step == 0) continue;
        const auto panelFrom = static_cast<uint32_t>(damage.triangles().size() - 2);
        int underPanel = 0, redrawn = 0;
        for (const PixelRect& rect : rects) {
            const int across = std::min(rect.right, 96) - std::max(rect.left, 32);
            const int down = std::min(rect.bottom, 96) - std::max(rect.top, 32);
            if (across > 0 && down > 0 && damage.shown(rect).first < panelFrom) underPanel += across * down;
            redrawn += (rect.right - rect.left) * (rect.bottom - rect.top);
        }
        EXPECT_EQ(underPanel, 0) << step;
        EXPECT_EQ(redrawn, kept.step(step)) << step;
        EXPECT_GE(redrawn, 64 * 64 + inSquares(96, 116 + 4 * step) * inSquares(40, 56)) << step;
    }
}

/// A picture drawn at its size hides what lies under it as close to where it stops being opaque as the graphics card
/// blends: half a texel beyond where a pixel samples, and one for rounding.
TEST(KeptDrawing, APictureAtItsSizeHidesWhatLiesUnderItUpToItsEdge) {
    // Opaque from 2 to 34: the squares that end at 32 end a texel and a half inside it, whatever their size.
    const Ref<Texture> board = pictureWith(64, 64, {0, 0, 32, 64}, Color::rgb(0x808080));
    Kept kept([&](Canvas& canvas, int step) {
        canvas.begin(160, 160);
        canvas.fillRect({0, 0, 160, 160}, Blue);
        canvas.fillRect({26, 20, 4, 4}, Red.withAlpha(0.2f + 0.2f * static_cast<float>(step)));
        canvas.drawImage(*board, board->bounds(), {2, 0, 64, 64});
    });
    for (int step = 1; step < 3; ++step) EXPECT_EQ(kept.step(step), 0) << step;
}

/// A picture that blinks or turns damages where its texels are not transparent, not all of its box: a band across the
/// whole width with a dot at its left end, and a square that turns with a spot at its middle.
TEST(KeptDrawing, APictureThatBlinksOrTurnsDamagesOnlyWhereItShows) {
    const Ref<Texture> band = pictureWith(160, 16, {8, 0, 16, 16}, Red);
    const Ref<Texture> spot = pictureWith(64, 64, {28, 28, 8, 8}, Green);
    Kept kept([&](Canvas& canvas, int step) {
        canvas.begin(160, 160);
        canvas.fillRect({0, 0, 160, 160}, Blue.withAlpha(0.5f));
        canvas.drawImage(*band, band->bounds(), {0, 16, 160, 16}, Color::white().withAlpha(0.4f + 0.2f * (step % 3)));
        const Canvas::Scope scope(canvas);
        canvas.translate({96, 96});
        canvas.rotate(20.f * static_cast<float>(step));
        canvas.drawImage(*spot, spot->bounds(), {-64, -64, 128, 128});
    });
    for (int step = 1; step < 4; ++step) {
        // The band's dot lies from 8 to 24 across and stays, with what the graphics card blends around it, within
        // the squares from 0 to 32; the spot, 16 pixels a side, turns about the corner of squares at (96, 96) and
        // stays within 48 pixels of it. The boxes of both pictures cover all of it.
        const int redrawn = kept.step(step);
        EXPECT_GE(redrawn, inSquares(8, 24) * inSquares(16, 32) + inSquares(88, 104) * inSquares(88, 104)) << step;
        EXPECT_LE(redrawn, inSquares(0, 32) * inSquares(16, 32) + inSquares(48, 144) * inSquares(48, 144)) << step;
    }
}

/// A picture that moves, grows or turns redraws where what it samples is not all one colour, and its edges: a flat one
/// keeps its inside, a graded one redraws all of it. One that comes to lie over another that lay over it redraws where
/// they overlap.
TEST(KeptDrawing, APictureThatMovesRedrawsItsEdgesAndNotItsFlatInside) {
    Image graded(64, 64);
    for (size_t at = 0; at < graded.pixels.size(); at += 4) {
        const auto row = static_cast<uint8_t>(at / 4 / 64 * 4);
        const std::array<uint8_t, 4> bytes{row, 0, static_cast<uint8_t>(255 - row), 255};
        std::copy(bytes.begin(), bytes.end(), graded.pixels.begin() + static_cast<ptrdiff_t>(at));
    }
    const Ref<Texture> flat = Texture::fromImage(Image(64, 64, Red));
    const Ref<Texture> steps = Texture::fromImage(std::move(graded));
    // The box that the picture's quarters take, from 36 to 108 each way.
    constexpr int Box = inQuarters(36, 108) * inQuarters(36, 108);
    struct Motion {
        const char* name;
        const Texture* texture;
        std::function<void(Canvas&, float)> place;
        int least;
        int most;
    };
    const Motion motions[] = {
        {"flat, moved by parts of a pixel", flat.get(),
         [](Canvas& canvas, float step) {
             canvas.translate({0.3f * step, 0.2f * step});
         },
         64 * 8, Box / 3},
        {"flat, grown", flat.get(),
         [](Canvas& canvas, float step) {
             canvas.scale({1 + 0.01f * step, 1 + 0.01f * step});
         },
         64 * 8, Box / 3},
        {"flat, turned", flat.get(), [](Canvas& canvas, float step) { canvas.rotate(3 * step); }, 64 * 8, Box / 2},
        {"graded, moved by parts of a pixel", steps.get(),
         [](Canvas& canvas, float step) {
             canvas.translate({0, 0.3f * step});
         },
         64 * 64, Box * 2},
    };
    for (const Motion& motion : motions) {
        Kept kept([&](Canvas& canvas, int step) {
            canvas.begin(160, 160);
            canvas.fillRect({0, 0, 160, 160}, Blue);
            const Canvas::Scope scope(canvas);
            canvas.translate({72, 72});
            motion.place(canvas, static_cast<float>(step));
            canvas.drawImage(*motion.texture, motion.texture->bounds(), {-32, -32, 64, 64});
        });
        for (int step = 1; step < 4; ++step) {
            const int redrawn = kept.step(step);
            EXPECT_GE(redrawn, motion.least) << motion.name << ", step " << step;
            EXPECT_LE(redrawn, motion.most) << motion.name << ", step " << step;
        }
    }
    // The red square slides under the green one and then over it: where they overlap changes though each is flat.
    Kept kept([&](Canvas& canvas, int step) {
        canvas.begin(160, 160);
        canvas.fillRect({0, 0, 160, 160}, Blue);
        const Rect red{40 + 0.25f * static_cast<float>(step), 40, 64, 64};
        if (step >= 2) canvas.fillRect({72, 72, 64, 64}, Green);
        canvas.drawImage(*flat, flat->bounds(), red);
        if (step < 2) canvas.fillRect({72, 72, 64, 64}, Green);
    });
    EXPECT_LE(kept.step(1), Box / 2);
    EXPECT_GE(kept.step(2), 32 * 32);
}

/// A triangle damages the squares that it reaches, row by row, not its box: a thin bar turned across the window, whose
/// two triangles each span all of its box, redraws the squares along it.
TEST(KeptDrawing, ABarTurnedAcrossTheWindowRedrawsAlongItNotItsBox) {
    Kept kept([&](Canvas& canvas, int step) {
        canvas.begin(160, 160);
        canvas.fillRect({0, 0, 160, 160}, Blue);
        const Canvas::Scope scope(canvas);
        canvas.translate({80, 80});
        canvas.rotate(45);
        canvas.fillRect({-64, -2, 128, 4}, step % 2 == 0 ? Red : Green);
    });
    for (int step = 1; step < 4; ++step) {
        // The box is 94 pixels a side, 12 to 13 squares. In a row of squares the bar spans its 6 pixels across and
        // the row's 8, and a pixel more to either side: 4 squares at most.
        const int redrawn = kept.step(step);
        EXPECT_GE(redrawn, 128 * 4) << step;
        EXPECT_LE(redrawn, 13 * 4 * Damage::TileSide * Damage::TileSide) << step;
    }
}

/// A small picture that shares its texture with others damages where its own texels show, to the texel: one that
/// moves by a quarter of a pixel at a time, whose opaque band is 6 texels wide and whose neighbour in the texture
/// begins beyond its right edge, redraws the squares of its band and those where it meets the neighbour, not the
/// squares between.
TEST(KeptDrawing, ASmallPictureInATextureWithOthersDamagesOnlyWhereItsTexelsShow) {
    Image shared(48, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 48; ++x) {
            if (x >= 6 && x < 32) continue;
            const std::array<uint8_t, 4> bytes{static_cast<uint8_t>(x < 6 ? 255 : 0),
                                               static_cast<uint8_t>(x < 6 ? 0 : 255), 0, 255};
            std::copy(bytes.begin(), bytes.end(), shared.pixels.begin() + (static_cast<ptrdiff_t>(y) * 48 + x) * 4);
        }
    }
    const Ref<Texture> texture = Texture::fromImage(std::move(shared));
    Kept kept([&](Canvas& canvas, int step) {
        canvas.begin(64, 48);
        canvas.fillRect({0, 0, 64, 48}, Blue);
        canvas.drawImage(*texture, {0, 0, 32, 16}, {0.125f + 0.25f * static_cast<float>(step), 16, 32, 16});
    });
    for (int step = 1; step < 4; ++step) {
        // The band reaches from 0 to 7 across; the rows above and below the picture, which its box takes in, sample
        // its edge. Only the squares from 32 on reach the neighbour's texels.
        const int redrawn = kept.step(step);
        EXPECT_GE(redrawn, inSquares(0, 7) * inSquares(16, 32)) << step;
        EXPECT_LE(redrawn, (inSquares(0, 8) + inSquares(32, 34)) * inSquares(15, 33)) << step;
    }
}

/// A picture that is given its smaller levels once it is drawn small redraws where it shows, not the whole picture.
TEST(KeptDrawing, APictureGivenItsSmallerLevelsRedrawsOnlyWhereItShows) {
    Image stripes(64, 64, Red);
    for (int y = 0; y < 64; y += 2) {
        for (int x = 0; x < 64; ++x) stripes.pixels[(static_cast<size_t>(y) * 64 + x) * 4 + 2] = 255;
    }
    const Ref<Texture> picture = Texture::fromImage(std::move(stripes));
    Kept kept([&](Canvas& canvas, int step) {
        canvas.begin(160, 160);
        canvas.fillRect({0, 0, 160, 160}, Blue);
        canvas.drawImage(*picture, picture->bounds(), {0, 0, 64, 64});
        if (step > 0) canvas.drawImage(*picture, picture->bounds(), {112, 112, 16, 16});
    });
    EXPECT_EQ(picture->store().levels, 1);
    // What may touch the large one reaches a pixel beyond it, and the small one a pixel beyond it on either side.
    EXPECT_EQ(kept.step(1), inQuarters(0, 65) * inQuarters(0, 65) + inQuarters(111, 129) * inQuarters(111, 129));
    EXPECT_GT(picture->store().levels, 1);
}

/// A picture that moves while drawn smaller than its size keeps its flat parts only as far from its edges and lines as
/// the level of detail that the graphics card may sample there blends: drawn at each of many sizes, upright and
/// turned, and moved by parts of a pixel, every frame shows as drawing it all. So does one of an odd size, split off
/// its middle both ways, whose smaller levels blend texels that do not fall in twos.
TEST(KeptDrawing, APictureDrawnSmallKeepsOnlyWhatNoLevelThatItMaySampleBlends) {
    Image halves(96, 96, Red);
    for (size_t at = 0; at < halves.pixels.size(); at += 4) {
        if (at / 4 % 96 < 41) continue;
        halves.pixels[at] = 0;
        halves.pixels[at + 1] = 255;
    }
    Image odd(75, 53, Red);
    for (size_t at = 0; at < odd.pixels.size(); at += 4) {
        if (at / 4 % 75 >= 37) odd.pixels[at + 1] = 255;
        if (at / 4 / 75 >= 29) odd.pixels[at + 2] = 255;
    }
    for (const Ref<Texture>& picture : {Texture::fromImage(std::move(halves)), Texture::fromImage(std::move(odd))}) {
        const float tall = static_cast<float>(picture->height()) / static_cast<float>(picture->width());
        for (const float size : {80.f, 64.f, 56.f, 50.f, 44.f, 36.f, 27.f, 15.f}) {
            for (const float turn : {0.f, 30.f}) {
                SCOPED_TRACE(testing::Message()
                             << picture->width() << " texels drawn " << size << " wide, turned " << turn);
                Kept kept([&](Canvas& canvas, int step) {
                    canvas.begin(160, 160);
                    canvas.fillRect({0, 0, 160, 160}, Blue);
                    const Canvas::Scope scope(canvas);
                    canvas.translate({80 + 0.3f * static_cast<float>(step), 80 + 0.2f * static_cast<float>(step)});
                    canvas.rotate(turn);
                    canvas.drawImage(*picture, picture->bounds(), {-size / 2, -size * tall / 2, size, size * tall});
                });
                kept.loose = turn != 0;
                for (int step = 1; step < 6; ++step) kept.step(step);
            }
        }
    }
}

}  // namespace

/// Where nothing under a changing picture changes, the underlay holds what lies under it: the square is copied from
/// there and only the picture is drawn over the copy, not the background, the layers under it and what a mask holds.
/// A change under it, in one frame, draws the underlay anew up to that change, which then lies over the copy, and
/// every frame shows as drawing it all.
TEST(KeptDrawing, WhatLiesUnderAChangingPictureIsCopiedFromTheUnderlay) {
    // Within squares of damage, with the margin that a triangle may touch beyond its corners.
    static constexpr Rect Dot{41, 41, 14, 14};
    const auto lowAlpha = [](int step) { return step >= 3 ? 0.6f : 0.4f; };
    Kept kept([&](Canvas& canvas, int step) {
        canvas.begin(160, 160);
        canvas.fillRect({0, 0, 160, 160}, Blue.withAlpha(0.5f));
        {
            const Canvas::Scope scope(canvas);
            canvas.beginMask();
            canvas.fillEllipse({8, 8, 144, 144}, Color::white());
            canvas.endMask();
            canvas.fillRect({0, 0, 160, 160}, Red.withAlpha(0.5f));
        }
        canvas.fillRect({33, 33, 30, 30}, Green.withAlpha(lowAlpha(step)));
        canvas.fillRect({0, 0, 160, 160}, Blue.withAlpha(0.3f));
        canvas.fillRect(Dot, Color::white().withAlpha(0.1f * static_cast<float>(step + 1)));
    });
    const Renderer& renderer = Renderer::instance();
    constexpr int DotSquares = 16 * 16, LowSquares = 32 * 32, DotPixels = 14 * 14;
    // The first change draws the underlay under the dot; from then on the dot is copied and drawn over the copy.
    EXPECT_EQ(kept.step(1), DotSquares);
    EXPECT_EQ(kept.step(2), DotSquares);
    EXPECT_EQ(renderer.shadedPixels(), DotSquares + DotPixels);
    // The green square under it changes, and the underlay is drawn anew up to it.
    EXPECT_EQ(kept.step(3), LowSquares);
    for (int step = 4; step < 6; ++step) {
        EXPECT_EQ(kept.step(step), DotSquares) << step;
        // The copy, the green square, the blue over it and the dot.
        EXPECT_EQ(renderer.shadedPixels(), 3 * DotSquares + DotPixels) << step;
    }
}

namespace {

/// A picture with every kind of drawing under a black sheet of `alpha` over it all, which `sheet` lays, and a dot over
/// that; with `adds`, a picture added to what lies under it as well. Only the red square moves from step to step.
void underASheet(Canvas& canvas, int step, float alpha, const std::function<void(Canvas&, Color)>& sheet,
                 bool adds = false) {
    static const Ref<Texture> halfRed = Texture::fromImage(Image(4, 4, Red.withAlpha(0.5f)));
    canvas.begin(160, 160);
    canvas.fillRect({0, 0, 160, 120}, Color::rgb(0x40a0e0).withAlpha(0.8f));
    canvas.fillRect({20.f + 4 * static_cast<float>(step), 20, 40, 40}, Red);
    canvas.drawImage(*halfRed, halfRed->bounds(), {80, 20, 40, 40}, Green);
    {
        const Canvas::Scope scope(canvas);
        if (adds) {
            canvas.setBlend(Blend::Additive);
            canvas.drawImage(*halfRed, halfRed->bounds(), {100, 40, 40, 40});
            canvas.setBlend(Blend::Normal);
        }
        canvas.setGrayed(true);
        canvas.fillRect({20, 80, 40, 30}, Color::rgb(0xc08020));
        canvas.setGrayed(false);
        canvas.setColorMatrix({0, 0, 1, 0, 0.2f, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0});
        canvas.drawImage(*halfRed, halfRed->bounds(), {70, 80, 40, 30});
    }
    {
        const Canvas::Scope scope(canvas);
        canvas.multiplyAlpha(alpha);
        sheet(canvas, Color::black());
    }
    canvas.fillEllipse({60, 130, 20, 20}, Color::white());
}

void asARectangle(Canvas& canvas, Color color) { canvas.fillRect({-5, -5, 170, 170}, color); }
void asAShape(Canvas& canvas, Color color) {
    const std::array<Vec2, 4> corners{{{-5, -5}, {165, -5}, {165, 165}, {-5, 165}}};
    canvas.fillConvex(corners, color);
}

}  // namespace

/// A black sheet over the whole picture, such as the one under a board, darkens what lies under it, the background
/// too, as drawing it over them does, but is no triangle of its own: a change under it shades no pixel more for the
/// sheet, and what is drawn over it is not darkened.
TEST(KeptDrawing, ABlackSheetOverAllDarkensWhatLiesUnderItWithNoLayerOfItsOwn) {
    Canvas folded, drawn, bare;
    for (const float alpha : {0.7f, 0.35f}) {
        underASheet(folded, 0, alpha, asARectangle);
        underASheet(drawn, 0, alpha, asAShape);
        underASheet(bare, 0, alpha, [](Canvas&, Color) {});
        EXPECT_EQ(folded.drawList().indices.size(), bare.drawList().indices.size()) << alpha;
        // Over a background that shows through, and one that is itself see-through.
        for (const Color background : {Color::rgb(0x806040), Color::rgb(0x806040).withAlpha(0.4f), Color::clear()}) {
            const Image sheeted = Offscreen::render(folded, background);
            const Image reference = Offscreen::render(drawn, background);
            int most = 0;
            for (size_t at = 0; at < sheeted.pixels.size(); ++at) {
                most = std::max(most, std::abs(sheeted.pixels[at] - reference.pixels[at]));
            }
            EXPECT_LE(most, 2) << alpha << " " << background.a;
            // The dot over the sheet.
            EXPECT_EQ(sheeted.at(70, 140).r, 1) << alpha;
        }
        EXPECT_LT(Offscreen::render(folded, Color::rgb(0x806040)).at(150, 150).r, 0.51f * (1 - alpha) + 0.01f);
    }

    Renderer& renderer = Renderer::instance();
    const auto shadedByStep = [&](const std::function<void(Canvas&, Color)>& sheet) {
        Kept kept([&](Canvas& canvas, int step) { underASheet(canvas, step, 0.7f, sheet); });
        kept.step(1);
        return renderer.shadedPixels();
    };
    EXPECT_EQ(shadedByStep(asARectangle), shadedByStep([](Canvas&, Color) {}));
    EXPECT_GT(shadedByStep(asAShape), shadedByStep(asARectangle));
}

/// Only a black sheet over all of the picture, blended as it normally is and free of masks and colour matrices,
/// darkens what lies under it in place: any other is drawn over it.
TEST(KeptDrawing, OnlyABlackSheetOverAllOfThePictureDarkensItInPlace) {
    const std::vector<std::pair<const char*, std::function<void(Canvas&, Color)>>> sheets{
        {"coloured", [](Canvas& canvas, Color) { asARectangle(canvas, Blue.withAlpha(0.7f)); }},
        {"short of an edge",
         [](Canvas& canvas, Color color) {
             canvas.fillRect({0, 0, 160, 159.5f}, color);
         }},
        {"clipped",
         [](Canvas& canvas, Color color) {
             canvas.clipRect({0, 0, 150, 160});
             asARectangle(canvas, color);
         }},
        {"turned",
         [](Canvas& canvas, Color color) {
             canvas.rotate(90);
             canvas.fillRect({-10, -170, 180, 180}, color);
         }},
        {"added",
         [](Canvas& canvas, Color color) {
             canvas.setBlend(Blend::Additive);
             asARectangle(canvas, color);
         }},
        {"in a mask",
         [](Canvas& canvas, Color color) {
             canvas.beginMask();
             canvas.fillRect({0, 0, 80, 80}, Color::white());
             canvas.endMask();
             asARectangle(canvas, color);
         }},
        {"with a colour matrix",
         [](Canvas& canvas, Color color) {
             canvas.setColorMatrix({1, 0, 0, 0, 0.5f, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});
             asARectangle(canvas, color);
         }},
    };
    Canvas bare;
    underASheet(bare, 0, 0.7f, [](Canvas&, Color) {});
    for (const auto& [name, sheet] : sheets) {
        Canvas canvas;
        underASheet(canvas, 0, 0.7f, sheet);
        EXPECT_GT(canvas.drawList().indices.size(), bare.drawList().indices.size()) << name;
        EXPECT_EQ(canvas.drawList().shade, 1) << name;
    }
    // Over what was added, which may have reached white, where the frame buffer holds no more: the sheet darkens that
    // white, not what it would have been.
    Canvas added, drawn;
    const auto whiteAndRed = [](Canvas& canvas) {
        canvas.begin(16, 16);
        canvas.fillRect({0, 0, 16, 16}, Color::white());
        canvas.setBlend(Blend::Additive);
        canvas.fillRect({0, 0, 16, 16}, Red);
        canvas.setBlend(Blend::Normal);
        canvas.multiplyAlpha(0.7f);
    };
    whiteAndRed(added);
    asARectangle(added, Color::black());
    whiteAndRed(drawn);
    asAShape(drawn, Color::black());
    EXPECT_EQ(added.drawList().shade, 1);
    EXPECT_EQ(Offscreen::render(added).pixels, Offscreen::render(drawn).pixels);
}
