#pragma once

// The toast and the three message boxes. `Utils` opens them.

#include "elements/TipsText.h"
#include "elements/UIPanel4.h"
#include "elements/UIPanel5.h"
#include "elements/UIPanel6.h"

namespace Vorna {

struct TipsTextData : IShowData {
    std::string text;
};

/// One line that rises from the middle of the screen, waits and fades.
class TipsTextLogic final : public ViewLogic<TipsTextLogic, TipsText, TipsTextData> {
    void onShow() override;
    void onEnterStart() override;
    void fadeAway();
};

struct UIPanel4Data : IShowData {
    std::string txt;
};

/// A text to read.
class UIPanel4Logic final : public ViewLogic<UIPanel4Logic, UIPanel4, UIPanel4Data> {
    void onShow() override;
};

struct UIPanel5Data : IShowData {
    std::string txt;
    std::string btnlb;
    Action action;
    std::string title;
};

/// A question whose OK runs an action.
class UIPanel5Logic final : public ViewLogic<UIPanel5Logic, UIPanel5, UIPanel5Data> {
    void onShow() override;
    void onOk();
};

struct UIPanel6Data : IShowData {
    std::string txt;
    std::string btnlb;
    Action action;
    int adtype = 0;
};

/// An offer whose OK plays a video, with the action as its reward.
class UIPanel6Logic final : public ViewLogic<UIPanel6Logic, UIPanel6, UIPanel6Data> {
    void onShow() override;
    void onOk();
};

}  // namespace Vorna
