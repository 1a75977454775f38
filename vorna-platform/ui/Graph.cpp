/*
 * Draws a rectangle, rounded rectangle or ellipse over the widget's whole size: the fill, the
 * outline over it, then an adopted scene object on top. The fill routine is shared with
 * `drawShape`, which uses it in white, so both follow the same outline. The graph owns the scene
 * object, and `release` is the one place here that destroys it.
 */
#include "vorna-platform/ui/Graph.h"

#include <utility>

#include "vorna-platform/engine/SceneObject.h"
#include "vorna-platform/render/Canvas.h"

namespace platform::ui {

Graph::~Graph() { Graph::release(); }

void Graph::drawRect(float width, float height, float lineWidth, Color lineColor, Color fillColor) {
    change(_ellipse, false);
    change(_lineWidth, lineWidth);
    change(_lineColor, lineColor);
    setColor(fillColor);
    setSize(width, height);
}

void Graph::setNativeObject(const Ref<SceneObject>& object) {
    // Setting the same object again must stop here, or `release` would destroy the object that is
    // about to be kept.
    if (object == _native) return;
    release();
    _native = object;
    // A disposed graph still takes ownership, so it destroys the object at once.
    if (isDisposed()) release();
}

void Graph::release() {
    // The field is emptied before `destroy` runs, so a second call, such as the destructor's,
    // finds nothing to do.
    if (const Ref<SceneObject> object = std::exchange(_native, nullptr)) object->destroy();
}

void Graph::fill(Canvas& canvas, Color color) const {
    const Rect rect{0, 0, width(), height()};
    if (rect.empty() || color.a <= 0) return;
    if (_ellipse) {
        canvas.fillEllipse(rect, color);
    } else if (_radius > 0) {
        canvas.fillRoundedRect(rect, _radius, color);
    } else {
        canvas.fillRect(rect, color);
    }
}

void Graph::drawContent(Canvas& canvas) const {
    fill(canvas, _fill);
    if (const Rect rect{0, 0, width(), height()}; !rect.empty() && _lineWidth > 0 && _lineColor.a > 0) {
        if (_ellipse) {
            canvas.strokeEllipse(rect, _lineWidth, _lineColor);
        } else if (_radius > 0) {
            canvas.strokeRoundedRect(rect, _radius, _lineWidth, _lineColor);
        } else {
            canvas.strokeRect(rect, _lineWidth, _lineColor);
        }
    }
    if (_native && _native->exists()) _native->draw(canvas);
}

bool Graph::covers(Vec2 local) const {
    if (!Widget::covers(local)) return false;
    // Scaled to a circle of radius 0.5: in 200 by 100, the point (150, 50) gives a length of 0.25
    // and is inside, while the corner (0, 0) gives 0.71 and is outside.
    return !_ellipse || Vec2{local.x / width() - 0.5f, local.y / height() - 0.5f}.length() <= 0.5f;
}

void Graph::apply(Property property, const Value& value) {
    switch (property) {
        case Property::Ellipse: _ellipse = value.flag(); break;
        case Property::Fill: setColor(colorOf(value)); break;
        case Property::Radius: _radius = value.number(); break;
        case Property::Line:
            _lineColor = colorOf(value);
            _lineWidth = value.numbers.back();
            break;
        default: Widget::apply(property, value);
    }
}

Value Graph::read(Property property) const {
    if (property == Property::Fill) return toValue(_fill);
    return property == Property::Line ? toValue(_lineColor, _lineWidth) : Widget::read(property);
}

}  // namespace platform::ui
