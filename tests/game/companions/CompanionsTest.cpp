// What the pet's and the girls' screens must withstand although no tap leads there.

#include "tests/support/game/RunningGame.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/leisure/love/BoardUplevelLoveLogic.h"
#include "vorna-game/leisure/love/ColorMatrixFilter.h"
#include "vorna-game/leisure/pet/PetScreens.h"
#include "vorna-game/leisure/pet/PetUILogic.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/pet/PetSystem.h"

namespace Vorna {
namespace {

// run() counts frames, so Second is the sixty frames that make one second. Pearl is the item id of
// the charm these tests put in the pet's slots.
constexpr int Second = 60, Pearl = 1304;

struct Companions : RunningGame {
    void SetUp() override {
        RunningGame::SetUp();
        runToMainScreen();
    }

    // Shows the screen, gives it a second to open, then returns the first open view whose logic is
    // of the wanted type, or null when there is none. The parameter takes its type from the
    // logic's own newData().
    template <class Logic>
    Ref<Logic> open(const decltype(Logic::newData())& data) {
        Logic::show(data);
        run(Second);
        for (const auto& view : GameC::widget->views()) {
            if (auto logic = view.template as<Logic>()) return logic;
        }
        return nullptr;
    }

    void openPetPanel() {
        redDot(RedDot::pet).setIsUnlock(true);
        UIMainLogic::gotoPanel(Way::pet);
        run(Second);
    }
};

TEST_F(Companions, ACharmThatWasSoldLeavesItsSlot) {
    const auto pet = PetSystem::instance.lock();
    openPetPanel();
    BagSystemUtils::getItem(Pearl).setNum(1);
    // Two slots claim the pearl while the bag holds one. The update has to clear the surplus slot,
    // so one use is counted and not two.
    pet->itemsid = {Pearl, 0, Pearl, 0};
    PetUILogic::Instance->updateUI();
    EXPECT_EQ(pet->getItemNumUsed(Pearl), 1);

    // Only the pearls could make this attempt succeed.
    pet->saveData->upStageCount = -24;
    // The slots are filled before the bag is emptied, and no update of the panel runs in between.
    // They still name pearls that are gone, so stageUP() has to look at the bag itself.
    pet->itemsid.fill(Pearl);
    BagSystemUtils::getItem(Pearl).setNum(0);
    EXPECT_FALSE(pet->stageUP());
}

TEST_F(Companions, ThePickerOutlivesThePetPanel) {
    BagSystemUtils::getItem(Pearl).setNum(1);
    openPetPanel();
    const auto data = UIPetSelectItemLogic::newData();
    // The picker remembers the slot it was opened for: the pearl must land at index 2 although the
    // panel that shows the slots has been left by then.
    data->index = 2;
    const auto picker = open<UIPetSelectItemLogic>(data);
    UIMainLogic::selectPage(MainPage::bag);
    run(Second);
    picker->model().alist->getChildAt(3)->fireClick();
    EXPECT_EQ(PetSystem::instance->itemsid.at(2), Pearl);
    EXPECT_TRUE(picker->IsDisposed());
}

TEST_F(Companions, AGirlWhoIsLockedTakesNoGifts) {
    BagSystemUtils::getItem(ItemId::largeGift).setNum(5);
    const auto data = BoardUplevelLoveLogic::newData();
    data->id = 6;
    // Girl 6 is still locked in this game. The press must leave all five gifts in the bag.
    open<BoardUplevelLoveLogic>(data)->model().button3->fireClick();
    EXPECT_EQ(LoveSystemUtils::getItemNum(ItemId::largeGift), 5);
}

TEST(ColorMatrix, OperationsAccumulateInOrder) {
    using Pixel = std::array<float, 4>;
    const Pixel source{0.8f, 0.4f, 0.2f, 0.5f};
    // Applies the filter by hand. The matrix is stored in rows of five, four channel weights and
    // then an offset: row 1 takes its weights from 5 to 8 and its offset from 9.
    const auto expectGives = [&](const ColorMatrixFilter& filter, const Pixel& wanted) {
        for (size_t row = 0; row < wanted.size(); ++row) {
            float channel = filter.matrix().at(5 * row + 4);
            for (size_t k = 0; k < source.size(); ++k) channel += filter.matrix().at(5 * row + k) * source.at(k);
            EXPECT_NEAR(channel, wanted.at(row), 1e-4) << "channel " << row;
        }
    };
    expectGives(ColorMatrixFilter({0.27f, 0.17f, 0.14f, 1}), {0.27f, 0.17f, 0.14f, 0.5f});

    // The grey of the source pixel, by the usual weights: 0.299 * 0.8 + 0.587 * 0.4 + 0.114 * 0.2
    // = 0.4968. It has to be worked out anew if the source changes.
    constexpr float Luma = 0.4968f;
    ColorMatrixFilter filter;
    filter.AdjustBrightness(0.1f);
    filter.Invert();
    // Brightness comes first: red is 1 - (0.8 + 0.1) = 0.1. In the other order it would be (1 -
    // 0.8) + 0.1 = 0.3.
    expectGives(filter, {0.1f, 0.5f, 0.7f, 0.5f});
    filter.Reset();
    filter.AdjustHue(1);
    // A hue of 1 is half a turn, which mirrors each channel about the grey: red becomes 0.9936 -
    // 0.8 = 0.1936.
    expectGives(filter, {2 * Luma - 0.8f, 2 * Luma - 0.4f, 2 * Luma - 0.2f, 0.5f});
    filter.AdjustSaturation(-1);
    // No reset before this step. The mirrored pixel has the same grey as the source, so taking out
    // all saturation leaves Luma in each channel.
    expectGives(filter, {Luma, Luma, Luma, 0.5f});
    filter.Tint({1, 0, 0, 1}, 0.5f);
    // Half of a red tint: red keeps its value, while green and blue go halfway to zero.
    expectGives(filter, {Luma, Luma / 2, Luma / 2, 0.5f});
}

}  // namespace
}  // namespace Vorna
