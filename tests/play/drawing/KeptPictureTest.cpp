// The window keeps its picture and redraws only what changed. Every shot of the play-throughs is drawn so, from the
// shot before, and fails when it differs from drawing it all; these walk frame by frame through what changes most.

#include "tests/support/play/Game.h"

using namespace play;

namespace {

constexpr int FrameMs = 17;

}  // namespace

TEST(KeptPicture, RedrawsWhatChangesThroughAnAnimationAScrollAndAClosingBoard) {
    Game game;
    game.startWith(&everythingOpen);
    // The earnings' rewards: their board closes, and each reward flies to where it went.
    game.restart(2 * 3600).tap("BoardOffline/button1").until("BoardGetprops").wait(1000);
    game.tapNow({375, 1100});
    game.galleryStrip("BoardGetprops-closing", 8, FrameMs);
    game.untilGone("BoardGetprops").wait(2000);
    // The figure training in the house, its dots and motes.
    game.galleryStrip("LayerHouse-frames", 6, FrameMs);

    game.tap("UIMain/house/leftBtns/1").until("UIQuest").wait(1000);
    // A fling, and the list that glides on after the finger.
    game.run("drag " + Target(375, 900).spelling + " " + Target(375, 350).spelling);
    game.galleryStrip("UIQuest-scrolling", 6, FrameMs);

    game.tapNow("UIQuest/pan0/closebtn");
    game.galleryStrip("UIQuest-closing", 8, FrameMs);
    game.untilGone("UIQuest");
}
