#pragma once

#include "elements/ItemKungfuName.h"
#include "elements/ItemKungfu_1.h"

namespace Vorna {

/// The banner that calls out a kungfu's name.
class ItemKungfuNameLogic final : public ItemLogicOf<ItemKungfuName> {
public:
    /// `action` runs when the banner has gone.
    void initName(std::string_view kungfuName, const Action& action = nullptr);
};

/// A kungfu's icon, with its kind and level.
class ItemKungfu_1Logic final : public ItemLogicOf<ItemKungfu_1> {
public:
    /// A negative `lv` shows no level.
    void initItem(std::string_view icon, int type, int lv);
};

/// A room's state, of the kind that its custom data names. No layout uses it, and no kind shows anything.
class ItemRoomState1Logic final : public ItemLogic {
public:
    int itemType = 1;
    int uplevelNum = 1;

    // What each kind would show, and its level-ups.
    void initItem1() {}
    void initItem2() {}
    void initItem3() {}
    void initItem4() {}
    void onUpLevel1() {}
    void onUpLevel2() {}
    void onUpLevel3() {}
    void onUpLevel4() {}

private:
    std::string_view getModelName() const override { return "ItemRoomState1"; }
    void bindEvents(EventBinder& events) override;
    void onParseFromParent() override;
    void handleSetCurkungfu() { refreshFirstKind(); }
    void handleSetCurkungfuLv() { refreshFirstKind(); }
    void handleUnlockKungfu() { refreshFirstKind(); }
    void refreshFirstKind() {
        if (itemType == 1) initItem1();
    }
};

}  // namespace Vorna
