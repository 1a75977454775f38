#pragma once

#include "elements/BoardBus.h"
#include "elements/ItemBus.h"

namespace Vorna {

class SkeletonLoader;

/// One stop of the road.
class ItemBusLogic final : public ItemLogicOf<ItemBus> {
public:
    void initItem(int id);
    /// Shows how far a step cell leads at present; other cells stay as they are.
    void initStepNum();

private:
    void showReward(int rewardId);

    int _id = 0;
};

/// The dice walk: a carriage drives round a ring of cells. The save holds the whole move, so the board can close at any
/// moment and takes the move up again when it reopens.
class BoardBusLogic final : public ViewLogic<BoardBusLogic, BoardBus> {
private:
    enum class State { ready, roll, move, arrive };

    void onShow() override;
    void onDispose() override;

    void initAttemptButton();
    void showAttempts();
    void showTreasure();
    Ref<ItemBus> getItem(int id) const;
    void setCarDir(int id);
    void parkCarOn(int id);

    void setStart(State state);
    void onStart0();
    void onStart1();
    void onStart2();
    void onStart3();
    void endMove();

    /// Drops the die and shows face `num`.
    void randomAnim(int num, const Action& callback);
    void showFace(int num, const Action& callback);
    /// Drives `num` cells on from `start`, backwards when negative.
    void moveAnim(int start, int num, const Action& callback);
    /// One straight run of the car, which gains speed with every frame.
    void Vector2Tween(platform::Vec2 end, const Action& overFunc);

    Ref<SkeletonLoader> carskeleton;
    Ref<SkeletonLoader> randskeleton;
    int curGridId = 0;
    int timeoutid = 0;
    int tweenid = -1;
    int updateid = 0;
    /// Design units a frame.
    float moveSp = 0;
};

}  // namespace Vorna
