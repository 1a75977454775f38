#pragma once

#include <array>

#include "elements/QuestActiveItem.h"
#include "elements/QuestLine.h"
#include "elements/UIQuest.h"
#include "vorna-system/quest/QuestSystem.h"

namespace Vorna {

/// The daily and weekly quests, each on a tab with its bar of activity points and the chests along it.
class UIQuestLogic final : public ViewLogic<UIQuestLogic, UIQuest> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;

    QuestUI& content() const { return *model().main; }
    int tab() const;
    int questType() const { return tab() + 1; }
    /// When the present tab starts afresh: "每日" or "每周一".
    const char* rz() const;

    void onEventChange();
    void onTabChanged();
    void updateUI();
    void showTabDots();
    void showQuests();
    void showChests();
    void renderQuest(int index, const Ref<ui::Widget>& row);
    void onChest(ui::Event& event);
    /// Shows what a chest holds and what opens it; nothing for an empty reference.
    void showActivityItems(const Ref<QuestActiveItem>& chest);

    /// The quests of the present tab, as listed.
    std::vector<Row<GTaskConfig>> items;
    /// While the rows are filled anew after a claim, new progress or a new day, which may have changed their order.
    bool isReordering = false;
    /// Where each tab was scrolled to when the player left it.
    std::array<float, 2> posYs{};
};

/// One quest: unfinished, ready to claim or claimed.
class QuestLineLogic final : public ItemLogicOf<QuestLine> {
public:
    /// `isReordered` when the list has changed its order under the player's finger, rather than scrolled.
    void setData(const Row<GTaskConfig>& row, bool isReordered = false);

private:
    void onShow() override;
    void onUpdate(int dt) override;
    void onGo();
    void onClaim();

    Row<GTaskConfig> quest;
    /// For so long after another quest has moved into this row, its go button ignores taps: they were meant for the
    /// quest that was there.
    int shiftedMs = 0;
};

/// A chest on the bar of activity points. It goes once it has been opened.
class QuestActiveItemLogic final : public ItemLogicOf<QuestActiveItem> {
public:
    void setData(const Row<GRewardActivityConfig>& chest);

    Row<GRewardActivityConfig> questconfig;
};

}  // namespace Vorna
