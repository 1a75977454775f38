/*
 * Drives the engine frame by frame and checks what comes out: component hooks, scene transforms,
 * phase hooks, input, time zones, random numbers, stored preferences and link opening. Probe
 * writes its hooks to the shared list calls, and the tests compare that list with the expected
 * order. Tests on the Engine fixture leave the scene and the list empty for the next one, while
 * the plain tests at the end need no scene.
 */
#include "vorna-platform/engine/Application.h"

#include <gmock/gmock.h>

#include "tests/support/process/Process.h"
#include "vorna-platform/base/Fault.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/engine/Preferences.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/engine/World.h"

using namespace platform;
using testing::ElementsAre;
using Type = InputEvent::Type;

namespace {

std::vector<std::string> calls;

// Empties the list as it reads it, so each expectation sees only the hooks since the previous one.
std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

struct Probe : Component {
    // The copy is a new Probe and does not take over the action; a test that needs one sets it on
    // the copy.
    Ref<Component> clone() const override { return make<Probe>(); }
    void onCreated() override { calls.emplace_back("created"); }
    void onEnabled() override { calls.emplace_back("enabled"); }
    void onDisabled() override { calls.emplace_back("disabled"); }
    void onStart() override { calls.emplace_back("start"); }
    void onUpdate() override {
        calls.emplace_back("update");
        action();
    }
    void onPause(bool paused) override { calls.emplace_back(paused ? "pause" : "resume"); }
    void onQuit() override { calls.emplace_back("quit"); }
    void onDestroyed() override { calls.emplace_back("destroyed"); }

    Action action;
};

struct Engine : testing::Test {
    ~Engine() override {
        // The order matters: clearing the scene and freeing its objects can still run Probe's
        // hooks, which write to calls, so the list is emptied last.
        Scene::clear();
        Object::freeDisposed();
        calls.clear();
    }
};

TEST_F(Engine, AComponentLivesFromCreationThroughQuitToDestruction) {
    const auto parent = SceneObject::create("parent");
    SceneObject::create("child", parent)->addComponent<Probe>();
    Application::runFrames(2);
    EXPECT_THAT(takeCalls(), ElementsAre("created", "enabled", "start", "update", "update"));

    parent->setActive(false);
    Application::runFrames(1);
    EXPECT_FALSE(Scene::find("child"));
    parent->setActive(true);
    EXPECT_TRUE(Scene::find("parent/child"));
    // Repeating a state tells the component nothing: four calls give one pause and one resume.
    for (const bool paused : {true, true, false, false}) Application::setPaused(paused);
    Application::shutDown();
    EXPECT_THAT(takeCalls(), ElementsAre("disabled", "enabled", "pause", "resume", "quit", "disabled", "destroyed"));
    EXPECT_FALSE(parent->exists());
}

TEST_F(Engine, ATemplateSleepsAndItsCopiesRunAndMayDestroyThemselves) {
    // Built with make rather than SceneObject::create, the template stays out of the scene, and
    // its Probe gets no hook, not even created.
    const auto original = make<SceneObject>("effect");
    make<SceneObject>("part")->setParent(original);
    original->child(0)->addComponent<Probe>();
    const int objects = Object::liveCount();
    EXPECT_THAT(takeCalls(), ElementsAre());

    const Weak<SceneObject> copy = original->instantiate();
    // The capture is weak because the action lives inside the copy: a strong one would let the
    // copy keep itself alive. The copy goes in its first frame, so the second adds no update.
    copy->getComponentInChildren<Probe>()->action = [copy] { copy->destroy(); };
    Application::runFrames(2);
    EXPECT_THAT(takeCalls(), ElementsAre("created", "enabled", "start", "update", "disabled", "destroyed"));
    EXPECT_EQ(Object::liveCount(), objects);
    EXPECT_THROW(original->setParent(original->child(0)), std::logic_error);
}

TEST_F(Engine, PointsGoThroughScaleRotationAndPosition) {
    const auto parent = SceneObject::create("parent");
    parent->localPosition = {10, 0, 0};
    parent->localRotation = Quaternion::euler({0, Pi / 2, 0});
    const auto child = SceneObject::create("child", parent);
    child->localScale = {1, 1, -2};
    // Scale turns (0, 3, 1) into (0, 3, -2), the quarter turn about y takes z to x and gives (-2,
    // 3, 0), and the parent's position moves it to (8, 3, 0). The inverse runs these steps
    // backwards.
    EXPECT_TRUE(nearlyEqual(child->transformPoint({0, 3, 1}), {8, 3, 0}));
    EXPECT_TRUE(nearlyEqual(child->inverseTransformPoint({8, 3, 0}), {0, 3, 1}));
    EXPECT_TRUE(nearlyEqual(parent->addComponent<Camera>()->screenPointToRay(Screen::size() / 2).direction, {1, 0, 0}));
}

TEST_F(Engine, HooksRunByPhaseAndAFaultStopsNoOther) {
    const auto owner = make<Object>();
    int fixedSteps = 0;
    // Late is added before Ui, yet the expected order is ui, late: the phase decides, not the
    // order of adding. The owner's guard silences these hooks once the test, whose local one of
    // them captures, is over.
    Application::addHook(Phase::Late, guarded(owner.get(), [] { calls.emplace_back("late"); }));
    Application::addHook(Phase::Ui, guarded(owner.get(), [] { calls.emplace_back("ui"); }));
    Application::addHook(Phase::Fixed, guarded(owner.get(), [&] { ++fixedSteps; }));
    const Action thrower = [] { throw std::runtime_error("meant to fail"); };
    Application::addHook(Phase::Io, thrower);
    // Runs after the thrower in the same phase, so the removal itself proves that the fault did
    // not stop the next hook. The thrower therefore fails once in all 601 frames.
    Application::addHook(Phase::Io, guarded(owner.get(), [&] { Application::removeHook(Phase::Io, thrower); }));
    const int faults = faultCount();

    Application::runFrames(1);
    EXPECT_THAT(takeCalls(), ElementsAre("ui", "late"));
    const int64_t start = Clock::nowMs();
    Application::runFrames(600);
    // 600 frames at 60 a second are ten seconds, and about 500 fixed steps in them means one each
    // 20 ms, whatever the frame length.
    EXPECT_EQ(Clock::nowMs() - start, 10'000);
    EXPECT_NEAR(fixedSteps, 500, 1);
    EXPECT_EQ(faultCount(), faults + 1);
}

TEST_F(Engine, InputLastsOneFrameAndBlockingCancelsAPress) {
    Input::post({Type::PointerDown, {10, 34}});
    Input::post({.type = Type::KeyDown, .key = Key::Escape});
    Application::runFrames(1);
    EXPECT_TRUE(Input::mousePressed() && Input::keyPressed(Key::Escape));
    // Events count y from the top and mousePosition from the bottom: 34 down on a screen 1334 high
    // is 1300.
    EXPECT_EQ(Input::mousePosition(), (Vec2{10, 1300}));

    Input::post({.type = Type::KeyDown, .key = Key::Escape, .repeat = true});
    Application::runFrames(1);
    EXPECT_FALSE(Input::mousePressed() || Input::keyPressed(Key::Escape));

    // The press from the first frame was never lifted. Blocking ends it with a cancel, and the new
    // press is not delivered. The lift that comes after unblocking has no press to end, so it is
    // dropped too.
    Input::setBlocked(true);
    Input::post({Type::PointerDown, {5, 5}});
    Application::runFrames(1);
    ASSERT_EQ(Input::events().size(), 1u);
    EXPECT_EQ(Input::events()[0].type, Type::PointerCancel);

    Input::setBlocked(false);
    Input::post({Type::PointerUp, {5, 5}});
    Application::runFrames(1);
    EXPECT_TRUE(Input::events().empty());
}

TEST_F(Engine, ATouchGoesThroughItsPhases) {
    std::vector<TouchPhase> phases;
    // Each event gets a frame of its own. A wheel event leaves a held touch stationary, and after
    // the lift there is no touch, so five frames give four phases.
    for (const Type type : {Type::PointerDown, Type::Wheel, Type::PointerMove, Type::PointerUp, Type::Wheel}) {
        Input::post({type, {1, 1}, 3});
        Application::runFrames(1);
        for (const Touch& touch : Input::touches()) phases.push_back(touch.phase);
    }
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved, TouchPhase::Ended));
}

TEST(Zones, FollowDaylightSaving) {
    constexpr int64_t Hour = 3'600'000;
    EXPECT_FALSE(Zone::set("Nowhere/Land"));
    ASSERT_TRUE(Zone::set("Europe/Berlin"));
    EXPECT_EQ(Zone::offsetMs(1'704'067'200'000), Hour);
    EXPECT_EQ(Zone::offsetMs(1'719'792'000'000), 2 * Hour);
    // The standard offset leaves out the summer hour, unlike offsetMs, which depends on the moment
    // asked for.
    EXPECT_EQ(Zone::standardOffsetMs("Australia/Sydney"), 10 * Hour);
}

TEST(Chance, RepeatsForASeedWhateverOtherThreadsDraw) {
    const auto draw = [] {
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) seen.insert(Random::range(-1, 2));
        EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
        // Drawn after the hundred others, this value matches between runs only if the whole
        // sequence did. The upper bound of range is excluded, as the set of -1, 0 and 1 shows.
        return Random::range(INT32_MIN, INT32_MAX);
    };
    Random::seed(7);
    const int first = draw();
    Random::seed(7);
    std::thread(&Random::next).join();
    EXPECT_EQ(draw(), first);
}

TEST(StoredPreferences, OutlastTheRun) {
    const testing_support::TemporaryFolder folder;
    Folders::setPersistent(folder / "a");
    Preferences::setInt("a key", -5);
    Preferences::setFloat("f", 0.1f);
    Preferences::setString("s", "二\n\"行\\");
    ASSERT_TRUE(Preferences::save());
    // Moving to another folder drops the values in memory, so what is read after the return to the
    // first one comes from the saved file.
    Folders::setPersistent(folder / "b");
    EXPECT_FALSE(Preferences::hasKey("f"));

    Folders::setPersistent(folder / "a");
    EXPECT_EQ(Preferences::getInt("a key"), -5);
    EXPECT_EQ(Preferences::getFloat("f"), 0.1f);
    EXPECT_EQ(Preferences::getString("s"), "二\n\"行\\");
    // The key exists but holds a string, so the given default comes back.
    EXPECT_EQ(Preferences::getInt("s", 9), 9);
}

TEST(Links, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    Application::urlOpener = [&](std::string_view url) { opened.emplace_back(url); };
    for (const char* url : {"https://example.org/a?b=1", "http://example.org", "file:///etc/passwd",
                            "javascript:alert(1)", "; rm -rf ~", " https://example.org", "HTTPS://", ""}) {
        Application::openUrl(url);
    }
    // The opener captures a local list by reference and is static, so it must be cleared before
    // the test returns.
    Application::urlOpener = nullptr;
    EXPECT_THAT(opened, ElementsAre("https://example.org/a?b=1", "http://example.org"));
}

}  // namespace
