/*
 * Runs a hidden panel that takes typed commands and shows printed lines. `init` finds the object
 * and hooks the key and touch callbacks once; from then on those callbacks open the panel, send
 * the input line to `GameC::clientGm` or walk through earlier lines.
 */
#include "vorna-framework/app/flow/GMCommandUI.h"

#include <algorithm>

#include "vorna-framework/app/flow/ClientGMControl.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/ui/SKeyboardControl.h"
#include "vorna-framework/engine/ui/STouchControl.h"
#include "vorna-platform/engine/Screen.h"

namespace Vorna {

void NatureUIBase::init() {
    if (std::exchange(_inited, true)) return;
    _gameObj = findGameObject();
    if (!_gameObj) return Ctrl::throwError("the panel has no object");
    // The object is active while `onInit` runs and inactive afterwards, so `init` must come before
    // `show`, which uses `_gameObj` untested.
    _gameObj->setActive(true);
    onInit();
    _gameObj->setActive(false);
}

void NatureUIBase::show() {
    if (std::exchange(_isShow, true)) return;
    _gameObj->setActive(true);
    onShow();
}

void NatureUIBase::hide() {
    if (!std::exchange(_isShow, false)) return;
    _gameObj->setActive(false);
    onHide();
}

void NatureUIBase::initAndShow() {
    init();
    show();
}

Ref<platform::SceneObject> GMCommandUI::findGameObject() {
    const auto container = platform::Scene::find(VornaSetting::uiContainerName);
    auto panel = container ? container->find("gmCommandUI") : nullptr;
    if (!panel) Ctrl::throwError("找不到:gmCommandUI");
    return panel;
}

void GMCommandUI::onInit() {
    SKeyboardControl::keyFunc.add(bind(this, &GMCommandUI::onKey));
    STouchControl::touchOneFunc.add(bind(this, &GMCommandUI::onTouchOne));
}

void GMCommandUI::onShow() {
    setInput({});
    // The early returns in `show` and `hide` pair this call with exactly one `subKeyDisable` in
    // `onHide`.
    SKeyboardControl::addKeyDisable();
}

void GMCommandUI::onHide() { SKeyboardControl::subKeyDisable(); }

void GMCommandUI::onPrint(std::string_view str) {
    _output.append(str).push_back('\n');
    _lineLengths.push_back(str.size() + 1);
    // `_output.size()` equals the sum of `_lineLengths`, so whole lines are dropped. A single line
    // above the limit removes itself too and leaves the output empty.
    while (_output.size() > printMaxCacheLength) {
        _output.erase(0, _lineLengths.front());
        _lineLengths.pop_front();
    }
}

void GMCommandUI::send() {
    // A copy, because `setInput` clears the field that `input()` refers to before the line is
    // executed.
    const std::string line = input();
    if (line.empty()) return;
    remember(line);
    setInput({});
    if (GameC::clientGm) GameC::clientGm->execute(line);
}

void GMCommandUI::remember(const std::string& line) {
    std::erase(_cmdCache, line);
    if (_cmdCache.size() == MAX_CMD_CACHE) _cmdCache.erase(_cmdCache.begin());
    _cmdCache.push_back(line);
    // The index rests one past the newest line. With 3 lines it is 3, so the first step of -1
    // gives 2, the newest.
    _curCmdCacheIndex = static_cast<int>(_cmdCache.size());
}

void GMCommandUI::stepHistory(int step) {
    if (_cmdCache.empty()) return;
    _curCmdCacheIndex = std::clamp(_curCmdCacheIndex + step, 0, static_cast<int>(_cmdCache.size()) - 1);
    setInput(_cmdCache.at(_curCmdCacheIndex));
}

void GMCommandUI::onKey(platform::Key key, bool isDown) {
    using platform::Key;
    // Keys act on release.
    if (isDown || VornaSetting::isOfficial) return;
    if (key == Key::BackQuote) return showOrHide();
    if (!isShow()) return;

    if (key == Key::Return || key == Key::KeypadEnter) {
        Ctrl::print("发送");
        send();
    } else if (key == Key::Up || key == Key::Down) {
        stepHistory(key == Key::Up ? -1 : 1);
    }
}

void GMCommandUI::onTouchOne(bool isDown) {
    constexpr float Corner = 0.1f;
    if (VornaSetting::isOfficial && VornaSetting::isRelease) return;
    const float x = STouchControl::mousePosition().x / platform::Screen::size().x;
    const float y = STouchControl::mousePosition().y / platform::Screen::size().y;
    if (isDown) {
        // Both fractions must be at most 0.1 on press and at least 0.9 on release. On a 1000 by
        // 500 screen, a press at (80, 40) and a release at (920, 460) open the panel.
        _preShow = std::max(x, y) <= Corner;
    } else if (std::exchange(_preShow, false) && std::min(x, y) >= 1 - Corner) {
        show();
    }
}

}  // namespace Vorna
