/*
 * Builds one 4 by 5 matrix out of a chain of colour adjustments and hands it to a widget. Each
 * adjustment works out a matrix of its own and passes it to ConcatValues(), which folds it into
 * _matrix and pushes the result. The target is held weakly; adjustments made without one
 * accumulate until setTarget() delivers them.
 */
#include "vorna-game/leisure/love/ColorMatrixFilter.h"

#include <cmath>
#include <numbers>

#include "vorna-game/app/Screen.h"

namespace Vorna {
namespace {

constexpr int Rows = 4, Columns = 5, OffsetColumn = 4;
constexpr float MidGrey = 128.0f / 255;

/// The operation with these red, green and blue rows, which leaves alpha alone.
ColorMatrixFilter::Matrix mixing(platform::Vec3 r, platform::Vec3 g, platform::Vec3 b, float offset = 0) {
    return {r.x, r.y, r.z, 0, offset, g.x, g.y, g.z, 0, offset, b.x, b.y, b.z, 0, offset, 0, 0, 0, 1, 0};
}

}  // namespace

ColorMatrixFilter::ColorMatrixFilter(platform::Color color) {
    // A contrast of -1 scales the colours by 0, so the three offsets written next are all that is
    // left of them.
    AdjustContrast(-1);
    _matrix.at(OffsetColumn) = color.r;
    _matrix.at(Columns + OffsetColumn) = color.g;
    _matrix.at(2 * Columns + OffsetColumn) = color.b;
}

void ColorMatrixFilter::setTarget(const Ref<ui::Widget>& target) {
    _target = target;
    UpdateMatrix();
}

void ColorMatrixFilter::dispose() {
    // A widget that outlives the filter would otherwise stay recoloured.
    if (const auto widget = target(); widget && !widget->isDisposed()) widget->setColorMatrix(std::nullopt);
    _target = {};
    Filter::dispose();
}

void ColorMatrixFilter::stretch(float factor, float offset) {
    ConcatValues(mixing({factor, 0, 0}, {0, factor, 0}, {0, 0, factor}, offset));
}

void ColorMatrixFilter::Invert() { stretch(-1, 1); }

// The offset keeps MidGrey in place: at 0.5 it becomes 1.5 * MidGrey - 0.5 * MidGrey.
void ColorMatrixFilter::AdjustContrast(float value) { stretch(value + 1, -value * MidGrey); }

void ColorMatrixFilter::AdjustBrightness(float value) { stretch(1, value); }

void ColorMatrixFilter::AdjustSaturation(float sat) { Tint(platform::Color::white(), -sat); }

void ColorMatrixFilter::AdjustHue(float value) {
    const float c = std::cos(value * std::numbers::pi_v<float>), s = std::sin(value * std::numbers::pi_v<float>);
    // At value 0, c is 1 and s is 0, which makes the three rows the identity. The numbers of each
    // triple add up to 0, and that keeps greys grey at any angle.
    const auto row = [&](platform::Vec3 ofCos, platform::Vec3 ofSin) -> platform::Vec3 {
        return {LUMA_R + ofCos.x * c + ofSin.x * s, LUMA_G + ofCos.y * c + ofSin.y * s,
                LUMA_B + ofCos.z * c + ofSin.z * s};
    };
    ConcatValues(mixing(row({0.701f, -0.587f, -0.114f}, {-0.299f, -0.587f, 0.886f}),
                        row({-0.299f, 0.413f, -0.114f}, {0.143f, 0.14f, -0.283f}),
                        row({-0.299f, -0.587f, 0.886f}, {-0.701f, 0.587f, 0.114f})));
}

void ColorMatrixFilter::Tint(platform::Color color, float amount) {
    const float kept = 1 - amount, r = color.r * amount, g = color.g * amount, b = color.b * amount;
    ConcatValues(mixing({kept + r * LUMA_R, r * LUMA_G, r * LUMA_B}, {g * LUMA_R, kept + g * LUMA_G, g * LUMA_B},
                        {b * LUMA_R, b * LUMA_G, kept + b * LUMA_B}));
}

// The new operation follows the accumulated ones: brightness 0.2 and then Invert() give an offset
// of -0.2 + 1 = 0.8, the other way round 1.2. The product needs its own storage, since later rows
// still read the old _matrix.
void ColorMatrixFilter::ConcatValues(const Matrix& values) {
    Matrix product{};
    for (int row = 0; row < Rows; ++row) {
        for (int x = 0; x < Columns; ++x) {
            float& cell = product.at(row * Columns + x);
            for (int k = 0; k < Rows; ++k) cell += values.at(row * Columns + k) * _matrix.at(k * Columns + x);
            if (x == OffsetColumn) cell += values.at(row * Columns + x);
        }
    }
    _matrix = product;
    UpdateMatrix();
}

void ColorMatrixFilter::Reset() {
    _matrix = IDENTITY;
    UpdateMatrix();
}

void ColorMatrixFilter::UpdateMatrix() const {
    if (const auto widget = target()) widget->setColorMatrix(_matrix);
}

}  // namespace Vorna
