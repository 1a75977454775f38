#pragma once

#include "vorna-framework/app/view/BaseLogic.h"
#include "vorna-framework/engine/core/BigInteger.h"
#include "vorna-game/app/Attempts.h"
#include "vorna-platform/ui/Ui.h"
#include "vorna-system/currency/Currency.h"

namespace Vorna {

/// The small jobs that recur on every screen.
struct Utils {
    /// Rows of [attribute, value] or [attribute, value, gain per level].
    using AttributeRows = std::vector<std::vector<int>>;

    // Toasts and boxes. Texts may be language keys; an empty label or title keeps the layout's.
    static void Tip(std::string_view text);
    static void Message(std::string_view text);
    static void MessageBox(std::string_view text, Action action, std::string_view btnlb = {},
                           std::string_view title = {});
    /// `action` is the reward of the video that the box offers.
    static void MessageBoxAD(int adtype, std::string_view text, Action action, std::string_view btnlb = {});

    /// Shows or hides a red dot at the component's top right, making one when it is first needed.
    static void setRedPoint(const Ref<ui::Component>& comp, bool visible);
    /// Whether a feature is open; if not, a toast says what opens it.
    static bool checkRedPosIsUnlock(int type);
    /// Takes a price, or refuses with a toast such as "钻石不足".
    static bool pay(ECurrencyType type, const BigInteger& price, ECurrencyAddTag tag = ECurrencyAddTag::def);

    /// `color` is six hexadecimal digits.
    static std::string colorTxt(std::string_view color, std::string_view txt);
    static std::string colorTxt(std::string_view color, std::string_view txt, int fontSize);
    static std::string colorTxt(std::string_view txt, int fontSize);

    // The attempts that are left, in light colours for a dark ground. A size of 0 keeps the field's.
    /// "免费2次 视频1次"
    static std::string shengyucishuSimple(int count, const Attempts& attempts, int fontSize);
    /// "今日剩余次数：" and, on a new line with `isEnter`, the text of `attemptsLeft`.
    static std::string shengyucishu(int count, const Attempts& attempts, bool isEnter, int fontSize);
    /// "免费2次 钻石1次 广告2次"
    static std::string attemptsLeft(int count, const Attempts& attempts, int fontSize = 0);
    /// Shows the next tier on an attempt button whose taps the screen handles itself.
    static void tiaozhanSaodangBtn(int count, const Attempts& attempts, const Ref<ui::Component>& t, bool redpoint);
    /// Pays for the next attempt and then runs the challenge or sweep, which must count it.
    static void tiaozhanSaodang(int count, const Attempts& attempts, const Action& tiaozhanOrSaodang, int adtype);

    /// Opens a view once the boards queued before it have closed. Gives its serial id.
    static int showListView(const Ref<BaseLogic>& logic, const Ref<IShowData>& data, int layerid);
    static void nextListView();

    /// Whether the screen was at least twice as tall as wide when this was first asked.
    static bool isLex();
    static int getLexTopHeight() { return isLex() ? 60 : 0; }
    static int getLexBottomHeight() { return 0; }

    // A particle effect beside `parent`, drawn directly above it at its position plus `pos`. One that does not loop
    // goes when it is over and then calls back; dispose the graph to end one that does.
    static Ref<ui::Graph> playEffect(std::string_view name, const Ref<ui::Widget>& parent, Action callback = nullptr);
    static Ref<ui::Graph> playEffect(std::string_view name, const Ref<ui::Widget>& parent, platform::Vec2 pos,
                                     float scale, Action callback = nullptr);
    static Ref<ui::Graph> playLoopingEffect(std::string_view name, const Ref<ui::Widget>& parent,
                                            platform::Vec2 pos = {}, float scale = 1);

    static void playMusic(std::string_view pkgName, std::string_view soundName, bool force, bool loop);
    /// Lowers the music to half for so many seconds.
    static void downBgSoundSomeTime(float time);

    /// Makes the mask of a bar's fill follow the fill's width.
    static void maskProgressBar(const Ref<ui::ProgressBar>& p);
    /// Fills the `petline` rows of a list: `a0` at level `lv0`, beside `a1` at `lv1` if there is one; then lock texts.
    static void setAttrUI(const Ref<ui::List>& list1, const AttributeRows& a0, const AttributeRows& a1,
                          const std::vector<std::string>& locktxt, int lv0, int lv1, bool isA0AddA1, int style,
                          bool isPlayEffect);

private:
    static Ref<ui::Graph> _playEffect(std::string_view name, const Ref<ui::Widget>& parent, platform::Vec2 pos,
                                      float scale, bool loop, Action callback);
};

}  // namespace Vorna
