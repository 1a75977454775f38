#pragma once

#include <array>

#include "vorna-framework/app/view/BaseLogic.h"

namespace Vorna {

/// One layer of views, and the placement that it gives them.
class BaseStrategy {
public:
    virtual ~BaseStrategy() = default;

    /// False refuses the view.
    virtual bool onBeforeAdd(BaseLogic& /*logic*/) { return true; }
    virtual void onAfterAdd(BaseLogic& /*logic*/) {}
    virtual void onBeforeRemove(BaseLogic& /*logic*/) {}
    virtual void onAfterRemove(BaseLogic& /*logic*/) {}

    /// From the bottom view up.
    void forEach(const Callback<void(BaseLogic&)>& func) const;
    /// From the top view down, until `func` answers true. Gives that view.
    Ref<BaseLogic> some(const Callback<bool(BaseLogic&)>& func) const;

    Ref<ui::Component> root;

private:
    std::vector<Ref<BaseLogic>> logics() const;
};

struct LayerStrategy final : BaseStrategy {
    bool onBeforeAdd(BaseLogic& logic) override;
};

struct UIStrategy final : BaseStrategy {
    bool onBeforeAdd(BaseLogic& logic) override;
};

struct TipsStrategy : BaseStrategy {
    bool onBeforeAdd(BaseLogic& logic) override;
};

struct BoardStrategy final : TipsStrategy {
    bool onBeforeAdd(BaseLogic& logic) override;
};

/// The nine layers, the one modal mask that moves between them, and the chain that the back key walks down.
class StrategyHandle : public Object {
public:
    static constexpr std::string_view MASK_NAME = "_mask";
    static inline float mask_alpha = 0.7f;
    static inline int mask_show_time = 120;

    void init();
    /// Null for a view whose type has no strategy.
    BaseStrategy* getStrategy(const BaseLogic& logic) const;

    bool onBeforeAdd(BaseLogic& logic);
    void onAfterAdd(BaseLogic& logic);
    void onBeforeRemove(BaseLogic& logic);
    void onAfterRemove(BaseLogic& logic);
    /// Puts the model on top of its layer.
    bool addModel(const BaseLogic& logic, const Ref<ui::Component>& model);

    void forEach(const Callback<void(BaseLogic&)>& func) const;
    void forEachTypeLogic(const Callback<void(BaseLogic&)>& func, int typeMask) const;

    void onHandleBack();
    /// Puts the mask directly below the topmost view that asks for it, or takes it away.
    void onRefreshMask();
    void onScreenChange();

private:
    void initStrategy();
    void initMask();
    void refreshMaskSize();
    void maskEnterAction();
    BaseStrategy* strategyOf(int viewType) const;
    Ref<BaseLogic> topmost(const Callback<bool(BaseLogic&)>& test) const;

    std::vector<Ref<ui::Component>> _layers;
    /// By view type.
    std::array<std::unique_ptr<BaseStrategy>, EnumViewType::Count + 1> _uiStrategyDict;
    Ref<ui::Component> _mask;
};

}  // namespace Vorna
