/*
 * Plays whole gestures on the list, page, button and joystick widgets and checks where they come
 * to rest. The fixture builds a root of the screen's size and offers helpers that place objects,
 * press and drag pointers, and advance the time driver by hand. A list test builds a list object
 * with one template cell, sets the options on its component, then calls init and setDataList on
 * the wrapper, in that order. Each datum equals its own index, so the data index read from a cell
 * tells which row it shows. Coasting, springing back and page turns need frames to run, so
 * positions are read both before and after them.
 */
#include <gmock/gmock.h>

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/view/InputControls.h"
#include "vorna-framework/app/view/Joystick.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/Tween.h"
#include "vorna-framework/engine/ui/SKeyboardControl.h"
#include "vorna-framework/engine/ui/UIGridContainer.h"
#include "vorna-platform/engine/Console.h"
#include "vorna-platform/engine/Screen.h"

namespace Vorna {
namespace {

using platform::SceneObject;
using platform::Vec2;
using platform::gui::EventSystem;
using platform::gui::RectTransform;
using testing::ElementsAre;

/// A cell of a list: a row with a button on its left.
class Cell final : public UIObject {
public:
    // The list calls this with a copy of the template, so the button is looked up by name inside
    // that copy. Its parent is set as well, to tie it to the cell.
    void init(const Ref<SceneObject>& obj) override {
        UIObject::init(obj);
        button->init(obj->find("button"));
        button->setParent(refOf(static_cast<UIObject*>(this)));
    }
    // Made together with the cell, so the wrapper exists before init gives it an object.
    const Ref<UIButton> button = make<UIButton>();
};

// Settings, print function, event system and scene are static. Each test sets what it needs here,
// and TearDown undoes the parts that could reach the next test.
struct Widgets : testing::Test {
    void SetUp() override {
        platform::Console::setQuiet(true);
        VornaSetting::needLog = VornaSetting::logNeedConsole = true;
        // The function captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        Ctrl::setPrintFunc([this](const std::string& line) { log += line + "\n"; });
        platform::Screen::setSize(750, 1334);
        // A static local runs its initialiser once per process, while SetUp runs for each test, so
        // the tweens are hooked up a single time.
        static const bool ticking = (Tween::init(), true);
        (void)ticking;
        root = box("UIRoot", nullptr, {0, 0}, {750, 1334}, {0, 0});
    }

    void TearDown() override {
        EventSystem::reset();
        platform::Scene::clear();
        Ctrl::setPrintFunc(nullptr);
    }

    /// An object at `at` from its parent's top-left corner, or bottom-left with `pivot` (0, 0).
    static Ref<SceneObject> box(const std::string& name, const Ref<SceneObject>& parent, Vec2 at, Vec2 size,
                                Vec2 pivot = {0, 1}, bool touchable = true) {
        Ref<SceneObject> object = SceneObject::create(name, parent);
        const Ref<RectTransform> place = RectTransform::of(object);
        // The pivot doubles as both anchors, so a position is measured from the matching corner of
        // the parent. With (0, 1) that is the top left, and going down is negative y.
        place->setAnchors(pivot, pivot);
        place->setPivot(pivot);
        place->setSizeDelta(size);
        place->setAnchoredPosition(at);
        // The image gives the object something for a touch to hit; `touchable` decides whether it
        // catches one.
        object->addComponent<platform::gui::Image>()->raycastTarget = touchable;
        return object;
    }

    /// A list of 300 by 400 at (100, 100) from the top-left, whose cells are rows of 100 with a button of 100 by 60.
    template <class Component>
    Ref<SceneObject> listObject(Vec2 cell = {300, 100}) {
        Ref<SceneObject> list = box("list", root, {100, -100}, {300, 400});
        // The name matters: cells are made from the child called "g0", and a list without it is an
        // error.
        const Ref<SceneObject> model = box("g0", list, {0, 0}, cell);
        // Within a row the button covers x from 10 to 110 and 20 to 80 down. Taps in the tests are
        // aimed by these numbers.
        box("button", model, {10, -20}, {100, 60})->addComponent<platform::gui::Button>();
        list->addComponent<Component>();
        return list;
    }

    /// Screen points, y up, in the list's own terms: from its top-left corner, down.
    static Vec2 inList(float x, float down) { return {100 + x, 1334 - 100 - down}; }

    // One frame is a tick of 16 ms followed by an update, so 120 frames are 1920 ms.
    void frames(int count) {
        while (count-- > 0) {
            TimeDriver::instance.tick(16);
            TimeDriver::instance.update();
        }
    }

    /// Presses, moves in steps of at most `step` pixels, one frame each, and releases where it ended.
    void swipe(Vec2 from, Vec2 to, float step = 20, bool release = true) {
        EventSystem::pointerDown(0, from);
        // A distance of 300 in steps of 10 gives 30 moves. The lower bound of one keeps a swipe of
        // no length from skipping its move.
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from).length() / step)));
        for (int i = 1; i <= steps; ++i) {
            EventSystem::pointerMove(0, platform::mix(from, to, float(i) / float(steps)));
            frames(1);
        }
        // Without the release a test can look at the list while the finger is still down, and has
        // to lift it itself.
        if (release) EventSystem::pointerUp(0, to);
    }

    void tap(Vec2 at) {
        EventSystem::pointerDown(0, at);
        EventSystem::pointerUp(0, at);
    }

    /// The data index of the row across the list's top edge.
    template <class View>
    static int topData(View& view) {
        for (size_t i = 0; i < view.gridList().size(); ++i) {
            const auto& cell = view.gridList()[i];
            // Cells are reused while scrolling, so their order says nothing about where they are.
            // A row of 100 crosses the top edge when its own top is 0 to just under 100 above it.
            // Hidden cells are skipped, and -1 means that no row is there.
            const float y = cell->anchoredPosition().y;
            if (cell->sceneObject()->activeSelf() && y >= 0 && y < 100) return view.getGridDataIndex(int(i));
        }
        return -1;
    }

    Ref<SceneObject> root;
    std::string log;
};

// Each value equals its position, so a datum can be compared directly with an index.
std::vector<int> numbers(int count) {
    std::vector<int> list(count);
    std::iota(list.begin(), list.end(), 0);
    return list;
}

TEST_F(Widgets, AScrollViewFollowsTheFingerBandsAtItsEndsAndCoastsToAStop) {
    const Ref<SceneObject> list = listObject<SScrollView>();
    const auto widget = make<UISScrollView<Cell>>();
    widget->init(list);
    SScrollView& view = *widget->scrollView();
    // Four rows of 100 fill the height of 400, and one more covers the gap while scrolling.
    EXPECT_EQ(widget->gridSize(), 5);
    EXPECT_EQ(widget->getGrid(4)->name, "g4");
    std::vector<float> progress;
    widget->setProgressChangeAction([&](float value, float) { progress.push_back(value); });
    widget->setDataList(numbers(20));
    // The furthest position is the view's length less the content's: 400 - 20 * 100 = -1600.
    EXPECT_EQ(view.minRealPos(), -1600);

    // The drag starts after ten pixels, and from then on the list goes with the finger.
    swipe(inList(150, 350), inList(150, 50), 10, false);
    // The finger travels 300, and the first ten pixels only start the drag, which leaves 290.
    EXPECT_FLOAT_EQ(view.getScrollPosion(), -290);
    // At -290 the row of index 2 spans 200 to 300 of the content, so it crosses the top edge.
    EXPECT_EQ(topData(view), 2);
    EventSystem::pointerUp(0, inList(150, 50));
    frames(120);
    EXPECT_FALSE(view.isMoving());
    // The last moves were ten pixels a frame, fast enough to carry the list further after the
    // release.
    EXPECT_LT(view.getScrollPosion(), -290 - 10 * 8) << "the list coasts on";

    // Past the top it moves less than the finger, and springs back once let go.
    view.setScrollPos(0, true);
    swipe(inList(150, 20), inList(150, 220), 5, false);
    EXPECT_GT(view.getScrollPosion(), 20);
    // Fifteen percent of the length of 400 is 60, however far the finger goes.
    EXPECT_LT(view.getScrollPosion(), 60) << "the band holds within 15% of the length";
    // Progress stays at 0 while the list is pulled beyond its start.
    EXPECT_FLOAT_EQ(progress.back(), 0);
    EventSystem::pointerUp(0, inList(150, 220));
    frames(40);
    EXPECT_FLOAT_EQ(view.getScrollPosion(), 0);

    view.setScrollProgress(1, true);
    EXPECT_FLOAT_EQ(view.getScrollPosion(), -1600);
    EXPECT_FLOAT_EQ(progress.back(), 1);
    // 1600 pixels are 16 whole rows, so row 16 stands exactly at the top.
    EXPECT_EQ(topData(view), 16);
}

TEST_F(Widgets, ASlowReleaseSnapsToTheNearestCell) {
    const Ref<SceneObject> list = listObject<SScrollView>();
    // Options like this one are set on the component before init.
    list->getComponent<SScrollView>()->AlignGrid = true;
    const auto widget = make<UISScrollView<Cell>>();
    widget->init(list);
    widget->setDataList(numbers(20));
    SScrollView& view = *widget->scrollView();

    // One pixel a frame is slow enough not to coast, so what follows the release is the snap
    // alone.
    swipe(inList(150, 300), inList(150, 150), 1);
    EXPECT_FLOAT_EQ(view.getScrollPosion(), -140);
    frames(10);
    // -140 lies 40 from -100 and 60 from -200.
    EXPECT_FLOAT_EQ(view.getScrollPosion(), -100);

    // Exactly half-way goes to the even cell.
    view.setScrollPos(-249, true);
    // Eleven pixels less the ten that start the drag move the list by one, from -249 to -250.
    swipe(inList(150, 300), inList(150, 289), 1);
    EXPECT_FLOAT_EQ(view.getScrollPosion(), -250);
    frames(10);
    // -250 is 2.5 cells, which rounds to 2 and not to 3.
    EXPECT_FLOAT_EQ(view.getScrollPosion(), -200);
}

TEST_F(Widgets, AListCaughtWhileItSpringsBackStaysWhereItIsLetGo) {
    const Ref<SceneObject> list = listObject<SScrollView>();
    const auto widget = make<UISScrollView<Cell>>();
    widget->init(list);
    widget->setDataList(numbers(20));
    SScrollView& view = *widget->scrollView();

    // Pulled past the top and let go, it springs back; caught at once and pushed inside, it is let go slowly.
    swipe(inList(150, 20), inList(150, 320), 5, false);
    // A last move of half a pixel makes the release slow, so what follows is the spring and not a
    // fling.
    EventSystem::pointerMove(0, inList(150, 320.5F));
    EventSystem::pointerUp(0, inList(150, 320.5F));
    frames(1);
    const float pulled = view.getScrollPosion();
    // Both checks make sure that the list is caught in mid-spring; otherwise the rest would prove
    // nothing.
    ASSERT_GT(pulled, 40);
    ASSERT_TRUE(view.isMoving());
    EventSystem::pointerDown(0, inList(150, 300));
    // These moves start the drag and carry the list up by more than it was pulled, so it ends
    // inside its range. The final half pixel again makes the release slow.
    EventSystem::pointerMove(0, inList(150, 280));
    EventSystem::pointerMove(0, inList(150, 280 - pulled - 6));
    EventSystem::pointerMove(0, inList(150, 280 - pulled - 6.5F));
    EventSystem::pointerUp(0, inList(150, 280 - pulled - 6.5F));
    const float letGo = view.getScrollPosion();
    ASSERT_LT(letGo, 0);
    frames(30);
    // A spring that survived the catch would bring the list back to 0 during these frames.
    EXPECT_FLOAT_EQ(view.getScrollPosion(), letGo);
    EXPECT_FALSE(view.isMoving());
}

TEST_F(Widgets, ACellGivenAnIndexOutsideTheListShowsNothing) {
    const Ref<SceneObject> list = listObject<SScrollView>();
    const auto widget = make<UISScrollView<Cell>>();
    std::vector<int> shown;
    widget->setDataActionWithIndex([&](const Ref<Cell>&, int data) { shown.push_back(data); });
    widget->init(list);
    widget->setDataList(numbers(20));
    SScrollView& view = *widget->scrollView();
    // Filling the list already called the action, so the record is emptied to catch calls made by
    // setData alone.
    shown.clear();
    // A negative index is kept as 0 and one past the end is kept as given. So -2 hides the cell
    // although datum 0 can still be read, while 20 and 99 have no datum.
    for (const auto& [given, kept] : {std::pair{-2, 0}, std::pair{20, 20}, std::pair{99, 99}}) {
        view.setData(0, given);
        EXPECT_FALSE(view.gridList()[0]->sceneObject()->activeSelf()) << given;
        EXPECT_EQ(view.getGridDataIndex(0), kept) << given;
        EXPECT_EQ(view.getGridData(0).has_value(), kept < 20) << given;
    }
    EXPECT_THAT(shown, ElementsAre());
}

TEST_F(Widgets, AListWithoutItsTemplateIsReportedAndHasNoCells) {
    // Without raising first: a repeated error is logged once.
    for (const bool needError : {false, true}) {
        VornaSetting::needError = needError;
        const Ref<SceneObject> list = box("list", root, {100, -100}, {300, 400});
        // The only child is "g1", so init finds no template.
        const Ref<SceneObject> other = box("g1", list, {0, 0}, {300, 100});
        list->addComponent<SScrollView>();
        const auto widget = make<UISScrollView<Cell>>();
        log.clear();
        if (needError) {
            EXPECT_THROW(widget->init(list), VornaException);
        } else {
            widget->init(list);
            widget->setDataList(numbers(20));
            // Setting data and scrolling must also work on a list that has no cells.
            widget->scrollView()->setScrollPos(-150, true);
            EXPECT_EQ(widget->gridSize(), 0);
            EXPECT_THAT(log, testing::HasSubstr("不该出现的情况: "));
        }
        // The children are removed in both cases, also when init leaves by an exception.
        EXPECT_TRUE(list->children().empty()) << needError;
    }
    // The setting is static, so the value is put back for the tests that follow.
    VornaSetting::needError = true;
}

TEST_F(Widgets, ALoopingListWrapsAndAnEmptyOneShowsNothing) {
    const Ref<SceneObject> list = listObject<SScrollView>();
    // Looping is chosen before init, like the other options.
    list->getComponent<SScrollView>()->_loop = true;
    const auto widget = make<UISScrollView<Cell>>();
    std::vector<std::pair<std::string, int>> shown;
    widget->setDataActionWithIndex([&](const Ref<Cell>& cell, int data) { shown.emplace_back(cell->name, data); });
    widget->init(list);
    SScrollView& view = *widget->scrollView();
    // No data has been set yet, so no cell is active.
    EXPECT_EQ(topData(view), -1);
    for (int i = 0; i < widget->gridSize(); ++i) EXPECT_FALSE(widget->getGrid(i)->gameObject()->activeSelf());
    // With nothing to go round, a scroll leaves the list at its start.
    std::vector<float> progress;
    widget->setProgressChangeAction([&](float value, float) { progress.push_back(value); });
    for (const float pos : {-37.0F, 37.0F}) {
        view.setScrollPos(pos, true);
        EXPECT_EQ(view.getScrollPosion(), 0) << pos;
        EXPECT_EQ(progress.back(), 0) << pos;
    }

    widget->setDataList(numbers(7));
    EXPECT_EQ(topData(view), 0);
    // Each of the five cells is filled once, and the empty list before it filled none.
    EXPECT_EQ(shown.size(), 5U);
    swipe(inList(150, 100), inList(150, 350), 5, false);
    // The finger goes 250 down, ten of which start the drag, so the list moves back by 240. Seven
    // rows are 700 long, and 700 - 240 = 460 falls in row 4.
    EXPECT_EQ(topData(view), 4) << "the last rows come before the first";
    EventSystem::pointerUp(0, inList(150, 350));
    frames(200);
    EXPECT_LE(view.getScrollPosion(), 0);
    // Seven rows of 100 make one round, and the position is brought back into that range, above
    // -700 and up to 0.
    EXPECT_GT(view.getScrollPosion(), -700);

    list->getComponent<SScrollView>()->setPageNum(2, nullptr);
    EXPECT_THAT(log, testing::HasSubstr("循环滚动条不支持页数"));
    // Logged as an error of its own: the message, then the (empty) trace, each on a line.
    EXPECT_THAT(log, testing::HasSubstr("循环滚动条不支持页数\n\n"));
    int pages = 0;
    // The page action is accepted without effect, as the scroll over several rows below shows.
    view.setPageNum(1, [&](int) { ++pages; });
    view.setScrollPos(-350, true);
    EXPECT_EQ(pages, 0) << "a looping list keeps no pages";
}

TEST_F(Widgets, AButtonInAListClicksOnATapAndNotOnADrag) {
    const Ref<SceneObject> list = listObject<SScrollView>();
    const auto widget = make<UISScrollView<Cell>>();
    widget->init(list);
    widget->setDataList(numbers(20));
    std::vector<int> clicked;
    int exits = 0;
    widget->gridForEach([&](const Ref<Cell>& cell) {
        // The cell is fixed but its datum is not, so the index is looked up at the time of the
        // click.
        cell->button->click([&, cell] { clicked.push_back(widget->getGridDataIndexByGrid(cell)); });
        cell->button->getPointer()->onExit = [&] { ++exits; };
    });
    // The button lies inside a cell but is not one, so it has no index.
    EXPECT_EQ(widget->getGridIndex(widget->getGrid(0)->button), -1);

    // The second row runs from 100 to 200 down and its button from 120 to 180, so this tap hits
    // the button of datum 1.
    tap(inList(50, 150));
    EXPECT_THAT(clicked, ElementsAre(1));
    tap(inList(250, 150));
    EXPECT_THAT(clicked, ElementsAre(1)) << "beside the button";

    EventSystem::pointerDown(0, inList(50, 250));
    EXPECT_TRUE(widget->getGrid(2)->button->button()->isPressed());
    // Fifty pixels are more than the ten that start a drag. The list takes the gesture over and
    // the button loses its press, so the release below is no click.
    EventSystem::pointerMove(0, inList(50, 200));
    EXPECT_FALSE(widget->getGrid(2)->button->button()->isPressed());
    EXPECT_EQ(exits, 5);
    EventSystem::pointerUp(0, inList(50, 200));
    EXPECT_THAT(clicked, ElementsAre(1));

    // Scrolled, a tap reaches the row that is shown there.
    frames(100);
    widget->scrollView()->setScrollPos(-500, true);
    tap(inList(50, 50));
    // After 500 pixels row 5 is at the top, and the reused cell there must report 5.
    EXPECT_THAT(clicked, ElementsAre(1, 5));
}

TEST_F(Widgets, ANearListFadesAtItsFarEdge) {
    const Ref<SceneObject> list = listObject<SScrollView>();
    list->getComponent<SScrollView>()->NeedChangeAlpha = true;
    const auto widget = make<UISScrollView<Cell>>();
    widget->init(list);
    widget->setDataList(numbers(20));
    widget->scrollView()->setScrollPos(-10, true);
    // Keyed by position, because the order of the cells need not follow that of the rows.
    std::map<float, float> alphaAt;
    widget->gridForEach([&](const Ref<Cell>& cell) {
        alphaAt[cell->transform()->anchoredPosition().y] =
            cell->gameObject()->getComponent<platform::gui::CanvasGroup>()->alpha;
    });
    // The far edge is at -400. The cell whose top is ten pixels short of it is half faded, and
    // those further in are fully visible.
    EXPECT_EQ(alphaAt, (std::map<float, float>{{-390, 0.5F}, {-290, 1}, {-190, 1}, {-90, 1}, {10, 1}}));
}

TEST_F(Widgets, AListWithNoFadingLengthShowsItsCellsWholeUpToTheFarEdge) {
    const Ref<SceneObject> list = listObject<SScrollView>();
    list->getComponent<SScrollView>()->NeedChangeAlpha = true;
    // With no length to fade over, the fade has to become a plain step at the edge.
    list->getComponent<SScrollView>()->ChangeAlphaLen = 0;
    const auto widget = make<UISScrollView<Cell>>();
    widget->init(list);
    widget->setDataList(numbers(20));
    // The last cell's top half a pixel above the far edge, then on it.
    for (const auto& [pos, lastY, lastAlpha] : {std::tuple{-0.5F, -399.5F, 1.0F}, std::tuple{0.0F, -400.0F, 0.0F}}) {
        widget->scrollView()->setScrollPos(pos, true);
        std::map<float, float> alphaAt;
        widget->gridForEach([&](const Ref<Cell>& cell) {
            alphaAt[cell->transform()->anchoredPosition().y] =
                cell->gameObject()->getComponent<platform::gui::CanvasGroup>()->alpha;
        });
        // Checked first because the map's [] adds a missing key with 0, which would look like the
        // alpha expected on the edge.
        ASSERT_EQ(alphaAt.count(lastY), 1U) << pos;
        EXPECT_EQ(alphaAt[lastY], lastAlpha) << pos;
        for (const auto& [y, alpha] : alphaAt) {
            if (y != lastY) {
                EXPECT_EQ(alpha, 1) << pos << " " << y;
            }
        }
    }
}

TEST_F(Widgets, AThreeDimensionalListShrinksItsSidesAndCentresTheNearestCell) {
    const Ref<SceneObject> list = listObject<SScrollViewFake3D>({100, 100});
    // Lays the cells out from left to right, so positions run along x.
    list->getComponent<SScrollViewFake3D>()->_scrollType = 2;
    const auto widget = make<UISScrollViewFake3D<Cell>>();
    int centred = 0;
    widget->completeAction = [&] { ++centred; };
    widget->init(list);
    widget->setDataList(numbers(10));
    SScrollViewFake3D& view = *list->getComponent<SScrollViewFake3D>();

    // The view is 300 wide with its centre at 150, which is the middle of the second cell.
    EXPECT_EQ(widget->GetCurrentGridIndex(), 1);
    EXPECT_FLOAT_EQ(widget->getGrid(1)->gameObject()->localScale.x, 1);
    // The first cell's middle is at 50, 100 from the centre, or 2/3 of half the width. Scale drops
    // by 0.2 * 2/3 to about 0.87, and brightness by 0.5 * 2/3 to about 0.67.
    EXPECT_NEAR(widget->getGrid(0)->gameObject()->localScale.x, 1 - 0.2F * 2 / 3, 1e-5);
    EXPECT_NEAR(widget->getGrid(0)->gameObject()->getComponent<platform::gui::Image>()->color.r, 1 - 0.5F * 2 / 3,
                1e-5);

    // Moved off by 30, the list is asked to centre itself. It returns to the nearest cell and
    // calls the complete action once.
    view.setScrollPos(30, true);
    widget->SetScrollCallback();
    frames(20);
    EXPECT_FLOAT_EQ(view.getScrollPosion(), 0);
    EXPECT_EQ(centred, 1);

    // A fling ends with the nearest cell brought to the centre.
    swipe(inList(280, 50), inList(100, 50), 30);
    frames(200);
    EXPECT_EQ(centred, 2);
    // Cells are 100 wide, so no remainder means that one of them stands exactly in the centre.
    EXPECT_EQ(std::fmod(view.getScrollPosion(), 100.0F), 0);
}

// Adds a page view to the common fixture, along with a record of the pages reported by its
// callback.
struct Pages : Widgets {
    /// Pages of one row of two cells of 150 by 100 across a view of 300.
    UISPageView<Cell>& build(bool loop, int count) {
        const Ref<SceneObject> list = listObject<SPageView>({150, 100});
        SPageView& view = *list->getComponent<SPageView>();
        // The layout has to be complete before init, which makes the cells from it.
        view._scrollType = 2;
        view._row = 1;
        view._column = 2;
        view._loop = loop;
        widget->init(list);
        // Set before the data, so the tests also show that filling the list does not count as a
        // turn.
        widget->setChangePageCallBack([this](int page) { turned.push_back(page); });
        widget->setDataList(numbers(count));
        return *widget;
    }
    std::vector<int> shownData() const {
        std::vector<std::pair<float, int>> cells;
        const SPageView& view = *widget->pageView();
        for (size_t i = 0; i < view.gridList().size(); ++i) {
            const float x = view.gridList()[i]->anchoredPosition().x;
            // A cell is 150 wide, so beyond -150 and short of 300 some part of it lies in the
            // view.
            const bool visible = view.gridList()[i]->sceneObject()->activeSelf() && x > -150 && x < 300;
            if (visible) cells.emplace_back(x, view.getGridDataIndex(int(i)));
        }
        // Pairs sort by x first, which puts the data in the order in which they are seen.
        std::sort(cells.begin(), cells.end());
        std::vector<int> data;
        for (const auto& [x, index] : cells) data.push_back(index);
        return data;
    }

    const Ref<UISPageView<Cell>> widget = make<UISPageView<Cell>>();
    std::vector<int> turned;
};

TEST_F(Pages, ASwipeTurnsThePageAndAShortOneSpringsBack) {
    UISPageView<Cell>& pages = build(false, 5);
    // Five data at two a page need three pages, the last one half full.
    EXPECT_EQ(pages.pageView()->totalPage(), 3);
    EXPECT_EQ(pages.gridSize(), 3);
    EXPECT_EQ(pages.getGrid(0)->name, "");
    EXPECT_THAT(shownData(), ElementsAre(0, 1));

    swipe(inList(200, 50), inList(150, 50));
    frames(30);
    EXPECT_EQ(pages.page(), 0) << "a fifth of the width is not enough";
    EXPECT_FLOAT_EQ(pages.pageView()->scrollPos(), 0);

    // The same gesture over 100 pixels, a third of the width, is enough to turn the page.
    swipe(inList(250, 50), inList(150, 50));
    frames(30);
    EXPECT_EQ(pages.page(), 1);
    EXPECT_THAT(shownData(), ElementsAre(2, 3));
    swipe(inList(250, 50), inList(150, 50));
    frames(30);
    // The last page has one datum, so its second cell must be hidden instead of keeping old
    // content.
    EXPECT_THAT(shownData(), ElementsAre(4));
    swipe(inList(250, 50), inList(150, 50));
    frames(30);
    EXPECT_EQ(pages.page(), 2) << "there is no page after the last";
    pages.setNextPage(true);
    EXPECT_EQ(pages.page(), 2);
    // Refused turns past the end are not reported.
    EXPECT_THAT(turned, ElementsAre(1, 2));

    pages.setPrevPage(true);
    // No frames run in between, so with `true` the page changes at once.
    EXPECT_THAT(shownData(), ElementsAre(2, 3));
}

TEST_F(Pages, LoopingPagesWrapAndAReleaseDuringTheTurnEndsTheGesture) {
    UISPageView<Cell>& pages = build(true, 5);
    // With three pages, page 3 wraps to page 0, and the new number holds before the turn has
    // finished.
    pages.pageView()->setPage(3, false);
    EXPECT_EQ(pages.page(), 0);
    frames(30);
    EXPECT_THAT(shownData(), ElementsAre(0, 1));

    // Half the width turns the page while the finger is still down, and the finger lets go during the turn.
    swipe(inList(290, 50), inList(120, 50), 20, false);
    EXPECT_EQ(pages.page(), 1);
    EXPECT_TRUE(pages.pageView()->isChangingPage());
    // Lifted in mid-turn, the finger still has to be noted as gone, or the next press would be
    // taken for a second one.
    EventSystem::pointerUp(0, inList(120, 50));
    frames(30);
    int ups = 0;
    pages.pageView()->setGridTouchUpAction([&](int) { ++ups; });
    tap(inList(50, 50));
    EXPECT_EQ(ups, 1) << "the next press is heard";

    pages.setPrevPage(true);
    // The first call goes from page 1 to 0, and the second finds nothing before it even though the
    // pages loop.
    pages.setPrevPage(true);
    EXPECT_EQ(pages.page(), 0) << "the buttons do not wrap";

    pages.setDataList(std::vector<int>{});
    // An empty list still counts as one page.
    EXPECT_EQ(pages.pageView()->totalPage(), 1);
    EXPECT_THAT(shownData(), ElementsAre());
}

TEST_F(Widgets, AHeldButtonRepeatsUntilReleasedOrDisposed) {
    const Ref<SceneObject> object = box("button", root, {10, -10}, {100, 80});
    object->addComponent<platform::gui::Button>();
    const auto button = make<UIButton>();
    button->init(object);
    std::vector<int> times;
    int now = 0;
    button->longPress([&] { times.push_back(now); });
    const auto hold = [&](int ms) {
        for (int end = now + ms; now < end;) {
            // The clock moves before the tick, so an action run by that tick records the time at
            // which it ends.
            now += 10;
            TimeDriver::instance.tick(10);
        }
    };

    // The button covers x from 10 to 110 and y from 1244 to 1324, so this point is inside it.
    EventSystem::pointerDown(0, {50, 1284});
    hold(500);
    EventSystem::pointerUp(0, {50, 1284});
    hold(1000);
    // The action runs at the press itself, and half a second is too short for a repeat.
    EXPECT_THAT(times, ElementsAre(0));

    times.clear();
    const int start = now;
    EventSystem::pointerDown(0, {50, 1284});
    hold(1260);
    EventSystem::pointerUp(0, {50, 1284});
    hold(1000);
    for (int& time : times) time -= start;
    // After the press the first repeat comes at 950 ms, then one each 150 ms: 1100 and 1250 fit
    // into 1260, and the release stops the rest.
    EXPECT_THAT(times, ElementsAre(0, 950, 1100, 1250));

    // Disposed, or with the action taken away, in the middle of a hold, it falls silent.
    for (const bool dispose : {false, true}) {
        times.clear();
        EventSystem::pointerDown(0, {50, 1284});
        // 900 ms end just before the first repeat at 950, so the press is the one call that may be
        // recorded.
        hold(900);
        dispose ? button->dispose() : button->longPress(nullptr);
        hold(1000);
        EXPECT_EQ(times.size(), 1U);
        EventSystem::pointerUp(0, {50, 1284});
        button->longPress([&] { times.push_back(now); });
    }

    // Two fingers on it start one repeat between them, and letting go ends it.
    const auto again = make<UIButton>();
    again->init(object);
    again->longPress([&] { times.push_back(now); });
    times.clear();
    EventSystem::pointerDown(0, {50, 1284});
    hold(500);
    EventSystem::pointerDown(1, {60, 1284});
    hold(100);
    EventSystem::pointerUp(1, {60, 1284});
    EventSystem::pointerUp(0, {50, 1284});
    hold(2000);
    // The two presses account for both calls. All fingers are up after 600 ms, before a repeat is
    // due.
    EXPECT_EQ(times.size(), 2U);
}

TEST_F(Widgets, TheJoystickFollowsTheDragAndTheKeys) {
    // The pad starts at the screen's bottom-left corner, so pointer positions and positions inside
    // it are the same numbers.
    const Ref<SceneObject> pad = box("joystick", root, {0, 0}, {400, 400}, {0, 0});
    const Ref<SceneObject> area = box("rect", pad, {0, 0}, {400, 400}, {0, 0});
    const Ref<SceneObject> chassis = box("chassis", pad, {0, 0}, {100, 100}, {0.5F, 0.5F});
    // Anchored to the corner but with its pivot in the middle, the chassis is placed by its
    // centre.
    RectTransform::of(chassis)->setAnchors({0, 0}, {0, 0});
    RectTransform::of(chassis)->setAnchoredPosition({100, 100});
    const Ref<SceneObject> thumb = box("thumb", chassis, {0, 0}, {40, 40}, {0.5F, 0.5F});
    // The element finds its parts through these exported names, so they have to be in place before
    // init.
    pad->addComponent<UIElementComponent>()->exports = {{"rect", area}, {"chassis", chassis}, {"thumb", thumb}};
    const Ref<UIElement_joystick> element = make<UIElement_joystick>();
    element->init(pad);
    GameC::keyboard = make<KeyboardControl>();
    GameC::keyboard->init();
    SKeyboardControl::init();
    // Posts one key event, takes it in as the input of a new frame, and runs that frame so the
    // logic can react.
    const auto key = [this](platform::Key code, bool isDown) {
        platform::Input::post(
            {.type = isDown ? platform::InputEvent::Type::KeyDown : platform::InputEvent::Type::KeyUp, .key = code});
        platform::Input::beginFrame();
        frames(1);
    };
    const auto logic = make<JoystickLogic>();
    std::vector<std::string> reports;
    logic->startFunc = [&] { reports.push_back("start"); };
    // The angle comes in radians and is noted in whole degrees, with 0 to the right and 90 up.
    logic->progressFunc = [&](float angle) { reports.push_back(fmt::format("{:.0f}", angle * 180 / platform::Pi)); };
    logic->stopFunc = [&] { reports.push_back("stop"); };
    logic->setNode(element);
    // The thumb may move until it touches the rim: (100 - 40) / 2 = 30.
    EXPECT_FLOAT_EQ(logic->thumbRadius, 30);
    EXPECT_FLOAT_EQ(element->chassis->image()->color.a, 0.3F);

    // The pad jumps to the finger, but stays inside its area.
    EventSystem::pointerDown(0, {20, 380});
    // Half the chassis is 50, so in an area of 400 its centre stays between 50 and 350. That turns
    // (20, 380) into (50, 350).
    EXPECT_EQ(logic->chassisPosition(), (Vec2{50, 350}));
    EXPECT_FLOAT_EQ(element->chassis->image()->color.a, 1);
    EventSystem::pointerDown(1, {300, 300});
    EXPECT_EQ(logic->chassisPosition(), (Vec2{50, 350})) << "a second finger is ignored";
    EventSystem::pointerUp(1, {300, 300});

    // Twelve pixels right of the centre start the stick at angle 0; the next move leaves three,
    // which counts as rest and stops it.
    EventSystem::pointerMove(0, {62, 350});
    frames(1);
    EventSystem::pointerMove(0, {53, 350});
    frames(3);
    EXPECT_THAT(reports, ElementsAre("start", "0", "stop")) << "within five pixels it rests";
    EventSystem::pointerMove(0, {50, 300});
    frames(3);
    // The finger is 50 below the centre, but the thumb goes no further than its radius of 30.
    EXPECT_EQ(thumb->localPosition.y, -30);
    EventSystem::pointerUp(0, {50, 300});
    EXPECT_THAT(reports, ElementsAre("start", "0", "stop", "start", "-90", "stop"));
    // On release the chassis goes back to its first place and fades again.
    EXPECT_EQ(logic->chassisPosition(), (Vec2{100, 100}));
    EXPECT_FLOAT_EQ(element->chassis->image()->color.a, 0.3F);

    reports.clear();
    key(platform::Key::D, true);
    key(platform::Key::A, true);
    key(platform::Key::A, false);
    key(platform::Key::D, false);
    // The key pressed last wins: A turns the stick to 180 while D is still held, and releasing A
    // brings D's direction back without a stop in between.
    EXPECT_THAT(reports, ElementsAre("start", "0", "180", "0", "stop"));

    // Once its object has gone, frames reach it no more.
    pad->destroy();
    // The logic object is still alive here, so this frame must get by without the destroyed pad.
    frames(1);
}

}  // namespace
}  // namespace Vorna
