/*
 * Draws a number as the length of a child widget, and turns a touched point back into a number.
 * The setters store the raw value and then call refresh, which does nothing until partsBuilt has
 * measured the margins around the full bar. A running tween steps through showValue, while a
 * slider sends pointer positions through valueAt into setValue.
 */
#include "vorna-platform/ui/ProgressBar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace platform::ui {

void Gauge::showValue(double value) {
    if (change(_value, value)) refresh();
}

void Gauge::setMax(double max) {
    if (change(_max, max)) refresh();
}

// The bar must still have its full length here, since refresh resizes it from then on. A bar from
// 4 to 96 in a gauge 100 wide leaves margins of 4 and 4.
void Gauge::partsBuilt() {
    if (const Ref<Widget> bar = getChild("bar")) {
        _before = bar->x();
        _after = width() - bar->bounds().right();
    }
    _measured = true;
    refresh();
}

void Gauge::refresh() {
    if (!_measured) return;
    // A value or maximum of zero or less draws an empty bar, and 150 of 100 a full one.
    const double share = _max > 0 && _value > 0 ? std::min(_value / _max, 1.0) : 0;
    const float length = (width() - _before - _after) * static_cast<float>(share);
    const float end = _reverse ? width() - _after - length : _before + length;
    if (const Ref<Widget> bar = getChild("bar")) {
        bar->setX(_reverse ? end : _before);
        bar->setWidth(length);
    }
    // Moves the grip by the distance from its centre to the bar's end, so its x need not be its
    // centre.
    if (const Ref<Widget> grip = getChild("grip")) grip->setX(grip->x() + end - grip->bounds().center().x);
    switch (_format) {
        // 0.29 * 100 comes out just below 29 in floating point; the small addend keeps that from
        // showing as 28%.
        case BarFormat::Percent: setTitle(fmt::format("{:.0f}%", std::floor(share * 100 + 1e-9))); break;
        case BarFormat::Fraction: setTitle(fmt::format("{:.0f}/{:.0f}", _value, _max)); break;
        case BarFormat::Value: setTitle(fmt::format("{:.0f}", _value)); break;
        case BarFormat::None: break;
    }
}

double Gauge::valueAt(Vec2 local) const {
    // The divisor is at least 1, so a gauge with no room for its bar does not divide by zero.
    const double share = std::clamp((local.x - _before) / std::max(width() - _before - _after, 1.0f), 0.0f, 1.0f);
    return _max * (_reverse ? 1 - share : share);
}

void Gauge::apply(Property property, const Value& value) {
    switch (property) {
        case Property::Value: return setValue(value.number());
        case Property::Max: return setMax(value.number());
        case Property::Reverse: _reverse = value.flag(); return refresh();
        case Property::Format: _format = value.choice<BarFormat>(); return refresh();
        default: Component::apply(property, value);
    }
}

// The tween's own steps call showValue instead of this, or the first one would end the tween.
void ProgressBar::setValue(double value) {
    if (_tween) _tween->kill();
    showValue(value);
}

Ref<Tween> ProgressBar::tweenValue(double end, float seconds) {
    if (_tween) _tween->kill();
    // The tween carries only the share of the way, since a float cannot hold every value.
    const auto show = [this, from = value(), end](Vec2 share) { showValue(std::lerp(from, end, share.x)); };
    _tween = Tween::drive(refOf(this), nullptr, guarded(this, show), {1, 0}, seconds);
    return _tween->setEase(Ease::Linear);
}

void Slider::slideTo(Event& event) {
    const double before = value();
    setValue(valueAt(rootToLocal(event.position)));
    // A drag that leaves the value as it was, such as one beyond the bar's end, stays silent.
    if (value() != before) onChanged(event);
}

void Slider::release() {
    Gauge::release();
    onChanged.clear();
}

}  // namespace platform::ui
