#pragma once

#include <deque>

#include "vorna-framework/app/view/WidgetControl.h"

namespace Vorna {

/// The game's view control: its elements and translations, and a queue for boards that must not show together.
class GWidgetControl final : public WidgetControl {
public:
    /// The one in `GameC::widget`.
    static GWidgetControl& get();

    void init() override;

    /// Opens the view now if the queue shows nothing, or else queues it; lower layers go first. Gives its serial id.
    int addListView(const Ref<BaseLogic>& logic, const Ref<IShowData>& data, int layerid);
    void nextListView();
    /// The serial id of the view that the queue is showing; -1 for none.
    int currentListView() const { return curSerialID; }
    /// Takes a view that has not opened yet out of the queue.
    void withdrawListView(int serialID);

    /// The callback hears of every view that closes. Gives the key that removes it.
    std::string registerDisposeView(Callback<void(BaseLogic&)> callback);
    void removeDisposeView(const std::string& key) { disposeCallback.erase(key); }

private:
    struct showViewModel {
        Ref<BaseLogic> logic;
        Ref<IShowData> data;
    };

    void onRegisteredCom() override;
    void onShowView(BaseLogic& logic) override;
    void onDisposeView(BaseLogic& logic) override;
    void openQueued(const showViewModel& board);

    /// By layer.
    std::map<int, std::deque<showViewModel>> boardlist;
    /// The view that the queue is showing; -1 for none.
    int curSerialID = -1;
    std::map<std::string, Callback<void(BaseLogic&)>> disposeCallback;
};

}  // namespace Vorna
