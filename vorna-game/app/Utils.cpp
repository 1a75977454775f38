/*
 * Gathers helpers that screens call directly: toasts and boxes, coloured text, red dots, payment,
 * attempts, effects and music. Refusals in `pay` and `checkRedPosIsUnlock` show their own toast
 * and give false, so that a caller only has to stop. The effect functions all end in
 * `_playEffect`, which returns an empty graph at once and fills it when the effect has loaded.
 * Between calls the code itself keeps just the latest music fade and the answer of `isLex`.
 */
#include "vorna-game/app/Utils.h"

#include "elements/itemRed.h"
#include "vorna-framework/app/flow/AudioControl.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/save/LocalSaveControl.h"
#include "vorna-framework/app/view/GameObjectLoader.h"
#include "vorna-game/app/GWidgetControl.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/main/common/AttemptButtons.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-game/main/common/MessageBoxes.h"
#include "vorna-platform/engine/SceneObject.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/unlock/UnlockSystem.h"

namespace Vorna {
namespace {

// Asks for a tower floor, then a stage, then a kungfu row; 0 means that the feature has no such
// condition, and the first other answer wins. A stage id holds chapter and stage in one number:
// 300012 gives 300012 / 100000 = 3 and a remainder of 12, shown as "3-12".
std::string lockReason(int type) {
    constexpr int StagesPerChapterId = 100000;
    if (const int floor = RedPositionSystemUtils::getTowerLayer(type)) return fmt::format("通关声望塔{}层解锁", floor);
    if (const int stage = BattleSystemUtils::getUnlockID(type)) {
        return fmt::format("关卡达到{}-{}可解锁", stage / StagesPerChapterId, stage % StagesPerChapterId);
    }
    if (const int row = UnlockSystemUtils::getKungfuUnlockID(type)) return GKungfuOpenConfig::getG(row)->des;
    return "功能暂未开放敬请期待";
}

std::string inColor(std::string_view color, std::string_view text, int fontSize) {
    return fontSize > 0 ? Utils::colorTxt(color, text, fontSize) : Utils::colorTxt(color, text);
}

std::string label(std::string_view text, int fontSize) { return inColor("fbf6e2", text, fontSize); }

std::string number(int value, int fontSize) { return inColor("ffb142", std::to_string(value), fontSize); }

// Index 0 holds the attribute, so the value starts at 1. The row [3, 100, 5] at level 4 gives 100
// + 5 * 4 = 120, while [3, 100] gives 100 at every level. A row with fewer than two entries makes
// `at` throw.
int valueAtLevel(const std::vector<int>& row, int level) {
    return row.at(1) + (row.size() > 2 ? row.at(2) * level : 0);
}

/// The setter stores the volume too, and a passing duck must not change what the player chose.
void setPassingMusicVolume(const ui::Tween& tween) {
    const int chosen = MainC::save->getInt(LocalSaveType::MusicVolume);
    MainC::audio->setMusicVolume(tween.value());
    MainC::save->setInt(LocalSaveType::MusicVolume, chosen);
}

// The fade that is running or waiting, whether down or up. It is kept so that a new duck can end
// it.
Ref<ui::Tween> downBgSoundSomeTimeTimeoutTweener;

// The saved volume counts in thousandths: 800 with a share of 0.5 fades to 0.4. The fade starts
// from the volume heard now, not from the saved one, so that taking over from a fade in progress
// makes no jump.
Ref<ui::Tween> fadeMusicToShare(float share, float seconds) {
    const float volume = static_cast<float>(MainC::save->getInt(LocalSaveType::MusicVolume)) / 1000 * share;
    downBgSoundSomeTimeTimeoutTweener = ui::Tween::to(MainC::audio->musicVolume(), volume, seconds);
    return downBgSoundSomeTimeTimeoutTweener->onUpdate(&setPassingMusicVolume);
}

}  // namespace

void Utils::Tip(std::string_view text) {
    const auto data = TipsTextLogic::newData();
    data->text = text;
    TipsTextLogic::show(data);
}

void Utils::Message(std::string_view text) {
    const auto data = UIPanel4Logic::newData();
    data->txt = text;
    UIPanel4Logic::show(data);
}

void Utils::MessageBox(std::string_view text, Action action, std::string_view btnlb, std::string_view title) {
    const auto data = UIPanel5Logic::newData();
    data->txt = text;
    data->action = std::move(action);
    data->btnlb = btnlb;
    data->title = title;
    UIPanel5Logic::show(data);
}

void Utils::MessageBoxAD(int adtype, std::string_view text, Action action, std::string_view btnlb) {
    const auto data = UIPanel6Logic::newData();
    data->adtype = adtype;
    data->txt = text;
    data->action = std::move(action);
    data->btnlb = btnlb;
    UIPanel6Logic::show(data);
}

// Finds the dot again by its reserved child name, so a component gets one dot however often this
// is called. Hiding a dot that was never made creates nothing. The x position is worked out once,
// from the component's width at that moment.
void Utils::setRedPoint(const Ref<ui::Component>& comp, bool visible) {
    constexpr const char* DotName = "__redpoint__";
    if (const Ref<ui::Widget> dot = comp->getChild(DotName)) return dot->setVisible(visible);
    if (!visible || comp->isDisposed()) return;
    const Ref<itemRed> dot = itemRed::create();
    dot->name = DotName;
    dot->setX(comp->width() - dot->width());
    comp->addChild(dot);
}

bool Utils::checkRedPosIsUnlock(int type) {
    if (redDot(type).isUnlock()) return true;
    Tip(lockReason(type));
    return false;
}

// Nothing is taken on a refusal, so the caller may hand over the goods only when this gives true.
bool Utils::pay(ECurrencyType type, const BigInteger& price, ECurrencyAddTag tag) {
    if (!CurrencySystemUtils::isEnough(type, price)) {
        Tip(CurrencySystemUtils::getCurrencyName(type) + "不足");
        return false;
    }
    CurrencySystemUtils::reduceCurrency(type, price, tag);
    return true;
}

std::string Utils::colorTxt(std::string_view color, std::string_view txt) {
    return fmt::format("[color=#{}]{}[/color]", color, txt);
}

// The size tag goes inside the colour tag: "ffb142", "2" and 24 give
// "[color=#ffb142][size=24]2[/size][/color]". The integer argument is what selects the size
// overload for the inner call.
std::string Utils::colorTxt(std::string_view color, std::string_view txt, int fontSize) {
    return colorTxt(color, colorTxt(txt, fontSize));
}

std::string Utils::colorTxt(std::string_view txt, int fontSize) {
    return fmt::format("[size={}]{}[/size]", fontSize, txt);
}

std::string Utils::shengyucishuSimple(int count, const Attempts& attempts, int fontSize) {
    return label("免费", fontSize) + number(attempts.freeLeft(count), fontSize) + label("次 视频", fontSize) +
           number(attempts.videoLeft(count), fontSize) + label("次", fontSize);
}

std::string Utils::shengyucishu(int count, const Attempts& attempts, bool isEnter, int fontSize) {
    return label("今日剩余次数：", fontSize) + label(isEnter ? "\n" : "", fontSize) +
           attemptsLeft(count, attempts, fontSize);
}

std::string Utils::attemptsLeft(int count, const Attempts& attempts, int fontSize) {
    return label("免费", fontSize) + number(attempts.freeLeft(count), fontSize) + label("次 钻石", fontSize) +
           number(attempts.diamondLeft(count), fontSize) + label("次 广告", fontSize) +
           number(attempts.videoLeft(count), fontSize) + label("次", fontSize);
}

// A component whose logic is not an `AttemptButtonLogic` gets no numbers but can still get the
// dot. Without `redpoint` an existing dot is left as it is.
void Utils::tiaozhanSaodangBtn(int count, const Attempts& attempts, const Ref<ui::Component>& t, bool redpoint) {
    const Ref<IModel> model = t.as<IModel>();
    if (const auto button = model ? model->boundLogic().as<AttemptButtonLogic>() : nullptr) {
        button->setBuyNum(attempts.freeNum, attempts.diamondBuyNum, attempts.adsNum);
        button->setBuyPrice(attempts.diamondNum);
        button->setCount(count);
    }
    if (redpoint) setRedPoint(t, attempts.tier(count) == AttemptTier::free);
}

// A free or paid attempt runs before this returns. For a video the action is handed on to the
// advertisement, so code after the call must not assume that the attempt has been made.
void Utils::tiaozhanSaodang(int count, const Attempts& attempts, const Action& tiaozhanOrSaodang, int adtype) {
    switch (attempts.tier(count)) {
        case AttemptTier::free: return tiaozhanOrSaodang();
        case AttemptTier::diamond:
            if (pay(ECurrencyType::diamond, attempts.diamondNum)) tiaozhanOrSaodang();
            return;
        case AttemptTier::video: return AdUtils::showRewardVideo(adtype, EAdScene::GAME, tiaozhanOrSaodang);
        case AttemptTier::spent: return Tip("没有次数");
    }
}

int Utils::showListView(const Ref<BaseLogic>& logic, const Ref<IShowData>& data, int layerid) {
    return GWidgetControl::get().addListView(logic, data, layerid);
}

void Utils::nextListView() {
    GWidgetControl& queue = GWidgetControl::get();
    // A board that closes before then has moved the queue on by closing; it must not move on twice.
    TimeDriver::instance.callLater(guarded(&queue, [&queue, showing = queue.currentListView()] {
        if (queue.currentListView() == showing) queue.nextListView();
    }));
}

bool Utils::isLex() {
    using platform::Screen;
    // The width is tested first so that the division never meets a zero.
    static const bool _isLex = Screen::width() > 0 && Screen::height() / Screen::width() > 1;
    return _isLex;
}

Ref<ui::Graph> Utils::playEffect(std::string_view name, const Ref<ui::Widget>& parent, Action callback) {
    return _playEffect(name, parent, {}, 1, false, std::move(callback));
}

Ref<ui::Graph> Utils::playEffect(std::string_view name, const Ref<ui::Widget>& parent, platform::Vec2 pos, float scale,
                                 Action callback) {
    return _playEffect(name, parent, pos, scale, false, std::move(callback));
}

Ref<ui::Graph> Utils::playLoopingEffect(std::string_view name, const Ref<ui::Widget>& parent, platform::Vec2 pos,
                                        float scale) {
    return _playEffect(name, parent, pos, scale, true, nullptr);
}

// Disposing the returned graph before the effect has loaded cancels it: the effect is then
// destroyed on arrival and `callback` is not run.
Ref<ui::Graph> Utils::_playEffect(std::string_view name, const Ref<ui::Widget>& parent, platform::Vec2 pos, float scale,
                                  bool loop, Action callback) {
    auto graph = make<ui::Graph>();
    graph->name = name;
    graph->setTouchable(false);
    GameObjectLoader::instantiate(name, {scale, scale, 0.01f}, [=](const Ref<platform::SceneObject>& effect) {
        const bool isWanted = !graph->isDisposed() && !parent->isDisposed();
        const Ref<ui::Component> host = parent->parent();
        if (!effect || !isWanted || !host) {
            // The loaded object has not been given to the graph yet, so nothing else here would
            // remove it.
            if (effect) effect->destroy();
            // A failed load still calls back while the graph and `parent` live, so that a sequence
            // waiting for the effect can go on.
            if (isWanted) callback();
            return;
        }
        graph->setNativeObject(effect);
        graph->setPosition(parent->position() + pos);
        graph->addRelation(parent, ui::Relation::Center);
        // Looked up before the graph is inserted. One place further on draws the effect directly
        // above `parent`; a negative index puts it on top of all children.
        const int place = host->getChildIndex(parent);
        host->addChildAt(graph, place < 0 ? host->numChildren() : place + 1);
        if (loop) return;
        // The closure holds the graph until the effect is over. The graph goes before the callback
        // runs, so a follow-up effect does not overlap it.
        GameObjectLoader::whenOver(effect, [graph, callback] {
            graph->dispose();
            callback();
        });
    });
    return graph;
}

void Utils::playMusic(std::string_view pkgName, std::string_view soundName, bool force, bool loop) {
    const std::string resource = WidgetControl::soundResource(ui::Package::getItemURL(pkgName, soundName));
    if (resource.empty()) return reportFault(fmt::format("no music named {}/{}", pkgName, soundName));
    MainC::audio->playMusic(resource, force, loop);
}

void Utils::downBgSoundSomeTime(float time) {
    constexpr float LongestFade = 0.5f;
    if (downBgSoundSomeTimeTimeoutTweener) downBgSoundSomeTimeTimeoutTweener->kill();
    const float fade = std::min(time, LongestFade);
    fadeMusicToShare(0.5f, fade / 2)->onComplete([=] { fadeMusicToShare(1, fade / 2)->setDelay(time - fade); });
}

// Does nothing for a bar without a "bar" child or without a mask. The listener captures a plain
// pointer, since a `Ref` held by the bar's own event would keep the bar alive. Every call adds
// another listener, so one call per bar is enough.
void Utils::maskProgressBar(const Ref<ui::ProgressBar>& p) {
    const Ref<ui::Component> bar = p->getChild<ui::Component>("bar");
    if (!bar || !bar->mask()) return;
    bar->onSizeChanged.add(guarded(bar.get(), [fill = bar.get()] { fill->mask()->setWidth(fill->width()); }));
}

// The list must already hold its rows; entries beyond them are not shown. Lock texts are indexed
// by row and do not start afresh after `a0`: with two attributes and four texts, rows 2 and 3 show
// texts 2 and 3. A row with neither is hidden.
void Utils::setAttrUI(const Ref<ui::List>& list1, const AttributeRows& a0, const AttributeRows& a1,
                      const std::vector<std::string>& locktxt, int lv0, int lv1, bool isA0AddA1, int style,
                      bool isPlayEffect) {
    const size_t rows = list1->numChildren();
    for (size_t i = 0; i < rows; ++i) {
        petline& row = *list1->getChildAt<petline>(static_cast<int>(i));
        const bool hasValue = i < a0.size();
        const bool isLocked = !hasValue && i < locktxt.size();
        row.c1->setSelectedIndex(style);
        row.setVisible(hasValue || isLocked);
        row.maingroup->setVisible(!isLocked);
        row.lockgroup->setVisible(isLocked);
        row.line->setVisible(i + 1 < rows);
        if (isLocked) row.locktxt->setText(locktxt.at(i));
        // Locked and hidden rows stop here, because `a0` has no entry for them.
        if (!hasValue) continue;

        const int value = valueAtLevel(a0.at(i), lv0);
        // With `a0` worth 120 and `a1` worth 20 at their levels, the second text is "20", or "140"
        // with `isA0AddA1`. It is empty where `a1` has no such row.
        row.logic()->initItem(
            fmt::format("{}: {}", GAttrTypeConfig::getG(a0.at(i).at(0))->describe, value),
            i < a1.size() ? std::to_string(valueAtLevel(a1.at(i), lv1) + (isA0AddA1 ? value : 0)) : "");
        if (isPlayEffect) row.effloader->logic()->load();
    }
}

}  // namespace Vorna
