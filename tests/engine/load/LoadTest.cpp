/*
 * Drives the resource loading, the pools and the load tools against a small package written to
 * disk for each test. Loads are asked for by id or name, go forward as frames are stepped, and
 * report through callbacks that the fixture collects. Users of a resource are counted: each load
 * needs its own release, and after the last one the resource stays for a keep time before its
 * bundle is closed. Tests therefore alternate loads, releases and steps in time, then check the
 * callbacks, the open bundles and the log.
 */
#include "tests/engine/load/Package.h"
#include "tests/support/framework/FrameworkTest.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-framework/engine/core/XML.h"
#include "vorna-framework/engine/load/AssetPoolControl.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-framework/engine/load/LoadModel.h"
#include "vorna-framework/engine/load/LoadTool.h"
#include "vorna-framework/engine/load/ResourceInfoControl.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/render/Texture.h"

using namespace VornaEngine;
using namespace testing_support;

namespace {

using platform::SceneObject;

// The ids of the assets; a bundle has the id before its asset's. `Top` needs `Middle`, which needs `Base`.
constexpr int Base = 11, Middle = 21, Top = 31, Solo = 41, Template = 51, Picture = 61, Damaged = 71, Unlisted = 81;
// Loose files lie outside any bundle, so no id before theirs is taken.
constexpr int LooseXml = 90, LooseBin = 91, BrokenXml = 92;

class Loading : public FrameworkTest {
protected:
    // Writes the package first, since booting and loading the version read it. Two entries are
    // broken on purpose: the damaged bundle is 200 equal bytes, and the unlisted one is taken out
    // of the resource record after it was added.
    void SetUp() override {
        Package package(folder / "package", 1);
        package.addBundle(Base - 1, "base");
        package.addBundle(Middle - 1, "middle", {Base - 1});
        package.addBundle(Top - 1, "top", {Middle - 1});
        package.addBundle(Solo - 1, "Solo");
        package.addBundle(Template - 1, "template");
        package.writeBundle("template", "", platform::AssetKind::Effect);
        package.addBundle(Picture - 1, "picture");
        package.writeBundle("picture", "", platform::AssetKind::Texture);
        package.addBundle(Damaged - 1, "damaged");
        package.write("damaged.bundle", Bytes(200, 7));
        package.addBundle(Unlisted - 1, "unlisted");
        package.record.resourceDic.remove("unlisted.bundle");
        package.addLooseFile(LooseXml, "list.xml", "<list size='2'/>");
        package.addLooseFile(LooseBin, "raw.bin", "raw");
        package.addLooseFile(BrokenXml, "broken.xml", "<list size='2'");
        package.finish();
        // The two bundles of these kinds are written with empty contents, so the decoders supply
        // the objects.
        platform::Assets::setDecoder(platform::AssetKind::Effect, [] { return make<SceneObject>("template"); });
        platform::Assets::setDecoder(platform::AssetKind::Texture, [] { return platform::Texture::blank(); });

        VornaSetting::localLoadWithOutBundle = false;
        VornaSetting::resourceKeepCheckDelay = VornaSetting::resourceKeepTime = 1;
        boot();
        // Asked for before the version is loaded, this must be turned away with a log line and
        // never call back; the last check of the set-up counts that line.
        LoadControl::loadOne(Base, [] { FAIL() << "not ready yet"; });
        bool ready = false;
        // The bundle information is asked for only once the version is there, and resources can be
        // loaded only after both.
        ResourceInfoControl::loadVersion([&] { ResourceInfoControl::loadBundleInfo([&] { ready = true; }); }, nullptr);
        ASSERT_TRUE(runUntil([&] { return ready; }));
        EXPECT_EQ(logged("LoadControl未就绪"), 1);
    }

    Action note(int id) {
        return [this, id] { done.push_back(id); };
    }
    void load(int id, int priority = -1) { LoadControl::loadOne(id, note(id), priority); }
    /// The callbacks that ran, given time for every load to end.
    std::vector<int> settle() {
        // Twenty frames are enough for the loads in these tests to end. The exchange empties the
        // list, so a later call returns only what ran since.
        frames(20);
        return std::exchange(done, {});
    }
    // Two frames of a second go past the check delay and the keep time, both set to 1.
    static void passKeepTime() { frames(2, 1000); }
    static size_t openBundles() { return platform::Bundle::allOpen().size(); }

    std::vector<int> done;
};

TEST_F(Loading, AFileThatCannotBeReadIsLoggedWithItsNameAndCompletesNothing) {
    load(BrokenXml);
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_EQ(logged("oneComplete出错:broken.xml\n"), 1);
    // Nothing half-read is kept: after the failure the resource reads as null.
    EXPECT_EQ(LoadControl::getXML(BrokenXml), nullptr);
}

TEST_F(Loading, GivesEachKindOfResource) {
    // The list calls back once for all its entries, and the -1 in it is passed over without
    // holding the others up.
    LoadControl::loadList(std::vector{Picture, Template, LooseXml, LooseBin, -1}, note(0));
    LoadControl::loadOne("Solo.txt", note(1));
    load(Solo);
    EXPECT_THAT(done, IsEmpty());
    EXPECT_THAT(settle(), UnorderedElementsAre(0, 1, Solo));
    EXPECT_EQ(LoadControl::getEngineObjectByType<platform::BytesAsset>("Solo.txt")->text(), "first Solo");
    EXPECT_EQ(LoadControl::getEngineObjectByType<platform::BytesAsset>(LooseBin)->text(), "raw");
    EXPECT_EQ(LoadControl::getXML("list.xml")->getPropertyInt("size"), 2);
    // Each call makes a new object, for sprites and scene objects alike, so two calls never give
    // the same one.
    EXPECT_NE(LoadControl::getSprite(Picture), LoadControl::getSprite(Picture));
    EXPECT_NE(LoadControl::getAsset(Template), LoadControl::getAsset(Template));
    EXPECT_FALSE(LoadControl::getSprite(Template));
    load(Solo);
    EXPECT_THAT(done, ElementsAre(Solo)) << "what is loaded calls back at once";
}

TEST_F(Loading, KeepsABundleAndItsDependenciesUntilTheLastUserHasBeenGoneAWhile) {
    load(Top);
    load(Base);
    // Base was asked for second but finishes first, because Top cannot complete before the bundles
    // it depends on.
    EXPECT_THAT(settle(), ElementsAre(Base, Top));
    const Ref<platform::Asset> asset = LoadControl::getResource(Top);
    LoadControl::unloadOne(Top);
    // Asked for again within the keep time, so the pending release is dropped. The asset stays the
    // same object, and all three bundles of the chain stay open.
    load(Top);
    passKeepTime();
    EXPECT_EQ(LoadControl::getResource(Top), asset);
    EXPECT_EQ(openBundles(), 3U);

    LoadControl::unloadOne(Top);
    passKeepTime();
    EXPECT_FALSE(LoadControl::hasResource(Top));
    // Top and Middle are closed. Base has a user of its own from the separate load and is the one
    // bundle left.
    EXPECT_EQ(openBundles(), 1U);
    // One release too many is logged and must not push the count below zero, or the load after it
    // would not hold the resource.
    LoadControl::unloadOne(Top);
    EXPECT_EQ(logged("引用计数出错"), 1);
    load(Top);
    // Two entries for one new load: the first comes from the earlier repeat, which called back at
    // once and was not collected until now.
    EXPECT_THAT(settle(), ElementsAre(Top, Top));
}

TEST_F(Loading, AReleaseAtAnyMomentOfALoadCancelsItAndBlocksNothing) {
    // The four rounds release Top after zero to three frames, which catches the load at different
    // stages. Solo, asked for right after, proves that no loader stays occupied.
    for (int moment = 0; moment < 4; ++moment) {
        load(Top);
        frames(moment);
        LoadControl::unloadOne(Top);
        load(Solo);
        EXPECT_THAT(settle(), ElementsAre(Solo)) << moment;
        LoadControl::unloadOne(Solo);
        passKeepTime();
        EXPECT_EQ(openBundles(), 0U) << moment;
    }
    EXPECT_EQ(logged("不该出现的情况"), 0);
}

/// The last release frees the innermost bundle first, while the bundles that need it still wait for it: every one of
/// them is given up quietly, none loads, and what waits behind them goes ahead.
TEST_F(Loading, ALastReleaseWhileAWholeChainOfBundlesWaitsGivesUpEveryOne) {
    struct Case {
        std::string_view name;
        std::vector<int> priorities;
    };
    const Case cases[] = {
        {"asked for once", {-1}},
        {"moved up while it waits", {LoadPriorityType::Bottom, LoadPriorityType::UI}},
        {"asked for twice", {LoadPriorityType::Default, LoadPriorityType::Default}},
    };
    for (const Case& one : cases) {
        // Solo goes first at the lowest priority and is not released, so it must come through
        // while the chain behind it is given up.
        load(Solo, LoadPriorityType::Bottom);
        for (const int priority : one.priorities) load(Top, priority);
        // Every ask counts as a user, so there are as many releases as asks, and only the last one
        // frees the chain.
        for (size_t i = 0; i < one.priorities.size(); ++i) LoadControl::unloadOne(Top);
        EXPECT_THAT(settle(), ElementsAre(Solo)) << one.name;
        for (const int bundle : {Base - 1, Middle - 1, Top - 1})
            EXPECT_FALSE(LoadControl::hasResource(bundle)) << one.name;
        EXPECT_EQ(openBundles(), 1U) << one.name;

        load(Top);
        EXPECT_THAT(settle(), ElementsAre(Top)) << one.name << ": asked for again, it loads";
        LoadControl::unloadList(std::vector{Top, Solo});
        passKeepTime();
    }
    // Three cases with three bundles each, each bundle given up once.
    EXPECT_EQ(logged("checkNodeFree"), 9);
    EXPECT_EQ(logged("不该出现的情况") + logged("出错"), 0);
}

/// A release puts a resource on its keep time, however short memory is: asked for again within it, it is served from
/// memory, and a keep check once it is out frees it.
TEST_F(Loading, AReleasedResourceIsKeptForItsKeepTimeEvenWhenMemoryRunsLow) {
    // The first settle discards the callback of this load, so the Solo seen later can only come
    // from the repeat.
    load(Solo);
    settle();
    const Ref<platform::Asset> asset = LoadControl::getResource(Solo);
    LoadControl::unloadOne(Solo);
    platform::Application::onLowMemory();
    EXPECT_EQ(LoadControl::getResource(Solo), asset);
    // No frame runs before the check, so the callback has to come from within this call.
    load(Solo);
    EXPECT_THAT(done, ElementsAre(Solo)) << "it is there at once";
    LoadControl::unloadOne(Solo);
    passKeepTime();
    EXPECT_FALSE(LoadControl::hasResource(Solo));
    EXPECT_EQ(openBundles(), 0U);
}

/// Whatever state its loads are in, clearing drops them all and leaves nothing behind: no load goes on after it.
TEST_F(Loading, ClearingInEveryStateOfALoadLeavesNothingBehind) {
    for (int moment = 0; moment < 6; ++moment) {
        load(Top);
        load(Solo);
        frames(moment);
        LoadControl::clearAllResource();
        LoadControl::registBundleOver();
        // The returned callbacks are thrown away: in later rounds some loads may have ended before
        // the clearing. The frames give a load that wrongly survived time to show itself.
        settle();
        EXPECT_FALSE(LoadControl::hasResource(Top) || LoadControl::hasResource(Solo)) << moment;
        EXPECT_EQ(openBundles(), 0U) << moment;
        load(Solo);
        EXPECT_THAT(settle(), ElementsAre(Solo)) << moment;
        LoadControl::clearAllResource();
        LoadControl::registBundleOver();
    }
    EXPECT_EQ(logged("未清理干净") + logged("不该出现的情况") + logged("出错"), 0);
}

TEST_F(Loading, AFileMovesUpWithItsDependenciesAndTheQueueWaitsBehindThem) {
    load(Top, LoadPriorityType::Bottom);
    load(Solo, LoadPriorityType::Default);
    // The second ask raises the waiting file, and the bundles it needs have to rise with it.
    // Otherwise Top would wait at high priority for bundles still queued behind Solo.
    load(Top, LoadPriorityType::UI);
    frames(3);
    // After three frames the chain has reached Middle while Solo has not called back. Top ends up
    // with two callbacks, one for each ask.
    EXPECT_TRUE(LoadControl::hasResource(Middle - 1));
    EXPECT_THAT(done, IsEmpty());
    EXPECT_THAT(settle(), UnorderedElementsAre(Top, Top, Solo));
}

TEST_F(Loading, BadRequestsAreReportedEveryTimeAndTakeNoLoader) {
    for (int i = 0; i < 10; ++i) {
        // i / 2 asks for each name twice, and both asks must be reported. A name gets its id once:
        // absent0.png takes 1,000,000 and absent1.png 1,000,001, where an id per ask would have
        // made it 1,000,002.
        EXPECT_REPORT(LoadControl::loadOne(fmt::format("absent{}.png", i / 2), note(0)), "不该没有包信息");
        load(Unlisted);
        frames(2);
        LoadControl::unloadOne(Unlisted);
    }
    expectedFaults = 10;
    EXPECT_EQ(LoadControl::getResourceIDByNameAbs("absent1.png"), 1'000'001);
    EXPECT_EQ(LoadControl::getResourceIDByName("absent"), -1);
    EXPECT_EQ(logged("找不到该名字的资源编号:\nabsent.prefab"), 1);
    EXPECT_REPORT(load(Base - 1), "不该有包资源");
    EXPECT_REPORT(load(999), "不存在的资源id,999");
    EXPECT_REPORT(LoadControl::registResource("base.txt", 998), "registResource已存在的name");

    // After ten loads that could not start, and with a damaged bundle in front, Solo must still
    // find a free loader.
    load(Damaged);
    load(Solo);
    EXPECT_THAT(settle(), ElementsAre(Solo));
    frames(3, 1000);
    // The first try fails at once and the retry two seconds later; the next would be due after
    // four, beyond the three seconds stepped here.
    EXPECT_EQ(logged("io出错:,4,damaged.bundle"), 2) << "it is tried again every two seconds";
}

TEST_F(Loading, RandomLoadsAndReleasesAlwaysSettle) {
    // The fixed seed gives the same draws in each run, so a failing step can be reached again.
    std::mt19937 random(7);
    const int ids[] = {Base, Middle, Top, Solo, LooseBin};
    std::vector<int> held;
    for (int step = 0; step < 3000; ++step) {
        // Holds at most four at a time, and the same id may be among them more than once, which
        // exercises the counting of users.
        if (held.empty() || (held.size() < 4 && random() % 2 == 0)) {
            load(held.emplace_back(ids[random() % std::size(ids)]), static_cast<int>(random() % 13));
        } else {
            std::shuffle(held.begin(), held.end(), random);
            LoadControl::unloadOne(held.back());
            held.pop_back();
        }
        // No frame or one of up to 700 ms: releases are often followed by a new ask within the
        // keep time, and at other times the resource is already gone.
        frames(static_cast<int>(random() % 2), 1 + static_cast<int>(random() % 700));
        // Settling after each step would hide overlapping loads, so it happens only every fiftieth
        // step, 60 times in all. Whatever is held then must be loaded.
        if (step % 50 != 0) continue;
        settle();
        for (const int id : held) ASSERT_TRUE(LoadControl::hasResource(id)) << "step " << step;
    }
    LoadControl::unloadList(held);
    passKeepTime();
    EXPECT_EQ(openBundles(), 0U);
    EXPECT_EQ(logged("出错") + logged("存活") + logged("没删掉"), 0);
}

TEST_F(Loading, AToolHoldsOneResourceAndDropsStaleCompletions) {
    LoadTool tool;
    tool.loadOne(Top, note(Top));
    // Asking for another resource gives up the first one, so Top never calls back. Repeating the
    // same id adds neither a load nor a callback.
    tool.loadOne(Solo, note(Solo));
    tool.loadOne(Solo);
    EXPECT_THAT(settle(), ElementsAre(Solo));
    EXPECT_EQ(openBundles(), 1U);

    tool.loadOne(Base, note(Base));
    LoadControl::clearAllResource();
    LoadControl::registBundleOver();
    // The clearing has already taken away the load that the tool still remembers. Its own clear
    // must notice that and not release a second time, which would be logged as a count error.
    tool.clear();
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_EQ(openBundles(), 0U);
    EXPECT_EQ(logged("引用计数出错"), 0);
}

TEST_F(Loading, APoolReusesObjectsWithinItsLimitsAndThenReleasesTheTemplate) {
    constexpr int type = AssetPoolType::SceneEffect;
    AssetPoolControl::registPool(type, 2, 5000);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) AssetPoolControl::loadOne(type, Template, note(i));
        EXPECT_THAT(done, IsEmpty()) << "the template is not loaded";
        EXPECT_THAT(settle(), ElementsAre(0, 1, 2));
        std::array<Ref<SceneObject>, 3> objects;
        for (auto& object : objects) object = AssetPoolControl::getAsset(type, Template);
        // Three objects come back to a pool that holds two, so the one returned first is destroyed
        // and the others are kept but inactive.
        for (auto& object : objects) AssetPoolControl::unloadOne(type, Template, object);
        EXPECT_FALSE(objects[0]->exists());
        EXPECT_FALSE(objects[1]->activeInHierarchy());
        // The older of the two kept objects is handed out first. This call adds a user as well,
        // which the release after it takes away again.
        EXPECT_EQ(AssetPoolControl::getAssetAndIncrease(type, Template), objects[1]);
        AssetPoolControl::unloadOne(type, Template, objects[1]);

        // Four seconds are within the pool's 5000 ms and eight are beyond it. Then the objects go,
        // and with them the hold on the template, so the second round has to load it afresh.
        frames(4, 1000);
        EXPECT_TRUE(objects[2]->exists());
        frames(4, 1000);
        EXPECT_FALSE(objects[1]->exists() || objects[2]->exists() || LoadControl::hasResource(Template));
    }
    EXPECT_FALSE(AssetPoolControl::getAsset(AssetPoolType::UnitHead, Template));
    EXPECT_EQ(logged("未注册AssetPoolType"), 1);
}

TEST_F(Loading, APoolToolGivesBackWhatItShowsAndWhatItGaveUpOn) {
    Ref<SceneObject> shown;
    AssetPoolLoadTool tool(
        AssetPoolType::Default, [&](const Ref<SceneObject>& object) { shown = object; }, note(0));
    tool.loadOne(Template);
    settle();
    tool.loadOne(Top);
    EXPECT_TRUE(shown->activeInHierarchy()) << "it stays until the next one arrives";
    tool.clear();
    EXPECT_THAT(settle(), ElementsAre(0));
    EXPECT_FALSE(shown->activeInHierarchy());
    // What is open is the template's bundle, held by the pool for the object it got back. Top was
    // given up before it arrived and leaves none of its three bundles open.
    EXPECT_EQ(openBundles(), 1U);

    // Destroyed behind the pool's back, the kept object can no longer be handed out, and the tool
    // has to report that it got none.
    shown->destroy();
    EXPECT_REPORT(tool.loadOne(Template), "获取Asset为空");
}

// A fault in one of these is logged in the exception form of the log facade, and the loading goes on.
TEST_F(Loading, AFailingPoolCallbackBundleUnloadOrLoadStartIsLoggedAsItsExceptionText) {
    // Throws only after the base class has done its work, so the object really is disposed of when
    // the error is raised.
    struct Fragile : SceneObject {
        using SceneObject::SceneObject;
        void dispose() override {
            SceneObject::dispose();
            throw std::runtime_error("a broken unload");
        }
    };
    // Replaces the decoder of the set-up and must come before the template is first loaded.
    platform::Assets::setDecoder(platform::AssetKind::Effect, [] { return make<Fragile>("template"); });
    AssetPoolControl::registPool(AssetPoolType::SceneEffect, 2, 5000);
    AssetPoolControl::loadOne(AssetPoolType::SceneEffect, Template, [] { throw std::runtime_error("a broken pool"); });
    AssetPoolControl::loadOne(AssetPoolType::SceneEffect, Template, note(Template));
    EXPECT_THAT(settle(), ElementsAre(Template));
    // No object was taken out, so the two asks are given back with null, one release for each.
    AssetPoolControl::unloadOne(AssetPoolType::SceneEffect, Template, nullptr);
    AssetPoolControl::unloadOne(AssetPoolType::SceneEffect, Template, nullptr);
    frames(8, 1000);
    EXPECT_FALSE(LoadControl::hasResource(Template));

    load(Unlisted);
    load(Solo);
    EXPECT_THAT(settle(), ElementsAre(Solo)) << "a load that cannot start keeps no loader";
    expectedFaults = 3;
    // One text for each of the three expected faults. The whole log line is compared and must
    // occur exactly once, so an error logged twice or in another form fails too.
    for (const std::string text :
         {"a broken pool\n\n", "a broken unload\n\n", "不该找不到资源数据,unlisted.bundle\n\n\n"}) {
        EXPECT_EQ(std::ranges::count(lines, text), 1) << text << testing::PrintToString(lines);
    }
}

TEST_F(Loading, TheProbeSaysThatItsTestFolderIsMissing) {
    VornaSetup::getRoot()->addComponent<LoadModel>();
    settle();
    EXPECT_EQ(logged("加载失败"), 1);
}

}  // namespace
