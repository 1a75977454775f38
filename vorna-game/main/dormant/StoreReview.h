#pragma once

// Nothing in the game opens these yet.

#include "elements/BoardStoreReview.h"
#include "elements/BoardStoreReview_1.h"

namespace Vorna {

/// Asks for a rating in the store, or else for feedback.
class BoardStoreReviewLogic final : public ViewLogic<BoardStoreReviewLogic, BoardStoreReview> {
    void onShow() override;
};

/// The feedback form. It thanks the player, and sends nothing.
class BoardStoreReview_1Logic final : public ViewLogic<BoardStoreReview_1Logic, BoardStoreReview_1> {
    void onShow() override;
    void submit();
};

}  // namespace Vorna
