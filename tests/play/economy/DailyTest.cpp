/*
 * Plays the daily routine: offline earnings, sign-in, quests with their chests, visitors, shop and
 * mail, singly and then as one week. The helpers share a pattern: take a Wealth, tap through a
 * board, and let collect compare the gain with the popup and close it. Prices and points are read
 * off the screen before the tap that uses them up. Most helpers expect their page to be open
 * already, so the order of calls within a test is also the player's route through the screens.
 */
#include "tests/play/economy/Customer.h"
#include "vorna-data/NumberExtension.h"

using namespace play;

namespace {

// Keys under which the record keeps the activity points, see pointsOf.
constexpr int Daily = 1, Weekly = 2;
constexpr int ShoppingQuest = 3;
constexpr const char* FirstQuest = "UIQuest/main/alist/0/okbtn";

/// Gives the gold.
BigInteger claimOffline(Game& game, bool withVideo = false) {
    // Waits for the board before reading the record, so that the difference covers the claim alone
    // and nothing from the return itself.
    const Wealth before(game.until("BoardOffline"));
    withVideo ? game.watch("BoardOffline/button2") : game.tap("BoardOffline/button1");
    collect(game, before);
    game.absent("BoardOffline");
    return Wealth(game).gold - before.gold;
}

/// In hundredths, which hides the seconds that a start takes.
int percentOf(const BigInteger& part, const BigInteger& whole) { return ((part * 100 + whole / 2) / whole).toInt(); }

// Days count from 1 and cells from 0: day 2, button 1 is "BoardSign/list1/1/button1". Button 1 is
// the day's plain claim, 2 makes up a missed day for a video, and 3 claims a second time for a
// video.
std::string signButton(int day, int button) {
    return "BoardSign/list1/" + std::to_string(day - 1) + "/button" + std::to_string(button);
}

/// One who has done the first so many daily and weekly quests.
Customer diligent(int quests) {
    // The number is captured by value because the callback runs after this function has returned.
    // Weekly ids start at 101, so 3 marks quests 1 to 3 and 101 to 103.
    return {.more = [quests](PlayerData& save) {
        for (int id = 1; id <= quests; ++id) {
            save.quest->id2num.put(id, 1000);
            save.quest->id2num.put(100 + id, 1000);
        }
    }};
}

int pointsOf(Game& game, int type) { return game.player()->quest->type2activity.get(type); }

// Expects a claimable quest on top. Its worth is read first, because the claimed quest leaves the
// top of the list, and the points last, because the claim is booked only when collect closes the
// popup.
void claimFirstQuest(Game& game, int type) {
    const Wealth before(game);
    const int points = pointsOf(game, type);
    const int worth = std::stoi(game.text("UIQuest/main/alist/0/closeimg/text2"));
    game.tap(FirstQuest);
    collect(game, before);
    EXPECT_EQ(pointsOf(game, type), points + worth);
}

void openFirstChest(Game& game) {
    const Wealth before(game);
    game.expect("满足领取条件").tap("UIQuest/main/boxlist/0");
    collect(game, before);
    game.absent("UIQuest/main/boxlist/0");
    // collect would also pass for an empty popup and an unchanged record; this demands that the
    // chest gave something.
    EXPECT_NE(Wealth(game), before);
}

// Puts the visitors in the yard from the start, with no visits counted yet and the given time
// left, in milliseconds.
Customer visitedBy(std::vector<int> visitors, int stayMs) {
    return {.more = [=](PlayerData& save) {
        for (const int id : visitors) {
            save.videoReward->showids.add(id);
            save.videoReward->datas.put(id, make<videoRewardData>(videoRewardData{.count = 0, .showTime = stayMs}));
        }
    }};
}

void buyFreeGood(Game& game) {
    const Wealth before(game);
    game.tap("BoardShop/list1/0/button2").tap("BoardShopGoodsInfo/button2");
    collect(game, before);
}

void buyForDiamonds(Game& game) {
    const Wealth before(game);
    // Handed to collect, which adds it back to the diamonds; the popup shows the goods but not
    // what they cost.
    const int price = std::stoi(game.text("BoardShop/list1/1/button1"));
    game.tap("BoardShop/list1/1/button1").tap("BoardShopGoodsInfo/button3");
    collect(game, before, price);
    EXPECT_GT(price, 0);
}

void buyForVideo(Game& game) {
    const Wealth before(game);
    game.tap("BoardShop/list1/2/button1").watch("BoardShopGoodsInfo/button4");
    collect(game, before);
}

/// Free, then for rising numbers of diamonds, then for a video; each after the free good has gone again.
void restockAtEveryTier(Game& game) {
    // Reads the record anew at each call, since the count changes with every restock.
    const auto restocks = [&] { return game.player()->shop->shopInfo.get(1)->num; };
    int done = restocks();
    // Runs for as long as the diamond button is offered, so the number of paid tiers is not fixed
    // here. The customer needs enough diamonds for them all.
    for (; game.sees("BoardShop/threeBtn/goldbtn"); ++done) {
        const int left = Wealth(game).diamonds - std::stoi(game.text("BoardShop/threeBtn/goldbtn/title1"));
        game.tap("BoardShop/threeBtn/goldbtn").expect("补货成功");
        EXPECT_EQ(Wealth(game).diamonds, left);
        EXPECT_EQ(restocks(), done + 1);
        // Only a real restock brings the free good back, and buying it clears the way for the next
        // one.
        buyFreeGood(game);
    }
    const Wealth before(game);
    game.watch("BoardShop/threeBtn/adbtn").expect("补货成功");
    EXPECT_EQ(restocks(), done + 1);
    // The video restock itself must cost nothing and give nothing.
    EXPECT_EQ(Wealth(game), before);
    buyFreeGood(game);
    game.absent("BoardShop/threeBtn/adbtn").expect("BoardShop/threeBtn");
}

void claimWelcomeMail(Game& game) {
    const Wealth before(game.tap("UIMain/house/topBtns/0").tap("UISetting/yujianbtn"));
    game.tap("初入江湖").tap("UIMail/okbtn");
    collect(game, before);
    const Wealth claimed(game);
    EXPECT_GT(claimed.diamonds, before.diamonds);
    // Opened again, the claimed mail offers only a confirmation, which must not bring up a second
    // popup.
    game.tap("初入江湖").expect("UIMail/rightimg").tap("好的").absent("BoardGetprops");
    EXPECT_EQ(Wealth(game), claimed);
    game.tap("UIMailList/closebtn").tap("UISetting/closebtn");
}

void expandBag(Game& game) {
    const Wealth before(game.tap(BagPage));
    const int price = std::stoi(game.tap("扩充").text("BoardBagUplevel/button2"));
    game.tap("BoardBagUplevel/button2").absent("BoardBagUplevel");
    EXPECT_EQ(Wealth(game).diamonds, before.diamonds - price);
    // Holds for the first growth of a record only, as this counts the growths bought so far.
    EXPECT_EQ(game.player()->bag->count, 1);
    game.tap("UIMain/button1");
}

// Sells two pieces of the first stack, not the whole of it: the board starts at one and button5
// adds one. The stack must hold at least two.
void sellOneStack(Game& game) {
    const Wealth before(game.tap(BagPage));
    game.tap("UIMain/bag/list1/0/button1").tap("BoardBagDetails/button2");
    const int unit = std::stoi(game.text("BoardBagSellItem/text5"));
    game.tap("BoardBagSellItem/button5").tap("BoardBagSellItem/button2").absent("BoardBagSellItem");
    const Wealth after(game);
    EXPECT_EQ(after.diamonds, before.diamonds + 2 * unit);
    EXPECT_EQ(after.units(), before.units() - 2);
    game.tap("UIMain/button1");
}

void sellInBulk(Game& game) {
    const Wealth before(game.tap(BagPage));
    // The board opens with a choice already ticked, and this sells just that. The price is
    // compared as text, in the form the game gives large numbers.
    const std::string price = game.tap("UIMain/bag/button1").text("BoardBagSell/text2");
    game.tap("BoardBagSell/button2").absent("BoardBagSell");
    const Wealth after(game);
    EXPECT_EQ(NumberExtension::ToLargeNum(BigInteger(after.diamonds - before.diamonds)), price);
    EXPECT_NE(price, "0");
    EXPECT_LT(after.items.size(), before.items.size());
    game.tap("UIMain/button1");
}

// Adds up the visits of all visitors, so the caller need not know which of them came by.
int visitsOf(Game& game) {
    int visits = 0;
    game.player()->videoReward->datas.forEachValue([&](const auto& visitor) { visits += visitor->count; });
    return visits;
}

/// One comes by within a few minutes of play.
void receiveVisitor(Game& game) {
    const Wealth before(game.until("UIMain/house/bottomBtns/0", 10 * Minute * 1000));
    const int visits = visitsOf(game);
    game.tap("UIMain/house/bottomBtns/0").watch("BoardVideoReward/button1").absent("BoardVideoReward");
    collect(game, before);
    EXPECT_EQ(visitsOf(game), visits + 1);
}

}  // namespace

TEST(Offline, PaysTheSameHoweverThePlayerLeft) {
    Game game;
    game.startWith(Customer{}).away(30).wait(2000).absent("BoardOffline");
    game.away(2 * Hour).until("离线时间:2小时").wait(500).gallery("BoardOffline");
    const BigInteger twoHours = claimOffline(game);
    // Stops the test here, since percentOf divides by this amount.
    ASSERT_GT(twoHours, 0);

    // A restart costs a few seconds, so the shares are rounded to whole hundredths: 7203 against
    // 7200 seconds still gives 100. The same two hours must then give 200 with a video, and one
    // hour 50, which shows that the doubling does not carry over.
    EXPECT_EQ(percentOf(claimOffline(game.restart(2 * Hour)), twoHours), 100);
    EXPECT_EQ(percentOf(claimOffline(game.away(2 * Hour), true), twoHours), 200);
    EXPECT_EQ(percentOf(claimOffline(game.away(Hour)), twoHours), 50) << "the absence after a video";
    // The board names the full 30 hours as one day and six hours, while the pay equals that of
    // three days: the cap lies at or below 30 hours.
    const BigInteger capped = claimOffline(game.away(30 * Hour).until("离线时间:1天6小时0分钟"));
    EXPECT_EQ(claimOffline(game.away(3 * Day)), capped);
}

TEST(Offline, PaysOnceForEachBoard) {
    Game game;
    game.startWith(Customer{}).away(Hour).until("BoardOffline");
    // The video is still loading when the plain claim closes the board. When it ends, it must not
    // pay for the same absence again.
    askForSlowVideo(game, "BoardOffline/button2");
    EXPECT_GT(claimOffline(game), 0);
    const Wealth paid(game);
    finishVideo(game);
    game.absent("BoardGetprops");
    EXPECT_EQ(Wealth(game), paid);
}

TEST(Offline, EscapeLeavesThePayForTheNextReturnUntilANewAbsenceOrARestart) {
    Game game;
    game.startWith(Customer{}).away(2 * Hour).until("离线时间:2小时");
    const Wealth before(game);
    game.back().untilGone("BoardOffline").absent("BoardGetprops");
    EXPECT_EQ(Wealth(game), before);
    // Back after a short break, too short to earn by itself: the same time away again.
    game.away(30).until("离线时间:2小时").back().untilGone("BoardOffline");
    // An absence that earns by itself is offered alone.
    game.away(3 * Hour).until("离线时间:3小时").back().untilGone("BoardOffline");
    // After a restart only the new absence is offered.
    game.restart(Hour).until("离线时间:1小时");
}

TEST(SignIn, AMissedDayAndASecondClaimCostAVideo) {
    Game game;
    // Only looks on the first day and leaves without claiming, so that after three days away days
    // 1 to 3 are all missed.
    game.startWith(Customer{}).tap(SignButton).absent(signButton(2, 1)).tap("BoardSign/button1");
    claimOffline(game.away(3 * Day));
    game.tap(SignButton).absent(signButton(1, 1));
    const auto claimByVideo = [&](int day, int button) {
        const Wealth before(game);
        game.watch(signButton(day, button));
        collect(game, before);
        EXPECT_NE(Wealth(game), before);
    };
    claimByVideo(1, 2);
    claimByVideo(1, 3);
    claimByVideo(2, 2);
    // A skipped video must not claim day 3. Button 3 of day 1 is gone, because its second claim
    // was used above.
    game.ad("skip").watch(signButton(3, 2)).absent(signButton(1, 3)).gallery("BoardSign");
    EXPECT_TRUE(game.player()->sign->signs.get(1));
    EXPECT_FALSE(game.player()->sign->signs.contains(3));

    // The video outlives its board, and the reopened one still offers the claim that it has paid.
    const Wealth before(game);
    askForSlowVideo(game, signButton(2, 3));
    game.tap("BoardSign/button1").tap(SignButton);
    finishVideo(game);
    collect(game, before);
    const Wealth paid(game);
    // Watching once more for the claim already paid must bring no popup, and takes the outdated
    // button away.
    game.watch(signButton(2, 3)).absent("BoardGetprops").absent(signButton(2, 3));
    EXPECT_EQ(Wealth(game), paid);
}

TEST(Quests, GivePointsThatOpenChests) {
    Game game;
    game.startWith(diligent(3)).tap(QuestButton).expect("每日零点更新").expect("UIQuest/main/tabbar1/__redpoint__");
    // The fifth chest needs 100 points, more than have been claimed, so the tap only explains the
    // condition.
    game.tap("UIQuest/main/boxlist/4").expect("每日活跃度达到100可领取").absent("BoardGetprops");
    claimFirstQuest(game, Daily);
    game.gallery("UIQuest");
    openFirstChest(game);

    game.drag({375, 850}, {375, 400}).wait(1000);
    // The row is remembered by its title, not its index, to find the same quest again after a trip
    // to the other tab; its height on screen shows that the scroll position was kept.
    const std::string scrolledTo = game.text("UIQuest/main/alist/5/titlb");
    const float y = game.find(scrolledTo).rect.y;
    game.tap("每周任务").expect("每周一零点更新").gallery("UIQuest-weekly").tap("每日任务");
    EXPECT_EQ(game.find(scrolledTo).rect.y, y);
    game.tap("UIQuest/main/alist/5/gotobtn").expect("对应玩法未解锁").absent("UIQuest");
}

TEST(Quests, AClaimedQuestGoesToTheEndOfTheListWhenItsPopupCloses) {
    Game game;
    game.startWith(diligent(1)).tap(QuestButton).expect("UIQuest/main/alist/0/titlb");
    const std::string claimed = game.text("UIQuest/main/alist/0/titlb");
    const platform::Rect claim = game.find(FirstQuest).rect;
    // A fixed point on the screen and not a path, because another quest's row will lie there once
    // the claimed one has moved.
    const Target spot(claim.x + claim.width / 2, claim.y + claim.height / 2);
    // Nothing is claimed, and nothing moves, while the popup is open.
    game.tapNow(spot).until("BoardGetprops").wait(600);
    EXPECT_EQ(game.text("UIQuest/main/alist/0/titlb"), claimed);
    game.run("key escape");
    game.untilGone("BoardGetprops").wait(100);
    EXPECT_EQ(game.player()->quest->id2CompNum.get(1), 1);
    EXPECT_NE(game.text("UIQuest/main/alist/0/titlb"), claimed);
    game.expect("UIQuest/main/alist/0/gotobtn").absent("UIQuest/main/alist/0/okbtn");
    // Scrolls to the end of the list, where the claimed quest must stand no higher than any other
    // title on screen.
    for (int page = 0; page < 3; ++page) game.drag({375, 800}, {375, 300});
    game.wait(1000).gallery("UIQuest-claimed");
    const Seen last = game.find(claimed);
    for (const Seen& seen : game.objects()) {
        if (seen.path.ends_with("/titlb") && seen.path.starts_with("UIQuest/main/alist/")) {
            EXPECT_LE(seen.rect.y, last.rect.y) << seen.text;
        }
    }
    // The go button that has come under the claim's spot goes where its own quest leads.
    for (int page = 0; page < 3; ++page) game.drag({375, 300}, {375, 800});
    game.wait(1000).tap(spot).absent("UIQuest");
}

TEST(Quests, AClaimLapsesWhenTheDayEndsUnderItsPopup) {
    // Starts 13 hours and 59 minutes after StartClock. The 90 seconds away with the popup open
    // lead 30 seconds past the 14th hour, where the day ends, so closing the popup must book
    // neither points nor a claim.
    Game game({.clock = StartClock + (14 * Hour - Minute) * 1000});
    game.startWith(diligent(1)).tap(QuestButton).tap(FirstQuest).away(90).wait(2000).back().absent("BoardGetprops");
    EXPECT_EQ(pointsOf(game, Daily), 0);
    EXPECT_EQ(game.player()->quest->id2CompNum.get(1), 0);
}

TEST(Quests, ADayWhollyClaimedKeepsItsClaimButtonsGreyAndShowsNoChest) {
    Game game;
    game.startWith(Customer{.more = [](PlayerData& save) {
        // Marks all twenty daily quests as done and claimed, and below all five chests as opened.
        // The claim button must then keep its plain label but take no taps.
        for (int id = 1; id <= 20; ++id) {
            save.quest->id2num.put(id, 1000);
            save.quest->id2CompNum.put(id, 1);
        }
        for (int chest = 1; chest <= 5; ++chest) save.quest->activity2CompNum.put(chest, 1);
        save.quest->type2activity.put(Daily, 120);
    }});
    game.tap(QuestButton).expect("每日零点更新").gallery("UIQuest-all-open");
    EXPECT_EQ(game.text(FirstQuest), "领取");
    EXPECT_FALSE(game.find(FirstQuest).tappable);
    game.absent("已领取").absent("宝箱已全部开启").absent("UIQuest/main/boxlist/0").absent("UIQuest/main/itemlist/0");
}

TEST(Visitors, PayForAVideoAndLeave) {
    Game game;
    game.startWith(visitedBy({1, 2, 3}, 90'000)).gallery("LayerHouse-visitors");
    // A stay of 90 seconds begins at 01:30, so 01:2 shows that the clock is running and allows up
    // to ten seconds of delay.
    EXPECT_THAT(game.text("UIMain/house/bottomBtns/0/text1"), testing::StartsWith("01:2"));
    // The visitors wait beside the hero, who stands on his mat in the middle of the yard, not over his feet.
    constexpr float HerosLeftEdge = 375 - 110;
    for (int visitor = 0; visitor < 3; ++visitor) {
        EXPECT_LE(game.find("UIMain/house/bottomBtns/" + std::to_string(visitor)).rect.right(), HerosLeftEdge);
    }
    // Leaving by the exit button must not send the visitor away: the loop below still finds all
    // three.
    game.tap("UIMain/house/bottomBtns/0").expect("收留").tap("BoardVideoReward/exitBtn");
    for (int id = 1; id <= 3; ++id) {
        const Wealth before(game);
        // The cells stand in reverse order of the ids, so id 1 is at index 2. Serving the last
        // cell first leaves the index of the others unchanged: id 2 at 1, id 3 at 0.
        game.tap("UIMain/house/bottomBtns/" + std::to_string(3 - id));
        game.gallery(id == 1 ? "BoardVideoReward" : "BoardVideoReward-" + std::to_string(id));
        game.watch("BoardVideoReward/button1").absent("BoardVideoReward");
        collect(game, before);
        EXPECT_NE(Wealth(game), before);
        EXPECT_EQ(game.player()->videoReward->datas.get(id)->count, 1);
    }
    game.absent("UIMain/house/bottomBtns/0");
}

TEST(Visitors, PayThoughTheStayEndsDuringTheVideo) {
    Game game;
    game.startWith(visitedBy({3}, 15'000)).tap("UIMain/house/bottomBtns/0");
    const Wealth before(game);
    // The visitor's button goes when the 15 seconds are over, but the board opened before that
    // must still pay for its video.
    game.untilGone("UIMain/house/bottomBtns/0", 15'000).watch("BoardVideoReward/button1");
    collect(game, before);
    EXPECT_GT(Wealth(game).diamonds, before.diamonds);
}

// Plays seven mornings in a row in one game, each ending with a day away, then checks the new week
// on the eighth. Weekly points are claimed once at the start, so every later change to them would
// be a fault of the daily resets or claims.
TEST(EightDays, AWeekOfMorningsUsesEveryDailyScreen) {
    Game game;
    Customer customer = diligent(1);
    customer.items = {{Fruit, 7}, {Whetstone, 30}, {FireCrystal, 5}};
    game.startWith(customer).tap(QuestButton).tap("每周任务");
    claimFirstQuest(game, Weekly);
    openFirstChest(game);
    const int weeklyPoints = pointsOf(game, Weekly);
    game.tap("UIQuest/pan0/closebtn");

    // Something else each day, besides the sign-in, the shop, the quests and the earnings.
    const std::map<int, Action> errands{
        {1, [&] { claimWelcomeMail(game); }}, {2, [&] { expandBag(game); }},      {3, [&] { sellOneStack(game); }},
        {4, [&] { sellInBulk(game); }},       {5, [&] { receiveVisitor(game); }},
    };
    // One way of paying is added per day. By day 4 the free restock has been used earlier the same
    // morning, so restockAtEveryTier starts counting from there.
    const std::map<int, Action> shopping{
        {2, [&] { buyForDiamonds(game); }},
        {3, [&] { buyForVideo(game); }},
        {4, [&] { restockAtEveryTier(game); }},
    };

    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        Wealth before(game);
        game.tap(SignButton).tap(signButton(day, 1));
        collect(game, before);
        game.absent(signButton(day, 1)).tap("BoardSign/button1");
        if (errands.contains(day)) errands.at(day)();
        game.tap(ShopButton);

        if (day > 1) {
            // Read before today's free restock, which raises the count again.
            EXPECT_EQ(game.player()->shop->shopInfo.get(1)->num, 0) << "the restocks of yesterday";
            game.tap("BoardShop/threeBtn/tiaozhanbtn").expect("补货成功");
        }
        buyFreeGood(game);
        if (shopping.contains(day)) shopping.at(day)();
        // Claims from the top of the list until the ShoppingQuest, which the purchase above has
        // completed, is claimed as well. This relies on claimable quests standing first.
        game.tap("BoardShop/button1").tap(QuestButton);
        while (game.player()->quest->id2CompNum.get(ShoppingQuest) == 0) claimFirstQuest(game, Daily);
        if (day == 1) openFirstChest(game);
        EXPECT_EQ(pointsOf(game, Weekly), weeklyPoints);

        // Even days claim with a video, odd days without. The quest page stays open during the
        // absence, so the lines below also check that it renews itself: points at zero, the first
        // chest back, no claim left.
        EXPECT_GT(claimOffline(game.away(Day), day % 2 == 0), 0);
        EXPECT_EQ(pointsOf(game, Daily), 0);
        game.expect("UIQuest/main/boxlist/0").absent(FirstQuest).tap("UIQuest/pan0/closebtn");
    }

    // Monday again.
    EXPECT_EQ(game.player()->sign->signs.size(), 7);
    // The weekly points held from day to day inside the loop and fall to zero only now, after the
    // seventh absence.
    EXPECT_EQ(pointsOf(game, Weekly), 0);
    game.tap(QuestButton).tap("每周任务").expect("每周一活跃度达到20可领取").tap("UIQuest/pan0/closebtn");
    game.tap(SignButton).expect("活动剩余:0分钟0秒");
}

TEST(TallScreen, HoldsTheDailyScreens) {
    Game game({.size = "750x1624"});
    game.startWith(Customer{.items = {{Fruit, 7}, {Whetstone, 30}}});
    game.tap(ShopButton).gallery("BoardShop-tall").tap("BoardShop/button1");
    game.tap(QuestButton).gallery("UIQuest-tall").tap("UIQuest/pan0/closebtn");
    game.tap(SignButton).gallery("BoardSign-tall").tap("BoardSign/button1");
    // The earnings board is left open for claimOffline, which waits for it and finds it there.
    game.tap(BagPage).gallery("LayerBag-tall").away(Hour).until("BoardOffline").wait(500).gallery("BoardOffline-tall");
    claimOffline(game);
}

TEST(RandomPlay, LeavesNoFaultAndNoDebt) {
    Game game;
    game.startWith(Customer{.diamonds = 200, .items = {{Fruit, 7}, {Whetstone, 30}}});
    for (const char* entrance : {ShopButton, QuestButton, SignButton, BagPage}) {
        // The restart closes whatever the random taps have opened, so the next entrance can be
        // reached. The purse carries over from round to round and must never go below zero.
        game.tap(entrance).monkey(40).restart();
        EXPECT_GE(Wealth(game).diamonds, 0);
    }
}

TEST(DoubleTaps, PayAndChargeOnce) {
    Game game;
    Customer customer = diligent(1);
    customer.items = {{Whetstone, 30}, {FireCrystal, 5}};
    game.startWith(customer);
    // The second tap comes in the very next frame, before the first has been answered on screen.
    const auto tapTwice = [&](const std::string& button) {
        // The first tap is sent without waiting for an answer; the pause after the second lets the
        // effects of both appear before the checks.
        game.tapNow(button).send("tap " + button);
        game.wait(500);
    };

    Wealth before(game.tap(SignButton));
    tapTwice(signButton(1, 1));
    collect(game, before);
    // A second payment would open a popup of its own after collect has closed the first.
    game.absent("BoardGetprops").tap("BoardSign/button1");

    before = Wealth(game.tap(QuestButton));
    const int worth = std::stoi(game.text("UIQuest/main/alist/0/closeimg/text2"));
    tapTwice(FirstQuest);
    collect(game, before);
    game.absent("BoardGetprops");
    // The points started at zero, so the worth of exactly one claim must be there.
    EXPECT_EQ(pointsOf(game, Daily), worth);

    before = Wealth(game.away(Hour).until("BoardOffline"));
    tapTwice("BoardOffline/button1");
    collect(game, before);
    game.absent("BoardGetprops").tap("UIQuest/pan0/closebtn");

    before = Wealth(game.tap(BagPage).tap("扩充"));
    // Read before the taps, as the price rises with each growth. A second growth would show both
    // in the diamonds and in the count.
    const int price = std::stoi(game.text("BoardBagUplevel/button2"));
    tapTwice("BoardBagUplevel/button2");
    EXPECT_EQ(Wealth(game).diamonds, before.diamonds - price);
    EXPECT_EQ(game.player()->bag->count, 1);

    before = Wealth(game.tap("UIMain/bag/list1/0/button1").tap("BoardBagDetails/button2"));
    const int unit = std::stoi(game.text("BoardBagSellItem/text5"));
    tapTwice("BoardBagSellItem/button2");
    // The board opens at a count of one, so exactly one piece may go and be paid.
    EXPECT_EQ(Wealth(game).diamonds, before.diamonds + unit);
    EXPECT_EQ(Wealth(game).units(), before.units() - 1);

    before = Wealth(game.tap("UIMain/bag/button1"));
    const std::string worthOfAll = game.text("BoardBagSell/text2");
    tapTwice("BoardBagSell/button2");
    EXPECT_EQ(NumberExtension::ToLargeNum(BigInteger(Wealth(game).diamonds - before.diamonds)), worthOfAll);
    game.absent("BoardBagSell");

    before = Wealth(game.tap("UIMain/button1").tap("UIMain/house/topBtns/0").tap("UISetting/yujianbtn"));
    game.tap("初入江湖");
    tapTwice("UIMail/okbtn");
    collect(game, before);
    game.absent("BoardGetprops").absent("UIMail");
}
