#pragma once

#include <map>
#include <typeindex>

#include "vorna-framework/app/flow/BaseSystemEventControl.h"
#include "vorna-framework/app/view/BaseLogic.h"
#include "vorna-platform/engine/Math.h"

namespace platform::ui {
class Widget;
}

namespace Vorna {

class StrategyHandle;

/// Opens, layers, updates and closes the views, drives the item logics, and is the screens' stage of the event bus.
class WidgetControl : public BaseSystemEventControl {
public:
    /// Told whether the view came up.
    using ShowOver = Callback<void(bool)>;

    /// Translates every text that a field shows.
    static inline Callback<std::string(const std::string&)> getlanguage;
    static std::string getLanguageStr(const std::string& src) { return getlanguage ? getlanguage(src) : src; }

    WidgetControl();
    void init() override;
    /// Stops the drive and the listeners; open views stay as they are.
    void dispose() override;

    /// Views and items draw from one counter.
    int getNewSerialID() { return _uiGlobalIndex++; }
    /// From then on the item is updated every frame; one of a model made ahead, once its view opens.
    void addItemLogic(const Ref<ItemLogic>& logic);
    void removeItemLogic(const ItemLogic& logic) { _itemLogicDict.erase(logic.serialID); }

    /// Gives the view's serial id, or -1 when it is refused. With its packages loaded it shows before this returns. It
    /// is seen, and the views before it give way, once the pictures that it shows have come (`BaseLogic::whenSeen`);
    /// until then it is there, but hidden.
    int addView(const Ref<BaseLogic>& logic, Ref<IShowData> data = nullptr, ShowOver showOver = nullptr);
    /// For a view that is to open soon: loads its packages, builds its model, hidden and off the stage, and has the
    /// pictures that it will show first decode meanwhile, so that it shows without waiting for them. The next
    /// `addView` of a logic with the same model takes that model; one that comes before it is built builds its own.
    /// The logic only names the view: it is not opened.
    void makeAhead(const Ref<BaseLogic>& logic);
    /// Runs the action now or, for a part of a model that is being made ahead, when its view opens: what its items do
    /// as they are made (their updates, their show hooks and the timers, tweens, animations and red dots that these
    /// start) is for the player to see and time, and so waits for the view, to run as it would have as it was made.
    void whenOpened(Action action);
    /// An id that is not an open top-level view does nothing.
    void removeView(int serialID, bool isImmediately);
    // These close at once every view of the given types, but for those of some classes or ids.
    void removeAll(const std::vector<int>& typeArr, const std::vector<std::type_index>& excludeArr = {});
    void removeAll(const std::vector<int>& typeArr, const std::vector<int>& serialIDArr);

    /// The open top-level views, oldest first.
    std::vector<Ref<BaseLogic>> views() const;
    /// Nested views, then their parent; the items last.
    void forEachLogic(const Callback<void(ALogic&)>& func) const;
    void onChangeLanguage();
    /// Loads for good the packages that `onPreLoadPackage` names.
    void preLoadPackage(Action over);

    /// The resource of a package's sound; empty when the package is not loaded or lacks it.
    static std::string soundResource(std::string_view url);
    void playCommonSound(std::string_view soundName, float soundVolumeRatio = 1);
    void playSound(std::string_view pkgName, std::string_view soundName, float soundVolumeRatio = 1);
    void playSoundByUrl(std::string_view url, float soundVolumeRatio = 1);

    void doBack() { onHandleBack(); }
    void onHandleBack();
    void dispatchWidgetEvt(int key, BaseSystemEvt& evt);

protected:
    virtual void onAdapterScreen() {}
    virtual std::string onGetLanguageName(int languageType) { return std::to_string(languageType); }
    virtual platform::Vec2 getResolutionInfo() { return {750, 1334}; }
    virtual void onPreLoadPackage(std::vector<std::string>& /*list*/) {}
    virtual void onPreLoadPackageOver() {}
    /// Registers the elements with the toolkit.
    virtual void onRegisteredCom() {}
    virtual void onShowView(BaseLogic& /*logic*/) {}
    virtual void onDisposeView(BaseLogic& /*logic*/) {}

private:
    void initToolkit();
    void onPackagesLoaded(const Ref<BaseLogic>& logic, const ShowOver& showOver);
    void onModelCreated(const Ref<BaseLogic>& logic, const Ref<ui::Widget>& object, const ShowOver& showOver);
    static bool checkState(const BaseLogic& logic);
    void doRemoveView(BaseLogic& logic);
    void removeWhere(const std::vector<int>& typeArr, const Callback<bool(BaseLogic&)>& isSpared);
    void preLoadNext(const Action& over);
    void onFrame(int delay);
    bool checkScreenChange();
    /// Hides a view that was shown before its pictures came, until they do.
    void awaitPictures(const Ref<BaseLogic>& logic);
    void revealWithPictures(int delay);
    void reveal(BaseLogic& logic);

    struct Unseen {
        Ref<BaseLogic> logic;
        int waitedMs = 0;
    };
    /// A model made ahead of its view, and the logics whose packages it holds until then.
    struct Ahead {
        Ref<BaseLogic> view;
        std::vector<Ref<BaseLogic>> logics;
        int missingPackages = 0;
        Ref<BaseModel> model;
        bool isDecoding = false;
        /// What its items do as they are made, in that order (`whenOpened`).
        std::vector<Action> onOpen;
    };

    void onAheadPackage(const std::string& modelUUID, const std::shared_ptr<Ahead>& ahead);
    /// Gives the model made ahead for a logic that opens, if it is ready, and forgets it either way.
    Ref<BaseModel> takeAhead(const BaseLogic& logic);
    static void releaseAhead(const Ahead& ahead);
    void decodeAhead();

    std::map<int, Ref<BaseLogic>> _logicDict;
    std::map<int, Ref<ItemLogic>> _itemLogicDict;
    Ref<StrategyHandle> _strategyHandle;
    std::vector<std::string> _preLoadList;
    std::vector<Unseen> _unseen;
    /// By model.
    std::map<std::string, std::shared_ptr<Ahead>> _ahead;
    /// The one whose model is being built.
    Ahead* _making = nullptr;
    int _uiGlobalIndex = 1;
    int _frameIndex = -1;
    int _languageSerialID = -1;
    platform::Vec2 _lastSize;
};

/// A plain register for events between views.
class ViewControl : public SEventRegister {
public:
    static ViewControl& instance();
};

}  // namespace Vorna
