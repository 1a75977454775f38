/*
 * Pins down the slot layout, walk order, failure reports and reference release of the hash maps
 * and sets, then runs them against the standard containers. The fixed cases read raw key slots or
 * force a table into a state that normal use cannot reach. The random fixtures apply each
 * operation both to a table and to a std::map or std::set model and compare results and sizes, so
 * a new operation has to change both sides. Log settings and the print function are global, and
 * the test that switches them on switches them off again.
 */
#include <gmock/gmock.h>

#include <map>
#include <random>
#include <set>

#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/core/Ctrl.h"

namespace {

using namespace VornaEngine;
using namespace testing;
using VornaEngine::Ref;

// The matcher calls what it is given, so the throwing code is passed as a lambda. The text only
// has to occur somewhere in the message.
auto Reports(const char* text) { return ThrowsMessage<VornaException>(HasSubstr(text)); }

// Copies the raw key array with its free slots, which show up as 0 while 0 is the marker. Both
// getKeys() calls must refer to the same array, or the two iterators would not form a range.
template <class Map>
std::vector<int> slotsOf(const Map& map) {
    return {map.getKeys().begin(), map.getKeys().end()};
}

TEST(HashTable, MixersNeverChange) {
    EXPECT_THAT((std::array{BaseHash::hashInt(1), BaseHash::hashInt(-1), BaseHash::hashInt(100)}),
                ElementsAre(0x61C8E78E, 0x61C8E78F, 0x325441EF));
    EXPECT_THAT((std::array{BaseHash::hashLong(1), BaseHash::hashLong(-1)}), ElementsAre(0x673BE4D1, 0x673BE4D0));
    EXPECT_THAT((std::array{BaseHash::hashChar(u'a'), BaseHash::hashChar(u'A')}), ElementsAre(0x0CF9DE5E, 0x2C1EE280));
    EXPECT_EQ(BaseHash::hashObj(std::string_view("a")), 0x1BF3CD20);
}

// Colliding keys probe toward lower slots and wrap from slot 0 to slot 7. In the second case 1
// sits in slot 6, 3 in slot 5 and 14 in slot 4; removing 1 moves 14 up to slot 6, while 3 stays
// because slot 5 is already its home. In the third case, emptying slot 0 pulls 10 from slot 7 into
// it and 15 from slot 6 into slot 7. Without the shift, a lookup would stop at the gap and miss
// the keys behind it.
TEST(HashTable, RemovalShiftsEntriesBackTowardTheirHomeSlots) {
    struct Case {
        std::vector<int> keys, before, after;
    };
    for (const Case& test : {Case{{3, 12, 2}, {0, 0, 0, 2, 12, 3, 0, 0}, {0, 0, 0, 0, 2, 12, 0, 0}},
                             Case{{1, 3, 14}, {0, 0, 0, 0, 14, 3, 1, 0}, {0, 0, 0, 0, 0, 3, 14, 0}},
                             Case{{5, 10, 15}, {5, 0, 0, 0, 0, 0, 15, 10}, {10, 0, 0, 0, 0, 0, 0, 15}}}) {
        IntSet set;
        set.addAll(test.keys);
        EXPECT_EQ(slotsOf(set), test.before);
        set.remove(test.keys.front());
        EXPECT_EQ(slotsOf(set), test.after);
    }
}

// The two walks go round the same cycle of slots from different starting points: 7, 6, 3, 1
// against 3, 1, 7, 6. The value walk follows the plain order but leaves out key 3, whose value is
// the default 0.
TEST(HashTable, WalkOrdersAndGrowthPoint) {
    SMap<int, int> map{{1, 10}, {7, 70}, {3, 0}, {6, 60}};
    std::vector<int> plain, safe, keys, values;
    map.forEach([&](int key, int) { plain.push_back(key); });
    map.forEachS([&](int key, int) { safe.push_back(key); });
    map.forEachKeyInWalkOrder([&](int key) { keys.push_back(key); });
    map.forEachValue([&](int value) { values.push_back(value); });
    EXPECT_THAT(plain, ElementsAre(7, 6, 3, 1));
    EXPECT_THAT(safe, ElementsAre(3, 1, 7, 6));
    EXPECT_EQ(keys, safe);
    EXPECT_THAT(values, ElementsAre(70, 60, 10));

    // Four entries fill a capacity of 4, and the fifth doubles it. A request for 33 is rounded up
    // to 64, and shrinking with five entries goes back to 8, as 4 would be too few.
    EXPECT_EQ(map.capacity(), 4);
    map.put(2, 0);
    EXPECT_EQ(map.capacity(), 8);
    map.ensureCapacity(33);
    EXPECT_EQ(map.capacity(), 64);
    map.shrink();
    EXPECT_EQ(map.capacity(), 8);
    EXPECT_THAT(map.getSortedMapKeys(), ElementsAre(1, 2, 3, 6, 7));
}

TEST(HashTable, PrimitiveTablesTakeEveryKeyAndSMapRefusesItsMarker) {
    IntIntMap map;
    // The marker denotes a free slot, so storing it as a key makes the table pick another one.
    // Each round therefore adds a new key, beginning with 0, which is why get(0) gives the value
    // of round 1.
    for (int round = 1; round <= 20; ++round) map.put(map.getFreeValue(), round);
    EXPECT_EQ(map.size(), 20);
    EXPECT_EQ(map.get(0), 1);
    EXPECT_FALSE(map.contains(map.getFreeValue()));
    EXPECT_EQ(map.getKeySet().toArray(), map.getSortedMapKeys());

    SMap<int, int> byId;
    EXPECT_THAT([&] { byId.put(0, 1); }, Reports("key不能为空"));
    EXPECT_THAT([&] { byId.get(0); }, Reports("key不能为空"));
    EXPECT_THAT([&] { SSet<Ref<int>>().add(nullptr); }, Reports("key不能为空"));
    // Unlike get and put, this lookup does not raise for the marker key but falls back to the
    // given default.
    EXPECT_EQ(byId.getOrDefault(0, 5), 5);
    EXPECT_EQ((StringIntMap{{"", 3}}.get("")), 3);
}

TEST(HashTable, PlainWalkFinishesAndThenReportsAChange) {
    IntIntMap map{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    // Overwriting the value of a key that is already there does not count as a change, so this
    // walk ends without a report.
    map.forEach([&](int key, int) { map.put(key, 0); });
    int visits = 0;
    // Adding keys does count, but the report comes after the walk. The comparison with 100 keeps
    // added keys such as 101 out of the tally, so 4 means that the original entries were all
    // visited before the exception.
    EXPECT_THAT([&] { map.forEach([&](int key, int) { map.put(key + 100, visits += key < 100); }); },
                Reports("ForeachModificationException"));
    EXPECT_EQ(visits, 4);
}

TEST(HashTable, ALongLongMapsEntryWalkReportsAChangeAtItsEnd) {
    LongLongMap longs{{1, 1}, {2, 2}, {3, 3}};
    int visits = 0;
    EXPECT_THAT(
        [&] {
            // The removal returns the stored value, so a visit counts only if the walk and the
            // table agree on it. All three entries are gone before the loop's end raises the
            // report.
            for (const auto& [key, value] : longs.entrySet()) visits += static_cast<int>(longs.remove(key) == value);
        },
        Reports("ForeachModificationException"));
    EXPECT_EQ(std::pair(visits, longs.size()), std::pair(3, 0));

    LongIntMap others{{1, 1}, {2, 2}};
    for (const auto& [key, value] : others.entrySet()) others.remove(key);
    EXPECT_TRUE(others.isEmpty()) << "only the long-to-long map reports";
}

/// A table whose every slot is taken, which no sequence of operations can make: a removal then finds no end to its
/// run of entries.
template <class Table>
struct Damaged : Table {
    // One real key goes in the regular way, then the remaining free slots are overwritten
    // directly. With key 5 the fillers are 6 plus the slot number, so none equals the key or the
    // marker 0, and the removal finds no free slot to stop at.
    explicit Damaged(typename Table::Key key) {
        this->add(key);
        for (int slot = 0; slot < static_cast<int>(this->getKeys().size()); ++slot) {
            if (this->_slots->isFree(slot)) this->_slots->keys[slot] = key + 1 + slot;
        }
    }
    // Lets one constructor serve maps and sets: a table with put gets a default value, and any
    // other uses its own add. The qualified call is needed because this method hides the inherited
    // one and would otherwise call itself.
    void add(typename Table::Key key) {
        if constexpr (requires { this->put(key, {}); }) {
            this->put(key, {});
        } else {
            Table::add(key);
        }
    }
};

TEST(HashTable, AFullCircleRemovalIsWordedByTheKindOfTable) {
    EXPECT_THAT([] { Damaged<IntIntMap>(5).remove(5); }, Reports("ConcurrentModificationException"));
    EXPECT_THAT([] { Damaged<LongSet>(5).remove(5); }, Reports("ConcurrentModificationException"));
    EXPECT_THAT([] { Damaged<LongIntMap>(5).remove(5); }, Reports("不能在遍历中删除"));
    EXPECT_THAT([] { Damaged<LongObjectMap<int>>(5).remove(5); }, Reports("不能在遍历中删除"));

    // These two kinds of set only log the condition, so console output is switched on and
    // captured. The text may stand alone or follow a prefix that ends in a space, and both forms
    // are counted.
    int notes = 0;
    VornaSetting::needLog = VornaSetting::logNeedConsole = true;
    Ctrl::setPrintFunc([&](const std::string& line) {
        notes += static_cast<int>(line.ends_with(" 遍历中删除") || line == "遍历中删除");
    });
    EXPECT_NO_THROW(Damaged<IntSet>(5).remove(5));
    EXPECT_NO_THROW(Damaged<CharSet>(u'a').remove(u'a'));
    Ctrl::setPrintFunc(nullptr);
    VornaSetting::needLog = VornaSetting::logNeedConsole = false;
    EXPECT_EQ(notes, 2) << "printed, not raised";
}

TEST(HashTable, WalkOutlivesGrowthAndTheRemovalOfItsValue) {
    IntObjectMap<Ref<std::string>> map;
    for (int key = 1; key <= 4; ++key) map.put(key, make<std::string>("kept"));
    int visits = 0;
    for (const auto& [key, value] : map.entrySet()) {
        // Fifty extra keys outgrow a table made for four, so the walk must go on over the entries
        // it began with. The value is read after its entry has been removed, which works only if
        // the walk itself keeps the string alive. Added keys hold null, and testing key > 0 first
        // avoids dereferencing them.
        for (int extra = 1; extra <= 50; ++extra) map.put(-extra, nullptr);
        map.remove(key);
        visits += key > 0 && *value == "kept";
    }
    EXPECT_EQ(visits, 4);
    EXPECT_EQ(map.size(), 50);
}

TEST(HashTable, DefaultValuesCountAsAbsentAndEmptiedSlotsLetGo) {
    IntObjectMap<Ref<int>> map{{5, nullptr}};
    // A maker that returns null leaves nothing behind: the size stays 1, from key 5. That key
    // holds null itself and so still counts as absent, which lets the next call fill it.
    EXPECT_FALSE(map.computeIfAbsent(6, [](int) { return Ref<int>(); }));
    EXPECT_EQ(map.size(), 1);
    const Weak<int> made = map.computeIfAbsent(5, [](int key) { return make<int>(key); });
    EXPECT_EQ(*map.computeIfAbsent(5, [](int) { return make<int>(0); }), 5);
    EXPECT_EQ(*map.getEver(), 5);
    // The map is already empty when the callback receives the value, so a callback may use the map
    // again. The weak reference then shows that the cleared slots no longer hold the object.
    map.forEachValueAndClear([&](const Ref<int>&) { EXPECT_TRUE(map.isEmpty()); });
    EXPECT_FALSE(made);
}

// Runs random operations on a map and on a std::map model in parallel. The value 0 stands for an
// absent key in the comparisons, so stored values must not be 0: steps count from 1, and keys
// added during a walk carry -1 and are taken out again.
template <class Map>
class RandomOperations : public Test {
protected:
    using Key = typename Map::Key;

    // With the default range the numbers run from -20 to 279, few enough for keys to recur often.
    // Odd ones get an x in their text form, so -3 becomes x-3. For SMap, 64n + 1 can never be 0,
    // the key it refuses. Elsewhere one draw in fifty is the current marker, and the multiplier
    // puts 3 into both halves of a long key as 0x300000003, while an int key remains 3.
    Key drawKey(unsigned range = 300) {
        const auto number = static_cast<int>(_random() % range) - 20;
        if constexpr (std::is_same_v<Key, std::string>) {
            return std::string(number & 1, 'x') + std::to_string(number);
        } else if constexpr (std::is_same_v<Map, SMap<int, int>>) {
            return number * 64 + 1;
        } else {
            return _random() % 50 == 0 ? _map.getFreeValue() : static_cast<Key>(number * int64_t{0x100000001});
        }
    }

    /// Removes some of the entries that it is given and, when `grow` is set, adds new keys, enough to grow the table,
    /// which it takes out again afterwards. Every entry that was there at the start arrives once, with its value, and
    /// none arrives twice.
    void changeWhileWalking(bool grow) {
        std::map<Key, int> delivered;
        std::set<Key> added;
        const std::map<Key, int> before = _model;
        // Shrinking first brings the table near its growth point, so the few keys added below are
        // enough to cross it.
        if (grow) _map.shrink();
        const int capacity = _map.capacity();
        for (const auto& [key, value] : _map.entrySet()) {
            ASSERT_TRUE(delivered.emplace(key, value).second) << "delivered twice";
            if (_random() % 2 == 0) {
                _map.remove(key);
                _model.erase(key);
            }
            for (int tries = 0; grow && tries < 3; ++tries) {
                // Keys from the starting state are excluded even if the walk has already removed
                // them, since adding one back could deliver it a second time and fail the check
                // wrongly.
                if (const Key fresh = drawKey(3000);
                    !before.contains(fresh) && !added.contains(fresh) && !_model.contains(fresh)) {
                    _map.put(fresh, _model[fresh] = -1);
                    added.insert(fresh);
                }
            }
        }
        // Eight entries give at least 24 tries at adding a key, which makes growth expected;
        // smaller maps might not grow.
        if (grow && before.size() >= 8) {
            ASSERT_GT(_map.capacity(), capacity) << "the walk never saw the table grow";
        }
        // Whether the walk delivers a key added on the way is left open, so such keys are dropped
        // from the result. One that was delivered and removed gives 0 on both sides here, because
        // the model's operator[] creates a 0 for it.
        for (const Key& key : added) {
            ASSERT_EQ(_map.remove(key), _model[key]);
            _model.erase(key);
            delivered.erase(key);
        }
        ASSERT_EQ(delivered, before);
    }

    // Draws below 550 add or change entries and those up to 984 remove them, so the map keeps
    // hovering around a moderate size. The rare remaining draws walk, copy and shrink, or clear.
    void step(int value) {
        const Key key = drawKey();
        const int old = _model.contains(key) ? _model[key] : 0;
        ASSERT_EQ(_map.get(key), old);
        ASSERT_EQ(_map.contains(key), _model.contains(key));
        if (const auto choice = _random() % 1000; choice < 350) {
            _map.put(key, _model[key] = value);
        } else if (choice < 450) {
            ASSERT_EQ(_map.addValue(key, 3), _model[key] += 3);
        } else if (choice < 550) {
            ASSERT_EQ(_map.putIfAbsent(key, value), old);
            _model.emplace(key, value);
        } else if (choice < 985) {
            ASSERT_EQ(_map.remove(key), old);
            _model.erase(key);
        } else if (choice < 990) {
            changeWhileWalking(false);
        } else if (choice < 993) {
            changeWhileWalking(true);
        } else if (choice < 998) {
            _map = _map.clone();
            _map.shrink();
        } else {
            _map.clear();
            _model.clear();
        }
        ASSERT_EQ(_map.size(), std::ssize(_model));
    }

    std::mt19937 _random{7};
    Map _map;
    std::map<Key, int> _model;
};

using Maps = Types<IntIntMap, LongIntMap, CharObjectMap<int>, SMap<int, int>, StringIntMap>;
TYPED_TEST_SUITE(RandomOperations, Maps);

// The last part checks that the entry walk and the key walk visit the slots in the same order,
// which a comparison with the sorted model cannot show.
TYPED_TEST(RandomOperations, AgreeWithTheStandardMap) {
    for (int i = 1; i <= 100'000; ++i) ASSERT_NO_FATAL_FAILURE(this->step(i));
    EXPECT_EQ(this->_map.template toNatureMap<decltype(this->_model)>(), this->_model);

    std::vector<typename TestFixture::Key> walked, keys;
    for (const auto& entry : this->_map.entrySet()) walked.push_back(entry.key);
    this->_map.forEachKeyInWalkOrder([&](const auto& key) { keys.push_back(key); });
    EXPECT_EQ(keys, walked);
}

// The counterpart for sets, where add and remove report whether they changed anything, and that
// answer is compared with the model's.
template <class Set>
class RandomSetOperations : public Test {
protected:
    using Key = typename Set::Key;

    Key drawKey(unsigned range = 300) {
        const auto number = static_cast<int>(_random() % range) - 20;
        if constexpr (std::is_same_v<Key, std::string>) {
            return std::to_string(number);
        } else {
            return _random() % 50 == 0 ? _set.getFreeValue() : static_cast<Key>(number * int64_t{0x100000001});
        }
    }

    /// As for the maps: what was there at the start arrives once, however the set changes meanwhile.
    void changeWhileWalking(bool grow) {
        std::set<Key> delivered, added;
        const std::set<Key> before = _model;
        if (grow) _set.shrink();
        const int capacity = _set.capacity();
        // An ASSERT inside this lambda leaves only the lambda, so the walk continues after a
        // failure. The key is used again after its removal, so it must not refer to a slot that
        // has been emptied.
        _set.forEachS([&](const Key& key) {
            ASSERT_TRUE(delivered.insert(key).second) << "delivered twice";
            if (_random() % 2 == 0) {
                ASSERT_TRUE(_set.remove(key));
                _model.erase(key);
            }
            for (int tries = 0; grow && tries < 3; ++tries) {
                const Key fresh = drawKey(3000);
                // The insertion stands last because it changes the model: it may only happen once
                // the other two conditions hold.
                if (!before.contains(fresh) && !added.contains(fresh) && _model.insert(fresh).second) {
                    ASSERT_TRUE(_set.add(fresh));
                    added.insert(fresh);
                }
            }
        });
        if (grow && before.size() >= 8) {
            ASSERT_GT(_set.capacity(), capacity) << "the walk never saw the set grow";
        }
        for (const Key& key : added) {
            // An added key may have been visited and removed during the walk, so both sides must
            // agree on whether it is still there.
            ASSERT_EQ(_set.remove(key), _model.erase(key) == 1);
            delivered.erase(key);
        }
        ASSERT_EQ(delivered, before);
    }

    void step() {
        const Key key = drawKey();
        ASSERT_EQ(_set.contains(key), _model.contains(key));
        if (const auto choice = _random() % 1000; choice < 450) {
            ASSERT_EQ(_set.add(key), _model.insert(key).second);
        } else if (choice < 985) {
            ASSERT_EQ(_set.remove(key), _model.erase(key) == 1);
        } else if (choice < 990) {
            changeWhileWalking(false);
        } else if (choice < 995) {
            changeWhileWalking(true);
        } else if (choice < 999) {
            _set = Set(_set);
            _set.shrink();
        } else {
            _set.clear();
            _model.clear();
        }
        ASSERT_EQ(_set.size(), std::ssize(_model));
    }

    std::mt19937 _random{11};
    Set _set;
    std::set<Key> _model;
};

using Sets = Types<IntSet, LongSet, CharSet, SSet<std::string>>;
TYPED_TEST_SUITE(RandomSetOperations, Sets);

TYPED_TEST(RandomSetOperations, AgreeWithTheStandardSet) {
    for (int i = 1; i <= 100'000; ++i) ASSERT_NO_FATAL_FAILURE(this->step());
    const auto elements = this->_set.getSortedList().toArray();
    EXPECT_TRUE(std::ranges::equal(elements, this->_model));
}

// Many tiny sets reach collision and wrap-around layouts that a single large one would rarely
// show. Erasing from the model catches a repeated element at once, and the final emptiness check
// catches a missed one.
TEST(HashTable, SetsDeliverEachElementOnceWhileItIsRemoved) {
    std::mt19937 random(3);
    for (int round = 0; round < 3000; ++round) {
        LongSet set;
        std::set<int64_t> model;
        for (int i = 0; i < 8; ++i) {
            const auto key = static_cast<int64_t>(random() % 40);
            ASSERT_EQ(set.add(key), model.insert(key).second);
        }
        set.forEachS([&](int64_t key) {
            ASSERT_EQ(model.erase(key), 1U);
            if (key % 3 != 0) set.remove(key);
        });
        ASSERT_THAT(model, IsEmpty());
    }
}

}  // namespace
