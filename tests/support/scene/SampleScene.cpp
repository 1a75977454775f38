/*
 * Paints one fixed picture out of sprites, shapes, texts, masks and a particle effect. The
 * constructor prepares the checkered texture and an effect already advanced to a set moment, and
 * `draw` advances nothing, so repeated frames show the same picture. The background is filled in
 * the canvas's own units, and the rest is laid out after scaling to design units.
 */
#include "tests/support/scene/SampleScene.h"

#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/particles/Effect.h"
#include "vorna-platform/particles/ParticleSystem.h"
#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/render/Image.h"

namespace testing_support {

using namespace platform;

namespace {

constexpr Color Ink = Color::rgb(0x3a2618);
constexpr Color Gold = Color::rgb(0xffb142);
constexpr Color Jade = Color::rgb(0x3f9c7a);

Ref<Texture> makeCheckers() {
    Image image(64, 64, Color::rgb(0xc8402f));
    for (int y = 0; y < image.height; ++y) {
        // Squares of 16 pixels, four to a side: (0, 0) sums to 0 and turns gold, (16, 0) sums to 1
        // and stays red.
        for (int x = 0; x < image.width; ++x) {
            if ((x / 16 + y / 16) % 2 == 0) image.set(x, y, Gold);
        }
    }
    return Texture::fromEncoded(image.encodePng());
}

/// Outside the scene, so that it stands still once it has been advanced.
Ref<SceneObject> makeEffect() {
    std::string source = R"(<effect burst="3" life="2" size="70" speed="40..140" alpha="1" tints="#ffb142,#9df">)";
    int place = 0;
    for (const char* shape : {"glow", "dot", "square", "ring", "star", "streak", "petal", "slash", "smoke", "rays"}) {
        // Two rows of five, with every second shape additive: place 7 lands at 280,150 and is
        // blended with "add".
        source += fmt::format(R"(<emitter picture="{}" at="{},{}" blend="{}"/>)", shape, place % 5 * 140,
                              place / 5 * 150, place % 2 ? "add" : "normal");
        ++place;
    }
    Ref<SceneObject> effect = decodeEffect(packEffect(source + "</effect>", "sample", nullptr));
    effect->localScale = {100, 100, 1};
    for (const Ref<ParticleSystem>& system : effect->getComponentsInChildren<ParticleSystem>()) {
        system->advance(0);
        system->advance(0.3f);
    }
    return effect;
}

}  // namespace

Ref<Font> sampleFont() { return make<Font>(readFile(SAMPLE_FONT).value()); }

std::string sampleFontFile() { return SAMPLE_FONT; }

SampleScene::SampleScene() : _checkers(makeCheckers()), _effect(makeEffect()) {}

void SampleScene::draw(Canvas& canvas) const {
    canvas.fillRect({0, 0, canvas.size().x, canvas.size().y}, Color::rgb(0x46606e));
    const Canvas::Scope scope(canvas);
    canvas.scale({Screen::designScale(), Screen::designScale()});
    drawSprites(canvas);
    drawTexts(canvas);
    drawMasks(canvas);
    // This shift lasts until the scope ends, so anything drawn after it would be moved too.
    canvas.translate({95, 1060});
    _effect->draw(canvas);
}

void SampleScene::drawSprites(Canvas& canvas) const {
    for (int i = 0; i < 5; ++i) {
        // A scope for each sprite keeps its turn, greying, alpha, blend and matrix from reaching
        // the next one.
        const Canvas::Scope scope(canvas);
        canvas.transform(Affine::place({95 + 140.f * float(i), 100}, 10.f * float(i), {1, 1}));
        canvas.setGrayed(i == 1);
        if (i == 2) canvas.multiplyAlpha(0.5f);
        if (i == 3) canvas.setBlend(Blend::Additive);
        // Read as four rows of five, this swaps red and blue and keeps green and alpha.
        if (i == 4) canvas.setColorMatrix({0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0});
        canvas.drawImage(*_checkers, _checkers->bounds(), {-50, -50, 100, 100});
    }
    canvas.fillRoundedRect({24, 190, 220, 90}, 24, Gold);
    canvas.strokeRoundedRect({24, 190, 220, 90}, 24, 4, Ink);
    canvas.fillEllipse({270, 190, 200, 90}, Jade);
    canvas.strokeEllipse({270, 190, 200, 90}, 4, Ink);
    canvas.drawLine({500, 270}, {720, 200}, 6, Gold);
}

void SampleScene::drawTexts(Canvas& canvas) const {
    float baseline = 300;
    for (const float size : {22.f, 28.f, 36.f, 48.f, 64.f, 96.f}) {
        // Steps down by the size about to be drawn, so larger lines get more room: 327.5 for size
        // 22, then 362.5 for 28, down to 667.5 for 96.
        baseline += size * 1.25f;
        canvas.drawText(*_font, "藏剑阁，赢得声望 1.25万", {24, baseline}, size, Color::white(), {size / 14 + 1, Ink});
    }
}

void SampleScene::drawMasks(Canvas& canvas) const {
    for (const bool inverted : {false, true}) {
        const Canvas::Scope scope(canvas);
        canvas.translate({inverted ? 400.f : 100.f, 720});
        // What is drawn up to `endMask` shapes the mask; the checkers then show inside the
        // ellipse, or around it when inverted.
        canvas.beginMask(inverted);
        canvas.fillEllipse({20, 20, 200, 200}, Color::white());
        canvas.endMask();
        canvas.drawImage(*_checkers, _checkers->bounds(), {0, 0, 240, 240});
    }
}

}  // namespace testing_support
