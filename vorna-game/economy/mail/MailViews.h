#pragma once

// The mailbox. Its words come from a server, so their labels take no markup.

#include "elements/MailLine.h"
#include "elements/UIMail.h"
#include "elements/UIMailList.h"
#include "vorna-system/mail/EmailSystem.h"
#include "vorna-system/reward/RewardInfo.h"

namespace Vorna {

/// Lists the mails. One that has just been read keeps its place until the next refresh.
class UIMailListLogic final : public ViewLogic<UIMailListLogic, UIMailList> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    /// New mails have come in: lists them at once.
    void onRequestEmail(EventRequestEmailData& event);
    void updateUI();
};

/// One mail of the list.
class MailLineLogic final : public ItemLogicOf<MailLine> {
public:
    void setData(const Ref<const EmailItem>& item);

private:
    void open(const Ref<const EmailItem>& item);
};

struct UIMailData : IShowData {
    /// The mail to show; the view shows it and marks it claimed as the mailbox holds it.
    Ref<const EmailItem> item;
};

/// One mail and its attachments.
class UIMailLogic final : public ViewLogic<UIMailLogic, UIMail, UIMailData> {
public:
    /// A time in Unix seconds as the date and time at UTC+8, whatever the device's zone.
    static std::string formatTime(int64_t time);

private:
    void onShow() override;
    void showAttachments(bool isClaimed);
    void onConfirm();

    /// The attachments that can be delivered.
    RewardList _rewards;
};

}  // namespace Vorna
