/*
 * Renders a label offscreen and judges its markup by the pixels: how far the ink reaches and what
 * its strongest colour is. The Labels fixture sets up the fallback font, the screen size and a
 * label that fills the picture, and its draw method turns markup into an Ink. Font and screen are
 * global settings, so the fixture's destructor clears the scene and the fallback for the next
 * test.
 */
#include <gtest/gtest.h>

#include "tests/support/scene/SampleScene.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/gui/Controls.h"
#include "vorna-platform/gui/RectTransform.h"
#include "vorna-platform/render/Offscreen.h"

namespace platform::gui {
namespace {

constexpr int Width = 400, Height = 160;

/// Where a label's ink lies and which colour is its strongest.
struct Ink {
    // The bounds start inside out, so the first inked pixel sets all four. With no ink, right
    // stays at -1.
    int left = Width, right = -1, top = Height, bottom = -1;
    Color strongest = Color::black();
};

struct Labels : testing::Test {
    // The members below are initialised before this body runs, so the font, object and label
    // already exist here.
    Labels() {
        Font::setFallback(font);
        Screen::setSize(Width, Height);
        const Ref<RectTransform> place = RectTransform::of(object);
        place->setAnchors({0, 0}, {0, 0});
        place->setPivot({0, 0});
        place->setSizeDelta({Width, Height});
        place->setAnchoredPosition({0, 0});
        label->color = Color::white();
        label->fontSize = 40;
    }
    ~Labels() override {
        Scene::clear();
        Font::setFallback(nullptr);
    }

    /// The label with this text, on black, within the columns [from, to).
    Ink draw(const std::string& markup, int from = 0, int to = Width) const {
        label->text = markup;
        Canvas canvas;
        canvas.begin(Width, Height);
        // The label's rectangle rises from its lower left corner while picture rows count
        // downwards, so the origin moves to the bottom edge.
        canvas.translate({0, Height});
        object->draw(canvas);
        const platform::Image picture = Offscreen::render(canvas);
        Ink ink;
        for (int y = 0; y < Height; ++y) {
            for (int x = from; x < to; ++x) {
                const Color found = picture.at(x, y);
                const float strength = found.r + found.g + found.b;
                // Skips the background and the faintest edge pixels. The sum runs to 3, and the
                // half-transparent green below still reaches about 0.5.
                if (strength < 0.3F) continue;
                // The right side is worked out from the old ink before it is replaced. On equal
                // strength the earlier colour stays.
                ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y), std::max(ink.bottom, y),
                       strength > ink.strongest.r + ink.strongest.g + ink.strongest.b ? found : ink.strongest};
            }
        }
        return ink;
    }

    const Ref<Font> font = testing_support::sampleFont();
    const Ref<SceneObject> object = SceneObject::create("label");
    const Ref<Text> label = object->addComponent<Text>();
};

void expectColour(Color found, Color expected) {
    EXPECT_NEAR(found.r, expected.r, 0.03F);
    EXPECT_NEAR(found.g, expected.g, 0.03F);
    EXPECT_NEAR(found.b, expected.b, 0.03F);
}

TEST_F(Labels, DrawTheirRunsInTheColoursAndSizesOfTheirTags) {
    const int run = int(font->measure("WW", 40));
    const std::string text = "<color=#ff0000>WW</color><b>W<i>W</i></b>";
    // The 4 columns left out on either side of the border keep the edge pixels of one run out of
    // the other's measurement.
    expectColour(draw(text, 0, run - 4).strongest, Color::rgb(0xff0000));
    expectColour(draw(text, run + 4, Width).strongest, Color::white());
    // An alpha of 0x80 over black halves the green: 255 * 128 / 255 = 128, or 0x80.
    expectColour(draw("<color=#00ff0080>WW</color>").strongest, Color::rgb(0x008000));

    const Ink plain = draw("W"), large = draw("<size=80>W</size>");
    // Twice the font size should double the ink; 1.8 leaves room for whole-pixel edges.
    EXPECT_GT(large.bottom - large.top, 1.8F * float(plain.bottom - plain.top));
    EXPECT_GT(large.right - large.left, 1.8F * float(plain.right - plain.left));
}

TEST_F(Labels, ShowWhatIsNoTagAsItStands) {
    for (const std::string text : {"<u>W</u>", "W<color=#ff0000", "<colour=#ff0000>W", "a<size=80"}) {
        const Ink ink = draw(text);
        // The ink must reach as far as the full string measures, which shows that the tag's
        // letters were drawn too.
        EXPECT_NEAR(float(ink.right), font->measure(text, 40), 6) << text;
        expectColour(ink.strongest, Color::white());
    }
    // Tags with values that say nothing, and closing tags without their openings, change nothing.
    const Ink ink = draw("</color></size><color=#zz><size=x><size=中>W</size></size></color>");
    EXPECT_NEAR(float(ink.right), font->measure("W", 40), 4);
    expectColour(ink.strongest, Color::white());
}

}  // namespace
}  // namespace platform::gui
