/*
 * Turns an easing code into a function that computes an animated value from time, start, change
 * and duration. The shapes work on a unit scale, and the `in`, `out` and `inOut` templates stretch
 * them to real times and values, so a shape needs no knowledge of either. `getEaseFunc` picks
 * among the resulting pointers. The duration must not be zero, because each curve divides by it.
 */
#include "vorna-framework/engine/core/Ease.h"

#include <cmath>
#include <numbers>

#include "vorna-framework/engine/core/MathUtils.h"

namespace VornaEngine {

namespace {

// Each family is one shape that eases in from (0, 0) to (1, 1); its other two curves are that shape mirrored.
using Shape = float (*)(float x);

template <Shape shape>
float in(float t, float b, float c, float d) {
    return c * shape(t / d) + b;
}

template <Shape shape>
float out(float t, float b, float c, float d) {
    // Plays the shape backwards from its end: with `quad` at a quarter of the time, 1 - 0.75 *
    // 0.75 = 0.4375 of the change is done.
    return c * (1 - shape(1 - t / d)) + b;
}

template <Shape shape>
float inOut(float t, float b, float c, float d) {
    // `x` runs from 0 to 2, one unit for each half. With `quad` at three quarters of the time, `x`
    // is 1.5, the bracket 2 - 0.25 = 1.75, and 0.875 of the change is done.
    const float x = t / (d / 2);
    return c / 2 * (x < 1 ? shape(x) : 2 - shape(2 - x)) + b;
}

float linear(float t, float b, float c, float d) { return c * t / d + b; }
float quad(float x) { return x * x; }
float cubic(float x) { return x * x * x; }
float quart(float x) { return x * x * x * x; }
float quint(float x) { return x * x * x * x * x; }
float sine(float x) { return static_cast<float>(1 - std::cos(x * std::numbers::pi / 2)); }
// The power alone would give 2^-10 at 0, so the start is pinned to 0 to avoid a small jump.
float expo(float x) { return MathUtils::floatEquals(x, 0) ? 0 : static_cast<float>(std::exp2(10.0 * (x - 1))); }
// `x` must stay within -1 and 1, since the root of a negative number is NaN.
float circ(float x) { return static_cast<float>(1 - std::sqrt(1.0 - x * x)); }

float elasticWith(float x, float period) {
    if (MathUtils::floatEquals(x, 0)) return 0;
    if (MathUtils::floatEquals(x, 1)) return 1;
    // The quarter-period shift brings the sine to -1 at `x` = 1, so the negated product ends at 1.
    return -expo(x) * static_cast<float>(std::sin((x - 1 - period / 4) * 2 * std::numbers::pi / period));
}
float elastic(float x) { return elasticWith(x, 0.3F); }
float wideElastic(float x) { return elasticWith(x, 0.45F); }

// Negative while `x` is below overshoot / (overshoot + 1); for 1.70158 the dip reaches about -0.1.
float backWith(float x, float overshoot) { return x * x * ((overshoot + 1) * x - overshoot); }
float back(float x) { return backWith(x, 1.70158F); }
// `inOut` halves the shape's height, so this deeper dip of about -0.2 again comes out as a tenth
// of the change.
float wideBack(float x) { return backWith(x, 1.70158F * 1.525F); }

// Built from its end, where `fall` is 0. At `x` = 0.5 the second arc applies and gives 1 -
// (0.015625 + 0.75) = 0.234375.
float bounce(float x) {
    const float fall = 1 - x;
    const auto arc = [fall](float middle, float height) {
        return 1 - (7.5625F * quad(fall - middle / 2.75F) + height);
    };
    if (fall < 1 / 2.75F) return arc(0, 0);
    if (fall < 2 / 2.75F) return arc(1.5F, 0.75F);
    if (fall < 2.5F / 2.75F) return arc(2.25F, 0.9375F);
    return arc(2.625F, 0.984375F);
}

}  // namespace

const Ease::Func Ease::easeLiner = linear;
const Ease::Func Ease::easeInQuad = in<quad>;
const Ease::Func Ease::easeOutQuad = out<quad>;
const Ease::Func Ease::easeInOutQuad = inOut<quad>;
const Ease::Func Ease::easeInCubic = in<cubic>;
const Ease::Func Ease::easeOutCubic = out<cubic>;
const Ease::Func Ease::easeInOutCubic = inOut<cubic>;
const Ease::Func Ease::easeInQuart = in<quart>;
const Ease::Func Ease::easeOutQuart = out<quart>;
const Ease::Func Ease::easeInOutQuart = inOut<quart>;
const Ease::Func Ease::easeInQuint = in<quint>;
const Ease::Func Ease::easeOutQuint = out<quint>;
const Ease::Func Ease::easeInOutQuint = inOut<quint>;
const Ease::Func Ease::easeInSine = in<sine>;
const Ease::Func Ease::easeOutSine = out<sine>;
const Ease::Func Ease::easeInOutSine = inOut<sine>;
const Ease::Func Ease::easeInExpo = in<expo>;
const Ease::Func Ease::easeOutExpo = out<expo>;
const Ease::Func Ease::easeInOutExpo = inOut<expo>;
const Ease::Func Ease::easeInCirc = in<circ>;
const Ease::Func Ease::easeOutCirc = out<circ>;
const Ease::Func Ease::easeInOutCirc = inOut<circ>;
const Ease::Func Ease::easeInElastic = in<elastic>;
const Ease::Func Ease::easeOutElastic = out<elastic>;
const Ease::Func Ease::easeInOutElastic = inOut<wideElastic>;
const Ease::Func Ease::easeInBack = in<back>;
const Ease::Func Ease::easeOutBack = out<back>;
const Ease::Func Ease::easeInOutBack = inOut<wideBack>;
const Ease::Func Ease::easeInBounce = in<bounce>;
const Ease::Func Ease::easeOutBounce = out<bounce>;
const Ease::Func Ease::easeInOutBounce = inOut<bounce>;

Ease::Func Ease::getEaseFunc(int ease) {
    static const Func byCode[] = {
        easeLiner,     easeInQuad,    easeOutQuad,     easeInOutQuad,    easeInCubic,   easeOutCubic,   easeInOutCubic,
        easeInQuart,   easeOutQuart,  easeInOutQuart,  easeInQuint,      easeOutQuint,  easeInOutQuint, easeInSine,
        easeOutSine,   easeInOutSine, easeInExpo,      easeOutExpo,      easeInOutExpo, easeInCirc,     easeOutCirc,
        easeInOutCirc, easeInElastic, easeOutElastic,  easeInOutElastic, easeInBack,    easeOutBack,    easeInOutBack,
        easeInBounce,  easeOutBounce, easeInOutBounce,
    };
    // The table must keep the order of the `EaseType` codes, which have no gaps: code 2 reads
    // index 1, `easeInQuad`.
    return ease >= EaseType::Linear && ease <= EaseType::InOutBounce ? byCode[ease - EaseType::Linear] : easeLiner;
}

}  // namespace VornaEngine
