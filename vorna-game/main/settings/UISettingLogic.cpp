/*
 * Runs the settings board and the gift-code board. The settings board fills in the profile and
 * volumes, wires its buttons and asks for mail, and mail events redraw its dot. wireVolume() ties
 * a slider and a toggle to one setter, so that using either updates both. The gift-code board
 * tries the local table before the server, and both ways end in the reward popup or a tip.
 */
#include "vorna-game/main/settings/UISettingLogic.h"

#include "vorna-data/event/BIEvents.h"
#include "vorna-framework/app/flow/AudioControl.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/GameMainControl.h"
#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/app/SystemDialogs.h"
#include "vorna-game/economy/mail/MailViews.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/sdk/Publisher.h"
#include "vorna-system/giftcode/CdkSystem.h"
#include "vorna-system/mail/EmailSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

using platform::Application;

/// The switch is on while there is any volume; switching it on gives full volume.
void wireVolume(const Ref<ui::Slider>& slider, const Ref<ui::Button>& toggle, float volume,
                const Callback<void(float)>& setVolume) {
    // The handlers below are stored on these same widgets, so strong references here would form a
    // cycle and keep both alive.
    const auto show = [slider = Weak<ui::Slider>(slider), toggle = Weak<ui::Button>(toggle)](float value) {
        slider->setValue(value);
        toggle->setSelected(value > 0);
    };
    // Sets the volume, then redraws both controls: dragging the slider to 0 turns the toggle off,
    // and turning the toggle on moves the slider to 1.
    const auto choose = [show, setVolume](float value) {
        setVolume(value);
        show(value);
    };
    slider->setMax(1);
    // Only shows the current volume; going through choose would write it back each time the board
    // opens.
    show(volume);
    slider->onChanged.add([choose](ui::Event& event) {
        const double value = event.receiver.as<ui::Slider>()->value();
        Ctrl::log(fmt::format("{}", value));
        choose(static_cast<float>(value));
    });
    toggle->onChanged.add([choose](ui::Event& event) { choose(event.receiver.as<ui::Button>()->selected() ? 1 : 0); });
}

void copyPlayerId() {
    platform::Input::setClipboard(GPlayer::data->uuidText());
    Utils::Tip("已经复制到剪贴板");
}

void openMail() {
    Ctrl::log("邮件");
    UIMailListLogic::show();
}

void quitGame() {
    // The logout record has to go out before the quit, which ends the game.
    BILogoutData::create()->sendAndDispose();
    Application::quit();
}

void deleteSave() {
    // On failure the player gets a tip and nothing more happens: the user data stays in memory and
    // no exit is offered.
    if (!GameC::offline->cacheDeletePlayerFlag()) return Utils::Tip("存档失败");
    GPlayer::data->syncData->nativeUser.reset();
    SystemMessageLogic::show(
        "存档已删除，重新启动游戏", "提示", "退出游戏", "", [] { GameC::main->exit(); }, nullptr);
}

}  // namespace

void UISettingLogic::bindEvents(EventBinder& events) {
    // Mail can arrive or be read while the board is open, and either may change the dot.
    events.on<EventRequestEmailData>(this, &UISettingLogic::onEventRequestEmailData);
    events.on<EventReadEmailData>(this, &UISettingLogic::onReadEmail);
}

void UISettingLogic::onShow() {
    // The framework's mask dims the scene, and it follows whichever board is on top.
    config.isHaveMask = true;
    showProfile();
    wireButtons();
    refreshMailDot();
    showPlayerGroup();
    const Ref<AudioControl>& audio = MainC::audio;
    wireVolume(model().bgsd, model().bgcb, audio->musicVolume(), bind(audio, &AudioControl::setMusicVolume));
    wireVolume(model().soundsd, model().soundcb, audio->soundVolume(), bind(audio, &AudioControl::setSoundVolume));
    // The dot drawn above shows the mail known so far; EventRequestEmailData redraws it once new
    // mail has been merged.
    EmailSystem::instance->requestServer();
}

void UISettingLogic::showProfile() {
    model().chlb->setText("称号：" + UserSystemUtils::stageName());
    model().difangzhanli->setText(std::to_string(UserSystemUtils::getCapacity()));
    model().idlb->setText("uid：" + GPlayer::data->uuidText());
    model().icon->setUrl(UserSystemUtils::getResUrl("setting", UserSystemUtils::icon() + "_2"));
    model().bblb->setText(fmt::format("版本：{}", Application::version));
}

void UISettingLogic::wireButtons() {
    UISetting& m = model();
    m.closebtn->onClick.add([] { dispose(-1); });
    m.fzbtn->onClick.add(&copyPlayerId);
    m.yslb->onClick.add(&platform::sdk::Publisher::openPrivacySettings);
    m.quitbtn->onClick.add(&quitGame);
    m.yujianbtn->onClick.add(&openMail);
    m.duihuanbtn->onClick.add([] { UIDuihuanLogic::show(); });

    // These three are not offered in this edition.
    m.yuyanbtn->setEnabled(false);
    // The deletion is only passed to the confirmation box as its callback; the click itself
    // deletes nothing.
    m.button1->onClick.add([] { Utils::MessageBox("delzhanghao", &deleteSave, "确定删除", "温馨提示"); });
    m.button1->setVisible(false);
    m.yhxylb->onClick.add([] { Application::openUrl(agreementPage("eulaNew")); });
    m.yhxylb->setVisible(false);
}

void UISettingLogic::showPlayerGroup() {
    const auto channel = GChannelTypeConfig::getG(LocalSetting::channel());
    // A channel without a row, or with a group number of 0, leaves the text blank. The join button
    // depends on the row alone, so with number 0 it still opens the link.
    model().text1->setText(channel && channel->qqid != 0 ? fmt::format("官方qq群:{}", channel->qqid) : "");
    if (channel) model().jiaqunbtn->onClick.add([link = channel->lianjie] { Application::openUrl(link); });
}

void UISettingLogic::refreshMailDot() { Utils::setRedPoint(model().yujianbtn, redDot(RedDot::mail).isRed()); }

void UIDuihuanLogic::onShow() {
    config.isHaveMask = true;
    ui::TextInput& input = *model().inputid;
    model().pan0->closebtn->onClick.add(bind(this, &UIDuihuanLogic::close));
    // Typing or leaving the field brings the placeholder back whenever the text is empty. Entering
    // the field hides it even while there is no text yet.
    input.onChanged.add(bind(this, &UIDuihuanLogic::refreshPlaceholder));
    input.onFocusOut.add(bind(this, &UIDuihuanLogic::refreshPlaceholder));
    input.onFocusIn.add(guarded(this, [this] { model().inputbg->setVisible(false); }));
    model().okbtn->onClick.add(bind(this, &UIDuihuanLogic::redeem));
}

void UIDuihuanLogic::refreshPlaceholder() { model().inputbg->setVisible(model().inputid->text().empty()); }

void UIDuihuanLogic::redeem() {
    const std::string code = model().inputid->text();
    int errcode = CdkSystem::redeemed;
    // draw() reports through errcode, and its rewards are used only when that says redeemed.
    RewardList rewards = CdkSystem::instance->draw(code, errcode);
    if (errcode == CdkSystem::redeemed) return BoardGetpropsLogic::give(std::move(rewards));
    // A code already used stops here, so the server is not asked about it. Any other failure goes
    // on to the server.
    if (errcode == CdkSystem::usedCode) return Utils::Tip("已经领取过");
    // The callback captures nothing of this board, so an answer can be handled even if the board
    // has closed by then.
    CdkSystem::instance->drawOL(code, [](const std::optional<RewardList>& sent, const std::string& error) {
        sent ? BoardGetpropsLogic::give(*sent) : Utils::Tip(error);
    });
}

}  // namespace Vorna
