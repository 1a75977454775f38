#pragma once

// The dialogs of start-up, which lie above every screen.

#include "elements/SystemMessage.h"
#include "elements/SystemRealName.h"

namespace Vorna {

/// The web address of the privacy policy ("privacyNew") or the user agreement ("eulaNew").
std::string agreementPage(std::string_view page);

/// An empty text keeps the layout's.
struct SystemMessageData : IShowData {
    std::string title;
    std::string content;
    std::string confirmStr;
    std::string cancelStr;
    Action confirmFunc;
    Action cancelFunc;
};

/// A modal message with one button, or with two when it has both callbacks.
class SystemMessageLogic final : public ViewLogic<SystemMessageLogic, SystemMessage, SystemMessageData> {
public:
    using ViewLogic::show;
    static int show(std::string content, std::string title, std::string confirmStr, std::string cancelStr,
                    Action confirmFunc, Action cancelFunc);

    bool onBack() override;

private:
    void onShow() override;
};

struct SystemRealNameData : IShowData {
    /// Runs after a successful verification.
    Action overFunc;
};

/// The form that asks for a real name and an identity number. It can only be passed or quit.
class SystemRealNameLogic final : public ViewLogic<SystemRealNameLogic, SystemRealName, SystemRealNameData> {
    void onShow() override;
    void onDispose() override;
    void onAuth();
    /// What is wrong with the form; empty when it can be sent.
    std::string_view complaint(std::string_view realName, std::string_view idNumber) const;

    bool isRunning = false;
};

/// The form's line of advice, which fades after a while.
class itemRealNameTIpsLogic final : public ItemLogicOf<itemRealNameTIps> {
public:
    void showTips(std::string_view str);

private:
    static constexpr int waitTime = 3000;

    void onDispose() override { stop(); }
    void fadeOut();
    void stop();

    int timeIndex = 0;
    int tweenIndex = 0;
};

}  // namespace Vorna
