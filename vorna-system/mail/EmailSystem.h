#pragma once

#include "vorna-system/common/GameSystem.h"

namespace Vorna {

struct CleMailResponseDataData;
struct TransactionSucessData;

/// The mailbox: asks the game server for new mails every ten minutes, and keeps the red dot current.
class EmailSystem final : public GameSystem<EmailSystem, SDEmailData> {
public:
    /// Asks at once, and again ten minutes from now.
    void requestServer();
    /// Refreshes the mailbox's red dot.
    void onUpdateValue();

    void onInitSystem() override;
    void onDispose() override;

private:
    void bindEvents(EventBinder& events) override;
    void onReadEmail(EventReadEmailData& event);
    void onGetEmailReward(EventGetEmailRewardData& event);
    void onMails(const Ref<CleMailResponseDataData>& reply);
    void onProductFinish(const TransactionSucessData& transaction);
    void announceMails();
    void stopPolling();

    int _timeOutSerialID = 0;
};

/// Mails from the server have positive ids; those that the game writes itself count down from -1.
struct EmailSystemUtils {
    /// The pinned mail, then the unread, then the read, each newest first. Drops mails without an expiry time.
    static std::vector<Ref<const EmailItem>> getAllEmails();
    /// Empty, with an error in the log, when there is none.
    static Ref<const EmailItem> getEmailByID(int id);
    /// The mail of a purchase.
    static Ref<const EmailItem> getEmailByID(const std::string& token);
    /// The mail to change, which the mailbox holds from then on; null, with an error in the log, when there is none.
    /// A mail given out before is left as it was.
    static EmailItem* editEmail(int id);
    /// The mailbox's mail of the same id as it is now, or this one when the mailbox holds it no more. A mail changed
    /// after a save has been taken is a new copy, so one kept from before shows what the mail held then: whatever
    /// shows a mail that it was given earlier reads it through here.
    static Ref<const EmailItem> current(const Ref<const EmailItem>& mail);
    /// Pinned or unread.
    static bool isValidEmail(const EmailItem& mail) { return mail.is_top >= 1 || mail.is_new; }
    /// The unread mails.
    static int getValidEmailCount();
    /// The lowest id in use, or 0.
    static int getMinShopProductEmailID();

    /// Takes in the mails of a reply that are not known yet.
    static void addEmail(const CleMailResponseDataData& reply);
    /// Writes a mail without gifts.
    static void addEmail(const std::string& title, const std::string& content);
    /// Writes the receipt of a purchase.
    static void addShopProductEmail(const TransactionSucessData& transaction);
    static void removeEmail(int id);
};

}  // namespace Vorna
