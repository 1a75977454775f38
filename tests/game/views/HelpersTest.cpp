/*
 * Exercises the shared view helpers inside a running game: attempt buttons, message boxes, text
 * fields, loaders, effects, skeletons, flights, sound, keys and the camera. Widgets under test
 * usually hang on a host component that the fixture puts under the root, and views opened by a
 * helper are read back as the newest in the view list. Whatever takes time gets its frames from
 * run(), so the order of act, run and check matters, and several tests change or dispose something
 * before the first run() to catch work still under way.
 */
#include "tests/support/framework/FolderServer.h"
#include "tests/support/game/RunningGame.h"
#include "vorna-framework/app/flow/AudioControl.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/save/LocalSaveControl.h"
#include "vorna-framework/app/view/GameObjectLoader.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-framework/engine/ui/CameraControl.h"
#include "vorna-framework/engine/ui/SKeyboardControl.h"
#include "vorna-game/app/FlyUtils.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/app/SkeletonAnimManager.h"
#include "vorna-game/main/common/AttemptButtons.h"
#include "vorna-game/main/common/MessageBoxes.h"
#include "vorna-platform/render/Image.h"
#include "vorna-platform/render/Texture.h"
#include "vorna-platform/skeleton/SkeletonAnimation.h"

namespace Vorna {
namespace {

using platform::InputEvent;
using platform::Key;
using testing::ElementsAre;

// Durations are counts for run(): 60 make a second, so Video waits 240, enough for a started video
// to end and pay.
constexpr int Second = 60;
constexpr int Video = 4 * Second;
constexpr auto Diamond = ECurrencyType::diamond;

struct Helpers : RunningGame {
    void SetUp() override {
        RunningGame::SetUp();
        runToMainScreenWithoutTutorial();
        ui::Root::instance()->addChild(host);
    }

    template <class T>
    Ref<T> hosted(Ref<T> widget) {
        host->addChild(widget);
        return widget;
    }

    // Looks only at the view opened last and gives null if that one is of another class, so call
    // it right after the action that opens the view. The list must not be empty.
    template <class Logic>
    static Ref<Logic> newest() {
        return GameC::widget->views().back().as<Logic>();
    }

    // GoogleTest builds a new fixture for each test, so each starts with an empty host.
    const Ref<ui::Component> host = make<ui::Component>();
};

TEST_F(Helpers, AnAttemptButtonSpendsFreeThenDiamondsThenVideosAndPaysALateVideo) {
    const auto rule = GFrequencyConfig::getG(AttemptRule::boardWalk);
    // The count is of attempts already used. With 3 free and 2 for diamonds, counts 0 to 2 are
    // free, 3 and 4 cost diamonds, and 5 is the first to need a video.
    const int firstVideo = rule->freeNum + rule->diamondBuyNum;
    const auto button = hosted(threeBtn_1::create());
    std::vector<int> counts;
    const auto startAt = [&](int count) {
        button->logic()->initItem(AttemptRule::boardWalk, count, [&](int now) { counts.push_back(now); });
    };

    startAt(0);
    // One free attempt is left, so a single click uses up the tier and turns the button to its
    // diamond page.
    startAt(rule->freeNum - 1);
    button->tiaozhanbtn->fireClick();
    EXPECT_EQ(button->c1->selectedPage(), "diamond");
    // One diamond short: the click must bring the tip and leave the count alone. The exact price
    // then goes through and leaves zero.
    CurrencySystemUtils::setDiamond(rule->diamondNum - 1);
    button->goldbtn->fireClick();
    EXPECT_EQ(newest<TipsTextLogic>()->showData().text, "钻石不足");
    CurrencySystemUtils::setDiamond(rule->diamondNum);
    button->goldbtn->fireClick();
    EXPECT_EQ(CurrencySystemUtils::getCurrencyNum(Diamond), 0);

    startAt(firstVideo);
    button->adbtn->fireClick();
    // The button goes while its video still plays. The callback must come all the same, as the
    // player has earned the attempt.
    button->dispose();
    run(Video);
    // One entry for each paid attempt: free, diamond, video. Neither initItem() nor the refused
    // click adds any.
    EXPECT_THAT(counts, ElementsAre(rule->freeNum, rule->freeNum + 1, firstVideo + 1));

    // The cooldown after a video is not kept by the button that started it: a new one shows it
    // too.
    const auto another = hosted(threeBtn_1::create());
    another->logic()->initItem(AttemptRule::boardWalk, firstVideo, nullptr);
    EXPECT_EQ(another->adbtn->c1->selectedPage(), "cooling");
    another->logic()->setCount(firstVideo + rule->adsNum);
    EXPECT_FALSE(another->tiaozhanbtn->enabled());
}

TEST_F(Helpers, TheAttemptsLeftAreCountedTierByTier) {
    const auto field = hosted(make<WidgetTextField>());
    // The braces hold free attempts, diamond attempts, diamond price and videos. Four used take
    // all 3 free ones and 1 of the 2 for diamonds, which leaves 0, 1 and 4.
    field->setText(Utils::shengyucishu(4, {3, 2, 10, 4}, false, 20));
    EXPECT_EQ(field->plainText(), "今日剩余次数：免费0次 钻石1次 广告4次");

    const auto older = hosted(threeBtn::create());
    // One free attempt, one for 25 diamonds and no video. The red dot stands only while the free
    // one is left.
    Utils::tiaozhanSaodangBtn(0, {1, 1, 25, 0}, older, true);
    EXPECT_TRUE(older->getChild("__redpoint__")->visible());
    Utils::tiaozhanSaodangBtn(1, {1, 1, 25, 0}, older, true);
    EXPECT_EQ(older->goldbtn->title(), "25");
    EXPECT_FALSE(older->getChild("__redpoint__")->visible());
    // Two used out of 1 + 1 + 0 leave nothing, so the action must not run and a tip appears
    // instead.
    Utils::tiaozhanSaodang(
        2, {1, 1, 25, 0}, [] { FAIL(); }, 1);
    EXPECT_EQ(newest<TipsTextLogic>()->showData().text, "没有次数");
}

TEST_F(Helpers, OkClosesEveryBoxOfItsKindAndRunsOnlyItsOwnAction) {
    std::string done;
    // Both boxes are open together. OK on the newer one closes both, yet "first" must never reach
    // the string.
    Utils::MessageBox("第一问", [&] { done += "first"; });
    Utils::MessageBox(
        "放弃答题，您将失去本次答题奖励。您确定要放弃吗？", [&] { done += "second"; }, "放弃答题");
    run(5);
    gallery("UIPanel5");
    newest<UIPanel5Logic>()->model().okbtn->fireClick();
    EXPECT_EQ(UIPanel5Logic::getViewCount(), 0);

    Utils::MessageBoxAD(21, "videodouble", [&] { done += " video"; });
    run(5);
    gallery("UIPanel6");
    newest<UIPanel6Logic>()->model().okbtn->fireClick();
    // The action of a video box waits for the end of the video, not for the click.
    run(Video);
    EXPECT_EQ(done, "second video");

    Utils::Message("factory");
    run(5);
    EXPECT_EQ(newest<UIPanel4Logic>()->model().lb->text(), GLanguageConfig::getText("factory"));
    gallery("UIPanel4");
}

TEST_F(Helpers, ATextFieldFillsItsParametersAndHidesWhileEmpty) {
    const auto field = hosted(make<WidgetTextField>());
    field->setText("第$1层，共$2层");
    field->setTextParams({"3", "10"});
    EXPECT_EQ(field->text(), "第3层，共10层");
    field->setText("");
    EXPECT_TRUE(field->visible());
    EXPECT_FALSE(field->isShown());
    // isShown() needs both text and the visible flag, so new text does not bring back a field that
    // was hidden on purpose.
    field->setVisible(false);
    field->setText("有字");
    EXPECT_FALSE(field->isShown());
}

TEST_F(Helpers, ALoaderShowsOnlyThePictureOfItsPresentAddress) {
    const std::string atlas = "automatic_widget_texture/load/load_atlas0.png";
    const std::string second = "automatic_widget_texture/load/load_atlas1.png";
    const auto kept = hosted(make<WidgetLoader>());
    const auto emptied = hosted(make<WidgetLoader>());
    const auto moved = hosted(make<WidgetLoader>());
    kept->setUrl(atlas);
    emptied->setUrl(atlas);
    emptied->setUrl("");
    // No run() stands between the two addresses, so the first load is overtaken. Its picture must
    // not replace that of the second.
    moved->setUrl(atlas);
    moved->setUrl(second);
    run(10);
    EXPECT_TRUE(kept->hasImage());
    EXPECT_FALSE(emptied->hasImage());
    EXPECT_EQ(moved->texture(), LoadControl::getResource(second).as<platform::Texture>().get());
}

TEST_F(Helpers, ADownloadedPictureShowsWhileItsAddressContainsTheLoadersPresentOne) {
    testing_support::FolderServer server{folder.path()};
    platform::writeFile(folder / "seal.png", platform::Image(4, 4, platform::Color::white()).encodePng());
    const auto loader = hosted(make<WidgetLoader>());
    loader->setUrl(server.url + "/seal.png");
    // Nothing is served here: only the first download can bring a picture.
    loader->setUrl(server.url + "/seal");
    // A download takes real time, not a number of frames, so the wait is bounded by the clock and
    // steps one frame at a time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!loader->hasImage() && std::chrono::steady_clock::now() < deadline) run(1);
    ASSERT_TRUE(loader->hasImage());
    EXPECT_EQ(loader->texture()->width(), 4);
}

TEST_F(Helpers, ADownloadThatIsNoPictureIsLoggedWithTheDecodersMessageAsItsTagAndItsTraceAsItsText) {
    testing_support::FolderServer server{folder.path()};
    platform::writeFile(folder / "seal.png", platform::toBytes("no picture"));
    std::vector<std::string> lines;
    // The function holds a reference to the local vector, so it must be taken back before the test
    // ends. Keep ASSERT macros, which return at once, out of the lines between.
    Ctrl::setPrintFunc([&](const std::string& line) { lines.push_back(line); });
    const auto loader = hosted(make<WidgetLoader>());
    loader->setUrl(server.url + "/seal.png");
    // Compared with the end of the line: a prefix may stand before the message, but nothing may
    // follow the line break.
    const std::string logged = "the picture is neither PNG nor JPEG\n";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::ranges::any_of(lines, [&](const std::string& line) { return line.ends_with(logged); }) &&
           std::chrono::steady_clock::now() < deadline) {
        run(1);
    }
    Ctrl::setPrintFunc(nullptr);
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) { return line.ends_with(logged); }))
        << testing::PrintToString(lines);
    EXPECT_FALSE(loader->hasImage());
}

TEST_F(Helpers, AnEffectCallsBackWhenItIsOverUnlessItsScreenClosedWhileItLoaded) {
    std::string over;
    // Disposed before any frame runs, so both ways of starting an effect are caught while loading,
    // and neither may call back.
    const auto doomed = hosted(make<ui::Component>());
    Utils::playEffect("UI_Shuxing", doomed, [&] { over += "doomed "; });
    make<GameObjectLoader>(
        doomed, "UI_Shuxing", [&] { over += "doomed "; }, true);
    doomed->dispose();
    Utils::playEffect("UI_Shuxing", hosted(make<ui::Component>()), [&] { over += "beside"; });
    int alone = 0;
    // This parent is never put on the screen, and still the callback must come exactly once.
    Utils::playEffect("UI_Shuxing", make<ui::Component>(), [&] { ++alone; });
    run(2 * Second);
    make<GameObjectLoader>(
        host, "UI_Shuxing", [&] { over += " inside"; }, true);
    run(2 * Second);
    EXPECT_EQ(over, "beside inside");
    EXPECT_EQ(alone, 1);
    // What is left is the component that carried the "beside" effect. The disposed one and the
    // finished "inside" effect are gone.
    EXPECT_EQ(host->numChildren(), 1);
}

TEST_F(Helpers, ASkeletonPlaysWhatWasAskedWhileItLoadedAndALaterLoadWins) {
    const auto figure = make<SkeletonLoader>(hosted(make<ui::Loader3D>()));
    figure->loadAnim(101);
    // Asked before the skeleton has loaded, so the loader has to remember the request and play it
    // afterwards.
    figure->setAnimBattle(true, 999, "attack", false);
    run(10);
    EXPECT_THAT(figure->animation()->animationName(), testing::EndsWith("/attack"));

    const std::string first = figure->animation()->animationName();
    const std::string second = figure->animation()->skeletonData->animations.front()->name;
    int rounds = 0;
    figure->setAnims({first, second}, [&] { ++rounds; });
    // A round is both animations in turn. Running 2.1 rounds ends two and leaves the third
    // unfinished: for a round of one second, 126 frames against the 120 needed.
    const float round = figure->getAnim(first)->duration + figure->getAnim(second)->duration;
    run(toInt(round * 2.1f * Second));
    EXPECT_EQ(rounds, 2);

    // The counter stands at 2 here, so finding 0 shows that this callback ran.
    SkeletonAnimManager::PlayAnim(
        figure->animation(), [&] { rounds = 0; }, 0, {first, second}, false);
    run(toInt(round * 1.1f * Second));
    EXPECT_EQ(rounds, 0);

    // The piece of furniture is the smaller, so its load ends first, and is no longer wanted.
    figure->loadAnim(1001);
    figure->loadAnim(102);
    run(10);
    EXPECT_FALSE(figure->animation()->skeletonData->findAnimation("chuchang_01"));
}

TEST_F(Helpers, EveryFlightArrivesCallsBackOnceAndClearsUp) {
    const int before = ui::Root::instance()->numChildren();
    int arrived = 0;
    const Action count = [&] { ++arrived; };
    FlyUtils::flyCurrency_1(Diamond, {375, 900}, host, 5, count);
    // Multiplied before dividing, 60 * 14 / 10 gives 84 frames, or 1.4 seconds, at which the
    // currency is still on its way.
    run(Second * 14 / 10);
    EXPECT_EQ(arrived, 0);
    FlyUtils::createMove_2({375, 900}, {}, "Common", "FlyCurrency1", count);
    FlyUtils::createMove_3({375, 900}, {}, "Common", "FlyCurrency1", count, 0.1f);
    FlyUtils::createMove_4({375, 900}, {}, "Common", "FlyCurrency1", count, 0.1f);
    run(3 * Second);
    // One call for each of the four flights, the first included.
    EXPECT_EQ(arrived, 4);
    // Flights may add widgets to the root, but must take them all away again.
    EXPECT_EQ(ui::Root::instance()->numChildren(), before);
}

TEST_F(Helpers, DuckingTheMusicLeavesTheChosenVolume) {
    MainC::audio->setMusicVolume(0.8f);
    Utils::downBgSoundSomeTime(3);
    // The first check falls one second into the three of ducking, the last at four seconds, after
    // it. Meanwhile the saved setting, kept in thousandths, must stay at 800 while the live volume
    // is halved.
    run(Second);
    EXPECT_FLOAT_EQ(MainC::audio->musicVolume(), 0.4f);
    EXPECT_EQ(MainC::save->getInt(LocalSaveType::MusicVolume), 800);
    run(3 * Second);
    EXPECT_FLOAT_EQ(MainC::audio->musicVolume(), 0.8f);
}

TEST_F(Helpers, KeysAreReportedOnceAndHeldBackWhileDisabled) {
    std::vector<std::pair<Key, bool>> heard;
    SKeyboardControl::keyFunc.add([&](Key key, bool isDown) { heard.emplace_back(key, isDown); });
    const auto send = [](InputEvent::Type type, Key key) {
        platform::Input::post({.type = type, .key = key});
        // Each event gets its own frame, so the first press is handled before keys are disabled.
        run(1);
    };
    send(InputEvent::Type::KeyDown, Key::LeftShift);
    SKeyboardControl::addKeyDisable();
    send(InputEvent::Type::KeyDown, Key::RightShift);
    send(InputEvent::Type::KeyUp, Key::RightShift);
    // Left shift was never released, so letting go of the right one must not clear the state.
    // While disabled, the press is withheld but the release is still reported.
    EXPECT_TRUE(SKeyboardControl::isShiftDown());
    EXPECT_THAT(heard, ElementsAre(std::pair(Key::LeftShift, true), std::pair(Key::RightShift, false)));
}

TEST_F(Helpers, TheCameraTurnsTheShortWay) {
    CameraTool& camera = CameraControl::mainCamera();
    camera.setAxisY(0.1f);
    run(Second);
    camera.setAxisY(6.2f);
    run(1);
    // Angles are in radians and wrap at about 6.283. From 0.1 the short way to 6.2 goes down
    // through zero, some 0.18 in all, so after one frame the angle reads above 6.2. The long way
    // would leave it little above 0.1.
    EXPECT_GT(camera.currentAxisY(), 6.2f);
    run(Second);
    EXPECT_NEAR(camera.currentAxisY(), 6.2f, 0.011f);
    // Once settled, the camera must stop reporting changes.
    EXPECT_FALSE(camera.currentFrameChanged());
}

}  // namespace
}  // namespace Vorna
