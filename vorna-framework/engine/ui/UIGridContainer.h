/*
 * Puts a widget on each cell of a grid component and lets lists and page views be used through
 * those widgets. The init of a view fetches its component, initialises it and then makes the
 * widgets over its cells; later calls about data and position are forwarded to the component.
 * Touches come the other way: the component reports them, and they are routed to one of the
 * widgets registered as clickable, or to the whole set on a cancel. The widget list runs parallel
 * to the component's cells, so one index serves both.
 */
#pragma once

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/ui/SPageView.h"
#include "vorna-framework/engine/ui/UIObject.h"

namespace VornaEngine {

/// Makes its cell widgets with a function of the user's, or plainly.
template <class T>
class UIGenericityContainer : public UIObject {
public:
    // Affects widgets made afterwards, so set it before init, which makes them.
    void setCreateFunc(Callback<Ref<UIObject>()> func) { _createFunc = std::move(func); }

protected:
    /// A widget of another class throws.
    Ref<T> createOne() {
        if (!_createFunc) return make<T>();
        const Ref<UIObject> made = _createFunc();
        // Null is passed through, but buildCells uses the widget at once, so for cells the
        // function has to return one.
        if (!made) return nullptr;
        // The function promises no more than a UIObject, so the class is checked here, before a
        // wrong widget can enter the list of T.
        Ref<T> typed = made.template as<T>();
        if (!typed) throw std::bad_cast();
        return typed;
    }

private:
    Callback<Ref<UIObject>()> _createFunc;
};

/// A widget for every cell of a grid component, and the routing of the component's touches to the clickable widgets
/// inside the cells: buttons in a list behave as buttons while the list owns the touches.
template <class T>
class UIGridContainer : public UIGenericityContainer<T>, public IGridContainer {
public:
    // An index outside the list, negative ones included, gives null instead of reading past the
    // vector.
    Ref<T> getGrid(int index) const { return index >= 0 && index < gridSize() ? _gridList[index] : nullptr; }
    int gridSize() const { return static_cast<int>(_gridList.size()); }
    // Walks the list itself, not a copy, so the action must not cause the cells to be built again.
    void gridForEach(const Callback<void(const Ref<T>&)>& action) const {
        for (const Ref<T>& grid : _gridList) action(grid);
    }
    // Compares references one by one. A widget nested inside a cell is not the cell itself and
    // gives -1.
    int getGridIndex(const Ref<UIObject>& grid) const override {
        for (int i = 0; i < gridSize(); ++i) {
            if (_gridList[i] == grid) return i;
        }
        return -1;
    }

    // Registers a widget inside a cell as clickable. The key is taken from the sibling indices at
    // this moment, so after a change of order or parent the widget has to be registered again.
    void setClickObject(const Ref<UIObject>& obj, int gridIndex) override {
        uint64_t key = 0;
        int bits = 0;
        // The climb stops below this container's own object, so the container's place in the scene
        // does not enter the key.
        for (Ref<platform::SceneObject> at = obj->gameObject(); at && at != this->gameObject(); at = at->parent()) {
            key = static_cast<uint64_t>(at->siblingIndex()) | (key << 8);
            bits += 8;
        }
        // Eight levels make 64 bits, and 63 - 64 would be a negative shift count, which is
        // undefined; the cap turns it into a shift by 0.
        if (bits >= 63) {
            Ctrl::errorLog("grid层级过于多了", bits, obj->name);
            bits = 63;
        }
        // A widget has one entry: registering it again replaces its old cell index and key.
        removeClickObject(obj);
        // The shift lines up paths of different lengths: one level moves up by 63 - 8 = 55 bits
        // and two levels by 47, so in both cases the highest byte ends in bits 55 to 62.
        _clickObjectMap.push_back({obj, gridIndex, key << (63 - bits)});
    }
    void removeClickObject(const Ref<UIObject>& obj) override {
        std::erase_if(_clickObjectMap, [&](const ClickObject& entry) { return entry.obj == obj; });
    }
    void clearClickObjects() override { _clickObjectMap.clear(); }

    void onTouchDown(const PointerEventData& event) {
        const ClickObject* winner = topmost(event, nullptr);
        _touchDownObj = winner ? winner->obj : nullptr;
        if (!winner) return;
        // A copy, since the handlers below may register or remove widgets, which could leave
        // `winner` pointing at freed or shifted storage.
        const ClickObject pressed = *winner;
        // The platform's button is told of the press by hand, with the enter ahead of the down;
        // onTouchUp mirrors this with an up and then an exit.
        if (const auto button = engineButton(pressed.obj)) {
            PointerEventData copy = event;
            button->OnPointerEnter(copy);
            button->OnPointerDown(copy);
        }
        // Handlers take the event by mutable reference, so a fresh copy keeps the button's changes
        // from reaching the pointer.
        PointerEventData copy = event;
        const Ref<PointerBehaviour> pointer = pressed.obj->getPointer();
        pointer->OnPointerDown(copy);
        pointer->OnTouchGridDown(pressed.grid);
    }

    void onTouchUp(const PointerEventData& event) {
        // Taken and cleared in one step, so that the early return below leaves no stale press
        // behind.
        const Ref<UIObject> downObj = std::exchange(_touchDownObj, nullptr);
        // The pressed widget takes part even when the finger has slid off it, so it can still get
        // its release. A widget under the finger with a greater key wins over it.
        const ClickObject* winner = topmost(event, downObj);
        if (!winner) return;
        const ClickObject released = *winner;
        PointerEventData copy = event;
        if (const auto button = engineButton(released.obj)) {
            button->OnPointerUp(copy);
            button->OnPointerExit(copy);
        }
        const Ref<PointerBehaviour> pointer = released.obj->getPointer();
        // The pointer hears the click, then the grid click, and the up last, so a listener that
        // resets its pressed state on the up still has that state during the click.
        pointer->OnPointerClick(copy);
        pointer->OnTouchGridClick(released.grid);
        pointer->OnPointerUp(copy);
    }

    // A cancel goes to every registered widget, not just the pressed one. The loop runs over a
    // copy because a handler may change the registrations, which would invalidate the iteration.
    void onTouchCanceled(const PointerEventData& event) {
        _touchDownObj = nullptr;
        const std::vector<ClickObject> all = _clickObjectMap;
        for (const ClickObject& entry : all) {
            PointerEventData copy = event;
            if (const auto button = engineButton(entry.obj)) {
                button->OnPointerUp(copy);
                button->OnPointerExit(copy);
            }
            entry.obj->getPointer()->OnPointerExit(copy);
        }
    }

protected:
    /// Makes the cell widgets and hands the component's touches to the routing.
    void buildCells(GridContainer& component, bool named) {
        // The component's cells must exist by now, so the views call the component's own init
        // first. Widget i is bound to the object of cell i, which keeps the two lists parallel.
        const auto& cells = component.gridList();
        _gridList.clear();
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            const Ref<T> grid = this->createOne();
            grid->init(cells[i]->sceneObject());
            grid->setParent(refOf(static_cast<UIObject*>(this)));
            grid->setIsGrid(true);
            if (named) grid->name = "g" + std::to_string(i);
            _gridList.push_back(grid);
        }
        component.setTouchDownAction(guarded(this, [this](const PointerEventData& e) { onTouchDown(e); }));
        component.setTouchUpAction(guarded(this, [this](const PointerEventData& e) { onTouchUp(e); }));
        component.setTouchCancelAction(guarded(this, [this](const PointerEventData& e) { onTouchCanceled(e); }));
    }

private:
    // `grid` is the cell index given at registration and handed back by the grid touch calls;
    // `key` decides between widgets that lie under the same point.
    struct ClickObject {
        Ref<UIObject> obj;
        int grid = -1;
        uint64_t key = 0;
    };

    // Null for other element types and for a button without a scene object, in which case callers
    // skip the platform button and notify the pointer alone.
    static Ref<platform::gui::Button> engineButton(const Ref<UIObject>& obj) {
        if (obj->type() != UIElementType::Button || !obj->gameObject()) return nullptr;
        return obj->gameObject()->template getComponent<platform::gui::Button>();
    }

    /// Of the widgets under the pointer, and `also` wherever the pointer is, the one with the greatest depth key.
    const ClickObject* topmost(const PointerEventData& event, const Ref<UIObject>& also) const {
        const ClickObject* best = nullptr;
        for (const ClickObject& entry : _clickObjectMap) {
            const Ref<platform::SceneObject>& object = entry.obj->gameObject();
            // A widget hidden by itself or by a parent cannot be hit. `also` gets past these
            // tests, so a pressed widget stays a candidate even when it has been hidden since.
            const bool under =
                object && object->activeInHierarchy() && entry.obj->transform()->containsScreenPoint(event.position);
            if (!under && !(also && entry.obj == also)) continue;
            // The comparison is strict: between equal keys the widget registered first wins. The
            // result points into `_clickObjectMap` and holds until that vector changes.
            if (!best || entry.key > best->key) best = &entry;
        }
        return best;
    }

    std::vector<Ref<T>> _gridList;
    std::vector<ClickObject> _clickObjectMap;
    // Set from a touch down until its up or cancel; null when the press hit no registered widget.
    Ref<UIObject> _touchDownObj;
};

/// A scrolling list of widgets of class T.
template <class T>
class UISScrollView : public UIGridContainer<T> {
public:
    UISScrollView() { this->_type = UIElementType::SScrollView; }

    void init(const Ref<platform::SceneObject>& obj) override {
        UIObject::init(obj);
        _scrollView = obj->getComponent<SScrollView>();
        // The order matters: the component is initialised before buildCells reads its cells, and
        // the data action comes last because relay looks the widgets up by index.
        _scrollView->init();
        this->buildCells(*_scrollView, true);
        _scrollView->setDataAction(guarded(this, [this](int index, int dataIndex) { relay(index, dataIndex); }));
    }

    const Ref<SScrollView>& scrollView() const { return _scrollView; }
    template <class D>
    void setDataList(const std::vector<D>& list) {
        _scrollView->setDataList(list);
    }
    int getGridDataIndex(int index) const { return _scrollView->getGridDataIndex(index); }
    std::any getGridData(int index) const { return _scrollView->getGridData(index); }
    // Goes from widget to cell index to data index. A widget that is not a cell gives -1 without
    // asking the component; getGridDataByGrid gives an empty value in the same case.
    int getGridDataIndexByGrid(const Ref<UIObject>& grid) const {
        const int index = this->getGridIndex(grid);
        return index < 0 ? -1 : getGridDataIndex(index);
    }
    std::any getGridDataByGrid(const Ref<UIObject>& grid) const {
        const int index = this->getGridIndex(grid);
        return index < 0 ? std::any() : getGridData(index);
    }
    void setDataIndexAction(Callback<void(int, int)> action) { _setDataIndexAction = std::move(action); }
    void setDataAction(Callback<void(const Ref<T>&, const std::any&)> action) { _setDataAction = std::move(action); }
    void setDataActionWithIndex(Callback<void(const Ref<T>&, int)> action) {
        _setDataActionWithIndex = std::move(action);
    }
    void setProgressChangeAction(Callback<void(float, float)> action) {
        _scrollView->setProgressChangeAction(std::move(action));
    }
    void setScrollProgress(float progress, bool needCallback) {
        _scrollView->setScrollProgress(progress, needCallback);
    }
    void refreshGridDatas() { _scrollView->refreshGridData(); }
    void resetGridDatas() { _scrollView->resetGridData(); }
    void resetToInitPos() { _scrollView->resetToInitPos(); }
    void setPageNum(int pageNum, Callback<void(int)> callBack) {
        _scrollView->setPageNum(pageNum, std::move(callBack));
    }
    void setCheckGridTouchAction(Callback<bool(int, const PointerEventData&)> action) {
        _scrollView->setCheckGridTouchAction(std::move(action));
    }
    void setGridTouchDownAction(Callback<void(int)> action) { _scrollView->setGridTouchDownAction(std::move(action)); }
    void setGridTouchUpAction(Callback<void(int)> action) { _scrollView->setGridTouchUpAction(std::move(action)); }
    void setGridTouchCancleAction(Callback<void(int)> action) {
        _scrollView->setGridTouchCancelAction(std::move(action));
    }

private:
    // One callback runs for a cell: the one that takes the data itself goes first, then the one
    // that takes the data index, and the bare pair of indices comes last. While an earlier one is
    // set, setting a later one has no effect.
    void relay(int index, int dataIndex) {
        if (_setDataAction) return _setDataAction(this->getGrid(index), _scrollView->getGridData(index));
        if (_setDataActionWithIndex) return _setDataActionWithIndex(this->getGrid(index), dataIndex);
        _setDataIndexAction(index, dataIndex);
    }

    Ref<SScrollView> _scrollView;
    Callback<void(int, int)> _setDataIndexAction;
    Callback<void(const Ref<T>&, const std::any&)> _setDataAction;
    Callback<void(const Ref<T>&, int)> _setDataActionWithIndex;
};

/// A horizontal list whose nearest cell comes to the centre when a fling ends.
template <class T>
class UISScrollViewFake3D final : public UISScrollView<T> {
public:
    UISScrollViewFake3D() { this->_type = UIElementType::SScrollViewFake3D; }

    /// Runs when a snap to the centre is over.
    Action completeAction;

    void init(const Ref<platform::SceneObject>& obj) override {
        // The base step comes first: it prepares the list and its widgets before the end action
        // can start a snap.
        UISScrollView<T>::init(obj);
        _fake3D = obj->getComponent<SScrollViewFake3D>();
        _fake3D->setEndAction(guarded(this, [this] { SetScrollCallback(); }));
    }
    // `completeAction` is read when this runs, not in init, so it may be set or replaced later. A
    // change made after a snap has begun is not handed to that snap here.
    void SetScrollCallback() { _fake3D->SetScrollBack(completeAction); }
    int GetCurrentGridIndex() const { return _fake3D->GetCurrentGridIndex(); }

private:
    Ref<SScrollViewFake3D> _fake3D;
};

/// A page view of widgets of class T.
template <class T>
class UISPageView : public UIGridContainer<T> {
public:
    UISPageView() { this->_type = UIElementType::SPageView; }

    void init(const Ref<platform::SceneObject>& obj) override {
        UIObject::init(obj);
        _pageView = obj->getComponent<SPageView>();
        _pageView->init();
        // The widgets stay unnamed, and no relay is installed as in UISScrollView, so a data
        // action gets the two indices straight from the component.
        this->buildCells(*_pageView, false);
    }

    const Ref<SPageView>& pageView() const { return _pageView; }
    int page() const { return _pageView->page(); }
    template <class D>
    void setDataList(const std::vector<D>& list) {
        _pageView->setDataList(list);
    }
    int getGridDataIndex(int index) const { return _pageView->getGridDataIndex(index); }
    std::any getGridData(int index) const { return _pageView->getGridData(index); }
    void setDataAction(Callback<void(int, int)> action) { _pageView->setDataAction(std::move(action)); }
    void refreshGridDatas() { _pageView->refreshGridData(); }
    void resetGridDatas() { _pageView->resetGridData(); }
    // SPageView does this as setPage(0, false), so it is a change of page and not a reload of the
    // data.
    void resetToInitPos() { _pageView->resetToInitPos(); }
    void setNextPage(bool immediately) { _pageView->setNextPage(immediately); }
    void setPrevPage(bool immediately) { _pageView->setPrevPage(immediately); }
    void setChangePageCallBack(Callback<void(int)> action) { _pageView->setChangePageCallBack(std::move(action)); }
    void setCheckTouchAction(Callback<bool(int, const PointerEventData&)> action) {
        _pageView->setCheckGridTouchAction(std::move(action));
    }
    void setGridTouchDownAction(Callback<void(int)> action) { _pageView->setGridTouchDownAction(std::move(action)); }
    void setGridTouchUpAction(Callback<void(int)> action) { _pageView->setGridTouchUpAction(std::move(action)); }
    void setGridTouchCancleAction(Callback<void(int)> action) {
        _pageView->setGridTouchCancelAction(std::move(action));
    }

private:
    Ref<SPageView> _pageView;
};

}  // namespace VornaEngine
