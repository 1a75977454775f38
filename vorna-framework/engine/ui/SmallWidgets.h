#pragma once

// The small components of the widget layer: a three-colour health bar, a guide mask with a hole that touches pass
// through, touch-transparent and touch-catching marks, and the table of named layers.

#include "vorna-framework/engine/ui/UIObject.h"
#include "vorna-platform/gui/Controls.h"
#include "vorna-platform/render/Canvas.h"

namespace VornaEngine {

/// Green from 0.6, yellow from 0.2, red below, filled to the progress.
class BloodBar final : public platform::Component {
public:
    Ref<platform::Texture> green, yellow, red;

    float progress() const { return _progress; }
    /// Does nothing while a colour is missing.
    void setProgress(float progress);
    const Ref<platform::gui::Image>& image() const { return _image; }

protected:
    void onEnabled() override;

private:
    float _progress = 1;
    Ref<platform::gui::Image> _image;
};

class UIBloodBar final : public UIObject {
public:
    UIBloodBar() { _type = UIElementType::BloodBar; }
    void init(const Ref<platform::SceneObject>& obj) override;
    const Ref<BloodBar>& bloodBar() const { return _bloodBar; }
    float progress() const { return _bloodBar->progress(); }
    void setProgress(float value) { _bloodBar->setProgress(value); }

private:
    Ref<BloodBar> _bloodBar;
};

/// Covers its rectangle in its colour but for the hole that `hollow` marks; touches in the hole reach what lies below.
class GuideMask final : public platform::gui::Graphic, public platform::gui::TouchFilter {
public:
    Ref<platform::gui::RectTransform> hollow;
    platform::Vec2 center{0, 0};
    platform::Vec2 size{100, 100};

    /// Follows the hole; runs every frame.
    void DoUpdate();
    /// The four bands round the hole, in the mask's own space: left, top, right, bottom.
    const std::vector<platform::Rect>& bands();
    /// Four vertices a band, in the mask's colour, and the triangles (a, b, c) and (c, d, a) of each.
    std::vector<platform::MeshVertex> mesh();
    int rebuilds() const { return _rebuilds; }

    bool isRaycastLocationValid(platform::Vec2 screen) const override;
    void draw(platform::Canvas& canvas) const override;

protected:
    void onUpdate() override { DoUpdate(); }

private:
    std::vector<platform::Rect> _bands;
    bool _dirty = true;
    int _rebuilds = 0;
};

class UIGuideMask final : public UIObject {
public:
    UIGuideMask() { _type = UIElementType::GuideMask; }
    void init(const Ref<platform::SceneObject>& obj) override;
    const Ref<GuideMask>& guideMask() const { return _guideMask; }
    const Ref<platform::gui::RectTransform>& hollow() const { return _guideMask->hollow; }

private:
    Ref<GuideMask> _guideMask;
};

/// Neither its object nor the graphics on it take touches.
class UITouchIgnoreCom final : public platform::Component, public platform::gui::TouchFilter {
public:
    bool isRaycastLocationValid(platform::Vec2) const override { return false; }
};

/// Draws nothing, while its rectangle still takes touches.
class EmptyRaycast final : public platform::gui::Graphic {
public:
    void draw(platform::Canvas&) const override {}
};

/// One logo for one language, a value of `Application::systemLanguage`.
struct AdapterLogo {
    Ref<platform::Texture> texture;
    std::string language;
};

/// Picks its raw image's texture by the device's language when it starts; without a match the image keeps its own.
class LogoBehaviour final : public platform::Component {
public:
    Ref<platform::gui::RawImage> image;
    std::vector<AdapterLogo> logos;

protected:
    void onStart() override;
};

/// A collider's outline beside an animation; it has no behaviour.
class AnimationBoxCollider final : public platform::Component {
public:
    platform::Vec2 offset{0, 0};
    platform::Vec2 size{1, 1};
    std::string _animationName;
};

/// The scene's named layers and their masks, looked up when first asked for; -1 for a name the project lacks.
struct LayerType {
    static const LayerType& get();

    int Default, UI, Water, Terrain, Navmesh, Collider, Unit, Vexo, Effect, Building;
    int TerrainMask, UnitMask, MoveMask;

    static bool containLayer(int mask, int layer) { return (mask & layerToMask(layer)) != 0; }
    static int layerToMask(int layer);
    static int getLayerMask(std::initializer_list<int> layers);
};

}  // namespace VornaEngine
