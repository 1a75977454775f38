/*
 * Drives the command console as a player would, by key presses and typed lines, and checks its
 * output, its history and the log. The fixture builds the window's scene object and the UI before
 * the command control, then presses the back quote key; enter fills the input and presses Return.
 */
#include "tests/app/flow/TestApp.h"
#include "vorna-framework/app/flow/ClientGMControl.h"
#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/flow/GMCommandUI.h"
#include "vorna-framework/app/flow/GameNatureUIControl.h"
#include "vorna-framework/engine/core/VornaSetting.h"
#include "vorna-framework/engine/ui/SKeyboardControl.h"

namespace Vorna {

namespace {

using platform::Key;
using testing::ElementsAre, testing::EndsWith, testing::StartsWith;

struct Console : TestApp {
    void SetUp() override {
        TestApp::SetUp();
        CommonSetting::useDebug = true;
        platform::SceneObject::create("gmCommandUI", platform::SceneObject::create(VornaSetting::uiContainerName));
        MainC::nativeUI = make<GameNatureUIControl>();
        MainC::nativeUI->init();
        window = MainC::nativeUI->getGMCommandUI();
        GameC::clientGm = make<ClientGMControl>();
        GameC::clientGm->init();
        press(Key::BackQuote);
    }

    static void press(Key key) { SKeyboardControl::keyFunc(key, false); }
    void enter(std::string line) {
        window->setInput(std::move(line));
        press(Key::Return);
    }

    Ref<GMCommandUI> window;
};

TEST_F(Console, RunsCommandsAndReportsHowTheyEnded) {
    std::vector<int> got;
    GameC::clientGm->registOneInts([&](const std::vector<int>& ints) { got = ints; }, "加钱", {"add", "a"});
    GameC::clientGm->registOne([] { throw std::runtime_error("no"); }, "出错", {"fail"});

    // "a" is the second name of "add". Arguments split at each single space, so the double space
    // gives an empty one, and both it and "x" count as 0.
    enter("a 5 x  -7");
    EXPECT_THAT(got, ElementsAre(5, 0, 0, -7));
    enter("fail");
    enter("what");
    enter("help");
    EXPECT_EQ(window->output(),
              "a 5 x  -7 执行成功\n<color=red>fail 执行失败</color>\n<color=red>未知命令</color>\n"
              "<color=orange>add</color> / <color=orange>a</color> : 加钱\n<color=orange>fail</color> : 出错\n"
              "help 执行成功\n");
    EXPECT_THAT(log(), testing::HasSubstr(" no\n\n")) << "the failure in the exception form of the log";

    // With the official flag set the command must not run: got keeps its four numbers, where a run
    // would leave one.
    VornaSetting::isOfficial = true;
    GameC::clientGm->execute("add 1");
    EXPECT_EQ(got.size(), 4u);
}

TEST_F(Console, KeepsTheLastTenDistinctLinesAndTheNewestOutput) {
    for (int i = 0; i <= 10; ++i) enter(std::to_string(i));
    enter("4");
    std::string history;
    for (int i = 0; i < 11; ++i) {
        press(Key::Up);
        history += window->input() + " ";
    }
    EXPECT_EQ(history, "4 10 9 8 7 6 5 3 2 1 1 ");

    // With line ends the two prints take 4 characters less than the limit, so both fit only once
    // the earlier messages are dropped from the front.
    window->onPrint(std::string(GMCommandUI::printMaxCacheLength - 10, 'x'));
    window->onPrint("last");
    EXPECT_THAT(window->output(), testing::AllOf(StartsWith("xxx"), EndsWith("x\nlast\n")));
}

}  // namespace

}  // namespace Vorna
