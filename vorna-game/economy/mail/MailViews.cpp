/*
 * Lists the mails, opens one and pays out its attachments once. The views hold on to a mail mainly
 * to name it: `current` gives its present state before it is drawn, and changes go through
 * editEmail, whose result may be null. Opening a row shows the mail, marks it read and redraws
 * that row alone. Confirming a mail marks it claimed and delivers the rewards that could be made
 * from its attachments. A mail event or a tab change rebuilds the list.
 */
#include "vorna-game/economy/mail/MailViews.h"

#include "vorna-framework/engine/core/StringUtils.h"
#include "vorna-framework/engine/core/TimeUtils.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-system/reward/RewardLookup.h"

namespace Vorna {
namespace {

// An attachment counts only if its configId parses, its count is not negative and isKnown accepts
// the reward. A count of -1 gives nullopt, and so does an id on which parseInt throws
// invalid_argument, so a malformed one does not break the whole mail.
std::optional<RewardInfo> rewardOf(const EmailItemAttachment& gift) {
    try {
        const RewardInfo reward(StringUtils::parseInt(gift.configId), gift.count, gift.resType);
        return gift.count >= 0 && isKnown(reward) ? std::optional(reward) : std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// A mail without an attachment list gives no rewards, and empty entries are passed over silently.
// An unusable gift is logged and left out without holding back the rest: of three with one bad,
// two remain.
RewardList rewardsOf(const EmailItem& mail) {
    RewardList rewards;
    for (const std::optional<EmailItemAttachment>& gift : mail.attachment.value_or(EmailItem::Attachments())) {
        if (!gift) continue;
        if (const auto reward = rewardOf(*gift)) {
            rewards.push_back(*reward);
        } else {
            Ctrl::errorLog(fmt::format("[UIMail] 无效的附件 mail:{} resType:{} configId:{} count:{}", mail.id,
                                       gift->resType, gift->configId, gift->count));
        }
    }
    return rewards;
}

}  // namespace

void UIMailListLogic::bindEvents(EventBinder& events) { events.on(this, &UIMailListLogic::onRequestEmail); }

void UIMailListLogic::onRequestEmail(EventRequestEmailData& /*event*/) { updateUI(); }

void UIMailListLogic::onShow() {
    model().closebtn->onClick.add([] { dispose(-1); });
    model().c1->onChanged.add(bind(this, &UIMailListLogic::updateUI));
    updateUI();
}

void UIMailListLogic::updateUI() {
    const UIMailList& m = model();
    std::vector<Ref<const EmailItem>> mails = EmailSystemUtils::getAllEmails();
    // Only the first tab lists mails; the other shows an empty list.
    if (m.c1->selectedIndex() != 0) mails.clear();
    Ctrl::log(fmt::format("----邮件{}", mails.size()));
    // The list keeps its order until the next refresh, and each row shows its mail as the mailbox holds it now.
    m.alist->itemRenderer = [mails](int index, const Ref<ui::Widget>& row) {
        row.as<MailLine>()->logic()->setData(EmailSystemUtils::current(mails.at(index)));
    };
    m.alist->setVirtual();
    m.alist->setNumItems(static_cast<int>(mails.size()));
}

void MailLineLogic::setData(const Ref<const EmailItem>& item) {
    MailLine& m = model();
    m.titlb->setText(item->title.value_or(""));
    m.timelb->setText(UIMailLogic::formatTime(item->create_time));
    m.conlb->setText(item->content.value_or(""));
    m.closeimg->setVisible(item->is_new);
    m.bgimg->setVisible(item->is_new);
    m.openimg->setVisible(!item->is_new);
    m.bglineimg->setVisible(!item->is_new);
    Utils::setRedPoint(component(), item->is_new);
    // `set` replaces the old handler. Rows of a virtual list are reused, and with `add` a reused
    // row would open its earlier mails as well.
    m.onClick.set(guarded(this, [this, item] { open(item); }));
}

void MailLineLogic::open(const Ref<const EmailItem>& item) {
    const Ref<const EmailItem> mail = EmailSystemUtils::current(item);
    const auto data = UIMailLogic::newData();
    data->item = mail;
    UIMailLogic::show(data);
    // A mail read before needs no event, no edit and no redraw.
    if (!mail->is_new) return;
    announce<EventReadEmailData>([&](EventReadEmailData& event) { event.emailID = mail->id; });
    EmailItem* const saved = EmailSystemUtils::editEmail(mail->id);
    if (!saved) return;
    saved->is_new = false;
    // Draws this row again from the mailbox so that its new mark goes, without rebuilding the
    // list.
    setData(EmailSystemUtils::current(mail));
}

std::string UIMailLogic::formatTime(int64_t time) {
    constexpr int64_t ZoneSeconds = 8 * 3600;
    // The server may send any number: it is held within the calendar, from the year 1 to the end of the year 9999.
    constexpr int64_t FirstSecond = -62'135'596'800;
    constexpr int64_t LastSecond = 253'402'300'799;
    // Clamping comes before the arithmetic, with bounds moved back by the zone, so neither the sum
    // nor the product can overflow. A time of 0 becomes 28,800,000 ms, shown as 08:00 on 1 January
    // 1970.
    return TimeUtils::getTimeStr((std::clamp(time, FirstSecond - ZoneSeconds, LastSecond - ZoneSeconds) + ZoneSeconds) *
                                 1000);
}

void UIMailLogic::onShow() {
    const UIMail& m = model();
    const Ref<const EmailItem> shown = EmailSystemUtils::current(showData().item);
    const EmailItem& mail = *shown;
    m.titlb->setText(mail.title.value_or(""));
    m.timelb->setText(formatTime(mail.create_time));
    m.conlb->setText(mail.content.value_or(""));
    m.page->addChild(m.conlb);
    // A child's position counts from its parent, so the page's own is taken off to keep the label
    // in place: a label at (60, 300) in a page at (40, 250) moves to (20, 50).
    m.conlb->setPosition(m.conlb->position() - m.page->position());

    _rewards = rewardsOf(mail);
    // Judged by what can be delivered: a mail whose attachments were all left out looks like one
    // without gifts.
    const bool hasGifts = !_rewards.empty();
    showAttachments(hasGifts && mail.is_draw);
    m.okbtn->setTitle(hasGifts && !mail.is_draw ? "领取" : "好的");
    m.okbtn->onClick.set(bind(this, &UIMailLogic::onConfirm));
}

void UIMailLogic::showAttachments(bool isClaimed) {
    ui::List& cells = *model().alist;
    cells.itemRenderer = [rewards = _rewards](int index, const Ref<ui::Widget>& cell) {
        cell.as<ItemGoods>()->logic()->initItem(rewards.at(index));
    };
    cells.setVirtual();
    cells.setNumItems(static_cast<int>(_rewards.size()));
    cells.setAlpha(isClaimed ? 0.8f : 1);
    model().rightimg->setVisible(isClaimed);
}

void UIMailLogic::onConfirm() {
    EmailItem* const saved = EmailSystemUtils::editEmail(showData().item->id);
    // The mark is set and its old value read in one step, before anything is given, so a second
    // confirm finds the mail claimed. A mail that can no longer be edited counts as claimed and
    // pays nothing.
    const bool wasClaimed = !saved || std::exchange(saved->is_draw, true);
    if (!wasClaimed && !_rewards.empty()) BoardGetpropsLogic::give(_rewards);
    dispose(-1);
}

}  // namespace Vorna
