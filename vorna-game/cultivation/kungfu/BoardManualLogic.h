#pragma once

#include "elements/BoardManual.h"
#include "elements/ItemManual1.h"

namespace Vorna {

struct EventSetRedPositionData;

/// The catalogue of kungfu: a tab for all of them and one for each kind, with the learnt ones first.
class BoardManualLogic final : public ViewLogic<BoardManualLogic, BoardManual> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void onControllerEvent();
    void renderItem(int index, const Ref<ui::Widget>& item);
    void setRedpos(int type);
    void onButton1() { dispose(-1); }
    void handleSetRedPos(EventSetRedPositionData& event);

    /// The kungfu of the present tab, in the order in which they show.
    std::vector<int> _ids;
};

/// One place of the catalogue.
class ItemManual1Logic final : public ItemLogicOf<ItemManual1> {
public:
    void initItem(int id);
    /// Leaves the place empty.
    void initItem() { model().c1->setSelectedIndex(Empty); }

private:
    enum Page { Filled, Empty };

    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void setRedpos(int type);
    void onButton1();
    void handleSetRedPos(EventSetRedPositionData& event);

    int kfid = 0;
};

}  // namespace Vorna
