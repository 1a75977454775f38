#pragma once

// The boards that present a kungfu: from the catalogue, when it is learnt or refused, and when it gains a level.

#include "elements/BoardKungfuInfo.h"
#include "elements/BoardUnlockFailure.h"
#include "elements/BoardUnlockKungfu.h"
#include "elements/BoardUplevelKungfu.h"
#include "vorna-game/cultivation/kungfu/KungfuItems.h"

namespace Vorna {

class kungfuData;
class SkeletonLoader;

/// Has a figure practise a kungfu over and over.
void performKungfu(SkeletonLoader& figure, const kungfuData& kungfu);

/// The card of a kungfu: its texts, a figure that performs it, and its banner.
class ItemUnlockKFLogic final : public ItemLogicOf<ItemUnlockKF> {
public:
    /// With the kungfu's own master, and the banner at once.
    void present(const kungfuData& kungfu);
    /// With the hero, under fireworks.
    void celebrate(const kungfuData& kungfu);

private:
    void fill(const kungfuData& kungfu, std::string_view figure);

    Ref<SkeletonLoader> skeletonloader;
};

struct BoardKungfuInfoData : IShowData {
    static constexpr int catalogue = 1;

    int id = 1;
    /// Closing the board claims the gift for learning the kungfu, if that is still due.
    bool isAward = false;
    /// `catalogue`, or anything else for the look of a kungfu that has just been learnt.
    int type = 0;
};

/// One kungfu of the catalogue.
class BoardKungfuInfoLogic final : public ViewLogic<BoardKungfuInfoLogic, BoardKungfuInfo, BoardKungfuInfoData> {
    void onShow() override;
    void onButton1();

    Ref<kungfuData> kungufdata;
};

struct BoardUnlockKungfuData : IShowData {
    int id = 1;
    /// Pays for the kungfu and unlocks it, when the board goes by whatever way.
    Action callback;
};

/// Celebrates a new kungfu.
class BoardUnlockKungfuLogic final
    : public ViewLogic<BoardUnlockKungfuLogic, BoardUnlockKungfu, BoardUnlockKungfuData> {
    void onShow() override;
    void onButton1();
    void onDispose() override { showData().callback(); }
};

/// Names the tower floor that the next kungfu waits for, and leads there.
class BoardUnlockFailureLogic final : public ViewLogic<BoardUnlockFailureLogic, BoardUnlockFailure> {
    void onShow() override;
    void onButton1() { dispose(-1); }
    /// After the row has led to the tower.
    void onButton2(int /*id*/) { dispose(-1); }
};

struct BoardUplevelKungfuData : IShowData {
    int id = 1;
    /// The new level.
    int level = 1;
};

/// What a level has brought.
class BoardUplevelKungfuLogic final
    : public ViewLogic<BoardUplevelKungfuLogic, BoardUplevelKungfu, BoardUplevelKungfuData> {
    void onShow() override;
};

}  // namespace Vorna
