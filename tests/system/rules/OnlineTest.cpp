/*
 * Checks the features that talk to the game server: mail, gift codes and the turntable with its
 * teams. The tests put the server's answers into replies by path, make the call, and let run(200)
 * deliver the answer before they read the result, the save or the log. Answers that are needed at
 * the start must be in place before start. Failures are answers too, and tests check that they
 * cost nothing and keep the server's words.
 */
#include "tests/system/rules/RulesTest.h"
#include "vorna-framework/app/sdk/SDKInterfaces.h"
#include "vorna-system/giftcode/CdkSystem.h"
#include "vorna-system/mail/EmailSystem.h"
#include "vorna-system/wheel/Wheel2System.h"

namespace Vorna {
namespace {

class OnlineTest : public RulesTest {
protected:
    // Keeps the order of the mail list, so that comparisons check the sorting as well as the
    // content.
    static std::vector<int> mailIds() {
        std::vector<int> ids;
        for (const auto& mail : EmailSystemUtils::getAllEmails()) ids.push_back(mail->id);
        return ids;
    }

    // The token is written only for event types that have such a field, which lets one helper
    // serve the read event and the reward event.
    template <class Event>
    static void sendMailEvent(int id, const std::string& token = "") {
        announce<Event>([&](auto& event) {
            event.emailID = id;
            if constexpr (requires { event.token; }) event.token = token;
        });
    }

    // The season is not known at the start itself: the time left is 0 until the answers arrive
    // during run. A test that calls this begins with a season that has 100 seconds to go.
    void startWithSeason() {
        replies["/game/act/prize"] = sealed(R"({"ids":[2,3],"actId":1,"start":0,"end":1781056900})");
        replies["/game/act/lottery"] = sealed(R"({"id":3})");
        start();
        EXPECT_EQ(Wheel2System::instance->leftTime(), 0);
        run(200);
    }

    std::pair<int, std::optional<std::string>> draw(bool useTicket) {
        // The starting value matches no answer that the tests expect, so a callback that never
        // came shows up as "no answer". The wait belongs inside this function because the callback
        // writes to its local result.
        std::pair<int, std::optional<std::string>> result{0, "no answer"};
        Wheel2System::instance->draw(useTicket, [&](const Wheel2DrawData& data) { result = {data.rid, data.err}; });
        run(200);
        return result;
    }
};

TEST_F(OnlineTest, MailIsMergedSortedAndRead) {
    // Of the two top mails only the newer, 12, stays, and 11 goes because its expire_time is 0.
    // The others follow by creation time, newest first: 7, 9, 5. The times of mail 7 sit at the
    // edges: 3000000000 is beyond a 32-bit int, and 9223372036854776 seconds in milliseconds would
    // exceed the largest int64 by 193.
    replies["/game/email"].body = R"({"data":[
        {"id":5,"create_time":100,"expire_time":1}, {"id":9,"create_time":200,"expire_time":1},
        {"id":12,"is_top":1}, {"id":10,"is_top":1}, {"id":11,"expire_time":0},
        {"id":7,"create_time":3000000000,"expire_time":9223372036854776}]})";
    start();
    run(200);
    // Times are compared whole: no difference or product of them wraps round.
    EXPECT_THAT(mailIds(), ElementsAre(12, 7, 9, 5));
    EXPECT_EQ(save().email->maxId.v(), 12);

    sendMailEvent<EventReadEmailData>(9);
    // A mail that was read moves behind the unread ones, so 9 changes places with the older 5. The
    // top mail keeps its place.
    EXPECT_THAT(mailIds(), ElementsAre(12, 7, 5, 9));
    sendMailEvent<EventReadEmailData>(5);
    EXPECT_TRUE(redDot(RedDot::mail).isRed());
    sendMailEvent<EventReadEmailData>(12);
    sendMailEvent<EventReadEmailData>(7);
    restart();
    run(200);
    EXPECT_FALSE(redDot(RedDot::mail).isRed()) << "known mails stay read";

    EmailSystemUtils::addEmail("a", "b");
    EmailSystemUtils::addEmail("c", "d");
    // Mails made on the device count downwards from -1, which keeps them apart from server ids.
    // They are unread and therefore stand before 7, 9 and 5, which are back in order of time now
    // that all three are read.
    EXPECT_THAT(mailIds(), ElementsAre(12, -2, -1, 7, 9, 5));
}

TEST_F(OnlineTest, AServerMailOfTheIdZeroIsLeftOut) {
    replies["/game/email"].body = R"({"data":[{"id":0,"expire_time":1},{"id":0,"is_top":1},{"id":4,"expire_time":1}]})";
    start();
    run(200);
    EXPECT_THAT(mailIds(), ElementsAre(4));
    // The highest known id comes from the one mail that was accepted.
    EXPECT_EQ(save().email->maxId.v(), 4);
}

TEST_F(OnlineTest, AMailsGiftsAreSentOnceAndItsNullsKept) {
    replies["/game/email"].body =
        R"({"data":[{"id":1,"expire_time":1,"attachment":[{"configId":"1101","count":4,"resType":1}]},)"
        R"({"id":2,"expire_time":1,"title":null,"content":null,"attachment":null},)"
        R"({"id":3,"expire_time":1,"attachment":[null,{"configId":"1102","count":2,"resType":1}]}]})";
    start();
    run(200);
    std::vector<std::tuple<int, int, int>> sent;
    listen<EventSendRewardData>([&](auto& event) {
        for (const RewardData& gift : event.rewardList) sent.emplace_back(gift.resID, gift.count, gift.rewardType);
    });
    // Mail 1 is claimed twice but sends its gift once. Mail 2 has no attachment: it sends nothing
    // and still counts as drawn. In mail 3 the null entry is passed over when sending, but stays
    // in the saved record.
    for (int id : {1, 1, 2, 3}) sendMailEvent<EventGetEmailRewardData>(id);
    EXPECT_THAT(sent, ElementsAre(std::tuple(1101, 4, 1), std::tuple(1102, 2, 1)));
    EXPECT_TRUE(EmailSystemUtils::getEmailByID(2)->is_draw);
    const std::string json = recordJson();
    EXPECT_THAT(json, HasSubstr(R"("title":null,"subtitle":"","content":null)"));
    EXPECT_THAT(json, HasSubstr(R"("attachment":null,"is_new":false,"is_draw":true,"otherData":null)"));
    EXPECT_THAT(json, HasSubstr(R"("attachment":[null,{"configId":"1102")"));
}

TEST_F(OnlineTest, AskingForMailOutOfTurnAddsNoSecondPoll) {
    replies["/game/email"].status = 500;
    start();
    for (int i = 0; i < 3; ++i) EmailSystem::instance->requestServer();
    run(1'300'000, 10'000);
    // Four requests are the one at the start and the three asked for here. The two others are
    // regular polls, and there would be more of them if each request had started a poll of its
    // own.
    EXPECT_EQ(requests["/game/email"], 4 + 2);
    EXPECT_THAT(log, HasSubstr("请求邮件失败"));
}

TEST_F(OnlineTest, APurchaseTokenFindsItsMailAndIsNeverLogged) {
    start();
    EmailSystemUtils::addShopProductEmail({.productId = "gems", .transactionToken = "secret-1"});
    // The id is 0, which no listed mail has, so the token alone must find the purchase. The wrong
    // token is reported as an unknown mail, without the token in the log.
    sendMailEvent<EventGetEmailRewardData>(0, "secret-2");
    sendMailEvent<EventGetEmailRewardData>(0, "secret-1");
    EXPECT_TRUE(EmailSystemUtils::getEmailByID(-1)->is_draw);
    EXPECT_THAT(log, testing::AllOf(HasSubstr("gems"), HasSubstr("该邮件不存在"), Not(HasSubstr("secret"))));
}

TEST_F(OnlineTest, AGiftCodeOfTheTableWorksOnceAndOthersGoToTheServer) {
    start();
    int error = -1;
    EXPECT_EQ(CdkSystem::Instance->draw("Hello", error).size(), 2u);
    EXPECT_EQ(error, CdkSystem::redeemed);
    restart();
    // The use of a code is saved, so after the restart Hello answers 2, already used. Codes are
    // compared with their case, which makes hello as unknown as the empty one: both answer 1.
    for (const auto& [code, expected] : {std::pair{"Hello", 2}, {"hello", 1}, {"", 1}}) {
        EXPECT_THAT(CdkSystem::Instance->draw(code, error), IsEmpty());
        EXPECT_EQ(error, expected) << code;
    }

    const auto online = [&](platform::TransferReply reply) {
        replies["/game/receivePack"] = std::move(reply);
        std::pair<std::optional<RewardList>, std::string> result{RewardList(), "unanswered"};
        CdkSystem::Instance->drawOL("x", [&](const std::optional<RewardList>& got, const std::string& why) {
            result = {got, why};
        });
        run(200);
        return result;
    };
    using testing::Pair;
    // Item ids arrive as text. One that is no number, or is too large for an int, becomes 0, while
    // its entry and count stay in the list.
    EXPECT_THAT(online(sealed(R"([{"resType":1,"configId":"1101","count":2},{"resType":1,"configId":"x","count":1},)"
                              R"({"resType":1,"configId":"99999999999","count":3}])")),
                Pair(testing::Optional(ElementsAre(item(1101, 2), item(0, 1), item(0, 3))), ""));
    EXPECT_THAT(online(sealed("[]")), Pair(testing::Optional(IsEmpty()), ""));
    // A failure is no list, with the server's own words, even when it said none.
    EXPECT_THAT(online({.body = R"({"code":1,"message":"used"})"}), Pair(std::nullopt, "used"));
    EXPECT_THAT(online({.body = ""}), Pair(std::nullopt, ""));
}

TEST_F(OnlineTest, ATurntableDrawCostsAnAttemptOrATicketOnlyWhenItWins) {
    using testing::Pair;
    startWithSeason();
    Wheel2System& turntable = *Wheel2System::instance.lock();
    EXPECT_EQ(turntable.leftTime(), 100);
    CurrencySystemUtils::addCurrency(ECurrencyType::wheelAddMan, 1);
    EXPECT_THAT(draw(false), Pair(3, std::nullopt));
    EXPECT_THAT(draw(true), Pair(3, std::nullopt));
    // An answer that finds no ticket left is no result and no failure: nothing is spent, stored or said.
    EXPECT_THAT(draw(true), Pair(-1, std::nullopt));

    replies["/game/act/lottery"].body = R"({"code":2,"message":"over"})";
    EXPECT_THAT(draw(false), Pair(-1, "over"));
    replies["/game/act/lottery"].body = R"({"code":2})";
    // A refusal without words is a failure all the same.
    EXPECT_THAT(draw(false), Pair(-1, ""));
    // The refused draws leave both counts as they were after the two wins, which are also the only
    // rewards stored.
    EXPECT_EQ(std::pair(turntable.getCount(), turntable.otherDrawNum()), std::pair(1, 0));
    EXPECT_EQ(save().wheel2->rewardIDs, (SList<int>{3, 3}));
}

TEST_F(OnlineTest, ATurntableSavedWithADrawCountBelowZeroIsRefusedOrDrawsToASaveThatLoads) {
    startWithSeason();
    save().wheel2->currentCount = -7;
    // Refusing this save is a valid outcome. If it loads, a draw must bring it to a state that
    // loads again.
    if (restartUnlessRefused()) {
        run(200);
        draw(false);
        EXPECT_TRUE(restartUnlessRefused()) << log;
    }
}

TEST_F(OnlineTest, ATurntableSavedWithTheMostDrawsThatLoadDrawsToASaveThatLoads) {
    startWithSeason();
    save().wheel2->currentCount = SavedRows::mostCount;
    ASSERT_TRUE(restartUnlessRefused()) << log;
    run(200);
    EXPECT_THAT(draw(false), testing::Pair(3, std::nullopt));
    // The count stays at its upper limit instead of going one past it, which the next load would
    // not take. The draw itself still pays out.
    EXPECT_EQ(save().wheel2->currentCount, SavedRows::mostCount);
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

TEST_F(OnlineTest, ATicketSpentWhileADrawWaitsPutsOutTheTurntablesDot) {
    startWithSeason();
    Wheel2System& turntable = *Wheel2System::instance.lock();
    CurrencySystemUtils::addCurrency(ECurrencyType::wheelAddMan, 1);
    // Two draws use up the free ones, so from here on only the ticket keeps the dot lit.
    draw(false);
    draw(false);
    ASSERT_TRUE(redDot(RedDot::turntable).isRed_tag("type1")) << "a ticket is held";

    turntable.draw(true, [](const Wheel2DrawData&) {});
    // The ticket goes while the answer is still on its way, so the dot has to be worked out again
    // when the answer arrives.
    CurrencySystemUtils::reduceCurrency(ECurrencyType::wheelAddMan, 1);
    run(200);
    EXPECT_FALSE(redDot(RedDot::turntable).isRed_tag("type1")) << "no ticket and no free draw is left";
    EXPECT_EQ(save().wheel2->currentCount, 3);
}

TEST_F(OnlineTest, ATeamIsJoinedOnceAndARefusalIsAnError) {
    startWithSeason();
    std::vector<std::string> outcomes;
    const auto join = [&] {
        Wheel2System::instance->requestAddTeam("friend",
                                               [&](const Ref<CLBaseResponseData>& answer, const std::string& error) {
                                                   outcomes.push_back(answer ? "joined" : error);
                                               });
    };
    replies["/game/team/addMember"].body = "";
    join();
    // The second request is turned down at once because the first is still open. Its message
    // therefore comes first in the outcomes, before the empty error of the failed answer.
    join();
    run(200);
    replies.erase("/game/team/addMember");
    // The first of these joins the team. The second gives no outcome at all, since the team is
    // already joined, so four calls leave three entries.
    for (int i = 0; i < 2; ++i) {
        join();
        run(200);
    }
    EXPECT_THAT(outcomes, ElementsAre("正在发送邀请，请稍后再试", "", "joined"));
    EXPECT_EQ(save().wheel2->myteam, "friend");
}

TEST_F(OnlineTest, AGrowingTeamEarnsEachInvitationRewardOnce) {
    startWithSeason();
    Wheel2System& turntable = *Wheel2System::instance.lock();
    PackageIds packages;
    EXPECT_THAT(turntable.drawActivity(1, packages), IsEmpty());

    const int& changes = count<EventWheel2requestMyCodeData>();
    // The team grows after the start, so one of the regular queries during the next 35 seconds has
    // to notice it. The change is announced once.
    replies["/game/team/info"].body = R"({"invitationCode":"mine","uids":["a","b"]})";
    run(35'000, 100);
    EXPECT_EQ(std::pair(changes, turntable.getMyCode()), std::pair(1, std::string("mine")));
    EXPECT_TRUE(redDot(RedDot::turntable).isRed_tag("type2"));
    EXPECT_EQ(turntable.drawActivity(1, packages).size(), 3u);
    // The reward for this invitation step has been taken, so a second claim returns an empty list
    // and the dot goes out.
    EXPECT_THAT(turntable.drawActivity(1, packages), IsEmpty());
    EXPECT_EQ(turntable.otherDrawNum(), 4);
    EXPECT_FALSE(redDot(RedDot::turntable).isRed_tag("type2"));
}

}  // namespace
}  // namespace Vorna
