/*
 * Draws the artifact screen from ShenqiSystem and sends level-ups and stage-ups back to it. The
 * selected index of the list says which artifact is shown: its group is that index plus one, and
 * the handlers read it afresh and redraw through updateUI. The stage-up result and the preview are
 * views of their own, which are handed just the group and look up their rows in the system.
 */
#include "vorna-game/cultivation/artifact/Artifacts.h"

#include "elements/ShenqiYULanItem.h"
#include "vorna-framework/app/view/GameObjectLoader.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-system/artifact/ShenqiSystem.h"
#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

/// The pages of an attribute row.
enum RowStyle { Plain, WithArrow };

// The system has to exist before anything on these screens runs, as the pointer is used without a
// test.
ShenqiSystem& artifacts() { return *ShenqiSystem::Instance.lock(); }

std::string pictureOf(int group) {
    return UserSystemUtils::getResUrl("shenqi", GArtifactCommonConfig::getG(group)->icon);
}

/// Text k names the first quality that has more than k attributes.
std::vector<std::string> lockTexts(int group) {
    // A text is added for each attribute beyond those already covered. If the rows have 1, 1 and 2
    // attributes, text 0 names the first row and text 1 the third. The rows must therefore run
    // from the lowest quality up.
    std::vector<std::string> texts;
    for (const auto& row : artifacts().map().at(group)) {
        while (texts.size() < row->attribute2.size()) {
            texts.push_back(fmt::format("升到{}品质解锁", UIShenqiLogic::getQName2(*row)));
        }
    }
    return texts;
}

// Logic's data needs a `group` field. It is filled in before the view is shown, because the view
// reads it in onShow.
template <class Logic>
void showForGroup(int group) {
    const auto data = Logic::newData();
    data->group = group;
    Logic::show(data);
}

}  // namespace

std::string UIShenqiLogic::getQNameADD(const GArtifactConfig& row) {
    return row.qualityLv < 1 ? "" : fmt::format("+{}", row.qualityLv);
}

std::string UIShenqiLogic::getQName(const GArtifactConfig& row) {
    return GArtifactCommonConfig::getG(row.group)->name + getQNameADD(row);
}

std::string UIShenqiLogic::getQName2(const GArtifactConfig& row) {
    return GColorConfig::getG(row.quality)->name2 + "色" + getQNameADD(row);
}

// If the configured colour cannot be parsed, the field keeps the one it has.
void UIShenqiLogic::setColor(ui::TextField& field, const GArtifactConfig& row, bool gray) {
    const auto color = platform::Color::parse("#" + GColorConfig::getG(gray ? 1 : row.quality)->color);
    if (color) field.setColor(*color);
}

void UIShenqiLogic::setColorName(ui::TextField& field, const GArtifactConfig& row) {
    setColor(field, row, false);
    field.setText(getQName(row));
}

void UIShenqiLogic::onShow() {
    ShenqiUI& main = *model().main;
    // Keep the caption while it still has its "$". updateUI writes the finished text over it, and
    // the next level could not be put into that.
    sourceText4 = main.text4->text();
    model().pan0->logic()->initUI(refOf(this), model().main);
    // Groups must be numbered from 1 without gaps, and the layout must have a button for each,
    // since group g fills child g - 1.
    for (int group = 1; group <= std::ssize(artifacts().map()); ++group) {
        main.alist->getChildAt<itemshenqiall>(group - 1)->logic()->setData(*artifacts().indexConfig(group));
    }
    // The selection has to stand before the first updateUI, which takes the group from it.
    main.alist->setSelectedIndex(0);
    main.alist->onClickItem.add(guarded(this, [this] { updateUI(false); }));
    main.lvupbtn->onClick.add(bind(this, &UIShenqiLogic::onLevelUp));
    main.stageupbtn->onClick.add(bind(this, &UIShenqiLogic::onStageUp));
    main.ylbtn->onClick.add(bind(this, &UIShenqiLogic::onPreview));
    main.morebtn->onClick.add([] { UIMainLogic::gotoPanel(Way::factory); });
    updateUI(false);
}

int UIShenqiLogic::selectedGroup() const { return model().main->alist->selectedIndex() + 1; }

// `playEffect` reaches the attribute rows alone. It is true after a level-up, and false on
// opening, on choosing another artifact and after a stage-up, which has its own view.
void UIShenqiLogic::updateUI(bool playEffect) {
    ShenqiUI& main = *model().main;
    const int group = selectedGroup();
    showGroupDots();
    showNextCost(group);
    main.text3->setText(GArtifactCommonConfig::getG(group)->desc);
    std::string caption;
    // At level 12, "a$b" becomes "a12b". Going byte by byte does not harm Chinese text, as no byte
    // of a longer UTF-8 character equals "$".
    for (const char letter : sourceText4) {
        caption += letter == '$' ? std::to_string(artifacts().getLevel(group)) : std::string(1, letter);
    }
    main.text4->setText(caption);
    main.itemcomp->logic()->setData(group);
    main.efflb->setText(UserSystemUtils::getAddEffectText(artifacts().indexConfig(group)->skill));
    showAttributes(group, playEffect);
}

void UIShenqiLogic::showGroupDots() {
    const ui::List& buttons = *model().main->alist;
    for (int group = 1; group <= buttons.numChildren(); ++group) {
        const bool canStep = artifacts().nextLevelItemAble(group) && artifacts().isUnlock(group);
        // The selected artifact gets no dot here, because its step button carries one from
        // showNextCost. Choosing another artifact redraws the dots.
        Utils::setRedPoint(buttons.getChildAt<ui::Component>(group - 1), canStep && group != selectedGroup());
    }
}

void UIShenqiLogic::showNextCost(int group) {
    ShenqiUI& main = *model().main;
    const bool hasNext = artifacts().haveNextLevel(group);
    const bool isLevelUp = artifacts().isLevelUp(group);
    main.lvupbtn->setVisible(hasNext && isLevelUp);
    main.stageupbtn->setVisible(hasNext && !isLevelUp);
    // At the last step both buttons are now hidden, and there is no next cost to look up.
    if (!hasNext) return;

    int need = 0;
    // This call also fills in `need`, so it must come before the comparison and the caption below.
    const BagItemInfo item(artifacts().nextLevelItem(group, need));
    Button11_1& button = isLevelUp ? *main.lvupbtn : *main.stageupbtn;
    button.c1->setSelectedIndex(item.num() < need ? 1 : 0);
    button.title1->setText(fmt::format("{}/{}", item.num(), need));
    button.setIcon(item.icon());
    button.red->setVisible(artifacts().nextLevelItemAble(group));
}

void UIShenqiLogic::showAttributes(int group, bool playEffect) {
    const int level = artifacts().getLevel(group);
    const auto row = artifacts().indexConfig(group);
    // Below lvMax the next level still lies in the same row; at lvMax it lies in the following
    // one. With lvMax 10, level 9 compares the row with itself, and level 10 compares it with the
    // next row. After the last row there is none, and an empty set of attributes is passed.
    const auto next = level < row->lvMax ? row : artifacts().indexConfig(group, 1);
    Utils::setAttrUI(model().main->list1, row->attribute2, next ? next->attribute2 : Utils::AttributeRows(),
                     lockTexts(group), level, level + 1, false, Plain, playEffect);
}

bool UIShenqiLogic::canPayStep() const {
    const bool canPay = artifacts().nextLevelItemAble(selectedGroup());
    if (!canPay) Utils::Tip("道具不足");
    return canPay;
}

void UIShenqiLogic::onLevelUp() {
    if (!canPayStep()) return;
    artifacts().levelUp(selectedGroup(), false);
    updateUI(true);
}

void UIShenqiLogic::onStageUp() {
    if (!canPayStep()) return;
    // The step must be made before the result view opens, because that view compares the present
    // row with the one before it.
    artifacts().stageUp(selectedGroup());
    updateUI(false);
    showForGroup<UIShenqiStageUPCompLogic>(selectedGroup());
}

void UIShenqiLogic::onPreview() { showForGroup<UIShenqiYULanLogic>(selectedGroup()); }

void ShenqiItemLogic::setData(int group) {
    constexpr std::array Lights = {"green", "blue", "purple", "orange", "red"};
    const auto row = artifacts().indexConfig(group);
    UIShenqiLogic::setColorName(*model().title, *row);
    model().icon->setUrl(pictureOf(group));
    const auto light = model().effloader->logic();
    // setData runs again on each updateUI, so the light from the last call is disposed of before
    // another is loaded.
    if (light->loader) light->loader->dispose();
    // Quality 3 loads UI_Shenqipinzhi_purple. Qualities must lie between 1 and 5, or `at` throws.
    light->load(fmt::format("UI_Shenqipinzhi_{}", Lights.at(row->quality - 1)), true);
}

void itemshenqiallLogic::setData(const GArtifactConfig& row) {
    const bool isUnlocked = artifacts().isUnlock(row.group);
    model().itemcomp->setVisible(isUnlocked);
    model().lockcomp->setVisible(!isUnlocked);
    // A locked artifact takes no touch, so a tap cannot select it.
    model().setTouchable(isUnlocked);
    model().icon1->setUrl(pictureOf(row.group));
}

void UIShenqiStageUPCompLogic::onShow() {
    UIShenqiStageUPComp& view = model();
    view.onClick.add(bind(this, &BaseLogic::close));
    const int group = showData().group;
    const int level = artifacts().getLevel(group);
    // The system already stands at the new row, so offset -1 gives the old one. A stage-up must
    // have happened, or there may be no earlier row to read.
    const auto before = artifacts().indexConfig(group, -1);
    const auto after = artifacts().indexConfig(group);
    view.setIcon(pictureOf(group));
    view.efflb->setText(UserSystemUtils::getAddEffectText(after->skill));
    Utils::setAttrUI(view.list1, before->attribute2, after->attribute2, {}, level - 1, level, false, WithArrow, false);
    UIShenqiLogic::setColorName(*view.a0, *before);
    UIShenqiLogic::setColorName(*view.a1, *after);
}

void UIShenqiYULanLogic::onShow() {
    // Bound before the lookup, so that the view can still be closed when the group has no rows.
    model().pan0->closebtn->onClick.add(bind(this, &BaseLogic::close));
    const auto rows = artifacts().map().find(showData().group);
    if (rows == artifacts().map().end()) return;
    model().alist->setVirtual();
    model().alist->itemRenderer = bind(this, &UIShenqiYULanLogic::renderItem);
    model().alist->setNumItems(static_cast<int>(rows->second.size()));
}

void UIShenqiYULanLogic::renderItem(int index, const Ref<ui::Widget>& item) {
    const int group = showData().group;
    const auto& rows = artifacts().map().at(group);
    const GArtifactConfig& row = *rows.at(index);
    // Rows still to come are told by their larger id, so ids must rise with quality within a
    // group.
    const bool isAhead = row.id > artifacts().indexConfig(group)->id;
    std::string gain = UserSystemUtils::getAddEffectTextSimple(row.skill);
    // Only a row that adds attributes gets the note: with counts 2, 2 and 3, the first and third
    // rows do. Testing for index 0 first keeps `at` from being asked for the row before it.
    if (index == 0 || row.attribute2.size() > rows.at(index - 1)->attribute2.size()) {
        gain += fmt::format(";解锁第{}条属性", row.attribute2.size());
    }

    ShenqiYULanItem& line = *item.as<ShenqiYULanItem>();
    // A virtual list uses its lines again for other rows, so each property is set on every call,
    // for rows reached and rows ahead alike.
    line.setGrayed(isAhead);
    line.title->setText(UIShenqiLogic::getQName2(row));
    line.conlb->setText(gain);
    UIShenqiLogic::setColor(*line.conlb, row, isAhead);
    // Rows ahead take picture 0, which is also that of quality 1; a reached row of quality 4 takes
    // picture 3.
    line.icon->setUrl(UserSystemUtils::getResUrl("shenqi", fmt::format("bg_pinzhi_{}", isAhead ? 0 : row.quality - 1)));
}

}  // namespace Vorna
