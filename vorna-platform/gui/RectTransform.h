#pragma once

#include "vorna-platform/engine/SceneObject.h"

namespace platform::gui {

/// Where an object of the built-in UI sits in its parent's rectangle, and how big it is. World units are screen
/// pixels with y up, so a point of the screen is a point of the world.
///
/// The anchors mark a part of the parent's rectangle; the size adds `sizeDelta` to that part, so a stretched rectangle
/// has a size delta of 0 or less. The pivot is the point of the rectangle that the object's position names.
class RectTransform final : public Component {
public:
    /// The object's rectangle, adding one when it has none.
    static Ref<RectTransform> of(const Ref<SceneObject>& object);
    /// Of the nearest ancestor that has one; empty when none does.
    static Ref<RectTransform> parentOf(const SceneObject& object);

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    void setAnchors(Vec2 min, Vec2 max);
    /// Keeps the anchored position, so the rectangle moves round the object's place.
    void setPivot(Vec2 pivot);
    void setSizeDelta(Vec2 size);

    /// From the anchors' reference point to the pivot.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    Vec2 size() const;
    /// In the object's own space, round the pivot.
    Rect rect() const;

    bool containsScreenPoint(Vec2 screen) const;
    Vec2 screenToLocal(Vec2 screen) const;

    Ref<Component> clone() const override;

private:
    Vec2 referencePoint() const;
    Vec2 parentSize() const;
    Vec2 parentOrigin() const;

    Vec2 _anchorMin{0.5F, 0.5F};
    Vec2 _anchorMax{0.5F, 0.5F};
    Vec2 _pivot{0.5F, 0.5F};
    Vec2 _sizeDelta{100, 100};
};

}  // namespace platform::gui
