#pragma once

#include "vorna-platform/engine/SceneObject.h"
#include "vorna-platform/render/Font.h"
#include "vorna-platform/render/Texture.h"

namespace testing_support {

/// The game's typeface, from the system.
platform::Ref<platform::Font> sampleFont();
/// The file that `sampleFont` reads.
std::string sampleFontFile();

/// A still picture with a little of everything that the canvas can draw, in design units.
class SampleScene {
public:
    SampleScene();
    void draw(platform::Canvas& canvas) const;

private:
    void drawSprites(platform::Canvas& canvas) const;
    void drawTexts(platform::Canvas& canvas) const;
    void drawMasks(platform::Canvas& canvas) const;

    platform::Ref<platform::Font> _font = sampleFont();
    platform::Ref<platform::Texture> _checkers;
    platform::Ref<platform::SceneObject> _effect;
};

}  // namespace testing_support
