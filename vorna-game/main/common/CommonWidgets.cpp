/*
 * Fits out small parts that screens share: a page frame, two effect slots set up from their custom
 * data, a speech bubble with a random line, and a pair of texts. They work independently of one
 * another.
 */
#include "vorna-game/main/common/CommonWidgets.h"

#include "vorna-framework/app/view/GameObjectLoader.h"
#include "vorna-framework/engine/core/StringUtils.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-platform/engine/Random.h"

namespace Vorna {

void Panel1Logic::initUI(const Ref<BaseLogic>& logic, const Ref<ui::Widget>& main) {
    UIMainLogic::addChildPanel(logic);
    model().closebtn->onClick.set(bind(logic, &BaseLogic::close));

    const auto notch = static_cast<float>(Utils::getLexTopHeight());
    model().topg->setY(model().topg->y() + notch);
    main->setY(main->y() + notch);

    // The height is what remains below the content's top: a view 1334 high with `main` at 160
    // gives 1174. So `main` must be moved past the notch first. The view is held weakly because
    // its own signal stores this handler, and a strong reference would form a cycle.
    const Action fillView = guarded(this, [this, view = Weak<ui::Component>(logic->component()), main] {
        model().setHeight(view->height());
        main->setHeight(view->height() - main->y());
    });
    logic->component()->onSizeChanged.add(fillView);
    // The signal reports later changes, so the first fit is made by hand.
    fillView();
}

void PrefabLoaderLogic::onParseFromParent() {
    if (!model().customData) return;
    const std::vector<std::string> parts = StringUtils::split(*model().customData, ",");
    // A missing field keeps the present setting, and a given one is true only if it reads "true"
    // in any case. "NAME,TRUE" removes the effect when over and still plays by itself.
    const auto flag = [&](size_t i, bool absent) {
        return i < parts.size() ? StringUtils::toLower(parts.at(i)) == "true" : absent;
    };
    url = parts.at(0);
    autoRemove = flag(1, autoRemove);
    autoPlay = flag(2, autoPlay);
    if (!autoPlay) return;
    model().onStage() ? load() : model().onAddedToStage.set(bind(this, &PrefabLoaderLogic::loadOnce));
}

void PrefabLoaderLogic::loadOnce() {
    // A slot can enter the stage again, or be loaded by hand before it first does; neither should
    // start a second effect.
    if (!loaded) load();
}

void PrefabLoaderLogic::load(std::string name, bool removeWhenOver) {
    loaded = true;
    url = std::move(name);
    loader = make<GameObjectLoader>(component(), url, onComp, removeWhenOver);
}

void GOLoaderLogic::onParseFromParent() {
    if (model().customData) make<GameObjectLoader>(component(), *model().customData);
}

void ItemBubbleLogic::initItem(int bubbleid) {
    _config = GBubblesConfig::getG(bubbleid);
    // The size is not a valid index, so this relies on `range` leaving out its upper bound.
    model().text1->setText(_config->desc.at(platform::Random::range(0, static_cast<int>(_config->desc.size()))));
}

int ItemBubbleLogic::pauseOf(const GBubblesConfig& talk) {
    // Drawn in whole seconds and then scaled, so a draw of 4 gives 4000.
    return platform::Random::range(talk.addtime.at(0), talk.addtime.at(1)) * 1000;
}

void petlineLogic::initItem(std::string_view a, std::string_view b) {
    model().a0->setText(a);
    model().a1->setText(b);
}

}  // namespace Vorna
