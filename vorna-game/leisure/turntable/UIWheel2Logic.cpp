/*
 * Runs the turntable's draws and its invitations. A draw passes from beginRequest through
 * rotRequest to onDrawn, then rotTo and endDraw; `roting` holds over that whole path, `requesting`
 * only until the answer. The answer merely tells where the disc stops: the prize itself is popped
 * from the saved list by showGetItemPan, which also runs on opening and so picks up what an
 * earlier screen left. updateUI redraws both pages from Wheel2System and follows each change.
 */
#include "vorna-game/leisure/turntable/UIWheel2Logic.h"

#include "elements/wheelitem2.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/leisure/turntable/TurntableParts.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/common/AttemptButtons.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-system/time/TimeManageSystem.h"
#include "vorna-system/user/UserSystem.h"
#include "vorna-system/wheel/Wheel2System.h"

namespace Vorna {
namespace {

// Indexes of the controller's pages, compared with selectedIndex and passed to setSelectedIndex,
// so their order must be that of the view.
enum Page { Draws, Invitations, DrawsOnly };

// That is 100 degrees a second, or a full turn in 3.6 seconds.
constexpr float FreeTurnDegreesPerMilli = 0.1f;
constexpr platform::Color GrandPrizeColor{1, 0.8784314f, 0.70980394f};

Wheel2System& turntable() { return *Wheel2System::instance.lock(); }

/// Whether the season still runs; if not, a toast says so.
bool testTime() {
    if (turntable().leftTime() > 0) return true;
    Utils::Tip("活动结束");
    return false;
}

bool hasInvitations() {
    const auto activities = GConstantConfig::getG("activityNum");
    // Invitations are on unless the constant is exactly "1"; a missing constant leaves them on.
    return !activities || activities->value != "1";
}

/// What the attempt that raised the day's count to `count` has cost.
int diamondsPaidFor(int count) {
    const Attempts attempts = turntable().gFrequencyConfig;
    return attempts.tier(count - 1) == AttemptTier::diamond ? attempts.diamondNum : 0;
}

/// Asks the server for a draw that has been paid for, whatever becomes of the screen. A failure returns `diamonds`.
void rotRequest(bool useMoney, int diamonds, const Wheel2System::DrawDone& show) {
    // The callback holds the price and `show` by value and nothing of the screen, so the refund
    // does not depend on the screen being open. It comes before `show`, which redraws.
    turntable().draw(useMoney, [diamonds, show](const Wheel2DrawData& result) {
        if (result.err) {
            if (diamonds > 0) CurrencySystemUtils::addCurrency(ECurrencyType::diamond, diamonds);
            Utils::Tip(*result.err);
        }
        show(result);
    });
}

void giveJoinReward() {
    const Row<GInvitationConfig> row = turntable().getConfigType2();
    RewardList rewards = UserSystemUtils::getRewards(row->reward);
    // The tickets are added even if the reward itself yields nothing.
    rewards.emplace_back(ECurrencyType::wheelAddMan, row->addNum);
    BoardGetpropsLogic::give(std::move(rewards));
}

}  // namespace

void UIWheel2Logic::bindEvents(EventBinder& events) {
    events.on<EventWheel2requestMyCodeData>(this, &UIWheel2Logic::onrequestMyCode);
}

void UIWheel2Logic::onShow() {
    UIWheel2& page = model();
    // Pays out one prize that was left waiting. Closing its popup only runs updateUI, so further
    // ones wait for the next draw to end or the next opening.
    showGetItemPan();
    page.c1->onChanged.set(bind(this, &UIWheel2Logic::updateUI));
    page.up->setY(page.up->y() + static_cast<float>(Utils::getLexTopHeight()));
    page.closebtn->onClick.set([] { dispose(-1); });
    page.button2->onClick.set(bind(this, &UIWheel2Logic::showHelp));
    UIMainLogic::addChildPanel(refOf(this));
    initDraws();
    initInvitations();
    updateUI();
    if (!hasInvitations()) page.c1->setSelectedIndex(DrawsOnly);
}

void UIWheel2Logic::onUpdate(int dt) {
    if (!hasModel()) return;
    ui::Widget& pan = *model().pan;
    // The disc turns by hand only until the answer comes. After that the tween of Pan::spin owns
    // the rotation, and the two must not overlap.
    if (requesting) pan.setRotation(pan.rotation() + static_cast<float>(dt) * FreeTurnDegreesPerMilli);
    model().efflb->setText("活动剩余：" + TimeManageSystemUtils::getShowTimeString(turntable().leftTime()));
    // The flag is read and cleared only when no draw is under way, so the redraw for an earlier
    // screen's draw happens once, on the first update after it ends.
    if (!isDrawing() && std::exchange(awaitsEarlierDraw, false)) updateUI();
    // Repeated on each update because the season can run out, or an earlier draw end, without this
    // screen being called.
    guardAttemptButton();
}

void UIWheel2Logic::updateUI() {
    UIWheel2& page = model();
    const redPosition& dots = redDot(RedDot::turntable);
    Utils::setRedPoint(page.tabbar0, page.c1->selectedIndex() != Draws && dots.getRedPositionNum("type1") > 0);
    Utils::setRedPoint(page.tabbar1, page.c1->selectedIndex() != Invitations && dots.getRedPositionNum("type2") > 0);
    showSlots();
    showAttempts();
    showChests();
    // Without a team the entry field is left alone, so a redraw does not wipe a code half typed.
    // With one, the hint's label becomes the notice that the reward is claimed, and the field and
    // button are closed for good.
    if (!turntable().saveData->myteam) return;
    page.inputid->setText("");
    page.inputid->setVisible(false);
    page.inputbg->setText("奖励已领取");
    page.inputbg->setVisible(true);
    page.sendbtn->setEnabled(false);
}

void UIWheel2Logic::showSlots() {
    const ui::Component& items = *model().pan->items;
    Turntable.layOut(items);
    for (int i = 0; i < items.numChildren(); ++i) {
        // The loop follows the children in the view, and those without a prize are blanked so that
        // nothing from the design remains.
        const auto prize = turntablePrize(i);
        wheelitem2& slot = *items.getChildAt<wheelitem2>(i);
        slot.icon->setUrl(prize ? UserSystemUtils::getResUrl(prize->icon) : "");
        slot.title->setText(prize ? prize->name : "");
        if (i == 0) slot.title->setColor(GrandPrizeColor);
    }
}

void UIWheel2Logic::showAttempts() {
    UIWheel2& page = model();
    // The two buttons use separate supplies: okbtn the day's attempts, okbtn2 the tickets.
    const int count = turntable().getCount();
    const int tickets = turntable().otherDrawNum();
    page.info2lb->setText(Utils::shengyucishuSimple(count, turntable().gFrequencyConfig, 20));
    page.info2lb2->setText(Utils::colorTxt("fbf6e2", "剩余次数：", 20) +
                           Utils::colorTxt("ffb142", std::to_string(tickets), 20));
    Utils::tiaozhanSaodangBtn(count, turntable().gFrequencyConfig, page.okbtn, true);
    Utils::setRedPoint(page.okbtn2, tickets > 0);
}

void UIWheel2Logic::showHelp() {
    if (model().c1->selectedIndex() == Invitations) return Utils::Message("newturntableDesc");
    UIWheel2HelpLogic::show();
}

void UIWheel2Logic::initDraws() {
    UIWheel2& page = model();
    // Bound beforehand so that the callback below need not capture the screen itself.
    const Action begin = bind(this, &UIWheel2Logic::beginRequest);
    const Wheel2System::DrawDone showResult = bind(this, &UIWheel2Logic::onDrawn);
    page.okbtn->logic()->initItem(AttemptRule::turntable, turntable().getCount(), [begin, showResult](int count) {
        if (!testTime()) return;
        // Marks the draw as begun before the request is deferred, so that the attempt button
        // already refuses in the gap between them.
        begin();
        TimeDriver::instance.callLater([showResult, count] { rotRequest(false, diamondsPaidFor(count), showResult); });
    });
    page.okbtn2->onClick.set(bind(this, &UIWheel2Logic::onTicket));
    page.addbtn->onClick.set(guarded(this, [this] { model().c1->setSelectedIndex(Invitations); }));
    // `roting` is still false on a new screen, so a draw under way at this point was begun by an
    // earlier one.
    awaitsEarlierDraw = isDrawing();
    guardAttemptButton();
}

// The first flag covers this screen's draw up to the end of its spin; the second covers a request
// that another screen may have made.
bool UIWheel2Logic::isDrawing() const { return roting || turntable().requestDrawResponseing; }

void UIWheel2Logic::guardAttemptButton() {
    const Ref<threeBtn_1Logic> button = model().okbtn->logic();
    if (!isDrawing() && turntable().leftTime() > 0) return button->removeButtonErrCallback();
    // While this callback is set, the button refuses. A press during a draw passes in silence;
    // otherwise the season is over, and testTime says so.
    button->setButtonErrCallback(guarded(this, [this] {
        if (!isDrawing()) testTime();
    }));
}

void UIWheel2Logic::beginRequest() {
    roting = requesting = true;
    guardAttemptButton();
}

void UIWheel2Logic::onTicket() {
    // The season is tested first, so its toast appears even while a draw is under way.
    if (!testTime() || isDrawing()) return;
    if (turntable().otherDrawNum() < 1) return Utils::Tip("数量不够");
    beginRequest();
    // No diamonds were paid, so a failure has none to return.
    rotRequest(true, 0, bind(this, &UIWheel2Logic::onDrawn));
}

void UIWheel2Logic::onDrawn(const Wheel2DrawData& result) {
    // Ends the free turning before the spin begins. After a success `roting` stays set until
    // endDraw; after a failure nothing will spin, so it is cleared here.
    requesting = false;
    if (!result.err) return rotTo(result.rid);
    roting = false;
    updateUI();
}

void UIWheel2Logic::rotTo(int rid) {
    const std::vector<int>& ids = turntable().config->actInfoData->ids;
    const auto slot = std::ranges::find(ids, rid) - ids.begin();
    // An id that is not in the list gives a slot equal to the list's size: with five ids, 5 is not
    // below min(5, 8). An id at index 8 of a longer list has no place on the disc either. Both
    // skip the spin, and endDraw still pays from the save.
    if (rid < 0 || slot >= std::min<int64_t>(std::ssize(ids), Turntable.numitem)) return endDraw();
    Turntable.spin(*model().pan, static_cast<int>(slot), bind(this, &UIWheel2Logic::endDraw));
}

void UIWheel2Logic::endDraw() {
    roting = false;
    showGetItemPan();
    updateUI();
}

void UIWheel2Logic::showGetItemPan() {
    // A reference into the save, so each pop shortens the saved list. With 4 and 9 waiting, 9 is
    // popped first; if it pays, 4 stays for a later call, and if it yields nothing, it is dropped
    // and 4 is tried.
    auto& waiting = turntable().saveData->rewardIDs;
    RewardList rewards;
    // An id that the tables do not know pays nothing, and must not hide the prizes below it.
    while (rewards.empty() && waiting && !waiting->isEmpty()) rewards = UserSystemUtils::getRewards(waiting->pop());
    const PackageIds packages = SystemUtils::getPropsPack(rewards);
    turntable().onUpdateValue();
    if (!rewards.empty()) BoardGetpropsLogic::show(rewards, "", bind(this, &UIWheel2Logic::updateUI), false, packages);
}

void UIWheel2Logic::initInvitations() {
    UIWheel2& page = model();
    page.myid->setText(turntable().getMyCode());
    page.copybtn->onClick.set([] {
        platform::Input::setClipboard(turntable().getMyCode());
        Utils::Tip("已经复制到剪贴板");
    });
    // The hint covers an empty field: focus hides it, and it returns when the field loses focus or
    // changes while holding no text.
    const auto showHint = guarded(this, [this] { model().inputbg->setVisible(model().inputid->text().empty()); });
    page.inputid->onChanged.set(showHint);
    page.inputid->onFocusOut.set(showHint);
    page.inputid->onFocusIn.set(guarded(this, [this] { model().inputbg->setVisible(false); }));
    page.sendbtn->onClick.set(bind(this, &UIWheel2Logic::join));
    // The same row that giveJoinReward pays from, so the display matches the payment.
    WheelActiveItemLogic::setRewUI(*turntable().getConfigType2(), *page.itemlist2);
}

void UIWheel2Logic::showChests() {
    ui::Component& scale = *model().boxlist;
    // The last row is the reward for joining.
    const int chests = GInvitationConfig::getGDic().size() - 1;
    // The last chest's team size is the right end of the scale and the maximum of the progress
    // bar.
    const int fullTeam = GInvitationConfig::getG(chests)->invitationNum;
    Ref<WheelActiveItem> selected;
    // The chests are made anew on each redraw, which is why `lastNext` remembers a row and not a
    // widget.
    scale.removeChildren(true);
    for (int id = 1; id <= chests; ++id) {
        const Row<GInvitationConfig> row = GInvitationConfig::getG(id);
        const Ref<WheelActiveItem> chest = WheelActiveItem::create();
        scale.addChild(chest);
        chest->logic()->setData(row);
        // Centres the chest on its share of the scale: for 5 members out of 20 on a scale 600
        // wide, the middle stands at 150.
        chest->setX(scale.width() * static_cast<float>(row->invitationNum) / static_cast<float>(fullTeam) -
                    chest->width() / 2);
        chest->onClick.set(bind(this, &UIWheel2Logic::onChest));
        // A remembered chest keeps its bubble open. Without one, the first chest that has not been
        // completed is chosen, and if there is none, `selected` stays empty.
        if (lastNext ? lastNext->id == id : !selected && turntable().getActivityCompNum(id) == 0) selected = chest;
    }
    showActivityItems(selected);
    model().p0->setMax(fullTeam);
    model().p0->setValue(turntable().getActivity());
}

void UIWheel2Logic::showActivityItems(const Ref<WheelActiveItem>& chest) {
    // An empty `chest` closes every bubble but keeps the one remembered.
    if (chest) lastNext = chest->logic()->questconfig;
    for (const Ref<ui::Widget>& each : model().boxlist->getChildren()) {
        const Ref<WheelActiveItem> other = each.as<WheelActiveItem>();
        other->itemlistwrapper->setVisible(other == chest);
    }
}

void UIWheel2Logic::onChest(ui::Event& tap) {
    const Ref<WheelActiveItem> chest = tap.receiver.as<WheelActiveItem>();
    const int id = chest->logic()->questconfig->id;
    // A chest that cannot be claimed only opens its bubble, which therefore still works after the
    // season ends.
    if (!turntable().ableActivityDraw(id)) return showActivityItems(chest);
    if (!testTime()) return;
    PackageIds propsPack;
    const RewardList rewards = turntable().drawActivity(id, propsPack);
    BoardGetpropsLogic::show(rewards, "", nullptr, false, propsPack);
    updateUI();
}

void UIWheel2Logic::join() {
    if (turntable().saveData->myteam) return Utils::Tip("已邀请过");
    if (!testTime()) return;
    // The answer may come after the screen has closed, so the callback takes a bound action. The
    // reward is paid by a free function and does not need the screen.
    const Action refresh = bind(this, &UIWheel2Logic::updateUI);
    turntable().requestAddTeam(model().inputid->text(),
                               [refresh](const Ref<CLBaseResponseData>& answer, const std::string& err) {
                                   // An empty answer means failure, with the reason in `err`.
                                   if (!answer) return Utils::Tip(err);
                                   giveJoinReward();
                                   refresh();
                               });
}

}  // namespace Vorna
