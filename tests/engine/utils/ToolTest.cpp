/*
 * Checks number helpers, random draws, weighted and sectioned lookup, map and reflection helpers,
 * and the state helpers. Draws are judged by the values or counts that many rounds produce, not by
 * single results, except where a seed is fixed. In the state tests, state objects and listeners
 * append to one trace string, which is compared to pin down the order of calls.
 */
#include "tests/support/framework/FrameworkTest.h"
#include "vorna-framework/engine/core/BaseGameUtils.h"
#include "vorna-framework/engine/core/DIntData.h"
#include "vorna-framework/engine/core/GenericUtils.h"
#include "vorna-framework/engine/core/ILClassInfo.h"
#include "vorna-framework/engine/core/ObjectUtils.h"
#include "vorna-framework/engine/core/RandomWeightTool.h"
#include "vorna-framework/engine/core/SafeInt.h"
#include "vorna-framework/engine/core/SectionTool.h"
#include "vorna-framework/engine/core/StateHelper.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-platform/engine/Screen.h"

using namespace VornaEngine;
using namespace testing_support;

namespace {

using Numbers = FrameworkTest;
using Objects = FrameworkTest;

TEST_F(Numbers, DrawsCoverTheirRangeAndNoMore) {
    // The two ranges end differently: randomRange2(3, 5) includes 5, while randomOffSet(10, 2)
    // stops at 11. A probability of 250 is out of 1000, so 2000 tries should hit about 500 times;
    // the margin of 80 is some four standard deviations, which keeps chance failures rare.
    std::set<int> ranged, offset;
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        ranged.insert(MathUtils::randomRange2(3, 5));
        offset.insert(MathUtils::randomOffSet(10, 2));
        hits += MathUtils::randomProb(250);
    }
    EXPECT_THAT(ranged, ElementsAre(3, 4, 5));
    EXPECT_THAT(offset, ElementsAre(8, 9, 10, 11));
    EXPECT_NEAR(hits, 500, 80);
    EXPECT_EQ(MathUtils::randomRange(3, 3), -1);
    EXPECT_EQ(MathUtils::randomInt(0), 0);
    EXPECT_EQ(LGCRandom(1).rand(0, 1 << 24), 0xEECE70);
    EXPECT_REPORT(LGCRandom::random(2, 1), "错误参数 min:2  max:1");
    EXPECT_THAT(BaseGameUtils::randomDataList<int>({1, 2, 3}, 5).toArray(), UnorderedElementsAre(1, 2, 3));
}

TEST_F(Numbers, WrapRoundAndCount) {
    // The result takes the divisor's sign, unlike the % operator, which gives -1 and 1 here.
    EXPECT_EQ(MathUtils::absMod(-1, 5), 4);
    EXPECT_EQ(MathUtils::absMod(1, -5), -4);
    for (const auto& [angle, cut] : {std::pair{180, 180}, {190, -170}, {540, 180}, {-190, 170}, {-540, -180}}) {
        EXPECT_EQ(MathUtils::angleCut(angle), cut);
    }
    const int64_t id = MathUtils::getLocalSerialID();
    EXPECT_EQ(MathUtils::getLocalSerialID(), id + 1);

    IndexMaker round(0, 3, true);
    // The maker steps before it returns and goes round on reaching the limit, so neither 0 nor 3
    // is handed out.
    EXPECT_THAT((std::array{round.get(), round.get(), round.get()}), ElementsAre(1, 2, 1));
    EXPECT_REPORT(IndexMaker(0, 1, false).get(), "序号构造溢出");
    EXPECT_EQ(BaseGameUtils::makeCustomPlayerID(1, 7), 1'000'100'000'007);
    EXPECT_REPORT(BaseGameUtils::makePlayerID(0, 100'000'000), "没有新角色ID了");
}

TEST_F(Numbers, WeightedDraws) {
    // Pairs hold the weight, then the value. A zero weight must not be drawn, so the second draw
    // without repeats has nothing to pick and is reported, with the 8 kept.
    const RandomWeightTool lopsided({DIntData::create(0, 7), DIntData::create(5, 8)});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(lopsided.random(), 8);
    IntList drawn;
    EXPECT_REPORT(lopsided.randomListNotRepeat(drawn, 2), "不该出现的情况: 不该为-1");
    EXPECT_THAT(drawn.toArray(), ElementsAre(8));

    const RandomWeightTool tool({DIntData::create(2, 10), DIntData::create(1, 20)});
    tool.randomListNotRepeat(drawn, 3);
    EXPECT_THAT(drawn.toArray(), UnorderedElementsAre(10, 20));
    // The bag holds each value as often as its weight, two 10s and one 20, and refills after three
    // draws.
    auto bag = tool.createNRLogic();
    for (int round = 0; round < 20; ++round) {
        EXPECT_THAT((std::array{bag.random(), bag.random(), bag.random()}), UnorderedElementsAre(10, 10, 20));
    }
}

TEST_F(Numbers, SectionsHoldTheirKeys) {
    SectionTool<char> sections;
    sections.put(20, 30, 'Z');
    sections.put(-1, 10, 'X');
    sections.put(10, 20, 'Y');
    sections.make();
    // As a lower bound -1 means open, so -5 falls in X. A shared bound belongs to the section
    // above it, 10 to Y, but the last section keeps its own end, 30.
    for (const auto& [key, name] : {std::pair{-5, 'X'}, {10, 'Y'}, {19, 'Y'}, {30, 'Z'}, {31, '\0'}}) {
        EXPECT_EQ(sections.get(key), name) << key;
    }
    sections.put(40, -1, 'W');
    EXPECT_REPORT(sections.make(), "配置表错误,max比min小2");
}

TEST_F(Numbers, ScrambledIntegersComputeLikePlainOnes) {
    SafeInt first = 7;
    const SafeInt second = 7;
    // Equal values differ in memory, so a SafeInt must not be compared or hashed by its bytes.
    EXPECT_NE(std::memcmp(&first, &second, sizeof first), 0);
    EXPECT_EQ((first++).v(), 7);
    EXPECT_TRUE(second < first);
    EXPECT_EQ((SafeInt(INT32_MAX) + 1).v(), INT32_MIN);
    // Neither this division nor the next has a defined result for a plain int; here the first
    // wraps and the second gives 0.
    EXPECT_EQ((SafeInt(INT32_MIN) / -1).v(), INT32_MIN);
    EXPECT_EQ((5 / SafeInt(0)).v(), 0);
    EXPECT_EQ(second * 1.5F, 10);
    EXPECT_EQ(second.toString("03"), "007");
}

TEST_F(Objects, MapsArePrunedAndBounded) {
    IntIntMap map;
    // Once five entries are in, the largest makes way before the new one goes in: 5 replaces 4, 6
    // replaces 5, up to 49 replacing 48. The newest entry therefore stays even though it is the
    // largest.
    for (int key = 0; key < 50; ++key) OtherUtils::putObjInDicWithMax(key, key, map, 5, MathUtils::intCompare);
    EXPECT_THAT(map.getSortedMapKeys(), ElementsAre(0, 1, 2, 3, 49));
    OtherUtils::removeNotExistFromDic1WithDic2(map, ObjectUtils::parseIntIntMapByDIntArr({DIntData::create(2, 0)}));
    EXPECT_THAT(map.getSortedMapKeys(), ElementsAre(2));

    std::vector<Ref<DIntData>> rows = {DIntData::create(1, 1), DIntData::create(2, 2)};
    ObjectUtils::arrayPutAll(rows, {nullptr, DIntData::create(2, 9)});
    EXPECT_TRUE(OtherUtils::dataArrEquals(rows, {DIntData::create(1, 1), DIntData::create(2, 9)}));
    ObjectUtils::printDataList<DIntData>({nullptr, rows.back()});
    EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith("0:null\n1:"), HasSubstr("value:9"))));
}

struct Hero {
    int level() const { return 1; }
    std::string name;
    Ref<DIntData> pair = DIntData::create(1, 2);
    BOOST_DESCRIBE_CLASS(Hero, (), (level, name, pair), (), ())
};

TEST_F(Objects, MembersAreReachedAndDescribedByName) {
    Hero hero;
    GenericUtils::setObjectFieldValue(hero, "name", "Lin");
    EXPECT_EQ(GenericUtils::getObjectFieldValue<std::string>(hero, "name"), "Lin");
    EXPECT_EQ(GenericUtils::getObjectFieldValue<Ref<BaseData>>(hero, "pair")->get(), hero.pair.get());
    // level is a method: it has no field value, so the result is empty, yet containProperty below
    // counts it. A field asked for as the wrong type throws instead.
    EXPECT_FALSE(GenericUtils::getObjectFieldValue<int>(hero, "level"));
    EXPECT_THROW(GenericUtils::getObjectFieldValue<int>(hero, "name"), std::bad_cast);
    EXPECT_TRUE(GenericUtils::containProperty(&hero, "level"));

    ILClassInfo info("Hero");
    info.addMethod("m", VisitType::Public, {"int", "a", "string", "b"});
    // Methods are keyed by name and parameter types, so this one meets an existing key and is
    // ignored, and the first one's parameter names stay.
    info.addMethod("m", VisitType::Private, {"int", "c", "string", "d"});
    EXPECT_EQ(info.methods.size(), 1);
    EXPECT_EQ(info.methodKeys.get("m,int,string")->args->get(1).name, "b");
}

TEST_F(Objects, AScreenPointIsTracedToTheGround) {
    boot();
    const auto camera = VornaSetup::getRoot()->find(VornaSetting::mainCameraName);
    camera->localPosition = {1, 12, 0};
    camera->localRotation = platform::Quaternion::euler({platform::radians(45), 0, 0});
    // The camera is 10 above the ground height of 2 and looks down at 45 degrees, so the middle of
    // the screen meets the ground 10 ahead, at z = 10.
    const platform::Vec3 point = BaseGameUtils::getScreenToTerrainPoint(platform::Screen::size() / 2, 2);
    EXPECT_THAT(point, FieldsAre(FloatNear(1, 1e-3), FloatNear(2, 1e-3), FloatNear(10, 1e-3)));
}

class States : public FrameworkTest {
protected:
    template <template <class> class Base>
    struct Helper : Base<Hero> {
        explicit Helper(const Ref<Hero>& owner) : Base<Hero>(owner) {}
    };

    struct State : AStateObject<Hero> {
        State(std::string& trace, int code) : trace(trace), code(code) {}
        void onEnter() override { trace += fmt::format("enter{} ", code); }
        void onUpdate(int) override { trace += fmt::format("update{} ", code); }
        void onExit() override { trace += fmt::format("exit{} ", code); }
        void onDispose() override { trace += fmt::format("dispose{} ", code); }

        std::string& trace;
        int code;
    };

    auto listener() {
        return [this](int first, int second) { trace += fmt::format("({},{}) ", first, second); };
    }
    // Empties the trace as well, so each check sees only what came after the previous one.
    std::string taken() { return std::exchange(trace, ""); }

    Ref<Hero> hero = make<Hero>();
    std::string trace;
};

TEST_F(States, ALockPostponesAChangeAndAListenerMayAskForTheNext) {
    Helper<ASingleStateHelper> helper(hero);
    const auto one = make<State>(trace, 1);
    helper.addStateObject(1, one);
    helper.addStateEvent(listener());
    // Runs during the change to 2 and asks for 3. The listener added before it has already noted
    // (1,2), so (2,3) follows.
    helper.addStateEvent([&](int, int state) {
        if (state == 2) helper.alterState(3);
    });
    helper.alterState(1);
    one->retainLock();
    // State 1 is locked, so the request is kept, not dropped: update() goes on with state 1, and
    // the first update after the release carries it out.
    helper.alterState(2);
    helper.update(16);
    EXPECT_EQ(taken(), "enter1 (-1,1) update1 ");
    one->releaseLock();
    helper.update(16);
    helper.dispose();
    EXPECT_EQ(taken(), "exit1 (1,2) (2,3) dispose1 ");
    EXPECT_EQ(one->targetObject(), hero);
    helper.removeStateObject(1);
    EXPECT_EQ(logged("[状态处理对象不存在] state:1 类型:"), 1);
}

TEST_F(States, AQueueRunsUntilALockedState) {
    Helper<ASingleQueueStateHelper> helper(hero);
    const auto two = make<State>(trace, 2);
    two->retainLock();
    helper.addStateObject(2, two);
    helper.addStateEvent(listener());
    // The queue runs on within this one call until a locked state: 1 has no object and is left at
    // once, 2 is entered and holds 3 back.
    helper.alterStateArr({1, 2, 3});
    EXPECT_EQ(taken(), "(-1,1) enter2 (1,2) ");
    two->releaseLock();
    helper.update(16);
    EXPECT_EQ(taken(), "exit2 (2,3) ");
}

TEST_F(States, ParallelOnesTellOnlyOfRealSwitches) {
    Helper<AParallelStateHelper> helper(hero);
    helper.addStateEvent(listener());
    helper.enableState(40);
    helper.enableState(40);
    // State 1000 was never on, so nothing is told, and the size checked below is still small: no
    // room may be made for it.
    helper.disableState(1000);
    EXPECT_TRUE(helper.isEnableState(40));
    helper.disableState(40);
    EXPECT_EQ(taken(), "(40,1) (40,0) ");
    EXPECT_EQ(helper.stateMaxSize(), 2);
}

}  // namespace
