#include "tests/play/economy/Customer.h"

using namespace play;

namespace {

Game& openMailbox(Game& game) { return game.tap("UIMain/house/topBtns/0").tap("UISetting/yujianbtn"); }

/// The mail is newer than any other, and so is listed first.
Customer recipientOf(std::string title, std::string content, std::vector<EmailItemAttachment> attachment = {}) {
    return {.more = [=](PlayerData& save) {
        const auto mail = make<EmailItem>();
        mail->id = 50;
        mail->title = title;
        mail->content = content;
        mail->attachment = EmailItem::Attachments(attachment.begin(), attachment.end());
        mail->create_time = StartClock / 1000 + Hour;
        mail->expire_time = mail->create_time + Day;
        mail->is_new = true;
        save.email->emailMap.edit().put(mail->id, mail);
    }};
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
    game.drag({375, 740}, {375, 430}).wait(1000).gallery("UIMail-scrolled");
    EXPECT_LT(game.find("UIMail/page/conlb").rect.y, words.rect.y);
    game.tap("好的").gallery("UIMailList");
    EXPECT_TRUE(game.player()->email->emailMap->get(50)->is_draw);
}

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
