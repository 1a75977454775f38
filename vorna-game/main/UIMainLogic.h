#pragma once

#include <map>

#include "elements/UIMain.h"

namespace Vorna {

struct EventSetRedLockData;
struct EventSetRedPositionData;
struct EventShowTeachData;

/// The pages of the main screen, in the order of the menu.
enum class MainPage { house, life, battle, tabattle, bag };

/// Where a go-to button leads (rows of `GWayTypeConfig`).
struct Way {
    static constexpr int shop = 1;
    static constexpr int tower = 2;
    static constexpr int pavilion = 3;
    static constexpr int loft = 4;
    static constexpr int boardWalk = 5;
    static constexpr int petPark = 6;
    static constexpr int boat = 7;
    static constexpr int battle = 8;
    static constexpr int equipment = 9;
    static constexpr int pet = 10;
    static constexpr int treasures = 11;
    static constexpr int kungfu = 12;
    static constexpr int advancement = 13;
    static constexpr int girls = 14;
    static constexpr int furniture = 15;
    static constexpr int artifacts = 16;
    static constexpr int factory = 17;
};

struct UIMainData : IShowData {
    /// Runs when the screen shows.
    Action callback;
};

/// The root screen: five pages under the top bar and the menu. Feature screens are hosted inside the present page, and
/// close when the player leaves it.
class UIMainLogic final : public ViewLogic<UIMainLogic, UIMain, UIMainData> {
public:
    static inline Weak<UIMainLogic> instance;

    /// Selects the page of a `Way` and opens its screen, or says that it is locked. Only the boat takes `data`.
    static void gotoPanel(int id, const Ref<IShowData>& data = nullptr);
    static bool isUnlockGoto(int id);
    static void selectPage(MainPage page);

    /// Moves an open view into the present page, where it has no mask and the back key passes it by.
    static void addChildPanel(const Ref<BaseLogic>& logic);
    static void addChildPanel2(const Ref<ui::Component>& component);

    /// The locked twin of a page's menu button, which always lies in that button's place.
    static Ref<ui::Button> getMenuButton(MainPage page);
    /// Flies an unlock notice's row, a child of the root, into the menu.
    void flyUnlock(const Ref<ui::Widget>& item, int type);

private:
    void bindChilds() override;
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void onDispose() override;

    void initMenu();
    void setRedpos(int position);
    void setButtonLock(int position);
    void showTeach(int step);
    void showOffline();
    void onChanged();
    void closeHosted();
    Ref<ui::Component> currentPage() const;

    void handleShowTeach(EventShowTeachData& event);
    void handleSetRedlock(EventSetRedLockData& event);
    void handleSetRedPos(EventSetRedPositionData& event);

    /// By serial id.
    std::map<int, Ref<BaseLogic>> _childpanels;
    std::vector<Ref<ui::Component>> _childpanel2s;
    std::string disposeviewKey;
};

}  // namespace Vorna
