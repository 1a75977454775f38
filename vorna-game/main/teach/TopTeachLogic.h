#pragma once

#include "elements/TopTeach.h"

namespace Vorna {

struct TopTeachData : IShowData {
    /// The centre of the box that is pointed at, in the root.
    platform::Vec2 boxpos;
    platform::Vec2 boxsize;
    std::string des;
};

/// The tutorial's overlay: it darkens and blocks all but one control, which the player taps through the hole. The
/// screen that owns the control says when the step is done.
class TopTeachLogic final : public ViewLogic<TopTeachLogic, TopTeach, TopTeachData> {
public:
    /// Points at `target` in the next frame, when its layout has settled. With `islist` it waits in the board queue.
    static void createTeach(int teachid, const Ref<ui::Widget>& target, bool islist);
    static void createTeach(int teachid, platform::Vec2 boxpos, platform::Vec2 boxsize, bool islist);
    static void createTeach(std::string des, platform::Vec2 boxpos, platform::Vec2 boxsize, bool islist);
    /// Closes the overlay and moves the tutorial on.
    static void finishTeach(int teachid);
    static void closeTeach();

private:
    void onShow() override;
    void placeDialog();
    /// While the hole closes in, nothing can be tapped and the advice is not shown yet.
    void setFocusing(bool focusing);

    /// The step last shown or moved to.
    static inline int _curTeachID = -1;
    static inline int _curTeachUIid = -1;
    /// An overlay that was asked for before the last step finished is out of date.
    static inline int _stepsFinished = 0;
};

}  // namespace Vorna
