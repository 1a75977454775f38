#pragma once

#include "vorna-framework/engine/core/BigInteger.h"
#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/ui/Widget.h"
#include "vorna-system/currency/Currency.h"

namespace Vorna {

/// An icon that is thrown up and bounces on the line where it started.
struct PhysBall {
    /// The icon is disposed after five seconds at the latest.
    explicit PhysBall(Ref<platform::ui::Widget> icon);
    void update(float dt);

    Ref<platform::ui::Widget> obj;
    platform::Vec2 startPos;
    /// From `startPos`.
    platform::Vec2 pos;
    platform::Vec2 v;
    float g = 10;
    /// Damping.
    float f = 0.99f;
    /// Design units a unit of the simulation.
    float scale = 20;
    bool stopPhys = false;
};

struct BezierUtils {
    /// `segmentNum` + 1 points of a quadratic curve.
    static std::vector<platform::Vec2> GetBeizerList(platform::Vec2 startPoint, platform::Vec2 controlPoint,
                                                     platform::Vec2 endPoint, int segmentNum);
    static platform::Vec2 CalculateCubicBezierPoint(float t, platform::Vec2 p0, platform::Vec2 p1, platform::Vec2 p2);
};

/// Icons that fly above every view, between points of the root. Each is disposed when it arrives.
struct FlyUtils {
    using Icon = Ref<platform::ui::Widget>;
    using Point = platform::Vec2;

    /// Ten coins spill at `pos` and fly to `endobj`, whatever the amount. `callback` runs after 1.5 s.
    static void flyCurrency_1(ECurrencyType type, Point pos, const Icon& endobj, const BigInteger& num,
                              Action callback);
    static void createMove_1(Point pos, Point endPos, std::string_view pkgName, std::string_view resName,
                             Action callback, ECurrencyType type);
    /// Pops out in a random direction, then flies straight.
    static Icon createMove_2(Point pos, Point endPos, std::string_view pkgName, std::string_view resName,
                             Action callback);
    /// Pulses twice, then flies a curve. `timer` is the length of the curve's first leg.
    static Icon createMove_3(Point pos, Point endPos, std::string_view pkgName, std::string_view resName,
                             Action callback, float timer);
    /// Flies a curve at once.
    static Icon createMove_4(Point pos, Point endPos, std::string_view pkgName, std::string_view resName,
                             Action callback, float timer);

    static std::vector<Point> _getPathPoints(Point startPos, Point endPos, int pointNum, bool random);
    static std::string getItemTextureUrl(int itemId) { return "ui://Common/" + std::to_string(itemId); }

private:
    static void _bezierMove(const Icon& icon, const std::vector<Point>& points, size_t index, const Action& callback,
                            float timer);
};

}  // namespace Vorna
