/*
 * Packs small XML effects, decodes and instantiates them, then runs frames and looks at particle
 * counts, drawn vertices or error messages. pack turns the source into bytes and play carries
 * those on to a scene object, so a test through play covers the packer and the decoder together.
 * Expected counts follow from sixty frames a second.
 */
#include <gmock/gmock.h>

#include "vorna-platform/engine/Application.h"
#include "vorna-platform/particles/Effect.h"
#include "vorna-platform/particles/ParticleSystem.h"
#include "vorna-platform/render/DrawList.h"
#include "vorna-platform/render/Image.h"

using namespace platform;

namespace {

Bytes pack(std::string_view source) {
    // Stands in for the picture files: one name yields an 8 by 4 picture, and any other yields
    // nothing, which the packer must report.
    return packEffect(source, "Test.xml", [](const std::string& name) {
        return name == "Common/Coin" ? std::optional(Image(8, 4).encodePng()) : std::nullopt;
    });
}

Ref<SceneObject> play(std::string_view source) { return decodeEffect(pack(source))->instantiate(); }

TEST(Particles, AnEffectEndsUnseenWhenItsLastEmitterDoesAndCanPlayAgain) {
    const auto effect = play(R"(<effect life="0.5">
        <emitter burst="3"/>
        <emitter rate="20" delay="0.5" duration="1"/></effect>)");
    const auto first = effect->child(0)->getComponent<ParticleSystem>();
    EXPECT_FALSE(first->isStopped());
    first->play();
    Application::runFrames(1);
    EXPECT_EQ(first->particleCount(), 3);
    Application::runFrames(80);
    // 81 frames are 1.35 s, so the second emitter has run for 0.85 s. At 20 a second and a life of
    // 0.5 s, about 10 are alive.
    EXPECT_NEAR(effect->getComponentsInChildren<ParticleSystem>().at(1)->particleCount(), 10, 1);
    EXPECT_FALSE(first->isStopped());
    // The second emitter ends at 1.5 s and its last particles at 2 s; frame 123 is at 2.05 s.
    Application::runFrames(42);
    EXPECT_TRUE(first->isStopped());
    first->play();
    Application::runFrames(1);
    EXPECT_EQ(first->particleCount(), 3);
}

TEST(Particles, ALoopGoesOn) {
    const auto effect = play(R"(<effect><emitter burst="2" life="0.4" duration="0.5" loop="true"/></effect>)");
    Application::runFrames(610);
    // 610 frames are about 10.17 s. The burst at 10 s is alive and the one at 9.5 s ended at 9.9
    // s, so two remain.
    EXPECT_EQ(effect->getComponentInChildren<ParticleSystem>()->particleCount(), 2);
}

TEST(Particles, AreDrawnInDesignPixelsAtAScaleOfAHundredAndMirror) {
    const auto effect = play(R"(<effect><emitter picture="Common/Coin" burst="1" at="30,-20" size="16"/></effect>)");
    effect->localScale = {-100, 100, 1};
    Application::runFrames(1);
    Canvas canvas;
    canvas.begin(200, 200);
    canvas.translate({100, 100});
    effect->draw(canvas);
    const Vec2 topLeftOfPicture = canvas.drawList().vertices.at(0).position;
    // The mirror puts the centre at 70 and turns the left edge, 8 from it, to the right: 78. The
    // height is not mirrored, so the top is 80 - 4 = 76.
    EXPECT_NEAR(topLeftOfPicture.x, 100 - 30 + 8, 0.01);
    EXPECT_NEAR(topLeftOfPicture.y, 100 - 20 - 4, 0.01);
}

TEST(Particles, AMistakeNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<emitter burst="1" picture="Nothing"/>)", "unknown picture Nothing"},
        {R"(<emitter burst="1" colour="#fff"/>)", "unknown attribute colour"},
        {R"(<emitter burst="1" life="1..x"/>)", "expected a number"},
        {R"(<emitter size="3"/>)", "expected a burst or a rate"},
        {R"(<emitter burst=1/>)", "attribute"},
    };
    for (const auto& [emitter, message] : cases) {
        const std::string source = fmt::format("<effect>\n{}\n</effect>", emitter);
        EXPECT_THAT([&] { pack(source); }, testing::ThrowsMessage<AssetError>(testing::AllOf(
                                               testing::StartsWith("Test.xml:2: "), testing::HasSubstr(message))));
    }
}

}  // namespace
