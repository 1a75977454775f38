/*
 * Exercises the lists, ring queues, batch queues, offset tables and object pools with short cases
 * that can be traced by hand, and compares one queue with std::deque over random operations.
 * Reading from an empty int container gives 0, so the random values start at 1. Some cases change
 * global settings such as needError, which affects how later list accesses fail.
 */
#include <gmock/gmock.h>

#include <deque>
#include <latch>
#include <random>
#include <thread>

#include "vorna-framework/engine/collections/ArrayDic.h"
#include "vorna-framework/engine/collections/ObjectPool.h"
#include "vorna-framework/engine/collections/SBatchQueue.h"
#include "vorna-framework/engine/collections/WeakReferenceDic.h"
#include "vorna-framework/engine/core/BaseDynamicData.h"
#include "vorna-framework/engine/core/Ctrl.h"

namespace {

using namespace VornaEngine;
using namespace testing;
using VornaEngine::Ref;

auto Reports(const char* text) { return ThrowsMessage<VornaException>(HasSubstr(text)); }

TEST(SList, RangesAndBadIndexes) {
    IntList list{0, 1, 2, 3, 4};
    EXPECT_EQ(list.subList(-3, 100), list);
    EXPECT_THAT([&] { list.subList(4, 2); }, Reports("subList,数据非法,4,2"));
    // A range reaching past the end is refused as a whole. The accepted one excludes its end, so
    // indexes 1 and 2 go and 0, 3, 4 remain.
    EXPECT_FALSE(list.removeRange(1, 6));
    EXPECT_TRUE(list.removeRange(1, 3));
    // Index 99 is beyond the end, so 3 is appended. The next two calls take their input from the
    // list itself, which must survive its own storage moving: 0, 3, 4, 3 gains a 3 in front and is
    // then doubled.
    list.insert(99, 3);
    list.unshift(list[1]);
    list.addAll(list);
    EXPECT_THAT(list, ElementsAre(3, 0, 3, 4, 3, 3, 0, 3, 4, 3));
    EXPECT_EQ(list.indexOf(1, 3), 2);
    EXPECT_EQ(list.lastIndexOf(7, 4), 3);
    EXPECT_EQ(IntList().pop(), 0);

    EXPECT_THAT([&] { list.get(10); }, Reports("indexOutOfBound"));
    // With the setting off, an index past the end reads as 0 through get, while operator[], a
    // negative index and remove still throw the standard exception. The setting is global and has
    // to be turned on again.
    VornaSetting::needError = false;
    EXPECT_EQ(list.get(10), 0);
    EXPECT_THROW(list[10], std::out_of_range);
    EXPECT_THROW(list.get(-1), std::out_of_range);
    EXPECT_THROW(list.remove(10), std::out_of_range);
    VornaSetting::needError = true;
}

TEST(SList, LoopsSurviveGrowthAndShrinking) {
    IntList list{1, 2, 3, 4};
    // The loop covers the length found at its start, so the four values added on the way are not
    // visited.
    for (const int value : list) list.add(value * 10);
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 4, 10, 20, 30, 40));

    std::vector<int> seen;
    for (const int value : list) {
        seen.push_back(value);
        // Cutting to one element during the second turn ends the loop, so the end also follows a
        // list that becomes shorter.
        list.cutToLength(value == 2 ? 1 : 8);
    }
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST(SList, SortsByEitherKindOfComparison) {
    IntList list{21, 13, 22, 11};
    // An int result is read as a three-way comparison and a bool as "comes before". Only the tens
    // are compared here, and ties keep their order: 13 stays ahead of 11.
    list.sort([](int a, int b) { return a / 10 - b / 10; });
    EXPECT_THAT(list, ElementsAre(13, 11, 21, 22));
    list.sort(std::greater());
    EXPECT_THAT(list, ElementsAre(22, 21, 13, 11));
}

TEST(SQueue, AgreesWithTheStandardDeque) {
    std::mt19937 random(5);
    IntQueue queue;
    std::deque<int> model;
    for (int i = 1; i <= 20'000; ++i) {
        switch (random() % 5) {
            case 0: queue.offer(model.emplace_back(i)); break;
            case 1: queue.unshift(model.emplace_front(i)); break;
            case 2:
                ASSERT_EQ(queue.poll(), model.empty() ? 0 : model.front());
                if (!model.empty()) model.pop_front();
                break;
            case 3:
                ASSERT_EQ(queue.pop(), model.empty() ? 0 : model.back());
                if (!model.empty()) model.pop_back();
                break;
            default: queue.shrink();
        }
        // Comparing the whole content after every operation catches a wrong wrap-around at the
        // step that caused it.
        ASSERT_TRUE(std::ranges::equal(queue.toList().getValues(), model)) << i;
    }
    queue.offer(1);
    EXPECT_THAT([&] { queue.removeFront(queue.size() + 1); }, Reports("indexOutOfBound"));
}

TEST(SQueue, StartsWithFourSlotsAndUnwrapsWhenFull) {
    SQueue<std::string> queue;
    EXPECT_EQ(queue.capacity(), 4);
    EXPECT_EQ(queue.getMark(), 3);
    // After three offers and two polls the start is at slot 2. Then d goes to slot 3, e wraps to
    // slot 0 and f to slot 1, so the end meets the start again. Equal positions here mean a full
    // queue, not an empty one. Offering g doubles the storage and lays the items out from slot 0.
    for (const char* item : {"a", "b", "c"}) queue.offer(item);
    queue.poll();
    queue.poll();
    for (const char* item : {"d", "e", "f"}) queue.offer(item);
    EXPECT_EQ(queue.capacity(), 4);
    EXPECT_EQ(queue.getStart(), 2);
    EXPECT_EQ(queue.getEnd(), 2);
    EXPECT_THAT(queue.toList(), ElementsAre("c", "d", "e", "f"));
    queue.offer("g");
    EXPECT_EQ(queue.capacity(), 8);
    EXPECT_THAT(queue.getValues(), ElementsAre("c", "d", "e", "f", "g", "", "", ""));
    queue.reset();
    EXPECT_EQ(queue.capacity(), 4);

    IntQueue numbers;
    EXPECT_EQ(numbers.capacity(), 0);
    numbers.offer(7);
    EXPECT_EQ(numbers.capacity(), 4);
    numbers.poll();
    numbers.shrink();
    EXPECT_EQ(std::pair(numbers.capacity(), numbers.getStart()), std::pair(4, 0)) << "four slots are not given back";
}

// An empty queue of strings falls back to its initial four slots, while an int queue larger than
// that gives up its storage entirely and allocates four slots at the next offer.
TEST(SQueue, ShrinkingAnEmptyQueueGivesItsStorageBack) {
    SQueue<std::string> queue(32);
    IntQueue numbers(32);
    queue.offer("a");
    numbers.offer(1);
    queue.poll();
    numbers.poll();
    queue.shrink();
    numbers.shrink();
    EXPECT_EQ(std::tuple(queue.capacity(), queue.getStart(), numbers.capacity()), std::tuple(4, 0, 0));
    numbers.offer(2);
    EXPECT_EQ(std::pair(numbers.capacity(), numbers.peek()), std::pair(4, 2));
}

TEST(SFuncQueue, RunsOneBatchInOrderPastAFailure) {
    SFuncQueue queue;
    std::string order;
    // The entry that appends c is queued while the batch is running, so it waits for the next
    // runOnce. The exception in between is counted as a fault and does not keep b from running.
    queue.add([&] { queue.add([&] { order += 'c'; }), order += 'a'; });
    queue.add([] { throw std::runtime_error("expected by the test"); });
    queue.add([&] { order += 'b'; });
    const int faults = platform::faultCount();
    queue.runOnce();
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(platform::faultCount(), faults + 1);
    queue.runOnce();
    EXPECT_EQ(order, "abc");
}

TEST(SFuncQueue, AFailureIsLoggedInTheFormsOfTheLogFacade) {
    VornaSetting::needLog = VornaSetting::logNeedConsole = true;
    // Timestamps are switched off so that the captured lines can be compared exactly.
    VornaSetting::consoleNeedTimestamp = false;
    std::vector<std::string> lines;
    Ctrl::setPrintFunc([&](const std::string& line) { lines.push_back(line); });
    SBatchQueue<int> items([](int item) { throw std::runtime_error("item " + std::to_string(item)); });
    items.add(1);
    items.runOnce();
    SFuncQueue work;
    work.add([] { throw std::runtime_error("work"); });
    work.runOnce();
    Ctrl::setPrintFunc(nullptr);
    // The message as the tag and the trace, empty here, as the text; the work's own text.
    EXPECT_THAT(lines, ElementsAre("item 1\n", "work"));
}

TEST(SFuncQueue, TwoConsumersMayPostToEachOther) {
    std::array<SFuncQueue, 2> queues;
    // The latch holds both consumers inside their batches before either posts. A queue that kept
    // its lock while running its work would leave the two waiting for each other forever.
    std::latch bothRunning(2);
    std::atomic<int> delivered = 0;
    for (const int own : {0, 1}) {
        queues.at(own).add([&, own] {
            bothRunning.arrive_and_wait();
            queues.at(1 - own).add([&] { ++delivered; });
        });
    }
    std::thread other([&] { queues[1].runOnce(); });
    queues[0].runOnce();
    other.join();
    // A post may arrive after the receiver has taken its batch, so one more run on each queue
    // collects what is left.
    for (SFuncQueue& queue : queues) queue.runOnce();
    EXPECT_EQ(delivered, 2);
}

TEST(ArrayDic, MergingWidensTheRangeAndKeepsWhatTheOtherLacks) {
    ArrayDic<int> table{10, {1, 2, 3}};
    table.addDic({5, {8, 9}});
    // The offset is the key of the first element. Here key 11 carries the default 0 and leaves the
    // existing 2 alone, key 12 changes from 3 to 7, and key 13 is new. The gap from 7 to 9 is
    // filled with 0.
    table.addDic({11, {0, 7, 6}});
    EXPECT_EQ(table.offSet, 5);
    EXPECT_THAT(table.list, ElementsAre(8, 9, 0, 0, 0, 1, 2, 7, 6));
    // INT_MIN minus the offset 5 does not fit in an int, so the lookup must handle such a key
    // without relying on that difference.
    EXPECT_THAT((std::array{table.get(4), table.get(13), table.get(14), table.get(INT_MIN)}), ElementsAre(0, 6, 0, 0));
}

TEST(WeakReferenceDic, CheckDropsOnlyTheDead) {
    WeakReferenceDic<int> references;
    const auto alive = make<int>();
    // The two unnamed objects live as long as the loop's initializer list and are gone by the time
    // check() runs.
    for (const auto& value : {make<int>(), alive, make<int>()}) references.add(value);
    references.check();
    EXPECT_EQ(references.size(), 1);
}

struct Worker : PoolObject {
    void clear() override { job = 0; }
    int job = 0;
};

TEST(ObjectPool, KeepsClearedObjectsUpToItsSizeAndCatchesMisuse) {
    ObjectPool<Worker> pool([] { return make<Worker>(); }, 2);
    std::vector<Ref<Worker>> released;
    pool.setReleaseFunc([&](const Ref<Worker>& worker) { released.push_back(worker); });
    // With room for two, a and b are kept and c goes straight to the release function. The object
    // returned last comes out first, already cleared. Clearing the pool then releases a and b,
    // hence the order c, a, b.
    const auto a = pool.getOne(), b = pool.getOne(), c = pool.getOne();
    b->job = 5;
    pool.back(a);
    EXPECT_THAT([&] { pool.back(a); }, Reports("对象池重复添加!"));
    EXPECT_THAT([&] { pool.back(nullptr); }, Reports("对象池添加空对象"));
    pool.back(b);
    pool.back(c);
    EXPECT_TRUE(pool.getOne() == b && b->job == 0);
    pool.back(b);
    pool.clear();
    EXPECT_TRUE(released == (std::vector{c, a, b}));
}

TEST(ObjectPool, TextBuffersComeBackEmptyUnlessLongOrOfAnotherThread) {
    const auto buffer = StringBuilderPool::createForThread();
    // A buffer of 512 characters is still kept for reuse, and one of 513 is dropped. Holding the
    // old buffer here keeps its address from being taken by a new one.
    buffer->assign(512, 'x');
    EXPECT_EQ(StringBuilderPool::releaseStrForThread(buffer).size(), 512U);
    std::thread([&] { EXPECT_FALSE(StringBuilderPool::createForThread() == buffer); }).join();
    EXPECT_TRUE(StringBuilderPool::createForThread() == buffer && buffer->empty());
    buffer->assign(513, 'x');
    StringBuilderPool::releaseForThread(buffer);
    EXPECT_FALSE(StringBuilderPool::createForThread() == buffer);
}

TEST(SerialIds, OnlyGrowAndARecycledObjectGetsANewOne) {
    DynamicDataPool<BaseDynamicData> pool([] { return make<BaseDynamicData>(1); });
    const auto data = pool.getOne();
    const int64_t restored = data->serialID() + 500;
    data->setSerialID(restored);
    // Setting a lower number does not move the shared counter back, so the next number follows the
    // highest one seen.
    data->setSerialID(3);
    data->dispose();
    EXPECT_EQ(data->serialID(), restored + 1);

    pool.preCache(5);
    // Caching in advance stops at ten objects, yet the recycled one is still accepted and handed
    // out next.
    pool.preCache(20);
    EXPECT_EQ(pool.size(), 10);
    pool.recycleOne(data);
    EXPECT_TRUE(pool.getOne() == data);
}

}  // namespace
