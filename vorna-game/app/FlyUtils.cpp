/*
 * Launches icons on the UI root and moves them to a target by physics, straight tweens or a curve.
 * Each effect is a chain: the end of one tween or timer starts the next stage, and the last stages
 * dispose the icon and run the caller's callback. Coins first bounce under a shared fixed update
 * and then hand their position over to a tween, one after another.
 */
#include "vorna-game/app/FlyUtils.h"

#include "vorna-game/app/Screen.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Random.h"

namespace Vorna {
namespace {

using platform::Vec2;

constexpr int CurvePoints = 10;

float _getRandom(int min, int max) { return static_cast<float>(platform::Random::range(min, max)); }

FlyUtils::Icon launch(std::string_view pkgName, std::string_view resName, Vec2 pos) {
    FlyUtils::Icon icon = ui::Package::createObject(pkgName, resName);
    icon->setPosition(pos);
    // Icons lie above the views, so they must not catch touches meant for what is below.
    icon->setTouchable(false);
    ui::Root::instance()->addChild(icon);
    return icon;
}

}  // namespace

// `startPos` reads from `obj`, since `icon` has been moved from by then; this relies on `obj`
// being declared first. The icon must already be positioned. Negative y is up, so each ball starts
// upwards with a small sideways drift.
PhysBall::PhysBall(Ref<ui::Widget> icon)
    : obj(std::move(icon)), startPos(obj->position()), v{_getRandom(-5, 5), _getRandom(-100, -50)} {
    TimeDriver::instance.setTimeOut(bind(obj, &ui::Widget::dispose), 5000);
}

void PhysBall::update(float dt) {
    // Once the flight has begun the tween alone sets the position; without this the two would
    // fight over it.
    if (stopPhys) return;
    // Gravity and damping apply per call and are not scaled by `dt`, so this belongs in a fixed
    // update. From v.y = -50 the next speed is (-50 + 10) * 0.99 = -39.6, and with a `dt` of 0.02
    // the ball rises 39.6 * 0.02 * 20 = 15.84 units.
    v = Vec2{v.x, v.y + g} * f;
    pos += v * dt * scale;
    if (pos.y > 0) {
        pos.y = 0;
        v.y = -std::abs(v.y);
    }
    obj->setPosition(startPos + pos);
}

// The start is stored first and t then runs from 1/`segmentNum` to 1, so the list ends on the end
// point. With zero segments only the start is returned and nothing is divided.
std::vector<Vec2> BezierUtils::GetBeizerList(Vec2 startPoint, Vec2 controlPoint, Vec2 endPoint, int segmentNum) {
    std::vector<Vec2> points{startPoint};
    for (int i = 1; i <= segmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
    }
    return points;
}

Vec2 BezierUtils::CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    return p0 * ((1 - t) * (1 - t)) + p1 * (2 * (1 - t) * t) + p2 * (t * t);
}

void FlyUtils::flyCurrency_1(ECurrencyType type, Point pos, const Icon& endobj, const BigInteger& /*num*/,
                             Action callback) {
    // The target's place is read once, so the coins do not follow it if it moves. Without `endobj`
    // they fly to a default `Point`.
    createMove_1(pos, endobj ? endobj->localToRoot() : Point{}, "Common", "FlyCurrency1", std::move(callback), type);
}

void FlyUtils::createMove_1(Point pos, Point endPos, std::string_view pkgName, std::string_view resName,
                            Action callback, ECurrencyType type) {
    constexpr int Coins = 10;
    constexpr int SpillMs = 500;
    constexpr int FlightMs = 1000;

    std::vector<Ref<PhysBall>> balls;
    for (int i = 0; i < Coins; ++i) {
        const Icon icon = launch(pkgName, resName, pos);
        icon.as<ui::Component>()->getController("c1")->setSelectedIndex(static_cast<int>(type));
        balls.push_back(make<PhysBall>(icon));
    }
    const int bouncing = TimeDriver::instance.setFixedUpdate([balls] {
        for (const Ref<PhysBall>& ball : balls) ball->update(platform::Clock::fixedDeltaTime);
    });
    // Runs 1000 ms after the flights are set up. The last coin leaves after 0.9 s, so every ball
    // has stopped its physics by then; a shorter wait would freeze coins still bouncing. Coins
    // that left after 0.5 s are still in the air when `callback` runs.
    const auto finish = [bouncing, callback] {
        TimeDriver::instance.clearFixedUpdate(bouncing);
        callback();
    };
    const auto flyAway = [balls, endPos, finish] {
        float delay = 0;
        for (const Ref<PhysBall>& ball : balls) {
            const Ref<ui::Tween> flight =
                ball->obj->tweenMove(endPos, 0.5f)->setDelay(std::exchange(delay, delay + 0.1f));
            flight->onStart([ball] { ball->stopPhys = true; })->onComplete(bind(ball->obj, &ui::Widget::dispose));
        }
        TimeDriver::instance.setTimeOut(finish, FlightMs);
    };
    TimeDriver::instance.setTimeOut(flyAway, SpillMs);
}

FlyUtils::Icon FlyUtils::createMove_2(Point pos, Point endPos, std::string_view pkgName, std::string_view resName,
                                      Action callback) {
    Icon icon = launch(pkgName, resName, pos);
    const float reach = MathUtils::randomInt(100) <= 50 ? -150 : 150;
    // A percentage of `reach` for each axis, both with the same sign: a share of (40, 80) with a
    // reach of 150 moves the icon by (60, 120).
    const Point share{static_cast<float>(MathUtils::randomInt(100)), static_cast<float>(MathUtils::randomInt(100))};
    icon->tweenMove(pos + share * reach / 100, 0.5f);
    icon->tweenScale({1.1f, 1.1f}, 0.5f)->onComplete([=] {
        icon->tweenMove(endPos, 0.4f)->setDelay(0.1f);
        icon->tweenScale({0.7f, 0.7f}, 0.4f)->setDelay(0.1f)->onComplete([=] {
            callback();
            icon->dispose();
        });
    });
    return icon;
}

FlyUtils::Icon FlyUtils::createMove_3(Point pos, Point endPos, std::string_view pkgName, std::string_view resName,
                                      Action callback, float timer) {
    Icon icon = launch(pkgName, resName, pos);
    // One pass and three reversed repeats shrink and restore the icon twice, so it is back at full
    // size when the curve starts.
    icon->tweenScale({0.8f, 0.8f}, 0.15f)->setRepeat(3, true)->onComplete([=] {
        _bezierMove(icon, _getPathPoints(pos, endPos, CurvePoints, true), 0, callback, timer);
    });
    return icon;
}

FlyUtils::Icon FlyUtils::createMove_4(Point pos, Point endPos, std::string_view pkgName, std::string_view resName,
                                      Action callback, float timer) {
    Icon icon = launch(pkgName, resName, pos);
    _bezierMove(icon, _getPathPoints(pos, endPos, CurvePoints, true), 0, callback, timer);
    return icon;
}

std::vector<Vec2> FlyUtils::_getPathPoints(Point startPos, Point endPos, int pointNum, bool random) {
    // The control point lies halfway across and 200 below the start: from (100, 300) to (500, 100)
    // it is (300, 500), before the random shift of up to 350 on each axis.
    Point control{(startPos.x + endPos.x) / 2, startPos.y + 200};
    if (random) control += {_getRandom(-350, 350), _getRandom(-350, 350)};
    return BezierUtils::GetBeizerList(startPos, control, endPos, pointNum);
}

void FlyUtils::_bezierMove(const Icon& icon, const std::vector<Point>& points, size_t index, const Action& callback,
                           float timer) {
    // Point 0 is where the icon already stands, so the first leg is a pause of `timer` seconds.
    // Later legs get 0.01 as `timer` and last 0.06, 0.11 and 0.11 s, then 0.05 s each.
    const auto leg = static_cast<float>(index);
    float seconds = index <= 2 ? 0.05f * leg + timer : timer + 0.1f - 0.04f * (leg - 3);
    // Without this floor the formula would turn negative from index 6 on.
    if (index > 2 && seconds <= 0.1f) seconds = 0.05f;
    icon->tweenMove(points.at(index), seconds)->setEase(ui::Ease::Linear)->onComplete([=] {
        if (index + 1 < points.size()) return _bezierMove(icon, points, index + 1, callback, 0.01f);
        icon->dispose();
        callback();
    });
}

}  // namespace Vorna
