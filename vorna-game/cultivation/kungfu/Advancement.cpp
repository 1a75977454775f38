/*
 * Shows the tier of each kind of kungfu, trades books for the next tier and previews what it
 * brings. Drawing a cell, previewing and advancing each build a new Standing from MartialSystem,
 * so a tap acts on the present state and not on what the cell last showed. An advance writes the
 * tier and the books back and then redraws all the cells. Kinds count from 1, and the cell of a
 * kind is the child at type - 1.
 */
#include "vorna-game/cultivation/kungfu/Advancement.h"

#include "elements/JinjieCell.h"
#include "elements/jinjieyulanline.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/combat/loadout/BagGridSub2Logic.h"
#include "vorna-game/cultivation/Growth.h"
#include "vorna-game/house/LayerHouseLogic.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

/// How far one kind has come.
struct Standing {
    explicit Standing(int type)
        : isHave(std::ranges::any_of(MartialSystemUtils::curKungfus(),
                                     [type](int id) { return MartialSystemUtils::getKungfu(id)->type() == type; })),
          jie(MartialSystem::instance->getJie(type)),
          haveNum(MartialSystem::instance->getBook(type)),
          config(MartialSystemUtils::getJieConfig(jie)) {}

    // The number of steps in the table is also the top tier: with 10 rows, tier 9 can still
    // advance and tier 10 cannot.
    static int maxJie() { return GKungfuAdvancedConfig::getGDic().size(); }
    bool isTop() const { return jie >= maxJie(); }

    /// Whether a kungfu of the kind has been learnt.
    bool isHave;
    int jie;
    /// Its books in the bag.
    int haveNum;
    // Looked up with `jie`, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    Row<GKungfuAdvancedConfig> config;
};

// Names the first kungfu of the kind in the table. If the table has none of that kind, no toast
// appears.
void askToLearn(int type) {
    for (const auto& kungfu : GKungfuConfig::getGDic()) {
        if (kungfu->type == type) return Utils::Tip(fmt::format("学习{}功夫才能进阶", kungfu->name));
    }
}

int withBonus(int value, const Row<GKungfuAdvancedConfig>& step) {
    return step ? static_cast<int>(static_cast<float>(value) * (1 + step->attributeAdd)) : value;
}

}  // namespace

void UIJinjieLogic::bindEvents(EventBinder& events) { events.on(this, &UIJinjieLogic::handleSetRedPos); }

void UIJinjieLogic::onShow() {
    UIJinjie& view = model();
    lowerForNotch(*view.topg);
    shortenForNotch(*view.list);
    view.makeFullScreen();
    view.addRelation(ui::Root::instance(), ui::Relation::Size);
    view.list->onSizeChanged.add(bind(this, &UIJinjieLogic::onResize));
    onResize();
    // As a child of the house page, the view leaves the stage together with it, which sets off the
    // onRemovedFromStage listener below.
    LayerHouseLogic::instance->model().addChild(component());

    const auto closeAll = [] { dispose(-1); };
    view.closebtn->onClick.add(closeAll);
    view.getbtn->onClick.add([] {
        UIMainLogic::gotoPanel(Way::pavilion);
        dispose(-1);
    });
    for (int type = 1; type <= view.list->numChildren(); ++type) {
        cellOf(type)->ylbtn->onClick.add(guarded(this, [this, type] { preview(type); }));
        cellOf(type)->jinjiebtn->onClick.add(guarded(this, [this, type] { advance(type); }));
    }
    updateUI();
    view.onRemovedFromStage.add(guarded(this, closeAll));
}

void UIJinjieLogic::onResize() {
    constexpr float CellsHeight = 915;
    constexpr float Gaps = 6;
    ui::List& list = *model().list;
    // The height left over by the cells is shared out in whole units, and one share becomes the
    // top margin. A height of 1000 gives 14. A list lower than 915 gives a negative gap, such as
    // -5 at 885, which pushes the cells together.
    const float gap = std::trunc((list.height() - CellsHeight) / Gaps);
    list.setLineGap(gap);
    list.setMargin({.left = 0, .top = gap, .right = 0, .bottom = 0});
}

Ref<JinjieCell> UIJinjieLogic::cellOf(int type) const { return model().list->getChildAt<JinjieCell>(type - 1); }

void UIJinjieLogic::updateUI() {
    for (int type = 1; type <= model().list->numChildren(); ++type) fillCell(type);
}

void UIJinjieLogic::fillCell(int type) {
    const Standing kind(type);
    JinjieCell& cell = *cellOf(type);
    cell.setGrayed(!kind.isHave);
    cell.bookicon->setUrl(fmt::format("ui://Common/icon_book_{}", type));
    cell.jielb->setText(fmt::format("{}阶", kind.jie));
    cell.bag->logic()->setType(type);
    cell.bar->setMax(kind.config->depleteNun);
    cell.bar->setValue(kind.haveNum);
    cell.ylbtn->setVisible(!kind.isTop());
    setRedpos(RedDot::kungfuTier, type);
}

void UIJinjieLogic::preview(int type) {
    const Standing kind(type);
    // The preview button is hidden at the top tier but not for a kind still to be learnt, so a tap
    // there ends here without a toast.
    if (!kind.isHave || kind.isTop()) return;
    const auto data = UIJinjieYuLanLogic::newData();
    data->type = type;
    data->config = kind.config;
    // At tier 3 the two steps are those of tiers 2 and 3. At tier 0 there is no earlier step, and
    // withBonus then shows the plain value.
    if (kind.jie >= 1) data->preConfig = MartialSystemUtils::getJieConfig(kind.jie - 1);
    UIJinjieYuLanLogic::show(data);
}

void UIJinjieLogic::advance(int type) {
    const Standing kind(type);
    const int price = kind.config->depleteNun;
    if (kind.isTop()) return Utils::Tip("满级");
    if (!kind.isHave) return askToLearn(type);
    if (kind.haveNum < price) return Utils::Tip("进阶道具不足");

    Ctrl::log(fmt::format("{}---/{}", price, kind.haveNum));
    // `kind` still holds the state from before the step. Tier and books are both written before
    // the capacity is announced and the cells are drawn, so that neither works from a half-made
    // step.
    MartialSystem::instance->setJie(type, kind.jie + 1);
    MartialSystem::instance->addBook(type, -price);
    UserSystemUtils::announceCapacity();
    updateUI();
    playCommonSound("gongfujinjie");
    cellOf(type)->loader->logic()->load("UI_Gongfujinjie", true);
}

void UIJinjieLogic::setRedpos(int position, int type) {
    // Calls for other red dots are let through by the callers and dropped here.
    if (position == RedDot::kungfuTier) cellOf(type)->jinjiebtn->red->setVisible(redDot(position).isRed_tag(type));
}

void UIJinjieLogic::handleSetRedPos(EventSetRedPositionData& event) {
    // The handler uses just the id of the dot from the event, so every kind is asked again.
    for (int type = 1; type <= model().list->numChildren(); ++type) setRedpos(event.id, type);
}

void UIJinjieYuLanLogic::onShow() {
    const UIJinjieYuLanData& data = showData();
    model().closebtn->onClick.add([] { dispose(-1); });
    model().namelb->setText(GKungfuTypeConfig::getG(data.type)->name);
    model().alist->removeChildrenToPool();
    const int jie = MartialSystem::instance->getJie(data.type);
    addRow("阶段", jie, jie + 1);
    for (int id = 1; id <= Attribute::count; ++id) {
        const int value = MartialSystemUtils::getAttr(id);
        if (value < 1) continue;
        // Both columns start from the same value and differ only in the step: 200 with steps of
        // 0.5 and 0.75 gives 300 and 350.
        addRow(GAttrTypeConfig::getG(id)->describe, withBonus(value, data.preConfig), withBonus(value, data.config));
    }
}

void UIJinjieYuLanLogic::addRow(std::string_view label, int now, int next) {
    const auto row = model().alist->addItemFromPool<jinjieyulanline>();
    row->a0->setText(fmt::format("{}:{}", label, now));
    row->a1->setText(std::to_string(next));
}

}  // namespace Vorna
