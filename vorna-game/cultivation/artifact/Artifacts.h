#pragma once

// The artifact screen, with the result of a stage-up and the preview of every quality.

#include "elements/ShenqiItem.h"
#include "elements/UIShenqi.h"
#include "elements/UIShenqiStageUPComp.h"
#include "elements/UIShenqiYULan.h"
#include "elements/itemshenqiall.h"

namespace Vorna {

struct GArtifactConfig;

/// Shows one artifact at a time, and takes its next step.
class UIShenqiLogic final : public ViewLogic<UIShenqiLogic, UIShenqi> {
public:
    /// "+2", the step within a quality; empty for none.
    static std::string getQNameADD(const GArtifactConfig& row);
    /// "照胆剑+2"
    static std::string getQName(const GArtifactConfig& row);
    /// "紫色+2"
    static std::string getQName2(const GArtifactConfig& row);
    /// The colour of the row's quality, or with `gray` that of the lowest.
    static void setColor(ui::TextField& field, const GArtifactConfig& row, bool gray);
    static void setColorName(ui::TextField& field, const GArtifactConfig& row);

private:
    void onShow() override;
    int selectedGroup() const;
    void updateUI(bool playEffect);
    void showGroupDots();
    void showNextCost(int group);
    void showAttributes(int group, bool playEffect);

    /// Refuses with a toast.
    bool canPayStep() const;
    void onLevelUp();
    void onStageUp();
    void onPreview();

    /// The level's caption, with "$" where the level goes.
    std::string sourceText4;
};

/// An artifact in the light of its quality.
class ShenqiItemLogic final : public ItemLogicOf<ShenqiItem> {
public:
    void setData(int group);
};

/// The button that chooses an artifact.
class itemshenqiallLogic final : public ItemLogicOf<itemshenqiall> {
public:
    void setData(const GArtifactConfig& row);
};

struct UIShenqiStageUPCompData : IShowData {
    int group = 1;
};

/// An artifact before and after the stage-up that it has just had.
class UIShenqiStageUPCompLogic final
    : public ViewLogic<UIShenqiStageUPCompLogic, UIShenqiStageUPComp, UIShenqiStageUPCompData> {
    void onShow() override;
};

struct UIShenqiYULanData : IShowData {
    int group = 1;
};

/// What each quality of an artifact brings.
class UIShenqiYULanLogic final : public ViewLogic<UIShenqiYULanLogic, UIShenqiYULan, UIShenqiYULanData> {
    void onShow() override;
    void renderItem(int index, const Ref<ui::Widget>& item);
};

/// No layout uses it.
class shenqipetlineLogic final : public ItemLogic {
    std::string_view getModelName() const override { return "shenqipetline"; }
};

}  // namespace Vorna
