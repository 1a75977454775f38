/*
 * Checks how events travel from a pooled record through the system stage and then the scene stage
 * to the completion callback, and how listeners, systems, scenes and shared data behave around
 * that path. The small systems, logics and scenes below write what happens to them into the common
 * list calls, whose order the tests compare. Several of them throw on purpose, to show that a
 * failure is logged and the remaining work still runs.
 */
#include <fmt/format.h>

#include "tests/app/flow/TestApp.h"
#include "vorna-framework/app/flow/BaseScene.h"
#include "vorna-framework/app/flow/BaseSystemEvt.h"
#include "vorna-framework/app/flow/DataControl.h"
#include "vorna-framework/app/flow/LogicSystemControl.h"
#include "vorna-framework/app/flow/SceneControl.h"
#include "vorna-framework/engine/core/PooledRecord.h"

namespace Vorna {

namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;

std::vector<std::string> calls;

// Empties the list while returning it, so the next expectation sees only what happened in between.
std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

struct Ping : PooledRecord<Ping, BaseSystemEvt> {
    static constexpr int evtKey = 7;
    Ping() : PooledRecord(evtKey) {}
    int value = 0;
};

// One class serves several declared systems, told apart by name(). They add to the same counter
// record, so the total shows how many of them heard a ping.
struct CounterSystem : BaseSystem<CounterData> {
    void bindEvents(EventBinder& events) override { events.on(this, &CounterSystem::onPing); }
    void onPing(const Ping& ping) { saveData->count += ping.value; }
    void onInitSystem() override { calls.push_back(name() + " init"); }
    void onUpdate(int) override {
        calls.push_back(name());
        // Thrown after the name is recorded, so the list shows both that this system ran and
        // whether the one behind it still did.
        if (name() == "Second") throw std::runtime_error("a broken rule");
    }
};

struct TickLogic : BaseSceneLogic {
    // The handler takes no parameter from which the event type could be deduced, so Ping is named
    // here, unlike in CounterSystem.
    void bindEvents(EventBinder& events) override { events.on<Ping>(this, &TickLogic::onPing); }
    void onPing() { calls.emplace_back("ping"); }
    void onSecond() override { calls.emplace_back("second"); }
    void init() override { last = refOf(this); }
    // Lets a test reach the logic that the scene creates by itself, without keeping it alive.
    static inline Weak<TickLogic> last;
};

struct TickScene : BaseScene {
    void registLogics() override { addLogic<TickLogic>(); }
};

using EventBus = TestApp;

TEST_F(EventBus, AWaitingHandlerHoldsBackTheLaterStagesAndThePool) {
    // wait() holds the record in the system stage until finish() is called; its callback runs
    // first on release, before sysHandleOver and the scene stage.
    GameC::sys->addListener(Ping::evtKey, [](BaseSystemEvt& evt) { evt.wait([] { calls.emplace_back("released"); }); });
    GameC::scene->addListener(Ping::evtKey, [] { calls.emplace_back("scene"); });
    const Ref<Ping> ping = Ping::create();
    ping->sysHandleOver = [] { calls.emplace_back("systems over"); };
    ping->widgetHandleOver = [] { calls.emplace_back("screens over"); };

    ping->dispatch([] { calls.emplace_back("over"); });
    EXPECT_THAT(calls, IsEmpty());
    // A record still under way must not be handed out again. Once it is over, the pool may reuse
    // it although the test still holds a reference, and its callbacks have been cleared.
    EXPECT_NE(Ping::create(), ping);

    ping->finish();
    EXPECT_THAT(calls, ElementsAre("released", "systems over", "scene", "screens over", "over"));
    EXPECT_EQ(Ping::create(), ping);
    EXPECT_FALSE(ping->sysHandleOver);
}

TEST_F(EventBus, StagesMayHoldTheRecordInTurnAndOthersPassAtOnce) {
    Ref<Ping> held;
    GameC::sys->addListener(Ping::evtKey, [&](BaseSystemEvt& evt) {
        calls.emplace_back("systems");
        // held is captured by reference and is still null for the first dispatch, so that one
        // passes straight through. Once it is set, both stages wait and each needs its own
        // finish(): the first lets the scene stage start, the second ends the dispatch.
        if (held) evt.wait();
    });
    GameC::scene->addListener(Ping::evtKey, [&](BaseSystemEvt& evt) {
        calls.emplace_back("scene");
        if (held) evt.wait([] { calls.emplace_back("scene released"); });
    });

    const Ref<Ping> passing = Ping::create();
    passing->dispatch([] { calls.emplace_back("over"); });
    EXPECT_THAT(takeCalls(), ElementsAre("systems", "scene", "over"));
    EXPECT_EQ(Ping::create(), passing) << "back in its pool";

    held = Ping::create();
    held->dispatch([] { calls.emplace_back("over"); });
    EXPECT_THAT(takeCalls(), ElementsAre("systems"));
    held->finish();
    EXPECT_THAT(takeCalls(), ElementsAre("scene"));
    held->finish();
    EXPECT_THAT(takeCalls(), ElementsAre("scene released", "over"));
    EXPECT_EQ(Ping::create(), held);
}

TEST_F(EventBus, EachListenerThatIsStillThereRunsOnceWhateverTheOthersDo) {
    // Repeats the check for 2 to 39 listeners, so that it does not hang on one table size. The
    // listener numbers of a fresh register are taken to start at 1 and match index.
    for (int count = 2; count < 40; ++count) {
        SEventRegister events;
        std::map<int, int> runs;
        int removed = 0;
        for (int index = 1; index <= count; ++index) {
            events.addListener(1, [&, index] {
                // Only the first listener to run goes past this line; the others just count their
                // run.
                if (++runs[index] > 1 || removed != 0) return;
                // The first to run leaves, makes the table grow and removes one that is yet to run.
                events.removeListener(index);
                for (int i = 0; i < 100; ++i) events.addListener(1, [&] { ++runs[0]; });
                // Picks the next listener in a circle, which is never the running one: with count
                // 5, index 2 removes 3 and index 5 removes 1. The closure still reads index and
                // count here after removing itself, so the register must keep a running listener
                // alive.
                events.removeListener(1, removed = index % count + 1);
                throw std::runtime_error("and then it fails");
            });
        }
        events.dispatchNormal(1);
        // Listeners added during a dispatch must not take part in it.
        EXPECT_EQ(runs[0], 0);
        for (int index = 1; index <= count; ++index) ASSERT_EQ(runs[index], index == removed ? 0 : 1) << count;
    }
}

TEST_F(EventBus, SystemsGetTheirRecordAndRunInWalkOrderUntilDisposed) {
    LogicSystemControl::declare<CounterSystem>("Third", &TestSave::counter, 3);
    LogicSystemControl::declare<CounterSystem>("First", &TestSave::counter, 1);
    LogicSystemControl::declare<CounterSystem>("Second", &TestSave::counter, 2);
    // A second declaration under a used name is refused and logged. The first one keeps its place
    // in the order, so three systems start, not four.
    LogicSystemControl::declare<CounterSystem>("First", &TestSave::counter, 4);
    GameC::player->initNewPlayer();
    const auto ping = [] {
        const Ref<Ping> event = Ping::create();
        event->value = 5;
        event->dispatch();
    };

    GameC::sys->initSystem(GameC::player);
    run(100);
    EXPECT_THAT(takeCalls(), ElementsAre("First init", "Second init", "Third init"));
    EXPECT_THAT(log(), HasSubstr("不可重复注册系统"));
    ping();
    // Three systems add 5 each to the shared counter; a fourth from the repeated name would make
    // it 20.
    EXPECT_EQ(save().counter->count, 15);

    // Until this call the systems hear events but get no updates, which is why run(100) above
    // recorded only their inits.
    GameC::sys->onStartUpdate();
    run(1);
    EXPECT_THAT(takeCalls(), ElementsAre("First", "Second", "Third"));
    EXPECT_THAT(log(), HasSubstr(" a broken rule\n\n")) << "in the exception form of the log facade";
    EXPECT_THAT(log(), Not(HasSubstr(": a broken rule")));

    GameC::sys->dispose();
    ping();
    run(100);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(save().counter->count, 15);
}

// A handler takes an event record by its type, so a wrong parameter cannot be bound; of two for one event the last
// holds.
TEST_F(EventBus, AnOwnerKeepsTheLastHandlerItBindsForAnEvent) {
    const auto stage = make<BaseSystemEventControl>();
    stage->init();
    EventBinder events;
    events.put(Ping::evtKey, [] { calls.emplace_back("first"); });
    events.put(Ping::evtKey, [] { calls.emplace_back("second"); });
    events.subscribe(stage);
    // The second put replaced the first inside the binder before subscribing, so the stage gets
    // one handler and logs no repeated registration.
    stage->dispatchEvt(Ping::evtKey, *Ping::create(), nullptr);
    EXPECT_THAT(takeCalls(), ElementsAre("second"));
    EXPECT_THAT(log(), Not(HasSubstr("重复注册")));
    events.unsubscribe();
}

TEST_F(EventBus, ASceneHearsEventsWhilePausedAndLeavesNoHandlerBehind) {
    const auto scene = make<TickScene>();
    GameC::scene->openSceneWithDefine(scene, make<SceneDefine>(SceneDefine{"scene/yard.scene"}));
    // Asked for while the first switch is still going on, so it must be ignored: the scene that
    // ends up open is "yard", named after its file without folder and extension.
    GameC::scene->openSceneByDefine(make<SceneDefine>(SceneDefine{"too soon"}));
    runUntil([] { return !GameC::scene->isSwitching(); });
    EXPECT_EQ(GameC::scene->getScene()->getSceneUseName(), "yard");

    // Five frames of 400 give one onSecond, not two: counted from zero, the third frame reaches
    // 1200 and the two after it add only 800.
    for (int frame = 0; frame < 5; ++frame) scene->onFrame(400);
    scene->pause(true);
    // Time passes without another "second" because the scene is paused, yet the ping still
    // arrives.
    run(3000);
    Ping::create()->dispatch();
    EXPECT_THAT(takeCalls(), ElementsAre("second", "ping"));

    const Ref<TickLogic> disabled = TickLogic::last.lock();
    // A disabled logic must be cleaned up like an enabled one. The strong reference keeps it
    // readable after its scene is gone, and the checks follow without waiting for the new scene,
    // so its handlers must be removed as soon as the switch begins.
    disabled->enabled = false;
    GameC::scene->openSceneByDefine(make<SceneDefine>(SceneDefine{"hall"}));
    Ping::create()->dispatch();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_TRUE(disabled->isDisposed());
}

TEST_F(EventBus, AFailingListenerIsLoggedWithItsNumberAndEventAndTheOthersStillRun) {
    SEventRegister events;
    const int failing = events.addListener(3, [] { throw std::runtime_error("a broken listener"); });
    events.addListener(3, [] { calls.emplace_back("ran"); });
    events.dispatchNormal(3);
    EXPECT_THAT(takeCalls(), ElementsAre("ran"));
    EXPECT_THAT(log(), HasSubstr(fmt::format("a broken listener[listener {} of event 3]\n", failing)));
}

struct FailingLogic : BaseSceneLogic {
    void onSecond() override { throw std::runtime_error("a broken second"); }
    void onFrame(int) override { throw std::runtime_error("a broken frame"); }
    void dispose() override {
        // The base cleanup runs before the throw, so the logic is properly disposed of and only
        // the report of the failure is under test.
        BaseSceneLogic::dispose();
        throw std::runtime_error("a broken logic dispose");
    }
};

struct FailingScene : BaseScene {
    void registLogics() override { addLogic<FailingLogic>(); }
    void dispose() override {
        BaseScene::dispose();
        throw std::runtime_error("a broken scene dispose");
    }
};

// Each is logged in the exception form of the log facade, the message and the trace, and the rest goes on.
TEST_F(EventBus, AFailingCompletionSceneLogicOrSceneIsLoggedAsItsExceptionText) {
    Ping::create()->dispatch([] { throw std::runtime_error("a broken completion"); });
    EXPECT_EQ(Ping::create()->value, 0) << "back in its pool";

    const auto scene = make<FailingScene>();
    GameC::scene->openSceneWithDefine(scene, make<SceneDefine>(SceneDefine{"scene/yard.scene"}));
    runUntil([] { return !GameC::scene->isSwitching(); });
    // One frame of 1001 is long enough to trigger onSecond as well as onFrame. Both messages are
    // expected in the log, so neither failure may keep the other call from running.
    scene->onFrame(1001);
    GameC::scene->openSceneByDefine(make<SceneDefine>(SceneDefine{"hall"}));
    runUntil([] { return !GameC::scene->isSwitching(); });
    // The old scene and its logic both threw while being disposed of, and the switch must finish
    // all the same.
    EXPECT_NE(GameC::scene->getScene(), scene);

    for (const char* what : {"a broken completion", "a broken second", "a broken frame", "a broken logic dispose",
                             "a broken scene dispose"}) {
        // The text must follow a space and end with an empty line; the second check rules out a
        // form where a colon comes before the message.
        EXPECT_THAT(log(), HasSubstr(std::string(" ") + what + "\n\n")) << what;
        EXPECT_THAT(log(), Not(HasSubstr(std::string(": ") + what))) << what;
    }
}

TEST_F(EventBus, DataControlSharesOneRecordAKeyAndKeepsOthersBySerialId) {
    DataControl& data = *GameC::data;
    EXPECT_FALSE(data.getShareData<Ping>(1));
    EXPECT_THAT(log(), HasSubstr("指定数据key未注册或不存在"));

    data.registData(1, &Ping::create);
    const Ref<Ping> shared = data.getShareData<Ping>(1);
    // Copied now because clearing returns the record to its pool, and the next request gets the
    // same object under a new serial ID. A holder of the old reference can notice the reuse only
    // by that number.
    const int64_t before = shared->serialID();
    data.clearShareData(1);
    EXPECT_EQ(data.getShareData<Ping>(1), shared);
    EXPECT_NE(shared->serialID(), before);

    // Serial ID 0 asks for a new record, separate from the shared one; its own ID then finds it
    // again until it is cleared and goes back to the pool.
    const Ref<Ping> own = data.getSerialData<Ping>(1, 0);
    EXPECT_EQ(data.getSerialData<Ping>(1, own->serialID()), own);
    data.clearSerialData(own->serialID());
    EXPECT_EQ(Ping::create(), own);
}

}  // namespace

}  // namespace Vorna
