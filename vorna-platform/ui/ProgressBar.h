#pragma once

#include "vorna-platform/ui/Component.h"

namespace platform::ui {

/// Shows a value as the width of its child "bar". Value and maximum are kept as set, and drawn within the bar's length.
class Gauge : public Component {
public:
    double value() const { return _value; }
    virtual void setValue(double value) { showValue(value); }
    double max() const { return _max; }
    void setMax(double max);

    void apply(Property property, const Value& value) override;

protected:
    void showValue(double value);
    /// The value that a point of the gauge stands for.
    double valueAt(Vec2 local) const;

    void partsBuilt() override;
    void resized() override { refresh(); }

private:
    void refresh();

    double _value = 0, _max = 100;
    /// What lies to the left and right of the full bar.
    float _before = 0, _after = 0;
    BarFormat _format = BarFormat::None;
    bool _reverse = false, _measured = false;
};

class ProgressBar : public Gauge {
public:
    /// Ends a running tween.
    void setValue(double value) override;
    /// From the value that shows now; it replaces a running tween.
    Ref<Tween> tweenValue(double end, float seconds);

private:
    Ref<Tween> _tween;
};

/// A gauge that the player sets by tapping or dragging. Its child "grip" rides on the bar's end.
class Slider : public Gauge {
public:
    /// When the player, and not the code, has changed the value.
    EventSignal onChanged;

protected:
    void pressed(Event& event) override { slideTo(event); }
    bool claimDrag(Event&, Vec2) override { return true; }
    void dragged(Event& event, Vec2) override { slideTo(event); }
    void release() override;

private:
    void slideTo(Event& event);
};

}  // namespace platform::ui
