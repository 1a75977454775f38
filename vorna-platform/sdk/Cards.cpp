/*
 * Paints two cards from plain shapes and text: one with a moving lake scene, a couplet and a
 * countdown, and a still one with a short notice and a button. Whatever moves is worked out from
 * `seconds` alone, so a frame does not depend on those before it and the same time gives the same
 * picture. Later shapes cover earlier ones, which makes the order of the calls the order of depth.
 * The helpers at the top draw outlined shapes, and the scene's painters work in coordinates of the
 * picture or of the boat, set up by `paintLake` and `paintBoat`.
 */
#include "vorna-platform/sdk/Cards.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/render/Font.h"

namespace platform::sdk {

namespace {

constexpr Color ink = Color::rgb(0x3a2a22);
constexpr Color paper = Color::rgb(0xf8eed6);
constexpr Color paperShade = Color::rgb(0xead7ae);
constexpr Color red = Color::rgb(0xc8452f);
constexpr Color darkRed = Color::rgb(0x962e20);
constexpr Color gold = Color::rgb(0xf2b93b);
constexpr Color darkGold = Color::rgb(0xc4821c);
constexpr Color jade = Color::rgb(0x4f9d7c);
constexpr Color darkJade = Color::rgb(0x33705a);
constexpr Color indigo = Color::rgb(0x3f5a8a);
constexpr Color wood = Color::rgb(0x9a6238);
constexpr Color straw = Color::rgb(0xd8b56a);
constexpr Color skin = Color::rgb(0xffdcb8);
constexpr Color glow = Color::rgb(0xfde3a7);

constexpr float outline = 4;
constexpr float thinOutline = 3;
// The line on which `centredText` centres and the title ribbon hangs. A board has to be centred on
// it too: that of `PrivacyCard` runs from 60 to 690, whose middle is 375.
constexpr float middle = 375;

// Each entry is a couplet, whose halves `VideoCard::paint` draws one under the other. The array's
// size comes from the header, so an entry added here needs `sayingCount` raised with it.
constexpr std::array<std::array<std::string_view, 2>, VideoCard::sayingCount> sayings{{
    {"一叶扁舟轻似梦", "半湖斜照且偷闲"},
    {"十年磨得青锋在", "不负江湖一盏灯"},
    {"拳打千遍身自稳", "茶温三巡意方平"},
    {"山高自有登山路", "水阔何愁摆渡人"},
    {"收剑且听风过竹", "开门又见月临江"},
    {"莫道今朝功力浅", "明朝再上一重楼"},
    {"江上晚来风正好", "少侠歇马看归鸿"},
    {"一招一式皆心血", "半耕半武也风流"},
}};

// Shapes.

Rect inset(const Rect& rect, float by) { return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by}; }
Rect around(Vec2 centre, float radius) { return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}; }

// Two triangles share the diagonal from `a` to `c`. The colours sit at the corners and are blended
// between them, and no texture is passed.
void gradient(Canvas& canvas, Vec2 topLeft, Vec2 topRight, float bottom, Color above, Color below) {
    const MeshVertex a{topLeft, {}, above}, b{topRight, {}, above};
    const MeshVertex c{{topRight.x, bottom}, {}, below}, d{{topLeft.x, bottom}, {}, below};
    canvas.drawTriangles(nullptr, std::array{a, b, c, a, c, d});
}

/// A line through the points, with round joints and ends.
void stroke(Canvas& canvas, std::span<const Vec2> points, float width, Color color) {
    // A disc as wide as the line at each point fills the wedge that two lines leave open where
    // they meet. Discs and lines overlap, so a translucent colour would show denser at the joints.
    // A single point gives a dot.
    for (size_t i = 0; i < points.size(); ++i) {
        canvas.fillEllipse(around(points[i], width / 2), color);
        if (i > 0) canvas.drawLine(points[i - 1], points[i], width, color);
    }
}

void stroke(Canvas& canvas, std::initializer_list<Vec2> points, float width, Color color) {
    stroke(canvas, std::span(points.begin(), points.end()), width, color);
}

/// Flat colour inside an ink outline. Every corner must be in sight of the shape's centre.
void inkedShape(Canvas& canvas, std::initializer_list<Vec2> corners, Color color, float width = thinOutline) {
    std::vector<Vec2> loop(corners);
    Vec2 centre;
    // The centre is the mean of the corners, and a triangle goes from it to each edge. That is why
    // a corner hidden from it would spoil the fill. The first corner is added again at the end, to
    // close both the fill and the outline.
    for (const Vec2 corner : corners) centre += corner / static_cast<float>(corners.size());
    loop.push_back(loop.front());
    for (size_t i = 1; i < loop.size(); ++i) {
        const std::array<MeshVertex, 3> slice{{{centre, {}, color}, {loop[i - 1], {}, color}, {loop[i], {}, color}}};
        canvas.drawTriangles(nullptr, slice);
    }
    // The outline runs along the edge itself, so half its width lies outside the corners, unlike
    // in `inkedBox` and `inkedDisc`, which keep it within their bounds.
    stroke(canvas, loop, width, ink);
}

void inkedBox(Canvas& canvas, const Rect& rect, float radius, Color color, float width = outline) {
    canvas.fillRoundedRect(rect, radius, ink);
    // The inner radius shrinks by the outline's width, which keeps the ring even around the
    // corners: 22 with an outline of 4 gives 18. A radius smaller than the outline gives square
    // inner corners.
    canvas.fillRoundedRect(inset(rect, width), std::max(radius - width, 0.0f), color);
}

void inkedDisc(Canvas& canvas, Vec2 centre, float radius, Color color, float width = outline) {
    canvas.fillEllipse(around(centre, radius), ink);
    canvas.fillEllipse(around(centre, radius - width), color);
}

void centredText(Canvas& canvas, std::string_view text, float baseline, float size, Color color,
                 const TextOutline& edge = {}) {
    // Without a fallback font the text is left out and the rest of the card is still painted. A
    // text 200 wide starts at 275.
    if (const Ref<Font> font = Font::fallback()) {
        canvas.drawText(*font, text, {middle - font->measure(text, size) / 2, baseline}, size, color, edge);
    }
}

// The board.

void paintCorners(Canvas& canvas, const Rect& area) {
    // The signs mirror one drawing into the four corners: with (-1, -1) the point (0, 26) lands 26
    // above the bottom right corner. Each turn needs its own scope, or the moves and mirrorings
    // would add up.
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        const Canvas::Scope scope(canvas);
        canvas.translate({side.x > 0 ? area.x : area.right(), side.y > 0 ? area.y : area.bottom()});
        canvas.scale(side);
        stroke(canvas, {{0, 26}, {0, 0}, {26, 0}}, thinOutline, darkGold);
        stroke(canvas, {{8, 17}, {8, 8}, {17, 8}}, thinOutline, darkGold);
    }
}

void paintBoard(Canvas& canvas, const Rect& board, std::string_view title) {
    inkedBox(canvas, board, 22, paper);
    canvas.strokeRoundedRect(inset(board, 11), 14, thinOutline, paperShade);
    paintCorners(canvas, inset(board, 17));

    // The ribbon sits across the board's top edge, 30 above it and 38 below, so it must be painted
    // after the board. For a board at 440 it runs from 410 to 478, with its notches at 444.
    const float left = middle - 185, right = middle + 185, top = board.y - 30, bottom = board.y + 38;
    const float notch = (top + bottom) / 2;
    inkedShape(canvas,
               {{left, top}, {right, top}, {right - 22, notch}, {right, bottom}, {left, bottom}, {left + 22, notch}},
               red, outline);
    stroke(canvas, {{left + 26, top + 9}, {right - 26, top + 9}}, thinOutline, Color::rgb(0xe0705a));
    centredText(canvas, title, notch + 14, 38, Color::white(), {3, darkRed});
}

// Only the centre comes from the caller. The disc's radius is fixed, so another size of
// `closeButton` does not change what is drawn.
void paintCloseButton(Canvas& canvas, Vec2 centre) {
    inkedDisc(canvas, centre, 32, red);
    stroke(canvas, {centre + Vec2{-11, -11}, centre + Vec2{11, 11}}, 7, Color::white());
    stroke(canvas, {centre + Vec2{-11, 11}, centre + Vec2{11, -11}}, 7, Color::white());
}

// The lake, from the picture's top left corner.

constexpr float pictureWidth = VideoCard::picture.width;
// The sky ends and the water begins here, and the hills stand on it. As y grows downwards, a
// hill's height is taken away from it.
constexpr float horizon = 300;

// `spread` is the distance from `x` at which the peak has fallen to half its height.
struct Peak {
    float x;
    float height;
    float spread;
};

/// A range of rounded peaks that fades into the mist at its foot.
void paintRange(Canvas& canvas, std::initializer_list<Peak> peaks, float drift, Color color) {
    // The highest peak at each place wins; they are not added up, so neighbours do not lift each
    // other. A peak of 175 at 170 with a spread of 46 reaches y 125 at its top and 212.5 at x 216.
    // As `drift` is added to x, a growing one moves the range to the left.
    const auto ridge = [&](float x) {
        float height = 0;
        for (const Peak& peak : peaks) {
            const float distance = (x + drift - peak.x) / peak.spread;
            height = std::max(height, peak.height / (1 + distance * distance));
        }
        return Vec2{x, horizon - height};
    };
    // At the horizon the colour has a share of 0.3 against the glow, and from 105 above it the
    // full share: 0.3 + 105 / 150 = 1.
    const auto tint = [&](Vec2 point) { return mix(glow, color, std::min(0.3f + (horizon - point.y) / 150, 1.0f)); };
    constexpr int columns = 200;
    for (int i = 0; i < columns; ++i) {
        // Each strip ends at the x where the next begins, and the last ends exactly at the
        // picture's width, so no gaps open between them.
        const Vec2 from = ridge(pictureWidth * static_cast<float>(i) / columns);
        const Vec2 to = ridge(pictureWidth * static_cast<float>(i + 1) / columns);
        const auto vertex = [&](Vec2 point) { return MeshVertex{point, {}, tint(point)}; };
        const MeshVertex footFrom = vertex({from.x, horizon}), footTo = vertex({to.x, horizon});
        canvas.drawTriangles(nullptr, std::array{vertex(from), vertex(to), footTo, vertex(from), footTo, footFrom});
        canvas.drawLine(from, to, 2, tint(from));
    }
}

// Goes from the farthest to the nearest: sky, sun, clouds, then the two ranges. The sun sinks by 4
// a second and the hills cover it as it goes. The front range drifts three times as fast as the
// one behind, which gives the depth.
void paintSky(Canvas& canvas, float seconds) {
    gradient(canvas, {0, 0}, {pictureWidth, 0}, horizon, Color::rgb(0xf0a070), glow);
    const Vec2 sun{400, 128 + seconds * 4};
    canvas.fillEllipse(around(sun, 84), Color::white().withAlpha(0.16f));
    canvas.fillEllipse(around(sun, 54), Color::rgb(0xe0603f));
    for (const Rect cloud : {Rect{40, 58, 150, 20}, {84, 44, 70, 24}, {410, 150, 150, 16}, {450, 138, 70, 20}}) {
        canvas.fillRoundedRect({cloud.x + seconds * 7, cloud.y, cloud.width, cloud.height}, cloud.height / 2,
                               Color::rgb(0xfff1d6));
    }
    paintRange(canvas, {{30, 130, 50}, {170, 175, 46}, {290, 100, 60}, {540, 135, 52}}, seconds * 2,
               Color::rgb(0xa88a9c));
    paintRange(canvas, {{90, 120, 40}, {215, 70, 44}, {490, 78, 46}, {600, 150, 44}}, seconds * 6,
               Color::rgb(0x5b8f86));
}

void paintGeese(Canvas& canvas, float seconds) {
    for (const Vec2 place : {Vec2{290, 62}, Vec2{252, 82}, Vec2{222, 52}}) {
        const Vec2 body = place + Vec2{seconds * 24, -seconds * 5};
        // The wing tips swing between 8 above the body and 2 below it. The place goes into the
        // phase, so that the geese do not flap in step.
        const float tip = std::sin(seconds * 8 + place.x) * 5 - 3;
        stroke(canvas, {body + Vec2{-14, tip}, body + Vec2{-6, -4}, body, body + Vec2{6, -4}, body + Vec2{14, tip}},
               thinOutline, ink);
    }
}

void paintWater(Canvas& canvas, float seconds) {
    gradient(canvas, {0, horizon}, {pictureWidth, horizon}, VideoCard::picture.height, Color::rgb(0xcfd9b8),
             Color::rgb(0x5b9a94));
    for (const float row : {0.0f, 1.0f, 2.0f, 3.0f}) {
        // The sun's reflection, in bars that narrow downwards: half the first is 46 wide, half the
        // last 19, each give or take 6. The narrowest is thus 13, and a fifth row would still
        // leave 4. They are centred on 400, the sun's x.
        const float half = 46 - row * 9 + std::sin(seconds * 3 + row * 2) * 6;
        canvas.fillRoundedRect({400 - half, horizon + 10 + row * 13, half * 2, 5}, 2.5f, Color::rgb(0xe88a5a, 0.7f));
    }
    for (const Vec2 ripple : {Vec2{70, 330}, {520, 362}, {150, 440}, {330, 452}, {470, 420}, {36, 388}}) {
        // Swings up to 8 to either side, with the ripple's y as its phase so that they move apart
        // from each other.
        const float x = ripple.x + std::sin(seconds * 2 + ripple.y) * 8;
        canvas.fillRoundedRect({x, ripple.y, 54, 4}, 2, Color::white().withAlpha(0.5f));
    }
}

// Draws in the boat's coordinates, so it relies on the move and turn that `paintBoat` has set. The
// hull comes later and covers the hem of the robe.
void paintBoatman(Canvas& canvas, float seconds) {
    const float reach = std::sin(seconds * 3) * 10;
    const Vec2 hand{80 + reach * 0.2f, -40};
    inkedShape(canvas, {{42, -54}, {66, -54}, {74, -4}, {34, -4}}, indigo);
    stroke(canvas, {{41, -26}, {67, -26}}, 6, red);
    inkedDisc(canvas, {54, -68}, 21, skin, thinOutline);
    for (const float x : {55.0f, 65.0f}) canvas.fillEllipse({x - 2, -68, 4, 7}, ink);
    inkedShape(canvas, {{54, -104}, {94, -74}, {14, -74}}, straw);
    stroke(canvas, {{40, -77}, {54, -100}, {68, -77}}, 2, darkGold);

    // Half the pole, from the hand to its upper end. As `reach` goes from -10 to 10 it leans from
    // 32 to 12 sideways, while the hand moves by only 2 either way, so the pole swings about the
    // hand.
    const Vec2 along{22 - reach, -74};
    // A wide stroke in ink under a narrower one in colour makes an outline: 8 and 3 leave 2.5 on
    // each side, the arm's 15 and 9 leave 3. The hand comes last, over both pole and sleeve.
    stroke(canvas, {hand + along, hand - along}, 8, ink);
    stroke(canvas, {hand + along, hand - along}, 3, straw);
    stroke(canvas, {{58, -44}, hand}, 15, ink);
    stroke(canvas, {{58, -44}, hand}, 9, indigo);
    inkedDisc(canvas, hand, 8, skin, thinOutline);
}

void paintBoat(Canvas& canvas, float seconds) {
    const Canvas::Scope scope(canvas);
    canvas.translate({210 + seconds * 40, 392 + std::sin(seconds * 3) * 2});
    // The shadow is painted before the turn, so it stays level on the water while the boat rocks
    // above it.
    canvas.fillEllipse({-125, 8, 250, 28}, darkJade.withAlpha(0.45f));
    canvas.rotate(std::sin(seconds * 3 + 1) * 1.5f);

    inkedShape(canvas, {{-84, -2}, {-80, -34}, {-64, -52}, {-12, -52}, {4, -34}, {8, -2}}, straw);
    for (const float x : {-58.0f, -38.0f, -18.0f}) stroke(canvas, {{x, -48}, {x, -6}}, 2, darkGold);
    stroke(canvas, {{-104, -10}, {-108, -78}, {-128, -84}, {-128, -72}}, thinOutline, ink);
    canvas.fillEllipse(around({-128, -60}, 24), gold.withAlpha(0.35f));
    inkedBox(canvas, {-140, -74, 24, 28}, 11, red, thinOutline);

    paintBoatman(canvas, seconds);
    // The hull follows the shelter and the boatman because its top edge hides their lower ends.
    inkedShape(canvas, {{-132, -16}, {-80, -6}, {84, -6}, {138, -20}, {96, 22}, {-94, 22}}, wood, outline);
    stroke(canvas, {{-92, 5}, {94, 5}}, thinOutline, Color::rgb(0xb9824f));
}

void paintReeds(Canvas& canvas, float seconds) {
    const float foot = VideoCard::picture.height;
    for (const Vec2 reed : {Vec2{18, 96}, {40, 70}, {58, 46}, {536, 52}, {554, 84}, {574, 110}}) {
        // The sway stays between 4 and 12, so the reeds lean to the right throughout. The middle
        // point takes a quarter of it at half the height, which bends the stem instead of tilting
        // it.
        const float sway = 8 + std::sin(seconds * 2.5f + reed.x) * 4;
        const Vec2 top{reed.x + sway, foot - reed.y};
        stroke(canvas, {{reed.x, foot}, {reed.x + sway / 4, foot - reed.y / 2}, top}, 4, darkJade);
        stroke(canvas, {top, top + Vec2{sway / 3, -18}}, 9, wood);
    }
}

void paintLake(Canvas& canvas, float seconds) {
    {
        const Canvas::Scope scope(canvas);
        // The clip is given in the card's coordinates, so it must be set before the move to the
        // picture's corner. It cuts off what leaves the picture, such as clouds and geese that
        // have drifted on.
        canvas.clipRect(VideoCard::picture);
        canvas.translate(VideoCard::picture.position());
        paintSky(canvas, seconds);
        paintGeese(canvas, seconds);
        paintWater(canvas, seconds);
        paintBoat(canvas, seconds);
        paintReeds(canvas, seconds);
    }
    // The frame lies outside the picture, as a negative inset grows the rectangle, so it is
    // painted after the scope has ended and the clip no longer holds.
    canvas.strokeRoundedRect(inset(VideoCard::picture, -9), 12, 13, ink);
    canvas.strokeRoundedRect(inset(VideoCard::picture, -6), 9, 7, wood);
}

void paintCountdown(Canvas& canvas, float seconds) {
    constexpr Rect track{110, 946, 530, 34};
    const float done = std::min(seconds / VideoCard::durationSeconds, 1.0f);
    const Rect groove = inset(track, outline);
    // Starts as wide as it is high, so that its ends stay round from the first moment: the groove
    // is 522 by 26, and the fill goes from 26 through 274 at half time to 522. The highlight, 20
    // shorter, is therefore at least 6 wide.
    const Rect filled{groove.x, groove.y, mix(groove.height, groove.width, done), groove.height};
    inkedBox(canvas, track, track.height / 2, paperShade);
    canvas.fillRoundedRect(filled, filled.height / 2, jade);
    canvas.fillRoundedRect({filled.x + 10, filled.y + 4, filled.width - 20, 4}, 2, Color::white().withAlpha(0.45f));

    // Centred on the fill's round end, so the coin travels from x 127 to 623.
    const Vec2 coin{filled.right() - filled.height / 2, track.center().y};
    inkedDisc(canvas, coin, 27, gold);
    canvas.strokeEllipse(around(coin, 18), 2, darkGold);
    inkedBox(canvas, around(coin, 9), 2, wood, thinOutline);

    // Rounds up and stops at 1: with 0.2 seconds left it shows 1, and it still does if the card is
    // painted after the time is over.
    const float left = std::max(std::ceil(VideoCard::durationSeconds - seconds), 1.0f);
    centredText(canvas, fmt::format("{} 秒后获得奖励", left), 1038, 34, red);
    centredText(canvas, "提前离开将没有奖励", 1080, 24, wood);
}

}  // namespace

// The board comes first because everything else lies on it. `saying` must be from 0 to
// `sayingCount` - 1; `at` throws `std::out_of_range` otherwise, with the board and the lake
// already painted.
void VideoCard::paint(Canvas& canvas, float seconds, int saying) {
    paintBoard(canvas, board, "江湖小憩");
    paintCloseButton(canvas, closeButton.center());
    paintLake(canvas, seconds);
    centredText(canvas, sayings.at(saying)[0], 850, 38, ink);
    centredText(canvas, sayings.at(saying)[1], 902, 38, ink);
    paintCountdown(canvas, seconds);
}

void PrivacyCard::paint(Canvas& canvas) {
    constexpr Rect board{60, 440, 630, 440};
    paintBoard(canvas, board, "隐私设置");
    // The three lines stand at 560, 614 and 668, above the button, which begins at 740. A fourth,
    // at 722, would come close to it.
    float baseline = board.y + 120;
    for (const char* line : {"本游戏不收集个人信息，", "也不投放个性化广告。", "少侠无需另行设置。"}) {
        centredText(canvas, line, baseline, 32, ink);
        baseline += 54;
    }
    constexpr Rect button{middle - 126, board.bottom() - 140, 252, 84};
    // The same box in a darker green, 8 lower and painted first, shows under the button as its
    // thick lower edge.
    inkedBox(canvas, {button.x, button.y + 8, button.width, button.height}, 22, darkJade);
    inkedBox(canvas, button, 22, jade);
    canvas.fillRoundedRect({button.x + 18, button.y + 10, button.width - 36, 5}, 2.5f, Color::white().withAlpha(0.5f));
    centredText(canvas, "知道了", button.y + 55, 34, Color::white(), {3, darkJade});
}

}  // namespace platform::sdk
