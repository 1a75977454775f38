#include "elements/FlyCurrency1.h"
#include "elements/LayerUI.h"
#include "elements/SystemLoading.h"
#include "elements/SystemSuitableAge.h"
#include "elements/TipsTopBar.h"
#include "elements/UILoading.h"
#include "elements/UIMain.h"
#include "tests/support/game/RunningGame.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/sdk/BIControl.h"
#include "vorna-framework/app/view/StrategyHandle.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/app/view/WidgetResLoader.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-game/app/AllElements.h"
#include "vorna-game/app/GWidgetControl.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/city/LayerLifeLogic.h"
#include "vorna-game/main/common/MessageBoxes.h"
#include "vorna-game/main/loading/UILoadingLogic.h"
#include "vorna-game/main/settings/UISettingLogic.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/render/Texture.h"
#include "vorna-platform/render/TextureStore.h"
#include "vorna-platform/ui/Image.h"
#include "vorna-platform/ui/ProgressBar.h"
#include "vorna-platform/ui/Stage.h"

namespace Vorna {
namespace {

using testing::ElementsAre;

struct Views : RunningGame {
    void SetUp() override {
        RunningGame::SetUp();
        runToMainScreenWithoutTutorial();
    }

    static std::vector<std::string> layer(int viewType) {
        std::vector<std::string> names;
        for (const auto& child : ui::Root::instance()->getChildAt<ui::Component>(viewType - 1)->getChildren()) {
            const auto model = child.as<BaseModel>();
            // A model left behind by its logic goes by its own name.
            const Ref<ALogic> logic = model ? model->boundLogic() : nullptr;
            names.emplace_back(logic ? logic->name : child->name);
        }
        return names;
    }

    static Ref<BaseLogic> board(std::string name) {
        const auto logic = make<BoardCadpaLogic>();
        logic->name = std::move(name);
        return logic;
    }

    static void pressBack() {
        using platform::InputEvent;
        platform::Input::post({.type = InputEvent::Type::KeyDown, .key = platform::Key::Escape});
        platform::Input::post({.type = InputEvent::Type::KeyUp, .key = platform::Key::Escape});
        run(2);
    }
};

/// Writes down its hooks.
template <class Self, class Model>
struct Traced : ViewLogic<Self, Model> {
    static inline std::vector<std::string> steps;
    void onCreate() override { steps.push_back("create"); }
    void onLoadStart() override { steps.push_back("load"); }
    void onLoadEnd() override { steps.push_back("loaded"); }
    void onShow() override { steps.push_back("show"); }
    void onEnable() override { steps.push_back("enable"); }
    void onEnterStart() override { steps.push_back("enter"); }
    void onEnterEnd() override { steps.push_back("entered"); }
    void onExitStart() override { steps.push_back("exit"); }
    void onExitEnd() override { steps.push_back("exited"); }
    void onDisable() override { steps.push_back("disable"); }
    void onDispose() override { steps.push_back("dispose"); }
};

struct TracedBoard : Traced<TracedBoard, BoardCadpa> {};

TEST_F(Views, EveryElementBindsAndLeavesNothingBehind) {
    std::set<std::string_view> packages;
    for (const ElementInfo* element : allElements()) packages.insert(element->package);
    for (const std::string_view package : packages) WidgetResLoader::loadPackageRes(std::string(package), nullptr);
    run(120);
    std::set<std::string_view> addresses;
    for (const ElementInfo* element : allElements()) {
        EXPECT_TRUE(addresses.insert(element->address).second) << element->name << " shares its address";
        const Ref<ui::Widget> built = element->create("none");
        ASSERT_TRUE(built) << element->name;
        EXPECT_EQ(static_cast<bool>(built.as<IModel>()), element->name != "LayerAdventure") << element->name;
        built->dispose();
        ASSERT_EQ(platform::faultCount(), 0) << element->name;
    }
}

/// The top bar lives inside the main screen, and nothing opens the adventure layer: each is drawn on its own. The
/// button layer holds only a text that no code writes, so its picture is the main screen that it lies over.
TEST_F(Views, HostedAndDormantViewsHaveTheirPictures) {
    const Ref<ui::Component> uiLayer = ui::Root::instance()->getChildAt<ui::Component>(EnumViewType::UI - 1);
    const Ref<ui::Component> main = uiLayer->getChildAt<ui::Component>(0);
    ASSERT_EQ(main.as<BaseModel>()->boundLogic()->name, "UIMainLogic");
    ASSERT_TRUE(main->getChild("ui"));
    gallery("LayerUI");
    const std::vector<Ref<ui::Widget>> parts = main->getChildren();
    const Ref<ui::Widget> topBar = main->getChild("topitem");
    for (const Ref<ui::Widget>& part : parts) part->setVisible(part == topBar);
    run(2);
    gallery("TipsTopBar");
    for (const Ref<ui::Widget>& part : parts) part->setVisible(true);

    WidgetResLoader::loadPackageRes("adventure", nullptr);
    run(30);
    const std::vector<const ElementInfo*> elements = allElements();
    const auto adventure = std::ranges::find(elements, "LayerAdventure", &ElementInfo::name);
    ASSERT_NE(adventure, elements.end());
    const Ref<ui::Widget> layer = (*adventure)->create("none");
    EXPECT_FALSE(layer.as<IModel>());
    uiLayer->addChild(layer);
    layer->setSize(main->width(), main->height());
    run(2);
    gallery("LayerAdventure");
    layer->dispose();
}

TEST_F(Views, ABoardGoesThroughItsPhasesAndGivesItsPackageBack) {
    TracedBoard::show();
    run(60);
    EXPECT_EQ(WidgetResLoader::refCount("load"), 1);
    TracedBoard::dispose(-1);
    EXPECT_THAT(TracedBoard::steps, ElementsAre("create", "load", "loaded", "show", "enable", "enter", "entered",
                                                "exit", "exited", "disable", "dispose"));
    EXPECT_FALSE(ui::Package::getByName("load"));

    TracedBoard::steps.clear();
    TracedBoard::show();
    run(5);
    TracedBoard::dispose(-1);
    run(60);
    EXPECT_THAT(TracedBoard::steps, testing::Not(testing::Contains("entered")));
}

/// Made ahead, a view shows as it opens and the packages are held once; opened before its model is made, it makes
/// its own, and what was loaded for the other is given back.
TEST_F(Views, AViewMadeAheadShowsAtOnceAndHoldsItsPackageOnce) {
    for (const bool waits : {true, false}) {
        TracedBoard::makeAhead();
        if (waits) run(60);
        TracedBoard::show();
        if (waits) {
            const Ref<ui::Component> boards = ui::Root::instance()->getChildAt<ui::Component>(EnumViewType::Board - 1);
            const auto children = boards->getChildren();
            const auto board = std::ranges::find_if(
                children, [](const Ref<ui::Widget>& child) { return static_cast<bool>(child.as<BoardCadpa>()); });
            ASSERT_NE(board, children.end());
            EXPECT_TRUE((*board)->visible());
        }
        run(60);
        EXPECT_EQ(WidgetResLoader::refCount("load"), 1) << waits;
        TracedBoard::dispose(-1);
        run(60);
        EXPECT_FALSE(ui::Package::getByName("load")) << waits;
    }
}

/// Made ahead, a view's items start nothing before it opens: none is updated or shown until then, and each is as the
/// view opens.
TEST_F(Views, TheItemsOfAViewMadeAheadStartWhenItOpens) {
    const auto shownButtons = [] {
        int count = 0;
        GameC::widget->forEachLogic([&](ALogic& logic) { count += dynamic_cast<Button9Logic*>(&logic) != nullptr; });
        return count;
    };
    const int before = shownButtons();
    TracedBoard::makeAhead();
    run(60);
    EXPECT_EQ(shownButtons(), before);
    TracedBoard::show();
    EXPECT_EQ(shownButtons(), before + 1);
    GameC::widget->forEachLogic([](ALogic& logic) {
        if (dynamic_cast<Button9Logic*>(&logic)) {
            EXPECT_TRUE(logic.isEnable);
        }
    });
    TracedBoard::dispose(-1);
    run(60);
}

TEST_F(Views, OneClosedWhileLoadingNeverShowsAndHoldsNoPackage) {
    std::optional<bool> shown;
    SystemLoadingLogic::dispose(SystemLoadingLogic::show(nullptr, [&](bool result) { shown = result; }));
    run(30);
    EXPECT_EQ(shown, false);
    EXPECT_EQ(WidgetResLoader::refCount("System"), 0);
    EXPECT_EQ(SystemLoadingLogic::show("other", nullptr, nullptr), -1);
    EXPECT_EQ(GameC::widget->addView(nullptr), -1);
}

TEST_F(Views, TheMaskFollowsTheTopBoardAndTheBackKeyClosesFromTheTop) {
    GameC::widget->addView(board("lower"));
    run(30);
    GameC::widget->addView(board("upper"));
    Utils::Tip("且慢");
    run(5);
    EXPECT_THAT(layer(EnumViewType::Board), ElementsAre("lower", "_mask", "upper"));
    pressBack();
    EXPECT_THAT(layer(EnumViewType::Tips), ElementsAre());
    pressBack();
    EXPECT_THAT(layer(EnumViewType::Board), ElementsAre("_mask", "lower"));
    pressBack();
    pressBack();
    EXPECT_THAT(layer(EnumViewType::Board), ElementsAre());
    EXPECT_THAT(layer(EnumViewType::UI), ElementsAre("UIMainLogic"));
}

TEST_F(Views, StackedSettingsAndGiftCodeDimTheSceneOnceUnderTheTopOne) {
    UISettingLogic::show();
    run(30);
    UIDuihuanLogic::show();
    run(30);
    EXPECT_THAT(layer(EnumViewType::UI), ElementsAre("UIMainLogic", "UISettingLogic", "_mask", "UIDuihuanLogic"));
    GameC::widget->addView(board("rewards"));
    run(30);
    EXPECT_THAT(layer(EnumViewType::UI), ElementsAre("UIMainLogic", "UISettingLogic", "UIDuihuanLogic"));
    EXPECT_THAT(layer(EnumViewType::Board), ElementsAre("_mask", "rewards"));
}

TEST_F(Views, QueuedBoardsOpenOneAtATimeLowestLayerFirst) {
    Utils::showListView(board("first"), nullptr, 0);
    Utils::showListView(board("late"), nullptr, 2);
    GWidgetControl::get().withdrawListView(Utils::showListView(board("withdrawn"), nullptr, 0));
    Utils::showListView(board("urgent"), nullptr, 1);
    for (const char* expected : {"first", "urgent", "late"}) {
        run(30);
        EXPECT_THAT(layer(EnumViewType::Board), ElementsAre("_mask", expected));
        pressBack();
    }
    EXPECT_THAT(layer(EnumViewType::Board), ElementsAre());
}

TEST_F(Views, LayersAndFullScreenViewsFollowTheScreen) {
    const auto view = make<LayerUILogic>();
    GameC::widget->addView(view);
    platform::Screen::setSize(375, 812);
    run(3);
    EXPECT_FLOAT_EQ(view->model().height(), 1624);
}

/// Closes the other board at once from its first update.
struct Closer : ViewLogic<Closer, BoardCadpa> {
    static inline int other = -1;
    void onUpdate(int) override {
        if (other != -1) GameC::widget->removeView(std::exchange(other, -1), true);
    }
};

struct Counted : ViewLogic<Counted, BoardCadpa> {
    static inline int updates = 0, languageChanges = 0;
    void onUpdate(int) override { ++updates; }
    void onChangeLanguage() override { ++languageChanges; }
};

TEST_F(Views, AViewClosedByAnotherInTheFrameGetsNoMoreUpdates) {
    Closer::show();
    const int counted = Counted::show();
    run(60);
    ASSERT_GT(Counted::updates, 0);
    Closer::other = counted;
    const int before = Counted::updates;
    run(5);
    EXPECT_EQ(Counted::updates, before);
    EXPECT_EQ(platform::faultCount(), 0);
}

/// Throws, once, from the hook that `step` names.
struct Failing {
    static inline std::string step;
    static void at(const std::string& hook) {
        if (step != hook) return;
        step.clear();
        throw std::runtime_error("the view failed at " + hook);
    }
};

struct FailingBoard : ViewLogic<FailingBoard, BoardCadpa> {
    static inline int closed = 0;
    void onUpdate(int) override { Failing::at("update"); }
    void onChangeLanguage() override { Failing::at("language"); }
    void onDispose() override {
        ++closed;
        Failing::at("dispose");
    }
};

struct FailingTopBar : ViewLogic<FailingTopBar, TipsTopBar> {
    void onShow() override { Failing::at("child show"); }
};

/// A main screen whose top bar fails as it shows.
struct Nesting : ViewLogic<Nesting, UIMain> {
    void bindChilds() override { makeChild<FailingTopBar>("topitem"); }
};

TEST_F(Views, AViewThatFailsIsLoggedAsItsExceptionTextAndTheOthersGoOn) {
    struct Site {
        std::string hook;
        std::function<void()> provoke;
        /// What the other view does meanwhile.
        const int* goesOn = &Counted::updates;
    };
    const std::vector<Site> sites{
        {"update", [] { run(1); }},
        // As a change of language reaches the views.
        {"language",
         [] {
             GameC::player->dispatchNormal(EnumCommonEvent::refreshLanguage);
             run(1);
         },
         &Counted::languageChanges},
        // As a close button closes every board of its kind: the first of three fails, and no board stays behind.
        {"dispose",
         [] {
             FailingBoard::show();
             FailingBoard::show();
             run(60);
             FailingBoard::closed = 0;
             EXPECT_NO_THROW(FailingBoard::dispose(-1));
             run(60);
             EXPECT_EQ(FailingBoard::closed, 3);
             EXPECT_TRUE(std::ranges::none_of(GameC::widget->views(), [](const Ref<BaseLogic>& view) {
                 return static_cast<bool>(view.as<FailingBoard>());
             }));
             EXPECT_THAT(layer(EnumViewType::Board), ElementsAre("_mask", "BoardCadpaLogic"));
         }},
        {"child show",
         [] {
             Nesting::show();
             run(60);
         }},
    };
    for (const Site& site : sites) {
        // Walked after the failing one.
        FailingBoard::show();
        const int counted = Counted::show();
        run(60);
        std::vector<std::string> lines;
        Ctrl::setPrintFunc([&](const std::string& line) { lines.push_back(line); });
        Failing::step = site.hook;
        const int before = *site.goesOn;
        site.provoke();
        EXPECT_GT(*site.goesOn, before) << site.hook << ": the other view goes on";
        Failing::step.clear();
        run(2);
        Ctrl::setPrintFunc(nullptr);
        const std::string message = "the view failed at " + site.hook;
        EXPECT_TRUE(std::ranges::any_of(lines,
                                        [&](const std::string& line) {
                                            return line.find(message + "\n") != std::string::npos &&
                                                   line.ends_with("\n");
                                        }))
            << site.hook << " in the exception form of the log facade: " << testing::PrintToString(lines);
        EXPECT_TRUE(std::ranges::none_of(lines, [&](const std::string& line) {
            return line.find(": " + message) != std::string::npos;
        })) << site.hook;
        FailingBoard::dispose(-1);
        Nesting::dispose(-1);
        GameC::widget->removeView(counted, true);
        run(60);
        expectedFaults = platform::faultCount();
    }
    EXPECT_EQ(expectedFaults, static_cast<int>(sites.size()));
}

TEST_F(Views, OpeningAndClosingLeavesTheLiveObjectsAsTheyWere) {
    const auto cycle = [] {
        Utils::MessageBox("要走了吗？", nullptr);
        run(2);
        UIPanel5Logic::dispose(-1);
        run(2);
    };
    cycle();
    const int before = Object::liveCount();
    for (int i = 0; i < 20; ++i) cycle();
    EXPECT_LE(Object::liveCount(), before + 5);
}

TEST_F(Views, TheViewsThatOnlyWaitForACallerCanBeShown) {
    SystemSuitableAgeLogic::show();
    run(30);
    gallery("SystemSuitableAge");
    SystemSuitableAgeLogic::dispose(-1);
    SystemLoadingLogic::show();
    run(30);
    EXPECT_THAT(layer(EnumViewType::System), ElementsAre("SystemLoadingLogic"));
    gallery("SystemLoading");
}

/// The main screen is made while the loading bar runs. It shows in the frame after the bar ends, and every picture that
/// its first frame draws has begun to decode by then: that frame waits for no decoding that the bar had time for.
TEST_F(RunningGame, TheMainScreenIsMadeWhileTheLoadingBarRunsAndShowsAsItEnds) {
    // The bar's value, while the loading screen is there.
    const auto bar = [] {
        const Ref<ui::Component> views = ui::Root::instance()->getChildAt<ui::Component>(EnumViewType::UI - 1);
        for (const auto& child : views->getChildren()) {
            if (const Ref<UILoading> loading = child.as<UILoading>()) return loading->loadbar->value();
        }
        return 0.0;
    };
    const auto mainIsSeen = [] {
        const Ref<UIMainLogic> main = UIMainLogic::instance.lock();
        return main && main->hasModel() && main->component()->visible();
    };
    // From the frame that brings the bar within a frame of its end: the frames take 16 or 17 ms.
    constexpr double FrameMs = 17;
    int frame = 0;
    for (; frame < 600 && bar() < 1500 - FrameMs && !mainIsSeen(); ++frame) run(1);
    ASSERT_GE(bar(), 1500 - FrameMs);
    int waited = 0;
    for (; waited < 60 && !mainIsSeen(); ++waited) run(1);
    EXPECT_LE(waited, 2);

    std::vector<std::string> undecoded;
    ui::Stage::forEachVisible([&](const Ref<ui::Widget>& widget) {
        const auto* picture = dynamic_cast<const ui::PictureWidget*>(widget.get());
        const platform::Texture* texture = picture ? picture->texture() : nullptr;
        if (texture && !texture->store().pixels.valid() && texture->store().handle == 0) {
            undecoded.push_back(widget->name);
        }
    });
    EXPECT_THAT(undecoded, testing::IsEmpty());
}

/// The loading screen lets its pictures go as the main screen shows, and they are kept for their keep time as every
/// released resource is: the next keep check frees them.
TEST_F(RunningGame, TheLoadingScreensPicturesGoAtTheKeepCheckAfterTheMainScreenShows) {
    const auto loadingPictures = [] {
        int held = 0;
        for (const Ref<BundleInfoData>& bundle : LoadControl::getBundleInfoDic()) {
            for (const int id : bundle->assets) {
                held += LoadControl::getResourceNameByID(id).starts_with("automatic_widget_texture/load/") &&
                        LoadControl::hasResource(id);
            }
        }
        return held;
    };
    const auto mainIsSeen = [] {
        const Ref<UIMainLogic> main = UIMainLogic::instance.lock();
        return main && main->hasModel() && main->component()->visible();
    };
    for (int frame = 0; frame < 600 && !mainIsSeen(); ++frame) run(1);
    ASSERT_TRUE(mainIsSeen());
    EXPECT_GT(loadingPictures(), 0);
    // One keep time and one check later: the frames take 16 or 17 ms.
    run(2 * 1000 / 16 + 1);
    EXPECT_EQ(loadingPictures(), 0);
}

/// The start's events, each with the main screen's state as it is sent.
struct StartEvents : RunningGame {
    void afterSettings() override {
        BIControl::addHandleDataFunc([this](BIDictDynamicData& event, const auto&, const auto&) {
            BIParams params;
            event.onSetParams(params);
            std::string line = event.logKey();
            for (const auto& [key, value] : params.entries()) {
                if (key == "initid") line += " " + value;
            }
            if (line.starts_with("init") || line == "login")
                sent.push_back(line + (UIMainLogic::instance ? " shown" : ""));
        });
    }
    std::vector<std::string> sent;
};

/// The main screen, made while the bar runs, still opens only after the loading screen's events and the last of them.
TEST_F(StartEvents, TheStartsEventsComeInOrderAndTheMainScreenAfterThem) {
    runToMainScreen();
    EXPECT_THAT(sent, testing::ElementsAre("init 0", "init 1", "login", "init 2"));
}

/// Every text that a built element draws, its decoration included, in whichever of its pages it shows.
void collectTexts(const Ref<ui::Widget>& widget, std::vector<std::string>& texts) {
    if (!widget->text().empty()) texts.push_back(widget->text());
    for (const Ref<ui::Widget>& part : widget->parts()) collectTexts(part, texts);
}

/// A board or screen shows its own data, titles, controls and the labels that say what a value is: no element carries
/// a line of its own telling the player to tap anywhere, how to play, or what the feature is about.
TEST_F(Views, NoElementCarriesAHintLineOfItsOwn) {
    static constexpr std::string_view Hints[] = {
        "点击空白处",         "点击任意处",   "出招",         "逐招相克",         "每件家具都有加成",
        "可提高化形的成功率", "十形皆已修成", "歇息一阵",     "江湖声名更上一层", "少侠不在的时候",
        "集齐画卷",           "只闻其名",     "对上江湖暗号", "一拳一脚",         "环环相克",
        "美言几句",           "但说无妨",     "沉迷游戏",     "可揭开画卷",
    };
    std::set<std::string_view> packages;
    for (const ElementInfo* element : allElements()) packages.insert(element->package);
    for (const std::string_view package : packages) WidgetResLoader::loadPackageRes(std::string(package), nullptr);
    run(120);
    for (const ElementInfo* element : allElements()) {
        const Ref<ui::Widget> built = element->create("none");
        ASSERT_TRUE(built) << element->name;
        std::vector<std::string> texts;
        collectTexts(built, texts);
        for (const std::string& text : texts) {
            for (const std::string_view hint : Hints) {
                EXPECT_EQ(text.find(hint), std::string::npos) << element->name << " says \"" << text << '"';
            }
        }
        built->dispose();
    }
}

TEST_F(Views, TheStreetCoastsAtTheSpeedOfItsFramesHoweverLongTheirMovesTakeToHandle) {
    using platform::InputEvent;
    UIMainLogic::selectPage(MainPage::life);
    run(30);
    const Ref<ui::Widget> street = LayerLifeLogic::instance.lock()->model().qian;
    // Each move takes a moment to handle, as it does on a device.
    const Callback<void(ui::Event&)> slowly = [](ui::Event&) { platform::Clock::advanceUs(200); };
    ui::Stage::onTouchMove.add(slowly);
    const auto pointer = [](InputEvent::Type type, float x) {
        platform::Input::post({.type = type, .position = {x, 600}});
    };
    pointer(InputEvent::Type::PointerDown, 400);
    run(1);
    for (const float x : {396.0f, 392.0f}) {
        pointer(InputEvent::Type::PointerMove, x);
        run(1);
    }
    // A move, and a lift a pixel further on, in one frame: the lift moves the finger too.
    pointer(InputEvent::Type::PointerMove, 391);
    pointer(InputEvent::Type::PointerUp, 390);
    run(1);
    const float released = street->x();
    run(120);
    ui::Stage::onTouchMove.remove(slowly);
    EXPECT_LT(released - street->x(), 100) << "a fling of the last pixel over a fifth of a millisecond";
    EXPECT_LT(street->x(), released);
}

}  // namespace
}  // namespace Vorna
