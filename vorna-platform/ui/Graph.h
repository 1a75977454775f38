#pragma once

#include "vorna-platform/ui/Widget.h"

namespace platform {
class SceneObject;
}

namespace platform::ui {

/// A rectangle or ellipse, invisible until it has a colour. It can also carry an object of the scene.
class Graph : public Widget {
public:
    void drawRect(float width, float height, float lineWidth, Color lineColor, Color fillColor);
    Color color() const { return _fill; }
    void setColor(Color fill) { change(_fill, fill); }

    /// Draws the object in the graph's place, from its top left corner, one unit a design unit with y up. The object
    /// is destroyed with the graph, or when another takes its place.
    void setNativeObject(const Ref<SceneObject>& object);
    const Ref<SceneObject>& nativeObject() const { return _native; }

    ~Graph() override;
    void apply(Property property, const Value& value) override;
    Value read(Property property) const override;

protected:
    void drawContent(Canvas& canvas) const override;
    void drawShape(Canvas& canvas) const override { fill(canvas, Color::white()); }
    bool covers(Vec2 local) const override;
    bool isSolid() const override { return true; }
    void release() override;

private:
    void fill(Canvas& canvas, Color color) const;

    Ref<SceneObject> _native;
    Color _fill = Color::clear(), _lineColor = Color::clear();
    float _lineWidth = 0, _radius = 0;
    bool _ellipse = false;
};

}  // namespace platform::ui
