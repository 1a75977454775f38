#pragma once

#include "elements/threeBtn.h"
#include "elements/threeBtn_1.h"
#include "vorna-framework/engine/core/BigInteger.h"
#include "vorna-game/app/Attempts.h"

namespace Vorna {

/// A video button that cools down after each watched video. All buttons of one ad type share the saved countdown.
class Button11_3Logic final : public ItemLogicOf<Button11_3> {
public:
    void initItem(int adtype);
    /// For a tap: plays the video, or says that it is cooling down. `callback` runs even if the button has gone by
    /// then.
    void onButton(const Action& callback);
    /// Seconds left.
    int cd() const;
    std::string getCDStr() const;
    bool isReward() const { return cd() < 1; }

private:
    enum Page { Ready, Cooling };

    std::string cdkey() const { return "REFRESH_BUTTON11_3_" + std::to_string(_adtype); }
    void _initStart();
    void onUpdate(int dt) override;

    int _adtype = 0;
};

/// A button that shows how the next of the day's attempts is paid for, takes that payment, and counts the attempt.
class AttemptButtonLogic : public ItemLogic {
public:
    /// Told the new count after each attempt. A video may end after the screen has closed, and the attempt is still
    /// owed then, so the action itself should not be tied to the screen.
    using OnSpent = Callback<void(int count)>;

    void setBuyNum(int free, int diamond, int ad) { _attempts = {free, diamond, 0, ad}; }
    void setBuyPrice(const BigInteger& price) { _diamondPric = price; }
    void setCount(int count);
    bool isFree() const { return tier() == AttemptTier::free; }
    bool isCanBuy() const { return tier() != AttemptTier::spent; }
    /// "免费2次 钻石1次 广告2次", for a dark ground.
    std::string getShowText() const;

    void setTitle(std::string_view txt) { setButtonTitle(txt, txt, txt); }
    /// For the free, the diamond and the video tier.
    void setButtonTitle(std::string_view title1, std::string_view title2, std::string_view title3);

    /// While one is installed, a tap runs it and spends nothing. A second one is ignored.
    void setButtonErrCallback(Action refusal);
    void removeButtonErrCallback() { _callback = nullptr; }

protected:
    struct Faces {
        Ref<ui::Controller> pages;
        Ref<ui::Widget> free, diamond, video;
        /// Of the diamond tier.
        Ref<ui::Widget> caption, price;
    };

    virtual Faces faces() const = 0;
    virtual void playVideo(const Action& reward) = 0;
    void _initItem(int count, const Ref<const GFrequencyConfig>& rule, OnSpent onSpent);

private:
    AttemptTier tier() const { return static_cast<AttemptTier>(faces().pages->selectedIndex()); }
    /// Runs the error callback, if there is one.
    bool isRefused() const;
    void onButton1();
    void onButton2();
    void onButton3();
    /// Counts one attempt and reports it, whatever has become of the button.
    Action spender();

    int _count = 0;
    Attempts _attempts;
    BigInteger _diamondPric;
    OnSpent callback;
    Action _callback;
};

/// The attempt button whose video tier cools down. Its custom data is its caption.
class threeBtn_1Logic final : public ItemLogicOf<threeBtn_1, AttemptButtonLogic> {
public:
    /// `id` is a `GFrequencyConfig` row. Calling it again sets the button up anew.
    void initItem(int id, int count, OnSpent onSpent);
    void setAdType(int adtype) { model().adbtn->logic()->initItem(adtype); }

private:
    Faces faces() const override;
    void playVideo(const Action& reward) override { model().adbtn->logic()->onButton(reward); }
    void onParseFromParent() override;
};

/// The older attempt button, with no cooldown.
class threeBtnLogic final : public ItemLogicOf<threeBtn, AttemptButtonLogic> {
public:
    void initItem(int id, int count, int adtype, OnSpent onSpent);

private:
    Faces faces() const override;
    void playVideo(const Action& reward) override;

    int _adtype = 0;
};

}  // namespace Vorna
