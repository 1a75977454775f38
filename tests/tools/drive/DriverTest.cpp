/*
 * Drives a small page with text commands, as a script would, and checks the taps that arrive, the
 * JSON that comes back and the messages of commands that are refused. The fixture builds the page
 * under the shared root, and its buttons write their plain titles into one list, so a test can
 * tell which taps got through. run() lets a failure pass on as an exception, while errorOf() turns
 * it into its message. Time is a manual clock, so it moves on through commands such as wait.
 */
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/view/BaseLogic.h"
#include "vorna-framework/app/view/BaseModel.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Screen.h"

using namespace Vorna;
using namespace Vorna::drive;
using platform::Rect;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Answers with whatever name the test gave it, which lets one type stand behind views of different
// names.
struct NamedLogic : BaseLogic {
    std::string_view getModelName() const override { return name; }
};

/// A page with a button, and a list that is taller than its window, on a screen of half the design size.
struct Driving : testing::Test {
    Driving() {
        // The page is laid out on 750 by 1334, twice this size. The points and rectangles in the
        // commands stay in the design's units, so a driver that mixed up the two scales would miss
        // the buttons.
        platform::Screen::setSize(375, 667);
        platform::Clock::setManual(0);
        GameC::widget = make<WidgetControl>();
        page = addView("UIPage", ui::Root::instance());
        addButton(page, "buy", "[color=#ff0000]购买[/color] #1", {100, 100, 200, 80});
        list = add<ui::List>(page, "list1", {0, 400, 300, 200});
        list->setScrolling(ui::Axes::Y);
        // Five rows of 100 in a window of 200: rows 0 and 1 show, and the rest have to be scrolled
        // to.
        for (int i = 0; i < 5; ++i) addButton(list, "row", fmt::format("row {}", i), {0, 0, 300, 100});
    }

    // The root is shared by all tests in the program, so what hangs on it has to go before the
    // next fixture adds its own page.
    ~Driving() override {
        ui::Root::instance()->removeChildren(true);
        Object::freeDisposed();
    }

    template <class T>
    static Ref<T> add(const Ref<ui::Component>& parent, std::string name, const Rect& place) {
        auto widget = make<T>();
        widget->name = std::move(name);
        // Comes before the size is set, because a text field that fits itself to its text wouldn't
        // keep the size it is given.
        if constexpr (std::is_base_of_v<ui::TextField, T>) widget->setAutoSize(ui::Axes::None);
        widget->setPosition(place.position());
        widget->setSize(place.size());
        parent->addChild(widget);
        return widget;
    }

    Ref<ui::Component> addView(const std::string& name, const Ref<ui::Component>& parent) {
        const auto model = add<BaseModel>(parent, {}, {0, 0, 750, 1334});
        logics.push_back(make<NamedLogic>());
        logics.back()->name = name;
        model->bindLogic(logics.back());
        return model;
    }

    void addButton(const Ref<ui::Component>& parent, std::string name, std::string_view title, const Rect& place) {
        const auto button = add<ui::Button>(parent, std::move(name), place);
        const auto label = add<ui::TextField>(button, "title", {0, 0, place.width, place.height});
        label->setText(title);
        // The handler holds its own reference to the list and the title as it reads now, without
        // colour tags, so the text has to be set before this line.
        button->onClick.add([tapped = taps, text = label->plainText()] { tapped->push_back(text); });
    }

    JsonData run(std::string_view line) {
        Command command(line);
        return driver.run(command);
    }

    // An empty result means that the command went through. Exceptions of other types are not
    // caught and fail the test.
    std::string errorOf(std::string_view line) {
        try {
            run(line);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return {};
    }

    Driver driver{1};
    std::vector<Ref<NamedLogic>> logics;
    Ref<ui::Component> page;
    Ref<ui::List> list;
    Ref<std::vector<std::string>> taps = make<std::vector<std::string>>();
};

TEST_F(Driving, TapsByPathIndexWordsAndPoint) {
    // The # inside the quotes belongs to the title, while the one after them starts a comment.
    // Rows count from 0, so index 1 is "row 1".
    for (const char* line : {"tap UIPage/buy", R"(tap "购买 #1"  # a comment)", "tap 110,110", "tap UIPage/list1/1"})
        run(line);
    EXPECT_THAT(*taps, ElementsAre("购买 #1", "购买 #1", "购买 #1", "row 1"));
}

TEST_F(Driving, RefusesWhatIsHiddenCoveredOrScrolledAway) {
    EXPECT_THAT(errorOf("tap UIPage/list1/3"), HasSubstr("not visible"));
    // Row 3 spans 300 to 400 in the list, so the list must move by at least 200; the drag covers
    // 290. The wait gives it time to come to rest before the tap.
    run("drag 100,590 100,300");
    run("wait 2000");
    run("tap UIPage/list1/3");

    const auto board = addView("BoardOver", ui::Root::instance());
    board->setOpaque(true);
    EXPECT_THAT(errorOf("tap UIPage/buy"), HasSubstr("covered by BoardOver"));
    // A covered object can still be found and described, but it reports that a tap wouldn't reach
    // it.
    EXPECT_FALSE(static_cast<bool>(run("expect UIPage/buy")["tappable"]));
    EXPECT_THAT(errorOf("absent BoardOver"), HasSubstr("is visible"));
    board->setVisible(false);
    run("absent BoardOver");

    platform::Input::setBlocked(true);
    EXPECT_THAT(errorOf("tap UIPage/buy"), HasSubstr("covered by a video"));
    // The block is static state and would outlast this test, so it is lifted here.
    platform::Input::setBlocked(false);
    EXPECT_THAT(*taps, ElementsAre("row 3"));
}

TEST_F(Driving, ListsHostedViewsAndPathsThatLeadBack) {
    addButton(addView("BoardHosted", page), "buy", "购买", {400, 100, 200, 80});
    const JsonData screen = run("screen");
    EXPECT_EQ(screen["views"].ToJson(), R"(["UIPage","BoardHosted"])");
    EXPECT_EQ(screen["objects"][0]["rect"].ToJson(), "[100,100,200,80]");
    // The four are the buy button, rows 0 and 1, and the hosted button; rows 2 to 4 lie outside
    // the list's window.
    EXPECT_EQ(screen["objects"].Count(), 8) << "four buttons show, each with its title";
    for (int i = 0; i < screen["objects"].Count(); ++i) {
        const JsonData& object = screen["objects"][i];
        EXPECT_EQ(run("expect " + object["path"].ToString()), object);
        EXPECT_TRUE(static_cast<bool>(object["tappable"]));
    }
    // The whole title has to match: the page's own button reads "购买 #1", so the shorter words lead
    // to the hosted one.
    EXPECT_EQ(run("expect \"购买\"")["path"].ToString(), "BoardHosted/buy/title");
}

TEST_F(Driving, MovesTheClockOnlyAsTold) {
    run("wait 1000");
    run("away 3600");
    EXPECT_THAT(errorOf("until BoardNever 500"), HasSubstr("open views: UIPage"));
    // 1,000 + 3,600,000 + 500 ms make 3,601,500; the margin allows for up to two frames of 17 ms
    // beyond that.
    EXPECT_NEAR(platform::Clock::nowMs(), 3'601'517, 17);
    // The 1,500 ms of waiting are about 90 frames at 60 a second, so the hour away adds next to
    // none. Asking for the stats starts the count again, hence the 0 after it.
    EXPECT_NEAR(static_cast<int64_t>(run("stats")["frames"]), 91, 1);
    EXPECT_EQ(static_cast<int64_t>(run("stats")["frames"]), 0);
}

TEST_F(Driving, SaysWhatIsWrongWithACommand) {
    for (const char* line : {"jump", "wait", "wait soon", "wait -1", "wait 1 2", "tap \"open", "tap 1,x", "tap 9999,1",
                             "key space", "ad maybe", "record"}) {
        EXPECT_NE(errorOf(line), "") << line;
    }
}

TEST_F(Driving, TheMonkeySparesQuittingAndStopsAtAFault) {
    // Covers about 45 percent of the screen, so 200 random moves would almost surely hit it if it
    // weren't spared.
    addButton(page, "leave", "退出游戏", {0, 700, 750, 600});
    run("monkey 200");
    EXPECT_THAT(*taps, testing::AllOf(testing::Contains("购买 #1"), testing::Not(testing::Contains("退出游戏"))));

    page->getChild("buy")->onClick.add([] { throw std::runtime_error("meant to fail"); });
    EXPECT_THAT(errorOf("monkey 200"), HasSubstr("a fault at move"));
}

}  // namespace
