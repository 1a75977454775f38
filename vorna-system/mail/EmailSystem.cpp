/*
 * Fills the saved mailbox from the server's replies and from the game's own notices, and carries
 * out reading and claiming. A timer asks for mails and re-arms itself; replies and finished
 * purchases both end in announceMails, which tells the listeners and refreshes the red dot.
 * Ordinary mails live in emailMap and a single pinned one in topEmailItem, so lookups by id try
 * the map and then that slot. The event handlers change a mail only through editEmail.
 */
#include "vorna-system/mail/EmailSystem.h"

#include <utility>

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/sdk/NativeSDKControl.h"
#include "vorna-framework/app/services/CLHttpServerRequest.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/StringUtils.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-system/common/SystemUtils.h"
#include "vorna-system/unlock/RedPositionSystem.h"

#include <fmt/format.h>

#include <tuple>

namespace Vorna {

namespace {

constexpr int pollMillis = 600'000;
constexpr int64_t localMailSeconds = 7 * 86'400;

/// A purchase without its token, which is a secret.
struct LoggedTransaction {
    int code = 0;
    std::string message;
    std::string productId;
    std::string transactionId;
    BOOST_DESCRIBE_CLASS(LoggedTransaction, (), (code, message, productId, transactionId), (), ())
};

SDEmailData& mailbox() { return *GPlayer::data->email; }
/// Read through the const holder: the other one's `*` is `edit`, which copies the map after every save.
const SDEmailData::Mails& mails() { return *std::as_const(mailbox().emailMap); }

/// The mail with the larger key is listed first.
auto listingKey(const Ref<const EmailItem>& mail) {
    // Compared from left to right: an unread mail created at 100 gives (0, true, 100) and beats a
    // read one from 200 with (0, false, 200). A negative is_top counts as 0.
    return std::tuple(std::max(mail->is_top, 0), EmailSystemUtils::isValidEmail(*mail), mail->create_time);
}

// Returns the stored mail itself, so that addShopProductEmail can finish it after the put. `now`
// is in seconds.
EmailItem& writeLocalMail(const std::string& title, const std::string& content, int64_t now) {
    auto mail = make<EmailItem>();
    mail->id = EmailSystemUtils::getMinShopProductEmailID() - 1;
    mail->title = title;
    mail->content = content;
    mail->attachment.emplace();
    mail->is_new = true;
    mail->create_time = now;
    // getAllEmails drops a mail whose expire_time is not above 0, so without this line the mail
    // would vanish at the next listing.
    mail->expire_time = now + localMailSeconds;
    mailbox().emailMap.edit().put(mail->id, mail);
    return *mail;
}

}  // namespace

void EmailSystem::onInitSystem() {
    IBSystem::onInitSystem();
    requestServer();
    if (GameC::nativeSdk) GameC::nativeSdk->addProductFinishCallBack(bind(this, &EmailSystem::onProductFinish));
    // Shows the dot for mails already in the save, without waiting for the server's reply.
    onUpdateValue();
}

void EmailSystem::onDispose() {
    IBSystem::onDispose();
    stopPolling();
}

void EmailSystem::stopPolling() {
    // A serial of 0 means that no timer is set, so a second call does nothing.
    if (_timeOutSerialID != 0) TimeDriver::instance.clearTimeOut(std::exchange(_timeOutSerialID, 0));
}

void EmailSystem::requestServer() {
    stopPolling();
    // Armed before the request goes out, so that a failed or unanswered request is still followed
    // by the next one.
    _timeOutSerialID = TimeDriver::instance.setTimeOut(bind(this, &EmailSystem::requestServer), pollMillis);
    CLHttpServerRequest::requestEmail(saveData->maxId, bind(this, &EmailSystem::onMails), [](const std::string& error) {
        Ctrl::errorLog("[EmailSystem.requestEmail] 请求邮件失败！" + error);
    });
}

void EmailSystem::onMails(const Ref<CleMailResponseDataData>& reply) {
    EmailSystemUtils::addEmail(*reply);
    announceMails();
}

void EmailSystem::onProductFinish(const TransactionSucessData& transaction) {
    Ctrl::log("purchase finished", transaction.code);
    if (transaction.code != 0) return;
    EmailSystemUtils::addShopProductEmail(transaction);
    announceMails();
}

void EmailSystem::announceMails() {
    announce<EventRequestEmailData>();
    onUpdateValue();
}

void EmailSystem::onUpdateValue() {
    // Counting goes through getAllEmails, so a refresh also removes the mails that have no expiry
    // time.
    redDot(RedDot::mail).setRedPositionNum("type0", EmailSystemUtils::getValidEmailCount() > 0);
}

void EmailSystem::bindEvents(EventBinder& events) {
    events.on(this, &EmailSystem::onGetEmailReward);
    events.on(this, &EmailSystem::onReadEmail);
}

void EmailSystem::onReadEmail(EventReadEmailData& event) {
    EmailItem* const mail = EmailSystemUtils::editEmail(event.emailID);
    if (!mail) return;
    mail->is_new = false;
    onUpdateValue();
}

void EmailSystem::onGetEmailReward(EventGetEmailRewardData& event) {
    if (event.emailID == 0 && event.token.empty()) return;
    // An id of 0 means that the event names the mail by its purchase token, which
    // addShopProductEmail put in otherData. The mail found is read-only, so editEmail then fetches
    // the one to change by its id.
    const auto found = event.emailID != 0 ? EmailSystemUtils::getEmailByID(event.emailID)
                                          : EmailSystemUtils::getEmailByID(event.token);
    EmailItem* const mail = found ? EmailSystemUtils::editEmail(found->id) : nullptr;
    if (!mail || mail->is_draw) return;

    SList<RewardData> gifts;
    for (const auto& gift : mail->attachment.value_or(EmailItem::Attachments())) {
        if (gift) gifts.add({StringUtils::parseInt(gift->configId), gift->count, gift->resType});
    }
    mail->is_new = false;
    // Marked before the rewards are announced, so that a claim of the same mail raised meanwhile
    // stops at is_draw. A mail without gifts is marked too, but announces nothing.
    mail->is_draw = true;
    if (!gifts.isEmpty()) {
        announce<EventSendRewardData>([&](auto& send) {
            send.rewardList = gifts;
            send.type = 0;
        });
    }
    onUpdateValue();
}

std::vector<Ref<const EmailItem>> EmailSystemUtils::getAllEmails() {
    std::vector<Ref<const EmailItem>> listed;
    // The loop walks a list of keys and asks mails() anew each time, as edit() may have put a copy
    // of the map in place.
    for (int id : mails().getSortedMapKeys()) {
        if (auto mail = mails().get(id).get(); mail->expire_time > 0) {
            listed.push_back(mail);
        } else {
            mailbox().emailMap.edit().remove(id);
        }
    }
    // Equal keys stay in ascending id order, so of two unread local mails from the same second, -2
    // comes before -1 and the newer one is on top.
    std::ranges::stable_sort(listed, std::greater(), listingKey);
    // The pinned mail takes no part in the sorting or in the expiry test.
    if (mailbox().topEmailItem) listed.insert(listed.begin(), mailbox().topEmailItem);
    return listed;
}

Ref<const EmailItem> EmailSystemUtils::getEmailByID(int id) {
    if (const auto* mail = mails().find(id)) return mail->get();
    if (mailbox().topEmailItem && mailbox().topEmailItem->id == id) return mailbox().topEmailItem;
    Ctrl::errorLog(fmt::format("[mailSystemUtils.getEmailByID] 该邮件不存在！{}", id));
    return nullptr;
}

EmailItem* EmailSystemUtils::editEmail(int id) {
    // The read-only test comes first, so that an unknown id does not make edit() copy the map.
    if (auto* mail = mails().contains(id) ? mailbox().emailMap.edit().find(id) : nullptr) return &mail->edit();
    if (mailbox().topEmailItem && mailbox().topEmailItem->id == id) return mailbox().topEmailItem.operator->();
    Ctrl::errorLog(fmt::format("[mailSystemUtils.getEmailByID] 该邮件不存在！{}", id));
    return nullptr;
}

Ref<const EmailItem> EmailSystemUtils::current(const Ref<const EmailItem>& mail) {
    if (!mail) return mail;
    if (const auto* held = mails().find(mail->id)) return held->get();
    if (mailbox().topEmailItem && mailbox().topEmailItem->id == mail->id) return mailbox().topEmailItem;
    // Having left the mailbox is an expected case here, so nothing is logged.
    return mail;
}

Ref<const EmailItem> EmailSystemUtils::getEmailByID(const std::string& token) {
    for (const auto& mail : getAllEmails()) {
        if (mail->otherData == token) return mail;
    }
    Ctrl::errorLog("[mailSystemUtils.getEmailByID] 该邮件不存在！token: ");  // the token itself is a secret
    return nullptr;
}

int EmailSystemUtils::getValidEmailCount() {
    return static_cast<int>(std::ranges::count_if(getAllEmails(), [](const auto& mail) { return mail->is_new; }));
}

int EmailSystemUtils::getMinShopProductEmailID() {
    const std::vector<int> ids = mails().getSortedMapKeys();
    // With the ids -3 and 5 this gives -3, and the next local mail gets -4; with 5 and 9 it gives
    // 0, and the next gets -1. Removing the lowest local mail frees its id for the next one.
    return ids.empty() ? 0 : std::min(ids.front(), 0);
}

void EmailSystemUtils::addEmail(const CleMailResponseDataData& reply) {
    Ctrl::log(fmt::format("email len:{}", reply.data.size()));
    SDEmailData& box = mailbox();
    for (const auto& mail : reply.data) {
        // The server's ids are positive: the mailbox can neither keep nor find a mail of the id 0.
        if (mail->id == 0 || box.emailMap->contains(mail->id)) continue;
        // The next request sends maxId. It rises even for a pinned mail that is not kept below.
        box.maxId = std::max<int>(box.maxId, mail->id);
        mail->is_new = true;
        // There is one pinned slot, and the higher id wins: with 40 held, 38 is ignored and 45
        // replaces it. The map test above does not see the slot, so the same comparison turns away
        // the held mail when it comes again.
        if (mail->is_top < 1) {
            box.emailMap.edit().put(mail->id, mail);
        } else if (!box.topEmailItem || mail->id > box.topEmailItem->id) {
            box.topEmailItem = mail;
        }
    }
}

void EmailSystemUtils::addEmail(const std::string& title, const std::string& content) {
    writeLocalMail(title, content, platform::Clock::nowMs() / 1000);
}

void EmailSystemUtils::addShopProductEmail(const TransactionSucessData& transaction) {
    EmailItem& mail = writeLocalMail("购买成功", "3213213213", toLong(SystemUtils::getNowTimeSeconds()));
    mail.subtitle = "请查收您的奖励";
    mail.attachment.reset();
    mail.otherData = transaction.transactionToken;

    Ctrl::log(JsonMapper::ToJson(
        LoggedTransaction{transaction.code, transaction.message, transaction.productId, transaction.transactionId}));
}

void EmailSystemUtils::removeEmail(int id) {
    // Reaches only the map: the id of the pinned mail ends in the error log.
    if (mailbox().emailMap.edit().remove(id)) return;
    Ctrl::errorLog(fmt::format("[mailSystemUtils.removeEmail] 该邮件不存在！{}", id));
}

}  // namespace Vorna
