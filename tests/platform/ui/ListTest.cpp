/*
 * Checks how a list places, recycles, scrolls and selects its items, by building small layouts and
 * comparing exact positions. Most tests go through showList, which makes a list of 100 by 50 radio
 * buttons, labels them with their index and logs each click. The tests then change the list, read
 * places() or the scroll pane, and drive input through the fixture's gestures. Expected positions
 * are plain sums of padding, item size and gap, so a change to the Row size changes nearly all of
 * them.
 */
#include "tests/platform/ui/UiFixture.h"

namespace platform::ui {
namespace {

class Lists : public UiTest {
protected:
    // The attributes are spliced into the list tag, so a test sets only what it is about. Items
    // made by a count attribute exist before the renderer is attached below; tests that read item
    // text therefore set the number afterwards.
    void showList(const std::string& attributes) {
        show("<list name='list' item='Row' " + attributes + "/>",
             "<component name='Row' kind='button' mode='radio' size='100,50'><text name='title'/></component>");
        list = find<List>("list");
        list->itemRenderer = [](int index, const Ref<Widget>& item) { item->setText(std::to_string(index)); };
        // Each entry pairs the list's selected index with the clicked item's own text, so "3 3"
        // proves that selection and label agree even when the widget has been reused for another
        // index.
        list->onClickItem.add(
            [this](Event& event) { log.push_back(fmt::format("{} {}", list->selectedIndex(), event.item->text())); });
    }

    // Hidden items are left out and the rest keep child order, so the result shows where the
    // visible items close up.
    std::vector<Vec2> places() const {
        std::vector<Vec2> places;
        for (const Ref<Widget>& item : list->getChildren()) {
            if (item->visible()) places.push_back(item->position());
        }
        return places;
    }

    Ref<List> list;
};

TEST_F(Lists, ArrangeAtOnceAndFoldHiddenItems) {
    showList("flow='grid' size='240,300' gap='20,10' padding='5' align='center' count='3'");
    // The inside width is 240 - 2 * 5 = 230. Two items and a gap take 220, and half of the 10 left
    // over puts the first at 5 + 5 = 10. The third stands alone, at 5 + (230 - 100) / 2 = 70, one
    // line lower at 5 + 50 + 10 = 65.
    EXPECT_THAT(places(), ElementsAre(Vec2{10, 5}, Vec2{130, 5}, Vec2{70, 65}));
    list->getChildAt(0)->setVisible(false);
    EXPECT_THAT(places(), ElementsAre(Vec2{10, 5}, Vec2{130, 5}));
    list->setWidth(110);
    list->setLineGap(-10);
    // The margin replaces the padding: the top becomes 30 and the full width of 110 centres an
    // item at 5. The negative line gap overlaps the lines, so the second starts at 30 + 50 - 10 =
    // 70.
    list->setMargin({0, 30, 0, 0});
    EXPECT_THAT(places(), ElementsAre(Vec2{5, 30}, Vec2{5, 70}));
}

TEST_F(Lists, ASpreadColumnEndsOnAWholeLineWhenItOverflows) {
    // Lines of 50 with a gap of 10: 200 inside the padding holds three whole lines and half a fourth.
    showList("size='100,210' gap='10' padding='0,5' spread='true' count='5'");
    // The gap grows until the third line ends at the bottom edge: (200 - 3 * 50) / 2 = 25, a step
    // of 75. At height 150 only two lines fit into 140, so the gap is 140 - 100 = 40 and the step
    // 90.
    EXPECT_THAT(places(), ElementsAre(Vec2{0, 5}, Vec2{0, 80}, Vec2{0, 155}, Vec2{0, 230}, Vec2{0, 305}));
    list->setHeight(150);
    EXPECT_THAT(places(), ElementsAre(Vec2{0, 5}, Vec2{0, 95}, Vec2{0, 185}, Vec2{0, 275}, Vec2{0, 365}));
    // Five lines need 5 * 50 + 4 * 10 = 290 of the 390 inside, so nothing overflows and the gap
    // stays at 10.
    list->setHeight(400);
    EXPECT_EQ(places()[1], (Vec2{0, 65}));

    list->setHeight(210);
    // A virtual list must use the same widened gap. Only three items exist, because the fourth
    // would start at 230, below the view of 210.
    list->setVirtual();
    list->setNumItems(20);
    EXPECT_THAT(places(), ElementsAre(Vec2{0, 5}, Vec2{0, 80}, Vec2{0, 155}));
}

TEST_F(Lists, ASpreadGridWidensTheGapsBetweenItsRows) {
    showList("flow='grid' columns='2' size='200,210' gap='0,10' padding='0,5' spread='true' count='8'");
    // The sum is that of the spread column, with rows in place of lines: 200 inside holds three
    // rows of 50, so rows step by 75. The columns keep their gap of 0.
    EXPECT_THAT(places(), ElementsAre(Vec2{0, 5}, Vec2{100, 5}, Vec2{0, 80}, Vec2{100, 80}, Vec2{0, 155},
                                      Vec2{100, 155}, Vec2{0, 230}, Vec2{100, 230}));
}

TEST_F(Lists, AHuggingListIsAsTallAsWhatItHoldsAndItsFrameFollows) {
    show(
        "<rect name='frame' fill='#ff0000' at='0,0' size='120,320' follow='list' anchor='height'/>"
        "<list name='list' item='Row' at='10,10' size='100,300' gap='10' padding='0,5' hug='80'/>"
        "<text name='under' at='0,330' size='120,20' follow='list' anchor='bottom'/>",
        "<component name='Row' size='100,50'/>");
    list = find<List>("list");
    const Ref<Widget> frame = find<Widget>("frame");
    const Ref<Widget> under = find<Widget>("under");
    // Empty, it keeps the least height that it is given.
    EXPECT_EQ(list->height(), 80);
    // In the layout the frame is 320 high against the list's 300, and following keeps that
    // difference of 20. The text below starts 20 under the list's bottom edge and keeps that
    // distance too.
    EXPECT_EQ(frame->height(), 100);
    list->setVirtual();
    list->setNumItems(3);
    EXPECT_EQ(list->height(), 5 + 3 * 50 + 2 * 10 + 5);
    EXPECT_EQ(frame->height(), list->height() + 20);
    EXPECT_EQ(under->y(), list->y() + list->height() + 20);
    // It never grows beyond its own height, and then scrolls.
    list->setNumItems(20);
    EXPECT_EQ(list->height(), 300);
    EXPECT_EQ(frame->height(), 320);
    // A taller screen gives it more room, which it takes only when it needs it.
    list->setHeight(500);
    EXPECT_EQ(frame->height(), 520);
    list->setNumItems(2);
    EXPECT_EQ(list->height(), 5 + 2 * 50 + 10 + 5);
}

TEST_F(Lists, BlanksFillTheGridBehindItsItemsUntilTheViewIsFull) {
    show(
        "<list name='list' item='Cell' flow='grid' columns='3' at='0,0' size='320,250' gap='10' padding='5' "
        "scroll='y' blank='Slot'/>",
        "<component name='Cell' size='100,100'/><component name='Slot' size='100,100'><rect fill='#808080' "
        "size='*'/></component>");
    list = find<List>("list");
    const auto blanks = [&] {
        std::vector<Vec2> corners;
        for (const Ref<Widget>& part : list->parts()) {
            // Blanks are among the drawn parts but are not children, so the child index of -1
            // tells them apart from items.
            if (list->getChildIndex(part) < 0) corners.push_back(part->position());
        }
        return corners;
    };
    // Empty, three lines of blanks reach the bottom of 240, the last cut by it.
    EXPECT_EQ(blanks().size(), 9U);
    // Two items take the first two places; the blanks take the rest, drawn behind the items.
    list->setVirtual();
    list->setNumItems(2);
    EXPECT_THAT(blanks(), testing::Contains(Vec2{225, 5}));
    EXPECT_EQ(blanks().size(), 7U);
    // A blank's name carries the number of the place it fills, here the third: 5 + 2 * 110 = 225.
    EXPECT_EQ(list->getChild("blank2")->position(), (Vec2{225, 5}));
    EXPECT_EQ(list->getChildAt(0)->position(), (Vec2{5, 5}));
    EXPECT_EQ(list->getChildIndex(list->parts().front()), -1);
    // Seven blanks fill draw positions 0 to 6, so the first item can come no earlier than 7.
    EXPECT_GT(std::ranges::find(list->parts(), list->getChildAt(0)) - list->parts().begin(), 6);
    // A full list needs blanks only to end its last line, and scrolls no further for them.
    list->setNumItems(10);
    // Ten items in three columns leave one in the fourth line, at 5 + 3 * 110 = 335, with two
    // places open beside it.
    EXPECT_THAT(blanks(), testing::UnorderedElementsAre(Vec2{115, 335}, Vec2{225, 335}));
    EXPECT_EQ(list->scrollPane()->contentSize().y, 5 + 4 * 100 + 3 * 10 + 5);
    // Emptied, it is all blanks again; without a blank definition, none.
    list->setNumItems(0);
    EXPECT_EQ(blanks().size(), 9U);
    list->setBlank("");
    EXPECT_TRUE(blanks().empty());
}

TEST_F(Lists, PooledItemsComeBackInOrderAndTheListKeepsItsPlace) {
    showList("size='100,200'");
    list->setNumItems(10);
    const std::vector<Ref<Widget>> before = list->getChildren();
    list->scrollPane()->setPosY(120);
    list->removeChildrenToPool();
    // Items in the pool are off the stage but still alive, which lets the same widgets return
    // below.
    EXPECT_FALSE(before[0]->isDisposed() || before[0]->onStage());
    for (int i = 0; i < 10; ++i) list->addItemFromPool();
    frames(1);
    EXPECT_EQ(list->getChildren(), before);
    // The list was empty in between, yet no frame ran until it was full again, and the scroll
    // position survives.
    EXPECT_EQ(list->scrollPane()->posY(), 120);

    list->setNumItems(2);
    frames(1);
    // Two rows are 100 high in a view of 200, so there is nothing left to scroll and the old 120
    // must be given up.
    EXPECT_EQ(list->scrollPane()->offset().y, 0);
    list->dispose();
    // The last item stopped being a child when the count fell to 2, yet it must not outlive the
    // list.
    EXPECT_TRUE(before.back()->isDisposed());
}

// Adding an item at the end may place it without arranging the others again. This test holds that
// path to the result of a full arrangement, for each flow, alignment and spread setting in the
// table.
TEST_F(Lists, FilledAnItemAtATimeTheyStandAsWhenArrangedWhole) {
    const char* const settings[] = {
        "size='240,300' gap='20,10' padding='5'",
        "size='240,300' padding='5' align='center' valign='bottom'",
        "flow='grid' size='240,300' gap='20,10' padding='5' align='center' valign='middle'",
        "flow='grid' columns='3' size='400,300' valign='bottom'",
        "flow='grid' size='330,2000' gap='10,0' valign='middle'",
        "flow='row' size='250,60' gap='10' align='right'",
        "flow='row' size='250,60' valign='bottom'",
        "size='100,210' gap='10' padding='0,5' spread='true'",
        "size='100,1000' valign='middle' fold='false'",
    };
    std::string lists;
    for (size_t i = 0; i < std::size(settings); ++i)
        lists += fmt::format("<list name='l{}' item='Row' {}/>", i, settings[i]);
    show(lists, "<component name='Row' size='100,50'/>");
    for (size_t index = 0; index < std::size(settings); ++index) {
        SCOPED_TRACE(settings[index]);
        list = find<List>(fmt::format("l{}", index));
        for (int i = 0; i < 14; ++i) {
            const Ref<Widget> item = list->getFromPool();
            // Uneven sizes and hidden items (3, 8 and 13) make lines of different heights and
            // widths. Size and visibility are set before the item is added, so the list first
            // meets it in its final state.
            item->setSize(100 + 10 * (i % 3), 50 + 20 * (i % 4));
            item->setVisible(i % 5 != 3);
            list->addChild(item);
        }
        const std::vector<Vec2> filled = places();
        const float height = list->height();
        // Raising the line gap and putting it back makes the list arrange everything again with
        // unchanged settings, so positions must match exactly.
        list->setLineGap(list->lineGap() + 1);
        list->setLineGap(list->lineGap() - 1);
        EXPECT_EQ(places(), filled);
        EXPECT_EQ(list->height(), height);
    }
}

TEST_F(Lists, ATapSelectsAndADragScrollsInstead) {
    showList("size='100,200'");
    list->setNumItems(10);
    tap({50, 75});
    drag({50, 190}, {50, 70});
    seconds(1);
    EXPECT_NEAR(list->scrollPane()->posY(), 120, 1);
    // The same screen point now hits another row: 75 + 120 = 195 lies in row 3. The drag itself
    // adds no log entry, and radio mode takes the selection from row 1.
    tap({50, 75});
    EXPECT_THAT(log, ElementsAre("1 1", "3 3"));
    EXPECT_FALSE(list->getChildAt<Button>(1)->selected());
    EXPECT_TRUE(list->getChildAt<Button>(3)->selected());
}

TEST_F(Lists, AFlingCoastsAndTheEndsBounceBack) {
    showList("size='100,400'");
    list->setNumItems(100);
    const Ref<ScrollPane> pane = list->scrollPane();
    drag({50, 300}, {50, 100}, false);
    seconds(3);
    // The finger moves only 200 and lifts without resting, so the remaining 300 or more must come
    // from coasting.
    EXPECT_GT(pane->posY(), 500);

    pane->setPercY(0);
    press({50, 100});
    moveTo({50, 300});
    // Beyond the end the content follows the finger with resistance: 200 of movement shows as an
    // offset between 40 and 150. posY stays clamped at 0 while the offset goes negative.
    EXPECT_LT(pane->offset().y, -40);
    EXPECT_GT(pane->offset().y, -150);
    EXPECT_EQ(pane->posY(), 0);
    lift({50, 300});
    seconds(1.5f);
    EXPECT_EQ(pane->offset().y, 0);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Lists, ScrollByWheelAndByStepsUnlessSwitchedOff) {
    showList("flow='row' size='250,50' gap='10' count='8'");
    const Ref<ScrollPane> pane = list->scrollPane();
    pane->scrollRight(2, true);
    pane->scrollLeft(1, true);
    seconds(1);
    // The second call comes while the first is still animating, so it must count from the first's
    // target: two steps of 110 less one. Counted from the start position it would end at 0.
    EXPECT_EQ(pane->posX(), 110);
    const InputEvent wheel{.type = InputEvent::Type::Wheel, .position = {50, 20}, .wheel = -100};
    pane->touchEffect = pane->mouseWheelEnabled = false;
    drag({200, 20}, {20, 20});
    post(wheel);
    seconds(1);
    EXPECT_EQ(pane->posX(), 110);
    pane->mouseWheelEnabled = true;
    post(wheel);
    seconds(1);
    // The end lies at 8 * 100 + 7 * 10 - 250 = 620, which a single wheel event reaches from 110.
    EXPECT_EQ(pane->percX(), 1);
}

TEST_F(Lists, AVirtualListBuildsOnlyWhatIsInView) {
    showList("size='100,200' gap='10'");
    list->setVirtual();
    list->setNumItems(10'000);
    list->setVirtual();
    // Rows step by 60, so those at 0, 60, 120 and 180 start inside the view of 200. The repeated
    // setVirtual must not disturb them.
    EXPECT_EQ(list->numChildren(), 4);
    tap({50, 70});
    list->scrollToView(5000, false, true);
    // Counted after the jump, so that only the scrolling below is measured. Rows entering the view
    // must reuse widgets that left it.
    const int objects = Object::liveCount();
    tap({50, 10});
    drag({50, 190}, {50, 70});
    tap({50, 10});
    drag({50, 10}, {50, 190});
    tap({50, 10});
    // Item 5000 is at the top after the jump. Dragging up by 120 brings 5002 there, and dragging
    // down by 180 moves three rows back to 4999.
    EXPECT_THAT(log, ElementsAre("1 1", "5000 5000", "5002 5002", "4999 4999"));
    EXPECT_LT(Object::liveCount(), objects + 10);
    // Selection belongs to the index, not to the widget: a reused widget must not carry over the
    // selected state of its earlier row.
    for (const Ref<Widget>& item : list->getChildren())
        EXPECT_EQ(item.as<Button>()->selected(), item->text() == "4999");

    list->itemRenderer = [](int index, const Ref<Widget>& item) { item->setText(fmt::format("new {}", index)); };
    list->refreshVirtualList();
    EXPECT_EQ(list->getChildAt(1)->text(), "new 5000");
    list->setNumItems(2);
    frames(1);
    EXPECT_EQ(list->getChildAt(0)->text(), "new 0");
    // The list was scrolled thousands of rows down; with two items it must return to the top.
    EXPECT_EQ(list->getChildAt(0)->localToRoot(), Vec2{});
    list->setNumItems(0);
    EXPECT_EQ(list->numChildren(), 0);
}

TEST_F(Lists, AVirtualGridSurvivesARendererThatDisposesIt) {
    showList("flow='grid' size='320,100' gap='10'");
    list->setVirtual();
    list->setNumItems(100);
    // Three columns of 100 with gaps of 10 fill 320, and rows at 0 and 60 start inside the height
    // of 100. Child 4 is therefore the second in the second row.
    EXPECT_EQ(list->numChildren(), 6);
    EXPECT_EQ(list->getChildAt(4)->position(), (Vec2{110, 60}));
    // The drag brings a new row into view, so the page and its list are disposed in the middle of
    // the list's own update. The fixture's reference keeps the object alive for the check at the
    // end.
    list->itemRenderer = [this](int, const Ref<Widget>&) { page->dispose(); };
    drag({50, 90}, {50, 5}, false);
    seconds(1);
    EXPECT_TRUE(list->isDisposed());
}

}  // namespace
}  // namespace platform::ui
