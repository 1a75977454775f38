/*
 * Moves time forward under tweens and transitions, then compares widget properties and the names
 * that callbacks wrote to the log. The log tells apart an animation that completed from one that
 * was killed, stopped or lost its target, as those must stay silent. Near comparisons allow for
 * about a frame of movement.
 */
#include "tests/platform/ui/UiFixture.h"

namespace platform::ui {
namespace {

using Animation = UiTest;

TEST_F(Animation, ATweenReadsItsStartAfterItsDelay) {
    show("<graph name='g' size='10'/>");
    const Ref<Widget> graph = find("g");
    // The start is read after onStart has run: x goes from 100 to 300 and is 200 one second in,
    // halfway through. Read at creation, it would be 150.
    graph->tweenMove({300, 0}, 1)
        ->setDelay(0.5f)
        ->setEase(Ease::Linear)
        ->onStart([&] { graph->setX(100); })
        ->onComplete(note("done"));
    seconds(0.4f);
    EXPECT_EQ(graph->x(), 0);
    seconds(0.6f);
    EXPECT_NEAR(graph->x(), 200, 4);
    seconds(1);
    EXPECT_EQ(graph->x(), 300);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Animation, ATweenAimsAtPlainCoordinatesOnAnAnchoredWidget) {
    show("<graph name='g' at='0,b' size='10,*-34'/>");
    page->setHeight(1624);
    find("g")->tweenMoveY(50, 0.1f);
    find("g")->tweenResize({20, 30}, 0.1f);
    seconds(0.2f);
    EXPECT_EQ(find("g")->bounds(), (Rect{0, 50, 20, 30}));
}

TEST_F(Animation, ATweenEndsSilentlyWhenKilledOrWithItsTarget) {
    show("<graph name='g'/>");
    float value = 0;
    // Out and back takes 0.5 and completes once. Having no target, it outlives the page, while the
    // other two, due at 0.4, are cut off at 0.25.
    Tween::to(0, 10, 0.25f)
        ->setRepeat(1, true)
        ->onUpdate([&](const Tween& tween) { value = tween.value(); })
        ->onComplete(note("yoyo"));
    find("g")->tweenFade(0, 0.4f)->onComplete(note("disposed"));
    const Ref<Tween> killed = Tween::to(0, 1, 0.4f)->onComplete(note("killed"));
    seconds(0.25f);
    EXPECT_NEAR(value, 10, 0.1);
    killed->kill();
    page->dispose();
    seconds(1);
    EXPECT_EQ(value, 0);
    EXPECT_THAT(log, ElementsAre("yoyo"));
}

constexpr const char* Stagecraft = R"(<graph name="g" at="100,100" size="10"/>
    <transition index="1" field="t1">
      <cue label="first"/>
      <tween of="g" dx="-50|50|0" time="1" ease="linear"/>
      <tween of="g" start="0.5" alpha="0|1" time="0.5" label="half"/>
      <set of="g" start="1" grayed="true"/>
    </transition>)";

TEST_F(Animation, ATransitionShowsItsFirstFrameButCallsNothingInsidePlay) {
    show(Stagecraft);
    const Ref<Transition> transition = page->getTransitionAt(1);
    transition->setHook("first", note("first"));
    transition->play(note("end"));
    // Set after play, yet still called: hooks may be added while the transition runs.
    transition->setHook("half", note("half"));
    page->getTransitionAt(0)->play(note("empty"));
    page->setVisible(false);
    EXPECT_THAT(log, IsEmpty());
    transition->setPaused(true);
    seconds(1);
    // The first values are already in place, even the alpha of the tween that starts at 0.5.
    EXPECT_EQ(find("g")->localToRoot().x, 50);
    EXPECT_EQ(find("g")->alpha(), 0);
    transition->setPaused(false);
    seconds(0.5f);
    EXPECT_NEAR(find("g")->localToRoot().x, 150, 4);
    seconds(0.6f);
    EXPECT_THAT(log, ElementsAre("empty", "first", "half", "end"));
    EXPECT_TRUE(find("g")->grayed() && !transition->playing());
    EXPECT_EQ(find("g")->localToRoot().x, 100);
}

TEST_F(Animation, ATransitionRepeatsAndStopsWithoutCallingBack) {
    show(Stagecraft);
    const Ref<Transition> transition = page->getTransition("t1");
    transition->setHook("half", note("half"));
    // The runs start at 0.5 and 1.5, so "half" is called at 1 and 2. At 2.5 the callback starts
    // the endless run, which calls it at 3, 4 and 5, before the clock stops at 5.4.
    transition->play(2, 0.5f, [&] { transition->play(Transition::Endless, 0, note("never")); });
    seconds(2.4f);
    EXPECT_EQ(log.size(), 2);
    seconds(3);
    EXPECT_EQ(log.size(), 5);
    transition->play(note("stopped"));
    transition->stop();
    seconds(2);
    transition->setHook("half", [this] { page->dispose(); });
    transition->play(note("disposed"));
    seconds(2);
    EXPECT_THAT(log, testing::Each("half"));
}

TEST_F(Animation, ATransitionThatPlaysItselfRunsOnlyOnTheStage) {
    show("<transition name='t' auto='true'><tween rotation='0|360' time='1' ease='linear' loop='true'/></transition>");
    seconds(2.25f);
    // Two whole turns and a quarter.
    EXPECT_NEAR(page->rotation(), 90, 7);
    page->removeFromParent();
    EXPECT_FALSE(page->getTransition("t")->playing());
}

}  // namespace
}  // namespace platform::ui
