#pragma once

#include "elements/TipsTopBar.h"
#include "vorna-system/currency/Currency.h"

namespace Vorna {

struct EventSetCurrencyData;
struct EventUnLockData;

/// The strip above every page: rank, combat power, gold and diamonds. Whatever is won flies to it.
class TipsTopBarLogic final : public ViewLogic<TipsTopBarLogic, TipsTopBar> {
public:
    static inline Weak<TipsTopBarLogic> instance;

    /// For the main screen, once it shows.
    void initTop();

    /// Where a currency lands; empty for any but gold and diamonds.
    static Ref<ui::Widget> getCurrencyIcon(ECurrencyType type);
    /// Flies a pending currency package from a point of the root, applies it when it lands, and then calls back.
    /// With nothing to fly it calls back at once.
    static void flyCurrency_1(platform::Vec2 pos, int64_t packageid, const Action& cb = nullptr);
    /// The same from the middle of the screen.
    static void flyCurrency_2(int64_t packageid, const Action& cb = nullptr);
    /// Flies a rank badge, a child of the root, onto the bar's own, and disposes it there.
    void flyLevel(const Ref<ui::Widget>& item);

private:
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void onDispose() override;

    topbar& bar() const { return *model().top; }
    void resetBtn();
    void setStage();
    void setCapacity();
    void handleSetCurrency(EventSetCurrencyData& event);
    void handleSetCapacity1();
    void onevet(EventUnLockData& event);

    /// The power on show, which a new count starts from.
    int _shownCapacity = 0;
    /// The running count's tween.
    int palycapacityid = -1;
};

}  // namespace Vorna
