/*
 * Turns plain values into what the small widgets show: a progress into a texture and a fill, a
 * hole into four bands of triangles, a language into a logo, layer names into bit masks. The guide
 * mask splits its work: the frame update notes that the hole has moved, and the bands are rebuilt
 * when they are next asked for.
 */
#include "vorna-framework/engine/ui/SmallWidgets.h"

#include "vorna-framework/engine/core/MathUtils.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/render/Canvas.h"

namespace VornaEngine {

using platform::Rect;
using platform::Vec2;

void BloodBar::onEnabled() { _image = sceneObject()->getComponent<platform::gui::Image>(); }

// The thresholds see the clamped value: 1.5 becomes 1 and shows green, 0.59 yellow, 0.2 still
// yellow, 0.19 red. Without an image the progress is still stored.
void BloodBar::setProgress(float progress) {
    if (!green || !yellow || !red) return;
    _progress = std::clamp(progress, 0.0F, 1.0F);
    if (!_image) return;
    _image->texture = _progress >= 0.6F ? green : _progress >= 0.2F ? yellow : red;
    _image->fillAmount = _progress;
}

void UIBloodBar::init(const Ref<platform::SceneObject>& obj) {
    UIObject::init(obj);
    _bloodBar = obj->getComponent<BloodBar>();
}

void GuideMask::DoUpdate() {
    if (!hollow) return;
    const Vec2 at = hollow->anchoredPosition();
    const Vec2 extent = hollow->size();
    // A hole that has not moved noticeably keeps the cached bands, which saves a rebuild on still
    // frames.
    if (platform::nearlyEqual(at, center) && platform::nearlyEqual(extent, size)) return;
    center = at;
    size = extent;
    _dirty = true;
}

const std::vector<Rect>& GuideMask::bands() {
    if (!_dirty) return _bands;
    _dirty = false;
    ++_rebuilds;
    // With an outer rectangle from (-400, -300) sized 800 by 600 and a hole of 100 by 100 at (0,
    // 0), low is (-50, -50) and high is (50, 50). The side bands are then 350 wide at full height
    // and the two between them 100 by 250, so the bands meet without overlapping.
    const Rect outer = platform::gui::RectTransform::of(sceneObject())->rect();
    const Vec2 low = center - size / 2, high = center + size / 2;
    _bands = {{outer.x, outer.y, low.x - outer.x, outer.height},
              {low.x, high.y, high.x - low.x, outer.bottom() - high.y},
              {high.x, outer.y, outer.right() - high.x, outer.height},
              {low.x, outer.y, high.x - low.x, low.y - outer.y}};
    return _bands;
}

bool GuideMask::isRaycastLocationValid(Vec2 screen) const { return !hollow || !hollow->containsScreenPoint(screen); }

std::vector<platform::MeshVertex> GuideMask::mesh() {
    std::vector<platform::MeshVertex> triangles;
    for (const Rect& band : bands()) {
        const Vec2 corners[] = {
            {band.x, band.y}, {band.x, band.bottom()}, {band.right(), band.bottom()}, {band.right(), band.y}};
        // Corners 0 and 2 lie on the diagonal that both triangles share, so a band yields six
        // entries, 24 for the four bands.
        for (const int k : {0, 1, 2, 2, 3, 0}) triangles.push_back({corners[k], {}, color});
    }
    return triangles;
}

void GuideMask::draw(platform::Canvas& canvas) const {
    // `draw` is const, but asking for the mesh may refresh the cached bands.
    const std::vector<platform::MeshVertex> triangles = const_cast<GuideMask*>(this)->mesh();
    canvas.drawTriangles(nullptr, triangles);
}

void UIGuideMask::init(const Ref<platform::SceneObject>& obj) {
    UIObject::init(obj);
    _guideMask = obj->getComponent<GuideMask>();
}

void LogoBehaviour::onStart() {
    if (logos.empty() || !image) return;
    const std::string language = platform::Application::systemLanguage();
    // The language must match exactly, and the first match wins over later entries for the same
    // language.
    for (const AdapterLogo& logo : logos) {
        if (logo.language != language) continue;
        image->texture = logo.texture;
        return;
    }
}

const LayerType& LayerType::get() {
    // The initialiser of the static runs once, on the first call; later calls reuse the same
    // numbers and masks.
    static const LayerType layers = [] {
        const auto named = [](std::string_view name) { return platform::Scene::layerByName(name); };
        LayerType t{};
        t.Default = named("Default");
        t.UI = named("UI");
        t.Water = named("Water");
        t.Terrain = named("Terrain");
        t.Navmesh = named("Navmesh");
        t.Collider = named("Collider");
        t.Unit = named("Unit");
        t.Vexo = named("Vexo");
        t.Effect = named("Effect");
        t.Building = named("Building");
        t.TerrainMask = getLayerMask({t.Terrain, t.Navmesh});
        t.UnitMask = getLayerMask({t.Unit});
        t.MoveMask = getLayerMask({t.Terrain, t.Navmesh, t.Collider});
        return t;
    }();
    return layers;
}

int LayerType::layerToMask(int layer) {
    // Layer 5 gives 1 << 5 = 32. The shift is unsigned because bit 31 lies outside the positive
    // range of a signed int.
    return static_cast<int>(1U << static_cast<unsigned>(MathUtils::absMod(layer, 32)));
}

int LayerType::getLayerMask(std::initializer_list<int> layers) {
    // An empty list gives 0; {3, 5} gives 8 | 32 = 40, and a repeated layer changes nothing.
    int mask = 0;
    for (const int layer : layers) mask |= layerToMask(layer);
    return mask;
}

}  // namespace VornaEngine
