#pragma once

#include "elements/LayerLife.h"

namespace Vorna {

struct EventSetRedLockData;
struct EventSetRedPositionData;

/// The city: a street wider than the screen, dragged and flung sideways, whose buildings lead to seven features.
class LayerLifeLogic final : public ViewLogic<LayerLifeLogic, LayerLife> {
public:
    static inline Weak<LayerLifeLogic> instance;

    /// The treasure loft: the floors of today's run if one is under way, or else its entrance.
    static void openLou();
    /// The ferris wheel, or its wonder while one is waiting to be explored.
    static void onMotianlun();

private:
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void onUpdate(int dt) override;
    void onDispose() override;

    void addBuilding(int position, const Ref<ui::Button>& building, Action open);
    void setRedpos(int type);
    void setButtonLock(int type);
    void handleSetRedPos(EventSetRedPositionData& event);
    void handleSetRedLock(EventSetRedLockData& event);

    void onTouchBegin(ui::Event& touch);
    void onTouchMoveFun(ui::Event& touch);
    void onTouchEnd(ui::Event& touch);
    /// Keeps the street within its ends.
    void moveStrip(float x);
    /// The distance moves more slowly, so that it reaches its ends together with the street.
    void moveBg();

    /// By red-dot position.
    std::map<int, Ref<ui::Button>> btns;
    platform::Vec2 startTouchPos, startPos, lastTouchPos;
    /// Design units a second.
    platform::Vec2 speed;
    /// Of the drag's last move, in seconds.
    std::optional<double> lastTime;
    /// A finger holds the street.
    bool moving = false;
};

}  // namespace Vorna
