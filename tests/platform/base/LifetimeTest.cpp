/*
 * Checks reference lifetime, callbacks, listener lists and number conversions. Most tests pass
 * Counter's methods, or closures guarded by a Counter, to callbacks and signals, then dispose it,
 * let it go or change the listeners. Its count then shows which calls still reached it.
 */
#include <gtest/gtest.h>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/base/Numbers.h"
#include "vorna-platform/base/Signal.h"

namespace platform {
namespace {

struct Counter : Object {
    void tick() { ++count; }
    void add(int amount) { count += amount; }
    int count = 0;
};

TEST(Lifetime, UsingWhatIsGoneThrowsAndIsCountedAsAFault) {
    // The temporary is the only strong reference and dies with this statement, so weak is already
    // empty on the next line.
    Weak<Counter> weak = make<Counter>();
    EXPECT_THROW(weak->tick(), EmptyReference);
    const int before = faultCount();
    EXPECT_FALSE(contain("test", [] { Ref<Counter>()->tick(); }));
    EXPECT_EQ(faultCount(), before + 1);
}

TEST(Lifetime, ADisposedObjectLastsToTheEndOfTheFrameAndItsCallbacksFallSilent) {
    auto counter = make<Counter>();
    Weak<Counter> weak = counter;
    Callback<void(int)> method = bind(counter, &Counter::add);
    Action closure = guarded(counter.get(), [raw = counter.get()] { raw->tick(); });
    method(5);
    closure();
    counter->dispose();
    counter.reset();
    method(5);
    closure();
    // 5 from method and 1 from closure; the calls after dispose add nothing. The object stays
    // readable without a strong reference until freeDisposed.
    EXPECT_EQ(weak->count, 6);
    Object::freeDisposed();
    EXPECT_FALSE(weak);
    method(5);
}

TEST(Lifetime, ACallbackMayReplaceItselfAndOutliveAnUnsharedOwner) {
    std::string seen;
    Action action;
    // The closure empties the action that holds it and only then reads text, so its captures must
    // last until the call returns.
    action = [&, text = std::string(64, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    EXPECT_EQ(seen.size(), 64u);
    {
        Counter local;
        action = bind(&local, &Counter::tick);
        action();
        EXPECT_EQ(local.count, 1);
    }
    EXPECT_TRUE(action.expired());
}

TEST(Signal, KeepsOneListenerPerMethodAndLetsTheSetChangeWhileItRuns) {
    auto first = make<Counter>(), second = make<Counter>();
    Signal<int> signal;
    signal.add(bind(first, &Counter::add));
    signal.add(bind(first, &Counter::add));
    // Runs before second is reached, so the removed add hears nothing, and the tick added here
    // waits for the next signal. That signal adds tick again, but a listener is kept once: the
    // count is 1.
    signal.add([&] {
        signal.remove(bind(second, &Counter::add));
        signal.add(bind(second, &Counter::tick));
    });
    signal.add(bind(second, &Counter::add));
    signal(10);
    EXPECT_EQ(first->count, 10);
    EXPECT_EQ(second->count, 0);
    signal(10);
    EXPECT_EQ(second->count, 1);
}

TEST(Signal, ManyListenersComeAndGoInTheOrderOfAdding) {
    std::vector<Ref<Counter>> counters;
    for (int i = 0; i < 100; ++i) counters.push_back(make<Counter>());
    std::vector<int> heard;
    Signal<> signal;
    for (int i = 0; i < 100; ++i) signal.add(guarded(counters[i].get(), [&heard, i] { heard.push_back(i); }));
    for (int i = 0; i < 100; i += 2) counters[i]->dispose();
    // Every other one has gone; of the rest, three leave, one of them comes back last, and one more is added.
    for (const int i : {1, 51, 99}) signal.remove(bind(counters[i], &Counter::tick));
    // A bound tick and a guarded closure are separate listeners even for one counter, so 1, 51 and
    // 99 still write to heard.
    const auto tick = [&](int i) { return bind(counters[i], &Counter::tick); };
    for (const int i : {1, 51, 99}) signal.add(tick(i));
    signal.remove(tick(1));
    signal.remove(tick(99));
    signal.add(tick(1));
    signal();
    std::vector<int> expected;
    for (int i = 1; i < 100; i += 2) expected.push_back(i);
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(counters[51]->count, 1);
    EXPECT_EQ(counters[1]->count, 1);
    EXPECT_EQ(counters[99]->count, 0);
}

TEST(Numbers, ConversionsAreDefinedEverywhere) {
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(1e20), INT32_MAX);
    EXPECT_EQ(toLong(std::numeric_limits<double>::quiet_NaN()), 0);
    // 4294967294 wrapped to 32 bits is -2.
    EXPECT_EQ(wrapMul(INT32_MAX, 2), -2);
}

}  // namespace
}  // namespace platform
