/*
 * Plays the boat's quiz of five questions, once to the end for its rewards and once by giving up.
 * `answer` reads the topic and the buttons off the screen and looks them up in the game's own
 * tables, so the tests hold whichever questions are drawn. `reply` and `giveUp` wrap the taps that
 * finish a question or leave a quiz.
 */
#include <fmt/format.h>

#include "tests/play/outings/Outings.h"
#include "tools/tables/Tables.h"

namespace play {
namespace {

constexpr const char* Start = "UIChuan/okbtn";
constexpr int PeachSprig = 1701;
constexpr int Hairpin = 1702;

/// The button of the right answer to the question on show, or of a wrong one.
std::string answer(Game& game, bool isRight) {
    // Static, so the tables are loaded once for the whole run and not for each question.
    static const auto rows = tables::Tables::load(tables::Tables::projectFolder());
    const std::string topic = game.text("UIDati/titf");
    for (int i = 0; i < 3; ++i) {
        std::string button = fmt::format("UIDati/alist/{}/btn", i);
        // The expression counts the rows that pair this topic with this button's text as
        // `answer1`; it comes back as text, "1" for the right answer.
        const std::string matches = rows.evaluate(fmt::format(
            R"(size([q for q in BoatRose if q.topic == "{}" and q.answer1 == "{}"]))", topic, game.text(button)));
        if ((matches == "1") == isRight) return button;
    }
    throw std::logic_error("no such answer to " + topic);
}

Game& reply(Game& game, bool isRight) { return game.tap(answer(game, isRight)).wait(1200); }

Game& giveUp(Game& game) { return game.tap("UIDati/closebtn").tap("UIPanel5/okbtn").absent("UIDati"); }

TEST(Boat, EveryAnswerPaysAndAPerfectQuizAddsHairpins) {
    Game game;
    visit(game.startWith(&outfit), "tingbtn").expect("上船喝杯茶").gallery("UIChuan");
    // The back key and a tap on the dim leave the note open.
    game.tap("UIChuan/button2").expect("画舫主人").back().tap({375, 1250}).tap("UIPanel4/pan0/pan0/closebtn");
    game.tap(Start).wait(300);
    for (const bool isRight : {true, false, true}) reply(game, isRight);
    game.expect("答题进度：4/5").expect("已答对：2题").gallery("UIDati");

    // Both buttons are looked up before the tap, while the question is still untouched.
    const std::string right = answer(game, true);
    const std::string wrong = answer(game, false);
    game.tap(wrong).expect(wrong + "/cross").gallery("UIDati-wrong");
    EXPECT_FALSE(game.find(right).tappable);
    reply(game.wait(1200), true).expect("本轮答对3/5道题").absent("UIDati").gallery("UIDatiComp");
    // Three right answers pay 2 each and two wrong ones 1 each: 3 * 2 + 2 = 8. A single mistake is
    // enough to lose the hairpins.
    EXPECT_EQ(held(game, PeachSprig), 3 * 2 + 2);
    EXPECT_EQ(held(game, Hairpin), 0);

    game.tap({375, 300}).absent("UIDatiComp").expect("免费1次").tap(Start).wait(300);
    for (int i = 0; i < 5; ++i) reply(game, true);
    game.expect("本轮答对5/5道题").gallery("UIDatiComp-perfect");
    EXPECT_EQ(held(game, Hairpin), 2);
    // Right answers add up over quizzes: 3 from the first and 5 from the second.
    EXPECT_EQ(game.player()->chuan->rightCount, 8);
}

TEST(Boat, GivingUpSpendsTheQuizAndPaysNothing) {
    Game game({.size = "750x1624"});
    visit(game.startWith(&outfit), "tingbtn").gallery("UIChuan-tall").tap(Start).wait(300).gallery("UIDati-tall");
    reply(game, true).tap("UIDati/closebtn").tap("UIPanel5/pan0/pan0/closebtn").expect("答题进度：2/5");
    giveUp(game.tapNow(answer(game, false)));
    giveUp(game.tap(Start));
    // The first two quizzes of the day are free, so this third one is what costs the 40 diamonds.
    giveUp(game.tap(Start));
    EXPECT_EQ(diamonds(game), StartingDiamonds - 40);
    // A skipped video opens no quiz and leaves the chance unused; the watched one below opens the
    // fourth and last.
    game.ad("skip").watch(Start).absent("UIDati");
    giveUp(game.ad("watch").watch(Start)).tap(Start).expect("没有次数");
    EXPECT_EQ(game.player()->chuan->count, 4);
    // One question was answered rightly before giving up, yet nothing of it is paid.
    EXPECT_EQ(held(game, PeachSprig), 0);
}

}  // namespace
}  // namespace play
