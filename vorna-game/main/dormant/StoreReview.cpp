/*
 * Wires the buttons of two boards. The first leads to the store's review prompt, to the feedback
 * board or simply away, and the second thanks the player on submit.
 */
#include "vorna-game/main/dormant/StoreReview.h"

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/sdk/NativeSDKControl.h"
#include "vorna-game/app/Screen.h"

namespace Vorna {

void BoardStoreReviewLogic::onShow() {
    model().button1->onClick.add([] {
        GameC::nativeSdk->showStoreReview();
        dispose(-1);
    });
    model().button2->onClick.add([] {
        BoardStoreReview_1Logic::show();
        dispose(-1);
    });
    model().button3->onClick.add([] { dispose(-1); });
}

void BoardStoreReview_1Logic::onShow() {
    model().button1->onClick.add([] { dispose(-1); });
    model().button2->onClick.add(bind(this, &BoardStoreReview_1Logic::submit));
}

void BoardStoreReview_1Logic::submit() {
    // The form is disposed right after the box is opened, without waiting for the box's callback.
    Utils::MessageBox("感谢您的宝贵意见，我们一定及时处理!", bind(this, &BoardStoreReview_1Logic::close), "感谢");
    dispose(-1);
}

}  // namespace Vorna
