#pragma once

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/ui/Widget.h"

namespace Vorna {

/// Recolours a widget. Adjustments accumulate in the order of the calls; an amount of 0 changes nothing.
class ColorMatrixFilter final : public platform::ui::Filter {
public:
    /// The rows red, green, blue and alpha: the factors of those four, then an offset.
    using Matrix = std::array<float, 20>;

    static constexpr Matrix IDENTITY{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    static constexpr float LUMA_R = 0.299f, LUMA_G = 0.587f, LUMA_B = 0.114f;

    ColorMatrixFilter() = default;
    /// Paints a silhouette: every pixel takes the colour and keeps its own alpha.
    explicit ColorMatrixFilter(platform::Color color);

    Ref<platform::ui::Widget> target() const override { return _target.lock(); }
    void setTarget(const Ref<platform::ui::Widget>& target) override;
    void dispose() override;
    const Matrix& matrix() const { return _matrix; }

    void Invert();
    void AdjustSaturation(float sat);
    void AdjustContrast(float value);
    void AdjustBrightness(float value);
    /// 1 is half a turn of the colour wheel.
    void AdjustHue(float value);
    void Tint(platform::Color color, float amount);
    void ConcatValues(const Matrix& values);
    void Reset();

private:
    /// Scales each colour channel and adds an offset to it.
    void stretch(float factor, float offset);
    void UpdateMatrix() const;

    platform::Weak<platform::ui::Widget> _target;
    Matrix _matrix = IDENTITY;
};

}  // namespace Vorna
