/*
 * Fills two dialogs, a message with one or two buttons and a real-name form, and runs the form's
 * line of advice. Each `onShow` writes the data into the model and binds the handlers with `set`.
 * The form trims and checks its input here before it sends a request, and holds back further taps
 * until the answer comes. Success runs the caller's callback and closes the form; failure opens a
 * message whose one button leaves the game.
 */
#include "vorna-game/app/SystemDialogs.h"

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/GameMainControl.h"
#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/app/services/RealNameControl.h"
#include "vorna-framework/app/services/ResultData.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/Tween.h"
#include "vorna-framework/engine/ui/SKeyboardControl.h"
#include "vorna-platform/engine/Application.h"

namespace Vorna {
namespace {

// Each `onShow` copies this into `config`, so the back setting that the message adds does not
// reach the form.
constexpr LogicConfig Modal{.isHaveMask = true, .isNotFullScreen = true, .isCenter = true};

/// The text may come from a server; the platform opens nothing but web addresses.
void openLink(ui::Event& click) { platform::Application::openUrl(click.link); }

void replaceText(const Ref<ui::Widget>& widget, std::string_view text) {
    if (!text.empty()) widget->setText(text);
}

// The ideographic space is three bytes in UTF-8, so it cannot join the byte set of
// `find_last_not_of`, which would then cut other characters apart. The loop takes mixed endings
// such as space, wide space, space. For a text of blanks alone the search gives `npos`, and adding
// 1 wraps to 0, which erases it all.
std::string trimEnd(std::string text) {
    constexpr std::string_view WideSpace = "\u3000";
    for (;;) {
        text.erase(text.find_last_not_of(" \t\r\n") + 1);
        if (!text.ends_with(WideSpace)) return text;
        text.resize(text.size() - WideSpace.size());
    }
}

}  // namespace

std::string agreementPage(std::string_view page) {
    return fmt::format("{}/game/{}.html?game={}&company={}", LocalSetting::config.agreementURL, page,
                       platform::Application::productName, LocalSetting::config.companyName);
}

// Takes the content before the title, the other way round from the fields of `SystemMessageData`.
int SystemMessageLogic::show(std::string content, std::string title, std::string confirmStr, std::string cancelStr,
                             Action confirmFunc, Action cancelFunc) {
    const auto data = newData();
    data->content = std::move(content);
    data->title = std::move(title);
    data->confirmStr = std::move(confirmStr);
    data->cancelStr = std::move(cancelStr);
    data->confirmFunc = std::move(confirmFunc);
    data->cancelFunc = std::move(cancelFunc);
    return show(data);
}

void SystemMessageLogic::onShow() {
    const SystemMessageData& data = showData();
    config = Modal;
    config.isBackDispose = true;
    replaceText(model().titleLb, data.title);
    replaceText(model().contentLb, data.content);
    replaceText(model().confirmBtn, data.confirmStr);
    replaceText(model().cancelBtn, data.cancelStr);
    // One missing callback is enough for the single page: the failure message of `onAuth` passes
    // no `cancelFunc` and so shows one button.
    model().button->setSelectedPage(data.confirmFunc && data.cancelFunc ? "double" : "single");

    // Closes first, so that a dialog opened by the answer is not caught by this `dispose`. The
    // answer is captured by copy and does not depend on the dialog's data after that.
    const auto closeAllThen = [](const Action& answer) {
        return [answer] {
            dispose(-1);
            answer();
        };
    };
    model().confirmBtn->onClick.set(closeAllThen(data.confirmFunc));
    model().cancelBtn->onClick.set(closeAllThen(data.cancelFunc));
    model().contentLb->onClickLink.set(&openLink);
}

// Going back counts as cancelling, or as confirming when there is no cancel callback. Unlike with
// the buttons, the answer runs before the closing.
bool SystemMessageLogic::onBack() {
    (showData().cancelFunc ? showData().cancelFunc : showData().confirmFunc)();
    return ViewLogic::onBack();
}

void SystemRealNameLogic::onShow() {
    // Stays false while the form is up; `onDispose` sets it to true again, so the two lines belong
    // together.
    SKeyboardControl::isOpen = false;
    config = Modal;
    model().authBtn->onClick.set(bind(this, &SystemRealNameLogic::onAuth));
    model().exitBtn->onClick.set(bind(GameC::main, &GameMainControl::exitGame));
    model().terms->setVar("privacy", agreementPage("privacyNew"));
    model().terms->setVar("eula", agreementPage("eulaNew")).flushVars();
    model().terms->onClickLink.set(&openLink);
}

void SystemRealNameLogic::onDispose() { SKeyboardControl::isOpen = true; }

// Reports the first problem only, in the order of the form. The results are literals, so the views
// stay valid after the call.
std::string_view SystemRealNameLogic::complaint(std::string_view realName, std::string_view idNumber) const {
    if (realName.empty()) return "姓名不能为空";
    if (idNumber.empty()) return "身份证号不能为空";
    if (!RealNameControl::checkIDCard(idNumber)) return "身份证号输入错误";
    if (!model().agree->selected()) return "请您先确认《用户协议》与《隐私协议》";
    return {};
}

void SystemRealNameLogic::onAuth() {
    if (isRunning) return;
    const std::string realName = trimEnd(model().inputName->text());
    const std::string idNumber = trimEnd(model().inputValue->text());
    if (const std::string_view wrong = complaint(realName, idNumber); !wrong.empty()) {
        return model().tips->logic()->showTips(wrong);
    }
    // Set only once the input has passed, so that a rejected form can be corrected and sent again
    // at once.
    isRunning = true;
    GameC::realName->requestVerify(realName, idNumber, guarded(this, [this](const ResultData& result) {
                                       isRunning = false;
                                       if (result.code == ResultData::OK) {
                                           // Runs while the form is still open, because the
                                           // callback is read from the form's own data.
                                           showData().overFunc();
                                           dispose(-1);
                                       } else {
                                           SystemMessageLogic::show(result.message, "提示", "退出游戏", "",
                                                                    bind(GameC::main, &GameMainControl::exit), nullptr);
                                       }
                                   }));
}

// Ends the previous timer and fade first, or they would hide the new text early. Alpha goes back
// to 1 because an earlier fade may have lowered it.
void itemRealNameTIpsLogic::showTips(std::string_view str) {
    stop();
    model().tipsLb->setText(str);
    model().setAlpha(1);
    timeIndex = TimeDriver::instance.setTimeOut(bind(this, &itemRealNameTIpsLogic::fadeOut), waitTime);
}

void itemRealNameTIpsLogic::fadeOut() {
    tweenIndex = Tween::normal.create(1, 0, 500, bind(component(), &ui::Widget::setAlpha));
}

// An id of 0 means that nothing was started. Ids are not cleared when a timer or fade ends by
// itself, so both services may be asked to end one that is already over.
void itemRealNameTIpsLogic::stop() {
    if (timeIndex != 0) TimeDriver::instance.clearTimeOut(std::exchange(timeIndex, 0));
    if (tweenIndex != 0) Tween::normal.kill(std::exchange(tweenIndex, 0));
}

}  // namespace Vorna
