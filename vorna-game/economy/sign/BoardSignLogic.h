#pragma once

#include "elements/BoardSign.h"
#include "elements/ItemSign.h"
#include "vorna-system/sign/SignSystem.h"

namespace Vorna {

/// The seven-day sign-in: one row a day, and the time that is left.
class BoardSignLogic final : public ViewLogic<BoardSignLogic, BoardSign> {
    void onShow() override;
    void onUpdate(int dt) override;
    void setTime();

    /// Milliseconds since the time was last written.
    int timeindex = 0;
};

/// One day. It is claimed plainly on the day or after a video later, and then a second time after another video.
class ItemSignLogic final : public ItemLogicOf<ItemSign> {
public:
    void initItem(int id);

private:
    void onShow() override;
    void showState();
    /// A claim to make at once or after a video. It pays only if the day is still open to it by then.
    Action onSign(bool isfirst);
    void signAfterVideo(int adType, bool isfirst);

    signInfo info;
};

}  // namespace Vorna
