/*
 * Builds one full-screen layer per view type under the UI root and lets a strategy per type set a
 * view's placement flags before it opens. The add and remove calls look the strategy up by the
 * view type in the logic's show data and pass the call on. Searches run over the models attached
 * to the layers, so a view joins the back chain and the mask search only once addModel has run.
 * The layers, the strategies' roots and the mask exist only after init.
 */
#include "vorna-framework/app/view/StrategyHandle.h"

#include "vorna-framework/app/view/BaseModel.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/Tween.h"
#include "vorna-platform/ui/Graph.h"
#include "vorna-platform/ui/Stage.h"

namespace Vorna {
namespace {

constexpr const char* MaskGraphName = "__ggph";

// Dynamic has a layer but no strategy: onBeforeAdd accepts such a view, addModel answers false and
// attaches nothing, and the searches pass over its layer.
std::unique_ptr<BaseStrategy> makeStrategy(int viewType) {
    switch (viewType) {
        case EnumViewType::Layer: return std::make_unique<LayerStrategy>();
        case EnumViewType::Board: return std::make_unique<BoardStrategy>();
        case EnumViewType::Tips: return std::make_unique<TipsStrategy>();
        case EnumViewType::Dynamic: return nullptr;
        default: return std::make_unique<BaseStrategy>();
    }
}

Ref<ui::Component> makeFullScreenComponent(std::string_view name) {
    auto component = make<ui::Component>();
    component->name = name;
    component->makeFullScreen();
    return component;
}

}  // namespace

// A snapshot in child order, so a callback may open or close views while the caller iterates.
// Children that are no BaseModel, such as the mask, and models without a bound logic are left out.
std::vector<Ref<BaseLogic>> BaseStrategy::logics() const {
    std::vector<Ref<BaseLogic>> found;
    for (const Ref<ui::Widget>& child : root->getChildren()) {
        const Ref<BaseModel> model = child.as<BaseModel>();
        if (auto logic = model ? model->boundLogic().as<BaseLogic>() : nullptr) found.push_back(std::move(logic));
    }
    return found;
}

void BaseStrategy::forEach(const Callback<void(BaseLogic&)>& func) const {
    for (const Ref<BaseLogic>& logic : logics()) func(*logic);
}

Ref<BaseLogic> BaseStrategy::some(const Callback<bool(BaseLogic&)>& func) const {
    const std::vector<Ref<BaseLogic>> views = logics();
    // Later children draw above earlier ones, hence the reverse search: with A, B and C in the
    // layer, C is asked first.
    const auto found = std::find_if(views.rbegin(), views.rend(), [&](const auto& logic) { return func(*logic); });
    return found == views.rend() ? nullptr : *found;
}

bool LayerStrategy::onBeforeAdd(BaseLogic& logic) {
    logic.config.isCenter = true;
    return true;
}

bool UIStrategy::onBeforeAdd(BaseLogic& logic) {
    logic.config.isNotFullScreen = true;
    return true;
}

bool TipsStrategy::onBeforeAdd(BaseLogic& logic) {
    logic.config.isBackDispose = logic.config.isNotFullScreen = logic.config.isCenter = true;
    return true;
}

bool BoardStrategy::onBeforeAdd(BaseLogic& logic) {
    logic.config.isHaveMask = true;
    return TipsStrategy::onBeforeAdd(logic);
}

void StrategyHandle::init() {
    initStrategy();
    initMask();
}

void StrategyHandle::initStrategy() {
    for (int type = EnumViewType::Scene; type <= EnumViewType::Debug; ++type) {
        _layers.push_back(makeFullScreenComponent(EnumViewType::strArrs[type]));
        // Type 3 lands at index 2, so a layer covers those of lower types.
        ui::Root::instance()->addChildAt(_layers.back(), type - 1);
        _uiStrategyDict.at(type) = makeStrategy(type);
        if (BaseStrategy* strategy = strategyOf(type)) strategy->root = _layers.back();
    }
}

void StrategyHandle::initMask() {
    _mask = makeFullScreenComponent(MASK_NAME);
    _mask->setAlpha(mask_alpha);
    _mask->onClick.set(bind(this, &StrategyHandle::onHandleBack));
    auto graph = make<ui::Graph>();
    graph->name = MaskGraphName;
    graph->drawRect(_mask->width(), _mask->height(), 0, platform::Color::black(), platform::Color::black());
    _mask->addChild(graph);
}

BaseStrategy* StrategyHandle::strategyOf(int viewType) const {
    return viewType >= 0 && viewType <= EnumViewType::Count ? _uiStrategyDict.at(viewType).get() : nullptr;
}

BaseStrategy* StrategyHandle::getStrategy(const BaseLogic& logic) const {
    if (!logic.rawShowData()) return nullptr;
    const int type = logic.rawShowData()->viewType;
    if (type == EnumViewType::None) {
        Ctrl::errorLog(fmt::format("[StrategyHandle.getStrategy] 找不到指定UI的策略 viewType:{}", type));
    }
    return strategyOf(type);
}

bool StrategyHandle::onBeforeAdd(BaseLogic& logic) {
    BaseStrategy* strategy = getStrategy(logic);
    return !strategy || strategy->onBeforeAdd(logic);
}

void StrategyHandle::onAfterAdd(BaseLogic& logic) {
    if (BaseStrategy* strategy = getStrategy(logic)) strategy->onAfterAdd(logic);
}

void StrategyHandle::onBeforeRemove(BaseLogic& logic) {
    if (BaseStrategy* strategy = getStrategy(logic)) strategy->onBeforeRemove(logic);
}

void StrategyHandle::onAfterRemove(BaseLogic& logic) {
    if (BaseStrategy* strategy = getStrategy(logic)) strategy->onAfterRemove(logic);
}

bool StrategyHandle::addModel(const BaseLogic& logic, const Ref<ui::Component>& model) {
    BaseStrategy* strategy = getStrategy(logic);
    if (strategy) strategy->root->addChild(model);
    return strategy != nullptr;
}

void StrategyHandle::forEach(const Callback<void(BaseLogic&)>& func) const {
    for (int type = EnumViewType::Scene; type <= EnumViewType::Debug; ++type) forEachTypeLogic(func, type);
}

void StrategyHandle::forEachTypeLogic(const Callback<void(BaseLogic&)>& func, int typeMask) const {
    if (const BaseStrategy* strategy = strategyOf(typeMask)) strategy->forEach(func);
}

// Goes from the highest type down, and within a layer from the top view down. The test runs on one
// view after another until it answers true, so a test that acts, such as the one with onBack,
// stops there.
Ref<BaseLogic> StrategyHandle::topmost(const Callback<bool(BaseLogic&)>& test) const {
    for (int type = EnumViewType::Debug; type >= EnumViewType::Scene; --type) {
        const BaseStrategy* strategy = strategyOf(type);
        if (Ref<BaseLogic> found = strategy ? strategy->some(test) : nullptr) return found;
    }
    return nullptr;
}

void StrategyHandle::onHandleBack() {
    // A view whose onBack answers true lets the key pass to the next one below; the first false
    // ends the walk. Clicks on the mask come here too.
    topmost([](BaseLogic& logic) { return !logic.onBack(); });
}

void StrategyHandle::onRefreshMask() {
    const Ref<BaseLogic> masked = topmost([](BaseLogic& logic) { return logic.config.isHaveMask; });
    if (!masked) return _mask->removeFromParent();

    const Ref<ui::Component> layer = masked->component()->parent();
    // Read before the mask moves, so that it fades in only when it was off the stage, not when it
    // passes from one view to another.
    const bool wasShown = static_cast<bool>(_mask->parent());
    int index = layer->getChildIndex(masked->component());
    // Taking the mask out of the same layer shifts the later children down by one. In [mask, A, B]
    // with B masked, B is at 2, the index becomes 1 and the result is [A, mask, B]; with 2 the
    // mask would cover B.
    if (_mask->parent() == layer && layer->getChildIndex(_mask) < index) --index;
    layer->addChildAt(_mask, index);
    if (!wasShown) maskEnterAction();
}

void StrategyHandle::maskEnterAction() {
    _mask->setAlpha(0);
    Tween::normal.create(0, mask_alpha, mask_show_time, [mask = _mask](float alpha) { mask->setAlpha(alpha); });
}

void StrategyHandle::onScreenChange() {
    // The mask is resized apart from the layers because it may be off the stage now, and has to
    // fit when it comes back.
    refreshMaskSize();
    for (const Ref<ui::Component>& layer : _layers) layer->makeFullScreen();
}

void StrategyHandle::refreshMaskSize() {
    _mask->makeFullScreen();
    _mask->getChild(MaskGraphName)->setSize(_mask->width(), _mask->height());
}

}  // namespace Vorna
