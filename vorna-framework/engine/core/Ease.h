#pragma once

namespace VornaEngine {

/// The codes of the easing curves.
struct EaseType {
    static constexpr int Linear = 1;
    static constexpr int InQuad = 2, OutQuad = 3, InOutQuad = 4;
    static constexpr int InCubic = 5, OutCubic = 6, InOutCubic = 7;
    static constexpr int InQuart = 8, OutQuart = 9, InOutQuart = 10;
    static constexpr int InQuint = 11, OutQuint = 12, InOutQuint = 13;
    static constexpr int InSine = 14, OutSine = 15, InOutSine = 16;
    static constexpr int InExpo = 17, OutExpo = 18, InOutExpo = 19;
    static constexpr int InCirc = 20, OutCirc = 21, InOutCirc = 22;
    static constexpr int InElastic = 23, OutElastic = 24, InOutElastic = 25;
    static constexpr int InBack = 26, OutBack = 27, InOutBack = 28;
    static constexpr int InBounce = 29, OutBounce = 30, InOutBounce = 31;
};

/// The easing curves. Each gives the value at time `t` of a run that starts at `b` and changes by `c` in the time `d`.
struct Ease {
    using Func = float (*)(float t, float b, float c, float d);

    /// The curve of an `EaseType` code; the linear one for any other number.
    static Func getEaseFunc(int ease);

    static const Func easeLiner;
    static const Func easeInQuad, easeOutQuad, easeInOutQuad;
    static const Func easeInCubic, easeOutCubic, easeInOutCubic;
    static const Func easeInQuart, easeOutQuart, easeInOutQuart;
    static const Func easeInQuint, easeOutQuint, easeInOutQuint;
    static const Func easeInSine, easeOutSine, easeInOutSine;
    static const Func easeInExpo, easeOutExpo, easeInOutExpo;
    static const Func easeInCirc, easeOutCirc, easeInOutCirc;
    static const Func easeInElastic, easeOutElastic, easeInOutElastic;
    static const Func easeInBack, easeOutBack, easeInOutBack;
    static const Func easeInBounce, easeOutBounce, easeInOutBounce;
};

}  // namespace VornaEngine
