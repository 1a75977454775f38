/*
 * Takes a view and its nested views through init, load, LoadEnd, show, hide and doDispose. The
 * guards compare phases with < and >=, so they rest on the order of EnumUIState. Loading and
 * transitions finish in callbacks, and hooks may close the view, so several steps look at the
 * state again before they go on. The load and exit callbacks hold a reference to the logic, which
 * keeps it alive until they have run.
 */
#include "vorna-framework/app/view/BaseLogic.h"

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/view/BaseModel.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/app/view/WidgetResLoader.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/Tween.h"
#include "vorna-platform/engine/Console.h"
#include "vorna-platform/ui/Transition.h"

namespace Vorna {

using platform::Console;
using platform::Vec2;

void ContainerLogic::bindChild(const Ref<BaseLogic>& child) {
    if (child->_parent) return Ctrl::errorLog("已经有父节点，不可添加到其他节点");
    if (std::ranges::count(_children, child->serialID(), [](const auto& each) { return each->serialID(); }) > 0) {
        return Ctrl::errorLog("不需要重复绑定");
    }
    child->_parent = refOf(this);
    child->_isEditorBind = true;
    _children.push_back(child);
}

void ContainerLogic::foreachChild(const Callback<void(BaseLogic&)>& action) const {
    // Walks a copy, which keeps each child alive and the loop valid while the action binds or
    // removes children.
    for (const Ref<BaseLogic>& child : std::vector(_children)) action(*child);
}

int ContainerLogic::addChild(const Ref<BaseLogic>& logic, const Ref<IShowData>& data) {
    bindChild(logic);
    return GameC::widget->addView(logic, data);
}

void ContainerLogic::removeChild(int serialID) {
    const auto found = std::ranges::find(_children, serialID, [](const auto& each) { return each->serialID(); });
    if (found == _children.end()) return;
    // Holds the child, since erasing its entry may drop the last other reference before close is
    // called.
    const Ref<BaseLogic> child = *found;
    _children.erase(found);
    child->close();
}

void ContainerLogic::removeAllChild(bool destory) {
    if (destory) foreachChild([](BaseLogic& child) { child.close(); });
    _children.clear();
}

// The number comes from GameC::widget, which must therefore exist before a view's logic is made.
BaseLogic::BaseLogic() : _serialID(GameC::widget->getNewSerialID()) {}

std::string_view BaseLogic::getModelName() const {
    Ctrl::errorLog("获取类名方法需要重写");
    return {};
}

std::string BaseLogic::getModelUUID() const {
    Ctrl::errorLog("获取模型数据 在 Widget id必须实现");
    return {};
}

int BaseLogic::getViewType() const {
    Ctrl::errorLog("获取类型方法需要重写");
    return -1;
}

void BaseLogic::close() { GameC::widget->removeView(_serialID, false); }

void BaseLogic::closeImmediately() { GameC::widget->removeView(_serialID, true); }

bool BaseLogic::IsDisposed() const { return ALogic::IsDisposed() || _curState >= EnumUIState::exiting; }

bool BaseLogic::onBack() {
    if (config.isBackDispose) close();
    return !config.isBackDispose;
}

void BaseLogic::init(const Ref<IShowData>& data) {
    if (_curState != EnumUIState::none) return Ctrl::errorLog("不需要重复初始化:" + name);
    _showData = data ? data : getData();
    _curState = EnumUIState::create;
    foreachChild([this](BaseLogic& child) {
        if (child.name.empty()) return Ctrl::errorLog("子logic name 不能为空,检查Widget生成代码");
        const auto childData = _showData->childDataDict.find(child.name);
        // A child without an entry under its name gets null and so falls back to its own
        // getData().
        child.init(childData == _showData->childDataDict.end() ? nullptr : childData->second);
    });
    logStep("logic 构建完成 ...");
    onCreate();
}

void BaseLogic::load(Action over) {
    if (_curState == EnumUIState::none) return Console::error("初始化 logic :name");
    if (_curState >= EnumUIState::entering) return Console::error("不需要重复加载");
    _curState = EnumUIState::loading;
    logStep("开始加载 model ...");
    onLoadStart();

    // Set before any child starts, because a child may finish at once. With two children the count
    // goes from 2 to 1 to 0, and only the last one starts this view's own load.
    _waitLoadCount = static_cast<int>(_children.size());
    if (_children.empty()) return doLoad(std::move(over));
    const Action countDown = [self = refOf(this), over] {
        if (--self->_waitLoadCount == 0) self->doLoad(over);
    };
    foreachChild([&](BaseLogic& child) { child.load(countDown); });
}

void BaseLogic::doLoad(Action over) {
    // The load outlives a view that is closed meanwhile, and then gives its package straight back.
    WidgetResLoader::loadLogicPackage(*this, [self = refOf(this), over = std::move(over)] {
        // Marked first, because releasePackage gives back only a package that is marked as held.
        // The callback runs even for a destroyed view, so a parent that counts its children still
        // reaches zero.
        self->_holdsPackage = true;
        if (self->_curState == EnumUIState::destroy) self->releasePackage();
        over();
    });
}

void BaseLogic::releasePackage() {
    if (std::exchange(_holdsPackage, false)) WidgetResLoader::releaseLogicPackage(*this);
}

void BaseLogic::LoadEnd(const Ref<BaseModel>& model) {
    if (!model) return Console::error("显示错误 model 不能为空");
    foreachChild([&](BaseLogic& child) { child.LoadEnd(model->getChild(child.name).as<BaseModel>()); });
    bindModel(model);
    // A nested model already sits inside its parent's model. One without a parent is put into the
    // component of the parent logic, which must have its own model bound by then.
    if (!model->parent()) {
        if (_parent) {
            _parent->component()->addChild(model);
        } else {
            Ctrl::errorLog("不该出现：model 没有父节点", name);
        }
    }
    _curState = EnumUIState::loaded;
    logStep("model 加载完成 ...");
    onLoadEnd();
}

void BaseLogic::show() {
    const Ref<BaseModel> model = component().as<BaseModel>();
    if (!model) return Console::error("显示错误 model 不能为空");
    // Each child is shown under its own catch, so a fault in one does not keep its siblings or
    // this view from showing.
    foreachChild([](BaseLogic& child) { Ctrl::catchFault([&] { child.show(); }); });
    model->bindLogic(refOf(this));
    ALogic::show();
    // onShow may have started to close the view, and a closing view must not be fitted or enter
    // the stage.
    if (isDisposed()) return;
    if (!isChild()) fitToScreen();
    model->tellParsedFromParent();
    enterStage();
}

void BaseLogic::whenSeen(Action action) { _isSeen ? action() : _whenSeen.push_back(std::move(action)); }

void BaseLogic::seen() {
    _isSeen = true;
    // The flag is set and the queue emptied before the actions run, so an action that calls
    // whenSeen again runs its own at once and does not change the list being walked.
    for (const Action& action : std::exchange(_whenSeen, {})) action();
}

void BaseLogic::fitToScreen() {
    if (!hasModel()) return;
    if (!config.isNotFullScreen) component()->makeFullScreen();
    if (config.isCenter) component()->center();
}

void BaseLogic::enterStage() {
    if (_curState > EnumUIState::loaded) return;
    _curState = EnumUIState::entering;
    logStep("model 开始入场动作 ...");
    onEnterStart();
    // The hook may have closed the view, and an entrance started now would run against its exit.
    if (_curState != EnumUIState::entering) return;

    _enterTrans = component()->getTransition("enter");
    if (_enterTrans) {
        _enterTrans->play(bind(this, &BaseLogic::enterEnd));
    } else if (getViewType() == EnumViewType::Board || getViewType() == EnumViewType::Tips) {
        popIn();
    } else {
        enterEnd();
    }
}

void BaseLogic::popIn() {
    constexpr float StartScale = 0.8f;
    constexpr int GrowMs = 250;
    constexpr int FadeMs = 125;
    const Ref<ui::Component> model = component();
    const Vec2 scale = model->scale();
    const auto setScale = [model](Vec2 value) { model->setScale(value); };
    model->setPivot(0.5f, 0.5f);
    // Scales relative to the model's own scale: a model at 2 starts at 1.6 and grows back to 2,
    // passing it slightly because of OutBack. The fade takes half the time, so the end of the
    // longer scale tween is what calls enterEnd.
    setScale(scale * StartScale);
    model->setAlpha(0);
    _popScaleTween = Tween::vector2.create(scale * StartScale, scale, GrowMs, setScale,
                                           bind(this, &BaseLogic::enterEnd), EaseType::OutBack);
    _popAlphaTween = Tween::normal.create(0, 1, FadeMs, [model](float alpha) { model->setAlpha(alpha); });
}

void BaseLogic::enterEnd() {
    _enterTrans.reset();
    _curState = EnumUIState::idle;
    logStep("model 完成入场动作 ...");
    onEnterEnd();
}

void BaseLogic::stopEntering() {
    if (_enterTrans) std::exchange(_enterTrans, nullptr)->stop();
    // A scale tween left running would call enterEnd later and set the state back to idle while
    // the view is leaving.
    Tween::vector2.kill(std::exchange(_popScaleTween, -1));
    Tween::normal.kill(std::exchange(_popAlphaTween, -1));
}

void BaseLogic::hide(Action over) {
    if (_curState >= EnumUIState::exiting) return;
    // Before the loaded phase there is nothing on screen to animate, so the exit hooks and the
    // transition are skipped.
    if (_curState < EnumUIState::loaded) return hideEnd(over);

    // The children get no callback, so each closes itself at its end, and this view does not wait
    // for them.
    foreachChild([](BaseLogic& child) { child.hide(nullptr); });
    _curState = EnumUIState::exiting;
    logStep("model 开始离场动作 ...");
    onExitStart();
    stopEntering();

    // A transition of a model that went down with its host would never end.
    _exitTrans = component()->isDisposed() ? nullptr : component()->getTransition("exit");
    if (!_exitTrans) return doHide(over);
    _exitTrans->play([self = refOf(this), over] { self->doHide(over); });
}

void BaseLogic::doHide(const Action& over) {
    _exitTrans.reset();
    _curState = EnumUIState::exited;
    logStep("model 完成离场动作 ...");
    onExitEnd();
    hideEnd(over);
}

void BaseLogic::hideEnd(const Action& over) { over ? over() : close(); }

void BaseLogic::doDispose() {
    // The state changes before anything is torn down. A nested or repeated call therefore returns
    // here, and a load that ends later sees destroy and gives its package back.
    if (std::exchange(_curState, EnumUIState::destroy) == EnumUIState::destroy) return;
    foreachChild([](BaseLogic& child) { child.doDispose(); });
    ALogic::doDispose();
    // A view closed while it was still loading has no model yet.
    if (hasModel()) component()->dispose();
    _children.clear();
    _parent.reset();
    stopEntering();
    if (_exitTrans) std::exchange(_exitTrans, nullptr)->stop();
    // Comes after the model is disposed, and does nothing if the package has not arrived; doLoad's
    // callback then returns it.
    releasePackage();
}

}  // namespace Vorna
