#pragma once

// Item logics whose elements have left the layouts. Nothing in the game makes them.

#include <algorithm>

#include "vorna-framework/app/view/ALogic.h"

namespace Vorna {

/// A text as a template argument.
template <size_t Size>
struct LogPrefix {
    constexpr LogPrefix(const char (&words)[Size]) { std::copy_n(words, Size, text); }
    char text[Size]{};
};

/// An item logic with no behaviour beyond its life-cycle lines in the log; with an empty prefix it writes none.
template <LogPrefix Prefix>
class RetiredItem : public ItemLogic {
    std::string_view getModelName() const override { return Prefix.text; }
};

using FlyItemLogic = RetiredItem<"FlyItem">;
using getpropsimgsLogic = RetiredItem<"getpropsimgs">;
using GuanKaHaoMaMingLogic = RetiredItem<"GuanKaHaoMaMing">;
using betUIWithNameLogic = RetiredItem<"betUIWithName">;
using upLevelKungfuButtonLogic = RetiredItem<"upLevelKungfuButton">;
using unLockKungfuBtnLogic = RetiredItem<"unLockKungfuBtn">;
using upLevelAttrButtonLogic = RetiredItem<"upLevelAttrButton">;
using unLockAttrBtnLogic = RetiredItem<"unLockAttrBtn">;
using upLevelButtonLogic = RetiredItem<"upLevelButton">;
using treasureButton1Logic = RetiredItem<"treasureButton1">;
using Panel4Logic = RetiredItem<"Panel4">;
using Panel5Logic = RetiredItem<"Panel5">;
using Button1Logic = RetiredItem<"Button1">;
using Button2Logic = RetiredItem<"Button2">;
using Button3Logic = RetiredItem<"Button3">;
using ItemLove4Logic = RetiredItem<"ItemLove4">;
using ItemPetPark2Logic = RetiredItem<"ItemPetPark2">;
using ItemPetPark3Logic = RetiredItem<"ItemPetPark3">;
using ItemPetPark4Logic = RetiredItem<"ItemPetPark4">;
using ItemPetPark5Logic = RetiredItem<"ItemPetPark5">;
using ItemPetPark6Logic = RetiredItem<"ItemPetPark6">;
using ItemPetPark7Logic = RetiredItem<"ItemPetPark7">;
using ItemPetPark8Logic = RetiredItem<"ItemPetPark8">;
using ItemPetPark9Logic = RetiredItem<"ItemPetPark9">;
using ItemPetPark10Logic = RetiredItem<"ItemPetPark10">;
using kongfunameLogic = RetiredItem<"">;

/// Also listens to the red dots, and ignores them.
class treasureButton2Logic final : public RetiredItem<"treasureButton2"> {
    void bindEvents(EventBinder& events) override;
};

/// Disposes its model a second after it shows.
class kongfuname2Logic final : public RetiredItem<""> {
    void onShow() override;
};

}  // namespace Vorna
