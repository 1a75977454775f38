/*
 * Shows the daily and weekly quests with their activity chests, and hands out their rewards.
 * Opening the page, changing the tab and a quest event all end in updateUI, which reads the quest
 * system afresh and rebuilds dots, list and chests for the chosen tab. Progress and claims live in
 * the quest system; the page keeps just the listed rows and a scroll position for each tab. Rows
 * and chests are drawn from the same system, so they agree with the list around them.
 */
#include "vorna-game/economy/quest/UIQuestLogic.h"

#include <tuple>

#include "vorna-game/app/Screen.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

// Needs a living quest system, as the result of the lock is not tested. Code that may run late
// checks `instance` first, as the claim in onClaim does.
QuestSystem& quests() { return *QuestSystem::instance.lock(); }

// A quest of layer 5 is hidden at stage 4 and listed from stage 5 on, unless isUnLockGame opens
// them all.
bool isListed(const Row<GTaskConfig>& quest) {
    return quest->layer <= UserSystemUtils::stage() || UserSystemUtils::isUnLockGame();
}

/// Those to claim, then the unfinished, then the claimed.
auto listingKey(const Row<GTaskConfig>& quest) {
    // Tuples compare from the left and false sorts before true: a quest to claim gives (false,
    // false), an unfinished one (false, true), and a claimed one starts with true. The id settles
    // ties, which keeps the order the same between refreshes.
    return std::tuple(quests().getCompNum(quest->id) > 0, !quests().ableCompQuest(quest), quest->id);
}

/// Activity points are only shown as a currency; the quest system counts them itself.
RewardInfo pointsOf(const GTaskConfig& quest) {
    constexpr int ActivityPoints = 4;
    return {ActivityPoints, quest.activity, RewardKind::currency};
}

std::vector<Row<GRewardActivityConfig>> chestsOf(int type) {
    std::vector<Row<GRewardActivityConfig>> chests;
    for (const auto& chest : GRewardActivityConfig::getGDic()) {
        if (chest->mailType == type) chests.push_back(chest);
    }
    // The order matters to showChests, which picks the first unclaimed chest to present.
    std::ranges::sort(chests, {}, [](const auto& chest) { return chest->id; });
    return chests;
}

std::string conditionOf(const GRewardActivityConfig& chest, std::string_view period) {
    // Claimed is tested first, then ready; what remains is a chest still short of points, whose
    // text names the points it needs.
    if (quests().getActivityCompNum(chest.id) > 0) return "已领取";
    if (quests().ableActivityDraw(chest.id)) return "满足领取条件";
    return fmt::format("{}活跃度达到{}可领取", period, chest.needActivity);
}

}  // namespace

void UIQuestLogic::bindEvents(EventBinder& events) {
    events.on<EventQuestUpdateData>(this, &UIQuestLogic::onEventChange);
}

void UIQuestLogic::onShow() {
    model().pan0->logic()->initUI(refOf(this), model().main);
    content().c1->onChanged.add(bind(this, &UIQuestLogic::onTabChanged));
    content().alist->itemRenderer = bind(this, &UIQuestLogic::renderQuest);
    content().alist->setVirtual();
    updateUI();
}

int UIQuestLogic::tab() const { return content().c1->selectedIndex(); }

const char* UIQuestLogic::rz() const { return questType() == QuestSystem::daily ? "每日" : "每周一"; }

// Put off so that the page is not rebuilt in the middle of the change that raised the event.
void UIQuestLogic::onEventChange() { TimeDriver::instance.callLater(bind(this, &UIQuestLogic::updateUI)); }

void UIQuestLogic::onTabChanged() {
    ui::ScrollPane& pane = *content().alist->scrollPane();
    // There are two tabs, 0 and 1, so 1 - tab() is the one just left. Its position is saved before
    // updateUI refills the list, and the other is restored after, when the list has its new
    // length. Going from 0 to 1 saves entry 0 and restores entry 1.
    posYs.at(1 - tab()) = pane.posY();
    updateUI();
    pane.setPosY(posYs.at(tab()));
}

void UIQuestLogic::updateUI() {
    showTabDots();
    showQuests();
    showChests();
    content().infolb->setText(fmt::format("{}零点更新", rz()));
}

void UIQuestLogic::showTabDots() {
    const auto beckons = [&](int type) {
        // The open tab gets no dot, as its own rows and chests already show theirs.
        return type != questType() && redDot(RedDot::quests).getRedPositionNum(fmt::format("type{}", type)) > 0;
    };
    Utils::setRedPoint(content().tabbar0, beckons(QuestSystem::daily));
    Utils::setRedPoint(content().tabbar1, beckons(QuestSystem::weekly));
}

void UIQuestLogic::showQuests() {
    items.clear();
    std::ranges::copy_if(quests().type2Quest[questType()], std::back_inserter(items), isListed);
    std::ranges::sort(items, {}, listingKey);
    content().alist->setNumItems(static_cast<int>(items.size()));
}

void UIQuestLogic::renderQuest(int index, const Ref<ui::Widget>& row) {
    row.as<QuestLine>()->logic()->setData(items.at(index));
}

void UIQuestLogic::showChests() {
    const auto rows = chestsOf(questType());
    int maxNeed = 0;
    // The greatest need stands for the full length of the track and the maximum of the bar, so
    // chests and bar share one scale.
    for (const auto& row : rows) maxNeed = std::max(maxNeed, row->needActivity);
    // When no chest needs any points, they all sit at the start, where their need lies.
    const auto share = [maxNeed](int need) {
        return maxNeed > 0 ? static_cast<float>(need) / static_cast<float>(maxNeed) : 0.f;
    };

    ui::Component& track = *content().boxlist;
    track.removeChildren(true);
    Ref<QuestActiveItem> firstShut;
    for (const auto& row : rows) {
        const Ref<QuestActiveItem> chest = QuestActiveItem::create();
        track.addChild(chest);
        chest->logic()->setData(row);
        // Centres the chest on its share of the track: with a track 600 wide and a greatest need
        // of 120, a need of 60 lies at 300, and a chest 80 wide gets x 260.
        chest->setX(track.width() * share(row->needActivity) - chest->width() / 2);
        chest->onClick.set(bind(this, &UIQuestLogic::onChest));
        // The first unclaimed chest has its contents shown by default. When all are claimed this
        // stays null, which showActivityItems accepts.
        if (!firstShut && quests().getActivityCompNum(row->id) == 0) firstShut = chest;
    }
    showActivityItems(firstShut);

    content().p0->setMax(maxNeed);
    content().p0->setValue(quests().getActivity(questType()));
}

void UIQuestLogic::onChest(ui::Event& event) {
    const Ref<QuestActiveItem> chest = event.receiver.as<QuestActiveItem>();
    const int id = chest->logic()->questconfig->id;
    // A chest that is not ready only shows its contents. A ready one is drawn, and the popup opens
    // only if that brought rewards.
    if (!quests().ableActivityDraw(id)) return showActivityItems(chest);
    PackageIds packages;
    const RewardList rewards = quests().drawActivity(id, packages);
    if (!rewards.empty()) BoardGetpropsLogic::show(rewards, "", nullptr, false, packages);
}

// With a null chest no arrow matches, so all are hidden, and the title and the item list are
// emptied.
void UIQuestLogic::showActivityItems(const Ref<QuestActiveItem>& chest) {
    for (const Ref<ui::Widget>& each : content().boxlist->getChildren()) {
        const Ref<QuestActiveItem> other = each.as<QuestActiveItem>();
        other->arrowimg->setVisible(other == chest);
    }
    const Row<GRewardActivityConfig> row = chest ? chest->logic()->questconfig : nullptr;
    content().titlb->setText(row ? conditionOf(*row, rz()) : "");
    ItemGoodsLogic::fill(*content().itemlist, row ? UserSystemUtils::getRewards(row->rewardActivity) : RewardList{});
}

void QuestLineLogic::onShow() {
    model().gotobtn->onClick.set(bind(this, &QuestLineLogic::onGo));
    model().okbtn->onClick.set(bind(this, &QuestLineLogic::onClaim));
}

// Either the go button or the claim button is visible, never both. With 10 needed, a progress of 4
// shows the go button, while 13 fills the bar at 10 and shows the claim button. Once claimed, a
// complete quest keeps that button, disabled and without its dot.
void QuestLineLogic::setData(const Row<GTaskConfig>& row) {
    const QuestLine& m = model();
    quest = row;
    const int progress = quests().getQuestNum(quest->id);
    const bool isComplete = progress >= quest->eventNum;
    const bool isClaimed = quests().getCompNum(quest->id) > 0;
    m.titlb->setText(quest->eventName);
    m.p0->setMax(quest->eventNum);
    m.p0->setValue(std::min(progress, quest->eventNum));
    m.gotobtn->setVisible(!isComplete);
    m.okbtn->setVisible(isComplete);
    m.okbtn->setEnabled(!isClaimed);
    Utils::setRedPoint(m.okbtn, !isClaimed);
    m.closeimg->logic()->initItem(pointsOf(*quest));
}

void QuestLineLogic::onGo() {
    UIMainLogic::gotoPanel(quest->jump);
    UIQuestLogic::dispose(-1);
}

void QuestLineLogic::onClaim() {
    // While the popup shows, this row may be given another quest, and the period may end.
    const auto claim = [tapped = quest] {
        // `instance` is tested first because quests() relies on it. The quest is then checked
        // again, so a claim that no longer holds does nothing.
        if (QuestSystem::instance && quests().ableCompQuest(tapped)) quests().CompQuest(tapped->id);
    };
    // The points passed here are for display; it is the `claim` callback that makes the quest
    // count as done.
    BoardGetpropsLogic::show({pointsOf(*quest)}, "", claim, false);
}

void QuestActiveItemLogic::setData(const Row<GRewardActivityConfig>& chest) {
    // The order must match the pages of the controller c1, as the values are used as its index:
    // Ready is 0 and Shut is 1.
    enum Page { Ready, Shut };
    questconfig = chest;
    const bool isReady = quests().ableActivityDraw(chest->id);
    // A claimed chest is hidden but stays a child of the track, so showActivityItems still goes
    // over it.
    model().setVisible(quests().getActivityCompNum(chest->id) < 1);
    model().numlb->setText(std::to_string(chest->needActivity));
    model().c1->setSelectedIndex(isReady ? Ready : Shut);
    Utils::setRedPoint(component(), isReady);
}

}  // namespace Vorna
