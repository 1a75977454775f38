/*
 * Plays the mailbox by taps and checks what a claim does to the player's wealth, to the list and
 * to the saved record. Mails of a test's own are put into the save before the game starts, and are
 * then reached through the settings. A claim is measured between two readings of the wealth, with
 * the reward collected in between. Two tests wait for a save before they act, so that the change
 * falls after the snapshot and must still reach the list that is already open.
 */
#include <sys/stat.h>

#include <array>
#include <stdexcept>
#include <tuple>

#include "tests/play/economy/Customer.h"

using namespace play;

namespace {

Game& openMailbox(Game& game) { return game.tap("UIMain/house/topBtns/0").tap("UISetting/yujianbtn"); }

/// The mail is newer than any other, and so is listed first.
Customer recipientOf(std::string title, std::string content, std::vector<EmailItemAttachment> attachment = {}) {
    // Captured by copy, because the function runs after the parameters are gone.
    return {.more = [=](PlayerData& save) {
        const auto mail = make<EmailItem>();
        mail->id = 50;
        mail->title = title;
        mail->content = content;
        mail->attachment = EmailItem::Attachments(attachment.begin(), attachment.end());
        // StartClock is in milliseconds and the mail's times are in seconds, hence the division.
        mail->create_time = StartClock / 1000 + Hour;
        mail->expire_time = mail->create_time + Day;
        mail->is_new = true;
        save.email->emailMap.edit().put(mail->id, mail);
    }};
}

/// Runs the game until it writes its save again. A frame waits for the save that it takes, so what the player does from
/// then on comes after a save's snapshot of the record.
void untilSaved(Game& game, Where at = Where::current()) {
    // The save is written beside the file and moved over it: each save is a new file.
    const auto written = [&] {
        // The word struct is needed, as the function of the same name hides the type.
        struct stat file {};
        // Without a file the mark is all zeros, so the very first save also counts as a change.
        if (::stat(game.saveFile().c_str(), &file) != 0) return std::tuple<ino_t, time_t, long>();
        // A file system may give a freed inode number to the next file, so the time of writing is
        // compared too.
        return std::tuple(file.st_ino, file.st_mtim.tv_sec, file.st_mtim.tv_nsec);
    };
    const auto before = written();
    // Counts the time waited in the game, 100 ms a pass. A save during the hundredth wait still
    // passes, as the mark is compared again before the limit is.
    for (int waited = 0; written() == before; waited += 100) {
        if (waited >= 10'000)
            throw std::runtime_error(fmt::format("{}:{}: no save within 10 s", at.file_name(), at.line()));
        game.wait(100, at);
    }
}

/// Twelve unread mails, listed in the order of their names.
constexpr std::array MailNames{"甲信", "乙信", "丙信", "丁信", "戊信", "己信",
                               "庚信", "辛信", "壬信", "癸信", "子信", "丑信"};

Customer recipientOfTwelve() {
    return {.more = [](PlayerData& save) {
        for (int i = 0; i < std::ssize(MailNames); ++i) {
            const auto mail = make<EmailItem>();
            mail->id = 50 + i;
            mail->title = MailNames.at(i);
            mail->content = "见字如面";
            mail->attachment.emplace();
            // Each mail is a minute older than the one before, which keeps the list in the order
            // of the names. The twelfth is 11 minutes older than the first, and still 49 minutes
            // past StartClock.
            mail->create_time = StartClock / 1000 + Hour - i * Minute;
            mail->expire_time = mail->create_time + Day;
            mail->is_new = true;
            save.email->emailMap.edit().put(mail->id, mail);
        }
    }};
}

/// The row of the list that shows these words.
std::string rowOf(Game& game, const char* title) {
    // Cuts the path at its last slash: UIMailList/alist/0/titlb gives UIMailList/alist/0.
    const std::string label = game.find(title).path;
    return label.substr(0, label.rfind('/'));
}

}  // namespace

TEST(Mail, TheWelcomeGiftIsClaimedOnce) {
    Game game;
    const Wealth before(openMailbox(game.startWith(Customer{})));
    game.expect("UIMailList/alist/0/__redpoint__").tap("初入江湖").gallery("UIMail");
    EXPECT_EQ(game.text("UIMail/okbtn"), "领取");
    game.tap("UIMail/okbtn");
    collect(game, before);
    game.absent("UIMailList/alist/0/__redpoint__");
    const Wealth claimed(game);
    EXPECT_GT(claimed.diamonds, before.diamonds);

    // The restart makes the game read its save, so the claim must have been written and not just
    // shown.
    openMailbox(game.restart()).tap("初入江湖").expect("UIMail/rightimg").gallery("UIMail-claimed");
    game.tap("好的").absent("UIMail").absent("BoardGetprops");
    EXPECT_EQ(Wealth(game), claimed);
}

TEST(Mail, LongWordsScrollAndMarkupIsPlainText) {
    const std::string title = "[size=90]英雄帖[/size]";
    std::string content = "[color=#ff0000]少侠[/color]{name=台鉴}\n";
    for (int i = 0; i < 12; ++i) content += "八月十五，华山之巅，群雄毕至，共论武学。山高路远，望少侠早日启程。";
    Game game({.zone = "America/New_York"});
    openMailbox(game.startWith(recipientOf(title, content)));
    EXPECT_EQ(game.text("UIMailList/alist/0/titlb"), title);
    EXPECT_EQ(game.text("UIMailList/alist/0/timelb"), "2026-01-05 11:00:00");
    EXPECT_EQ(game.text("UIMailList/alist/0/conlb"), content) << "the row cuts it off where its line ends";

    game.tap("UIMailList/alist/0").gallery("UIMail-long");
    EXPECT_EQ(game.text("UIMail/titlb"), title);
    const Seen words = game.find("UIMail/page/conlb");
    EXPECT_EQ(words.text, content);
    EXPECT_LT(words.rect.width, 600);
    // Dragging up by 310 moves the words up, so their y must shrink.
    game.drag({375, 740}, {375, 430}).wait(1000).gallery("UIMail-scrolled");
    EXPECT_LT(game.find("UIMail/page/conlb").rect.y, words.rect.y);
    game.tap("好的").gallery("UIMailList");
    // A mail without attachments counts as drawn too, once it has been read and closed.
    EXPECT_TRUE(game.player()->email->emailMap->get(50)->is_draw);
}

// Four of the five attachments must be dropped: the id that is no number, 999, the amount of -500
// and the one that ends in 9. What arrives is the last, as 3 of Fruit.
TEST(Mail, DeliversOnlySoundAttachments) {
    Game game;
    game.startWith(
        recipientOf("薄礼", "请查收", {{"abc", 1, 1}, {"999", 1, 1}, {"2", -500, 2}, {"2", 5, 9}, {"1101", 3, 1}}));
    const Wealth before(openMailbox(game));
    game.tap("UIMailList/alist/0").expect("UIMail/alist/0").absent("UIMail/alist/1").tap("UIMail/okbtn");
    collect(game, before);
    EXPECT_EQ(Wealth(game).diamonds, before.diamonds);
    EXPECT_THAT(Wealth(game).items, testing::ElementsAre(std::pair(Fruit, 3)));
    EXPECT_THAT(game.log(), testing::HasSubstr("无效的附件"));
}

TEST(Mail, AClaimAfterASaveShowsWhenTheMailIsOpenedAgainFromTheSameList) {
    Game game;
    const Wealth before(openMailbox(game.startWith(Customer{})));
    game.tap("初入江湖");
    // Must stand between opening the mail and claiming it. Claimed earlier, the change would be
    // part of the snapshot and the test would prove nothing about a list opened before it.
    untilSaved(game);
    game.tap("UIMail/okbtn");
    collect(game, before);
    const Wealth claimed(game);
    EXPECT_GT(claimed.diamonds, before.diamonds);

    game.tap("初入江湖").expect("UIMail/rightimg");
    EXPECT_EQ(game.text("UIMail/okbtn"), "好的");
    game.tap("UIMail/okbtn").absent("UIMail").absent("BoardGetprops");
    EXPECT_EQ(Wealth(game), claimed);
}

TEST(Mail, ARowReadAfterASaveStaysReadWhenScrolledAwayAndBack) {
    Game game;
    openMailbox(game.startWith(recipientOfTwelve()));
    untilSaved(game);
    game.tap(MailNames.front()).tap("好的");
    EXPECT_FALSE(game.player()->email->emailMap->get(50)->is_new);

    const platform::Rect list = game.find("UIMailList/alist").rect;
    // From nine tenths down the list to 10 below its top: low to high scrolls the first mail out,
    // high to low brings it back.
    const Target low(list.x + list.width / 2, list.y + list.height * 0.9f), high(list.x + list.width / 2, list.y + 10);
    game.drag(low, high).untilGone(MailNames.front());
    for (int i = 0; i < 3 && !game.sees(MailNames.front()); ++i) game.drag(high, low);
    game.until(MailNames.front());

    const std::string row = rowOf(game, MailNames.front());
    game.expect(row + "/openimg").expect(row + "/bglineimg").absent(row + "/closeimg").absent(row + "/bgimg");
    game.absent(row + "/__redpoint__").gallery("UIMailList-read");
    // The second mail was not opened, so its row must still look unread after the same scrolling.
    const std::string next = rowOf(game, MailNames.at(1));
    game.expect(next + "/closeimg").expect(next + "/__redpoint__");
}
