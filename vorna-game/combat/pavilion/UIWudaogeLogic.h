#pragma once

#include <array>

#include "elements/UIWudaoge.h"
#include "elements/wudaogeTiaozhanUI.h"
#include "elements/wudaogeTypeUI.h"

namespace Vorna {

class BattleUI;
struct EventSetRedPositionData;
struct GLoftConfig;

using HallStage = Ref<const GLoftConfig>;

/// One difficulty of a hall, with the button that challenges ("tiaozhan") or sweeps ("saodang") it.
class wudaogeTiaozhanUILogic final : public ItemLogicOf<wudaogeTiaozhanUI> {
public:
    /// Of the difficulties, from the first. The treasure loft uses these names and emblems too.
    static constexpr std::array<std::string_view, 7> names{"简单", "普通", "困难", "噩梦", "地狱", "深渊", "天崩"};
    static std::string iconOf(int difficulty);

    /// Without a stage the row keeps its looks and does nothing.
    void setData(const HallStage& row);

private:
    void onShow() override;
    void onAttempt();
    static void tiaozhanOrSaodang(const HallStage& paidFor);

    HallStage stage;
};

/// The tab of one kind of kungfu.
class wudaogeTypeUILogic final : public ItemLogicOf<wudaogeTypeUI> {
public:
    /// The stages of a hall by difficulty, from the first; any may be empty.
    using Hall = std::array<HallStage, wudaogeTiaozhanUILogic::names.size()>;

    void setData(const Hall& stages, int kind);
    /// The easiest stage, which gives the hall its name and its days.
    HallStage con() const;
    /// Whether the hall is open today.
    bool tiaozhanAble() const;
    void setLight(bool isSelected);

    Hall hall;
    int kftype = 0;

private:
    void bindEvents(EventBinder& events) override;
    void handleSetRedPos(EventSetRedPositionData& event);
    void setRedpos();
};

/// The martial-arts pavilion: a hall for each kind of kungfu, those that are open today first.
class UIWudaogeLogic final : public ViewLogic<UIWudaogeLogic, UIWudaoge> {
public:
    static inline Weak<UIWudaogeLogic> instance;

    /// Shows the stage's battle, or the one that is still running.
    void showBD(const HallStage& stage);

private:
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void fillTabs();
    void setAbleType(const Ref<wudaogeTypeUILogic>& tab);
    void showHall();
    void disposeBD();

    Ref<BattleUI> bui;
    /// The selected tab; empty while no hall is open and none has been tapped.
    Ref<wudaogeTypeUILogic> abletype;
};

}  // namespace Vorna
