/*
 * Takes a view from request to removal: addView registers it, loads its packages, gets a model
 * built or made ahead, puts it in its layer and keeps it hidden until its pictures have come;
 * removeView closes it again. A frame callback drives that waiting, the check of the screen size
 * and the updates of views and items. Both registries are ordered by serial id, which the walks
 * over them rely on. makeAhead does the loading and building early, and addView picks the result
 * up by model. GameC::player has to exist before init.
 */
#include "vorna-framework/app/view/WidgetControl.h"

#include "vorna-framework/app/flow/AudioControl.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/app/view/BaseModel.h"
#include "vorna-framework/app/view/StrategyHandle.h"
#include "vorna-framework/app/view/WidgetLoader.h"
#include "vorna-framework/app/view/WidgetResLoader.h"
#include "vorna-framework/app/view/WidgetTextField.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-platform/engine/Console.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/engine/World.h"
#include "vorna-platform/ui/Image.h"
#include "vorna-platform/ui/Package.h"
#include "vorna-platform/ui/Stage.h"

namespace Vorna {
namespace {

/// Visits the logics that are registered at the start and still are at their turn; any may come or go meanwhile. One
/// that fails does not hold up the others.
template <class Logic, class Visit>
void walk(const std::map<int, Ref<Logic>>& registry, Visit visit) {
    if (registry.empty()) return;
    // Serial ids grow, so what a visit registers lies beyond this bound and waits for the next
    // walk. With 1, 3 and 4 registered, if the visit of 1 removes 3 and adds 5, then 4 follows and
    // the walk ends.
    const int newest = registry.rbegin()->first;
    for (auto entry = registry.begin(); entry != registry.end() && entry->first <= newest;) {
        // The copy keeps the logic alive when its own visit removes it, and the walk goes on from
        // the id because the visit may have erased the iterator's entry.
        const auto [id, logic] = *entry;
        Ctrl::catchFault([&, &logic = logic] { visit(*logic); });
        entry = registry.upper_bound(id);
    }
}

template <class T>
bool contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

WidgetControl::WidgetControl() : _strategyHandle(make<StrategyHandle>()) {}

void WidgetControl::init() {
    BaseSystemEventControl::init();
    _lastSize = platform::Screen::size();
    _frameIndex = TimeDriver::instance.setFrame(bind(this, &WidgetControl::onFrame));
    initToolkit();
    onAdapterScreen();
    // The layers and the mask take the full-screen size as they are made, so the scale factor from
    // initToolkit has to be set before.
    _strategyHandle->init();
    onRegisteredCom();
    _languageSerialID =
        GameC::player->addListener(EnumCommonEvent::refreshLanguage, bind(this, &WidgetControl::onChangeLanguage));
}

void WidgetControl::initToolkit() {
    const Ref<platform::SceneObject> camera = ui::Stage::camera();
    camera->getComponent<platform::Camera>()->depth = 5;
    camera->localPosition.z = -100;
    const platform::Vec2 design = getResolutionInfo();
    ui::Root::instance()->setContentScaleFactor(toInt(design.x), toInt(design.y));

    ui::ObjectFactory::loaderCreator = [] { return make<WidgetLoader>(); };
    ui::ObjectFactory::textFieldCreator = [] { return make<WidgetTextField>(); };
    ui::ObjectFactory::richTextFieldCreator = [] { return make<WidgetRichTextField>(); };
    WidgetResLoader::installReleaseHooks();
}

void WidgetControl::dispose() {
    // Swapping in -1 makes a second dispose skip what has already been given back.
    if (_frameIndex != -1) TimeDriver::instance.clearFrame(std::exchange(_frameIndex, -1));
    // One still loading gives its packages back when they come.
    for (const auto& [modelUUID, ahead] : std::exchange(_ahead, {})) {
        if (!ahead->model) continue;
        ahead->model->dispose();
        releaseAhead(*ahead);
    }
    if (_languageSerialID != -1) {
        GameC::player->removeListener(EnumCommonEvent::refreshLanguage, std::exchange(_languageSerialID, -1));
    }
    BaseSystemEventControl::dispose();
}

void WidgetControl::addItemLogic(const Ref<ItemLogic>& logic) {
    // The id is given at once, though the registration may wait. An item disposed before its view
    // opens never enters the registry.
    logic->serialID = getNewSerialID();
    whenOpened([this, logic] {
        if (!logic->isDisposed()) _itemLogicDict[logic->serialID] = logic;
    });
}

void WidgetControl::whenOpened(Action action) {
    // _making is set only while createObject runs in onAheadPackage, so what is queued here comes
    // from the model being built.
    if (_making) return _making->onOpen.push_back(std::move(action));
    action();
}

int WidgetControl::addView(const Ref<BaseLogic>& logic, Ref<IShowData> data, ShowOver showOver) {
    const auto refuse = [&] {
        showOver(false);
        return -1;
    };
    if (!logic) {
        Ctrl::warnLog("不能添加 null BaseLogic");
        return refuse();
    }
    if (logic->getModelName().empty()) {
        platform::Console::warning("未设置绑定logic绑定名字");
        return refuse();
    }
    if (!data) data = logic->getData();
    // Written over whatever the caller passed. The strategy is chosen by the view type in the show
    // data, so this has to precede onBeforeAdd.
    data->viewType = logic->getViewType();
    data->serialID = logic->serialID();

    // Nested views stay out of the registry: their updates reach them through the parent's
    // foreachChild, and removeView does not find them.
    if (!logic->isChild()) _logicDict[logic->serialID()] = logic;
    logic->init(data);
    if (!_strategyHandle->onBeforeAdd(*logic)) return refuse();
    logic->load(guarded(this, [this, logic, showOver] { onPackagesLoaded(logic, showOver); }));
    return logic->serialID();
}

bool WidgetControl::checkState(const BaseLogic& logic) {
    if (logic.state() != EnumUIState::destroy) return true;
    Ctrl::warnLog(fmt::format("[WidgetControl.addView] {} 资源加载完成  但是已经被释放,此处释放已经载资源！",
                              logic.getModelName()));
    return false;
}

// The view may have been closed while its packages loaded. Asynchronous creation leaves a second
// such gap, which is why onModelCreated checks the state again.
void WidgetControl::onPackagesLoaded(const Ref<BaseLogic>& logic, const ShowOver& showOver) {
    if (!checkState(*logic)) return showOver(false);
    const auto created = [this, logic, showOver](Ref<ui::Widget> object) { onModelCreated(logic, object, showOver); };
    if (Ref<BaseModel> model = takeAhead(*logic)) {
        created(model);
    } else if (logic->config.isAsyncCreator) {
        ui::Package::createObjectAsync(logic->getModelUUID(), guarded(this, created));
    } else {
        created(ui::Package::createObject(logic->getModelUUID()));
    }
}

void WidgetControl::onModelCreated(const Ref<BaseLogic>& logic, const Ref<ui::Widget>& object,
                                   const ShowOver& showOver) {
    const Ref<BaseModel> model = object.as<BaseModel>();
    const bool isWanted = checkState(*logic);
    if (!isWanted || !model) {
        if (object) object->dispose();
        showOver(false);
        // Thrown last, so that the unusable object is disposed and the caller told before the
        // exception leaves.
        if (isWanted) Ctrl::throwError("加载Widget对象失败，不是 BaseModel 子类 : " + logic->getModelUUID());
        return;
    }
    // The model has to be in its layer before onRefreshMask runs, since that searches the layers'
    // children.
    _strategyHandle->addModel(*logic, model);
    logic->LoadEnd(model);
    logic->show();
    showOver(true);
    _strategyHandle->onRefreshMask();
    awaitPictures(logic);
}

void WidgetControl::makeAhead(const Ref<BaseLogic>& logic) {
    const std::string modelUUID = logic->getModelUUID();
    if (modelUUID.empty() || _ahead.contains(modelUUID)) return;
    const auto ahead = std::make_shared<Ahead>();
    ahead->view = logic;
    _ahead[modelUUID] = ahead;
    // The packages of the nested views and the view's own, as its load takes them.
    std::vector<Ref<BaseLogic>> pending{logic};
    while (!pending.empty()) {
        const Ref<BaseLogic> next = std::move(pending.back());
        pending.pop_back();
        next->foreachChild([&](BaseLogic& child) { pending.push_back(refOf(&child)); });
        if (!next->getPackageName().empty()) ahead->logics.push_back(next);
    }
    // One more than the packages, given back by the final call below, so that packages already
    // loaded cannot start the build in the middle of the loop. With two packages the count is 3;
    // if both come at once it falls to 1, and the final call brings it to 0. With none it starts
    // at 1 and the final call builds right away.
    ahead->missingPackages = static_cast<int>(ahead->logics.size()) + 1;
    const Action loaded = guarded(this, [this, modelUUID, ahead] { onAheadPackage(modelUUID, ahead); });
    for (const Ref<BaseLogic>& each : std::vector(ahead->logics)) WidgetResLoader::loadLogicPackage(*each, loaded);
    loaded();
}

void WidgetControl::onAheadPackage(const std::string& modelUUID, const std::shared_ptr<Ahead>& ahead) {
    if (--ahead->missingPackages > 0) return;
    // The record itself is compared as well: once the first was taken, another makeAhead may have
    // stored a new one under the same model.
    const auto found = _ahead.find(modelUUID);
    // Its view opened meanwhile, with a model of its own.
    if (found == _ahead.end() || found->second != ahead) return releaseAhead(*ahead);
    const BaseLogic& logic = *ahead->view;
    _making = ahead.get();
    try {
        ahead->model = ui::Package::createObject(modelUUID).as<BaseModel>();
    } catch (...) {
        // Cleared on failure too, or items made later would queue their actions on a model that
        // never opens.
        _making = nullptr;
        throw;
    }
    _making = nullptr;
    if (!ahead->model) {
        _ahead.erase(found);
        return releaseAhead(*ahead);
    }
    // In the place where it will show.
    if (!logic.config.isNotFullScreen) ahead->model->makeFullScreen();
    if (logic.config.isCenter) ahead->model->center();
    decodeAhead();
}

Ref<BaseModel> WidgetControl::takeAhead(const BaseLogic& logic) {
    const auto found = _ahead.find(logic.getModelUUID());
    if (found == _ahead.end()) return nullptr;
    const std::shared_ptr<Ahead> ahead = found->second;
    _ahead.erase(found);
    // The view holds its packages now; one that is not built yet lets them go once they have come.
    if (!ahead->model) return nullptr;
    releaseAhead(*ahead);
    // Here, where its model would have been built.
    for (const Action& action : std::exchange(ahead->onOpen, {})) action();
    return ahead->model;
}

void WidgetControl::releaseAhead(const Ahead& ahead) {
    for (const Ref<BaseLogic>& logic : ahead.logics) WidgetResLoader::releaseLogicPackage(*logic);
}

/// A model made ahead asks for its pictures as it is built; once those that it shows have come, they decode.
void WidgetControl::decodeAhead() {
    for (const auto& [modelUUID, ahead] : _ahead) {
        // This runs every frame, and isDecoding lets a model be prepared only once. A model whose
        // pictures are still missing is asked again on the next frame.
        if (!ahead->model || ahead->isDecoding || !ui::havePicturesCome(*ahead->model)) continue;
        ahead->isDecoding = true;
        ahead->model->prepareDrawing();
    }
}

void WidgetControl::awaitPictures(const Ref<BaseLogic>& logic) {
    const Ref<ui::Component> model = logic->component();
    if (!model || logic->state() == EnumUIState::destroy || ui::havePicturesCome(*model)) return reveal(*logic);
    model->setVisible(false);
    _unseen.push_back({logic});
}

void WidgetControl::revealWithPictures(int delay) {
    // A picture that never comes, such as a download that fails, holds its view back only so long.
    constexpr int MostWaitMs = 3000;
    // The list is swapped out because a hook run by reveal may open views, which append to
    // _unseen, and because views still waiting go back on it. At 16 ms a frame the limit is
    // reached on frame 188, at 3008 ms.
    for (Unseen& unseen : std::exchange(_unseen, {})) {
        unseen.waitedMs += delay;
        const Ref<ui::Component> model = unseen.logic->component();
        if (!model || unseen.logic->state() == EnumUIState::destroy) continue;
        if (ui::havePicturesCome(*model) || unseen.waitedMs >= MostWaitMs) {
            model->setVisible(true);
            reveal(*unseen.logic);
        } else {
            _unseen.push_back(std::move(unseen));
        }
    }
}

void WidgetControl::reveal(BaseLogic& logic) {
    onShowView(logic);
    logic.seen();
}

void WidgetControl::removeView(int serialID, bool isImmediately) {
    // Leaves the registry before it hides, so a second call for the id finds nothing and the frame
    // walk no longer updates it. The callback holds the logic until the hiding is over.
    const auto entry = _logicDict.extract(serialID);
    if (entry.empty()) return;
    const Ref<BaseLogic> logic = entry.mapped();
    _strategyHandle->onBeforeRemove(*logic);
    if (isImmediately) return doRemoveView(*logic);
    logic->hide(guarded(this, [this, logic] { doRemoveView(*logic); }));
}

void WidgetControl::doRemoveView(BaseLogic& logic) {
    logic.doDispose();
    onDisposeView(logic);
    _strategyHandle->onAfterRemove(logic);
    // Comes after the disposal, so that the mask goes to the next view that asks for it or leaves
    // the stage.
    _strategyHandle->onRefreshMask();
}

void WidgetControl::removeWhere(const std::vector<int>& typeArr, const Callback<bool(BaseLogic&)>& isSpared) {
    // The walk allows entries to be removed during a visit. An empty type list matches no view and
    // so closes nothing.
    walk(_logicDict, [&](BaseLogic& logic) {
        if (contains(typeArr, logic.getViewType()) && !isSpared(logic)) removeView(logic.serialID(), true);
    });
}

void WidgetControl::removeAll(const std::vector<int>& typeArr, const std::vector<std::type_index>& excludeArr) {
    // typeid gives the exact class of the object, so a class derived from an excluded one is not
    // spared.
    removeWhere(typeArr, [&](BaseLogic& logic) { return contains(excludeArr, std::type_index(typeid(logic))); });
}

void WidgetControl::removeAll(const std::vector<int>& typeArr, const std::vector<int>& serialIDArr) {
    removeWhere(typeArr, [&](BaseLogic& logic) { return contains(serialIDArr, logic.serialID()); });
}

std::vector<Ref<BaseLogic>> WidgetControl::views() const {
    std::vector<Ref<BaseLogic>> open;
    for (const auto& [id, logic] : _logicDict) open.push_back(logic);
    return open;
}

void WidgetControl::forEachLogic(const Callback<void(ALogic&)>& func) const {
    walk(_logicDict, [&](BaseLogic& logic) {
        logic.foreachChild(func);
        func(logic);
    });
    walk(_itemLogicDict, func);
}

void WidgetControl::onChangeLanguage() {
    walk(_logicDict, [](ALogic& logic) { logic.onChangeLanguage(); });
    walk(_itemLogicDict, [](ALogic& logic) { logic.onChangeLanguage(); });
}

void WidgetControl::preLoadPackage(Action over) {
    _preLoadList.clear();
    onPreLoadPackage(_preLoadList);
    preLoadNext(over);
}

void WidgetControl::preLoadNext(const Action& over) {
    if (_preLoadList.empty()) {
        onPreLoadPackageOver();
        return over();
    }
    // Packages load one after another from the back of the list: A, B, C load as C, B, A. The name
    // is popped before the load, so the callback finds only what is left.
    std::string next = std::move(_preLoadList.back());
    _preLoadList.pop_back();
    WidgetResLoader::loadPackageRes(std::move(next), guarded(this, [this, over] { preLoadNext(over); }));
}

std::string WidgetControl::soundResource(std::string_view url) {
    const auto item = ui::Package::getItemByURL(url);
    return item ? WidgetResLoader::getSoundResName(item->packageName, item->file) : "";
}

void WidgetControl::playCommonSound(std::string_view soundName, float soundVolumeRatio) {
    playSound("Common", soundName, soundVolumeRatio);
}

void WidgetControl::playSound(std::string_view pkgName, std::string_view soundName, float soundVolumeRatio) {
    playSoundByUrl(fmt::format("ui://{}/{}", pkgName, soundName), soundVolumeRatio);
}

void WidgetControl::playSoundByUrl(std::string_view url, float soundVolumeRatio) {
    if (const std::string resource = soundResource(url); !resource.empty()) {
        MainC::audio->playSound(resource, soundVolumeRatio);
    } else {
        reportFault(
            fmt::format("[WidgetControl.playSoundByUrl] 找不到 widget资源:{} 检查资源是否存在或者没有设置为导出", url));
    }
}

void WidgetControl::onHandleBack() { _strategyHandle->onHandleBack(); }

void WidgetControl::dispatchWidgetEvt(int key, BaseSystemEvt& evt) { dispatchEvt(key, evt, nullptr); }

bool WidgetControl::checkScreenChange() {
    // The exchange stores the new size and hands back the old one, so a change is reported once,
    // to the first caller after it. The log then prints the new size.
    if (std::exchange(_lastSize, platform::Screen::size()) == platform::Screen::size()) return false;
    Ctrl::log(fmt::format("Resolution :{} X {}", _lastSize.x, _lastSize.y));
    _strategyHandle->onScreenChange();
    return true;
}

void WidgetControl::onFrame(int delay) {
    revealWithPictures(delay);
    decodeAhead();
    // The check resizes the layers and the mask before the views below adapt to the new size.
    const bool resized = checkScreenChange();
    const auto update = [&](ALogic& logic) {
        if (resized && !logic.isDisposed()) logic.onScreenSizeChange();
        // Asked again because the resize hook may have disposed the logic.
        if (!logic.isDisposed()) logic.onUpdate(delay);
    };
    walk(_logicDict, [&](BaseLogic& view) {
        if (resized) {
            view.onScreenSizeChange();
            view.fitToScreen();
        }
        // Nested views are updated before their parent, whose own update is dropped if one of them
        // closed it.
        view.foreachChild(std::cref(update));
        if (!view.isDisposed()) view.onUpdate(delay);
    });
    walk(_itemLogicDict, update);
}

ViewControl& ViewControl::instance() {
    // Built on the first call and shared by later ones.
    static ViewControl control;
    return control;
}

}  // namespace Vorna
