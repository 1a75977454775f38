/*
 * Ties a toolkit component to its logic through the callbacks the toolkit makes while it builds,
 * places, updates and disposes the component. The build fills the fields and prepares an item
 * logic if one has been adopted by then. Its show is handed to `whenOpened`, and so is the later
 * notice that the parent has set the instance up. Disposal ends the item logic, then the
 * component, then the language listener.
 */
#include "vorna-framework/app/view/BaseModel.h"

#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/engine/core/Ctrl.h"

namespace Vorna {

void IModel::bindLogic(const Ref<ALogic>& logic) {
    if (_logic) return Ctrl::errorLog("TODO:暂不支持更换绑定的logic");
    // Held weakly, so binding does not keep a logic alive; for an item `_itemLogic` does that.
    _logic = logic;
}

void IModel::adoptItemLogic(const Ref<ui::Component>& self, const Ref<ItemLogic>& logic) {
    _itemLogic = logic;
    logic->subModelName = subName;
    logic->bindModel(self);
    bindLogic(logic);
    GameC::widget->addItemLogic(logic);
}

void IModel::onBuilt(ui::Component& self) {
    followLanguage(self);
    // A throw ends the binding at the first bad index, and the fields after it stay unfilled.
    if (subName == "none") {
        Ctrl::catchFaultWith([&] { bindFields(FieldBinder(self)); },
                             [](const std::exception&) { Ctrl::errorLog("解析UI数据失败，请重新导出UI包"); });
    }
    if (!_itemLogic) return;
    _itemLogic->name = self.name;
    _itemLogic->prepare();
    // Holds the logic but not the model. The item may be disposed before the view opens, hence the
    // check.
    GameC::widget->whenOpened([logic = _itemLogic] {
        if (!logic->isDisposed()) logic->show();
    });
}

void IModel::onPlaced() {
    _isParseFromParent = true;
    tellParsedFromParent();
}

void IModel::tellParsedFromParent() {
    // The exchange comes last, so a call made before a logic is bound or before placement does not
    // use up the one notice.
    if (!_logic || !_isParseFromParent || std::exchange(_isCallParseFromParent, true)) return;
    // An item's comes after its show, as it does where the model is not made ahead.
    GameC::widget->whenOpened([logic = _logic] {
        if (const Ref<ALogic> alive = logic.lock(); alive && !alive->isDisposed()) alive->parsedFromParent();
    });
}

void IModel::onFrame() {
    if (const Ref<ALogic> logic = _logic.lock()) logic->lateUpdate();
}

void IModel::disposeItemLogic() {
    if (!_itemLogic) return;
    GameC::widget->removeItemLogic(*_itemLogic);
    _itemLogic->dispose();
}

void IModel::followLanguage(ui::Component& self) {
    const Ref<ui::Controller> pages = self.getController("_language");
    if (!pages || _languageEventIndex != 0) return;
    const Action selectPage = guarded(&self, [&self, pages] {
        // With 3 pages a language of 2 selects the last one; 3 or -1 is logged and the page stays
        // as it was.
        if (CommonSetting::languageType >= 0 && CommonSetting::languageType < pages->pageCount()) {
            pages->setSelectedIndex(CommonSetting::languageType);
        } else {
            Ctrl::errorLog("多语言", fmt::format("{} 缺少配置语言：{}", self.name, CommonSetting::languageType));
        }
    });
    selectPage();
    _languageEventIndex = GameC::player->addListener(EnumCommonEvent::refreshLanguage, selectPage);
}

void IModel::stopFollowingLanguage() {
    if (_languageEventIndex == 0) return;
    // Back to 0, which means not listening, so a second disposal removes nothing.
    GameC::player->removeListener(EnumCommonEvent::refreshLanguage, std::exchange(_languageEventIndex, 0));
}

template <class Kind>
void ModelOf<Kind>::ConstructFromXML() {
    Kind::ConstructFromXML();
    onBuilt(*this);
}

template <class Kind>
void ModelOf<Kind>::Setup_AfterAdd() {
    Kind::Setup_AfterAdd();
    onPlaced();
}

template <class Kind>
void ModelOf<Kind>::OnUpdate() {
    Kind::OnUpdate();
    // Buttons, labels and the other kinds do not run `lateUpdate` from here.
    if constexpr (std::is_same_v<Kind, ui::Component>) onFrame();
}

template <class Kind>
void ModelOf<Kind>::Dispose() {
    disposeItemLogic();
    Kind::Dispose();
    stopFollowingLanguage();
}

// The member bodies exist only in this file, so a new kind needs a line here and an `extern
// template` in the header.
template class ModelOf<ui::Component>;
template class ModelOf<ui::Button>;
template class ModelOf<ui::ProgressBar>;
template class ModelOf<ui::ComboBox>;
template class ModelOf<ui::Label>;
template class ModelOf<ui::Slider>;

}  // namespace Vorna
