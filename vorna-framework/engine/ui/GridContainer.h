#pragma once

#include <any>

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/gui/Controls.h"

namespace VornaEngine {

using platform::gui::PointerEventData;

/// Clones its one template child, "g0", into a fixed pool of cells and shows a data list in them. An empty `std::any`
/// is a null data entry.
class GridContainer : public platform::Component {
public:
    using TouchAction = Callback<void(const PointerEventData&)>;

    std::string gridElement;
    /// 1 a vertical list, 2 a horizontal one.
    int _scrollType = 1;
    int _row = 0;
    int _column = 0;
    float _horizontalSpace = 0;
    float _verticalSpace = 0;
    /// Every cell is pivoted and anchored at its top-left corner.
    static constexpr platform::Vec2 gridPivot{0, 1}, gridAnchorMin{0, 1}, gridAnchorMax{0, 1};

    template <class T>
    void setDataList(const std::vector<T>& list) {
        _dataList.assign(list.begin(), list.end());
        clearDataCache();
        doSetDataList();
    }
    void addData(std::any obj);
    void clearDataList();
    /// Every cell, from the last, shows nothing and is hidden.
    void clearDataCache();

    int getGridDataIndex(int index) const;
    /// Empty for a cell that shows nothing.
    std::any getGridData(int index) const;
    virtual void setData(int index, int dataIndex);

    bool touchEnable() const { return _touchAble; }
    void setTouchEnable(bool value) { _touchAble = value; }
    bool nullDontShow() const { return _nullDontShow; }
    void setNullDontShow(bool value) { _nullDontShow = value; }
    const std::vector<Ref<platform::gui::RectTransform>>& gridList() const { return _gridList; }
    float getGridCoverWidth() const { return _gridCoverWidth; }
    float getGridCoverHeight() const { return _gridCoverHeight; }
    int dataCount() const { return static_cast<int>(_dataList.size()); }

    void setDataAction(Callback<void(int, int)> action) { _setDataAction = std::move(action); }
    void setCheckGridTouchAction(Callback<bool(int, const PointerEventData&)> action) {
        _touchCheckAction = std::move(action);
    }
    void setGridTouchDownAction(Callback<void(int)> action) { _touchGridDownAction = std::move(action); }
    void setGridTouchUpAction(Callback<void(int)> action) { _touchGridUpAction = std::move(action); }
    void setGridTouchCancelAction(Callback<void(int)> action) { _touchGridCancelAction = std::move(action); }
    void setTouchDownAction(TouchAction action) { _touchDownAction = std::move(action); }
    void setTouchUpAction(TouchAction action) { _touchUpAction = std::move(action); }
    void setTouchCancelAction(TouchAction action) { _touchCancelAction = std::move(action); }

    void doDownAction(const PointerEventData& event);
    void doUpAction(const PointerEventData& event);
    void doCancelAction(const PointerEventData& event);
    bool checkTouchGrid(int index, const PointerEventData& event) const;

protected:
    /// Where a scroll to `pos` lands: wrapped into [min, max] when the container loops, otherwise held within
    /// `outside` beyond either end.
    static float landingPos(float pos, bool loop, float min, float max, float outside);

    virtual void initContainer();
    virtual void resize();
    virtual void initGrid();
    virtual void doPreInitGrid(bool isVirticle) = 0;
    virtual void doInitGrid(const Ref<platform::SceneObject>& modelGrid, bool isVirticle);
    virtual int getGridNum(bool /*isVirticle*/) const { return _row * _column; }
    virtual Ref<platform::gui::RectTransform> initOneGrid(const Ref<platform::SceneObject>& modelGrid,
                                                          const Ref<platform::SceneObject>& rooTransform,
                                                          const std::string& name, platform::Vec2 pos);
    virtual Ref<platform::SceneObject> getModelGrid();
    virtual Ref<platform::SceneObject> getModelGridByGame();
    virtual void doSetDataList() = 0;

    bool isVertical() const { return _scrollType == 1; }
    bool isActiveInHierarchy() const;
    void doAction(const TouchAction& whole, const Callback<void(int)>& each, const PointerEventData& event);

    float _width = 0;
    float _height = 0;
    float _gridCoverWidth = 0;
    float _gridCoverHeight = 0;
    float _scaleRadio = 1;
    std::vector<std::any> _dataList;
    std::vector<Ref<platform::gui::RectTransform>> _gridList;
    std::vector<int> _gridDataCache;
    bool _touchAble = true;
    bool _nullDontShow = false;

    Callback<void(int, int)> _setDataAction;
    Callback<void(int)> _touchGridDownAction, _touchGridUpAction, _touchGridCancelAction;
    TouchAction _touchDownAction, _touchUpAction, _touchCancelAction;
    Callback<bool(int, const PointerEventData&)> _touchCheckAction;
};

/// The rubber band of a step `d` at `position` between `min` and `max`, which may go `out` past them.
float rubberBand(float d, float position, float min, float max, float out);

/// A virtual list that recycles its cells as it moves: drag, inertia, rubber-band ends, snap-back, alignment to whole
/// cells, looping, and page and progress reports. Positions of a vertical list run from `_minRealPos` (0 or below) up
/// to 0, those of a horizontal one from 0 to `_maxRealPos`.
class SScrollView : public GridContainer,
                    public platform::gui::PointerDownHandler,
                    public platform::gui::PointerUpHandler,
                    public platform::gui::BeginDragHandler,
                    public platform::gui::DragHandler,
                    public platform::gui::EndDragHandler {
public:
    int _rowOrColumn = 1;
    bool _loop = false;
    float SpeedRatio = 1;
    float SpeedBegin = 1;
    float SpeedEnd = 0.5F;
    float SpeedMax = 300;
    float SpeedDis = 0.1F;
    float OutSpeedDis = 1;
    int BackTime = 400;
    bool AlignGrid = false;
    int AlignTime = 100;
    /// Fades the cells over the last `ChangeAlphaLen` pixels before the far edge.
    bool NeedChangeAlpha = false;
    int ChangeAlphaLen = 20;

    ~SScrollView() override;

    /// Builds the view once.
    void init();
    void setScrollPos(float pos, bool needCallback);
    void setScrollPosion(float position) { setScrollPos(position, true); }
    float getScrollPosion() const { return _scrollPos; }
    float getScrollDistance() const { return _dataViewDistance; }
    void setScrollProgress(float progress, bool needCallback);
    void refreshGridData();
    void resetGridData();
    void resetToInitPos() { setScrollPos(0, true); }
    void setPageNum(int pageNum, Callback<void(int)> callBack);
    void setProgressChangeAction(Callback<void(float, float)> action) { _progressChangeAction = std::move(action); }
    void setScrollPosChangeAction(Callback<void(float)> action) { _scrollChangeAction = std::move(action); }
    void setEndAction(Action action) { _endAction = std::move(action); }
    float maxOutDistancePercent() const { return _maxOutDistancePercent; }
    void setMaxOutDistancePercent(float value);
    bool lockScroll() const { return _lockScroll; }
    void setLockScroll(bool value);
    bool IsLoop() const { return _loop; }
    void setIsLoop(bool value) { _loop = value; }
    int getRowOrColumn() const { return _rowOrColumn; }
    int curPage() const { return _curPage; }
    float minRealPos() const { return _minRealPos; }
    float maxRealPos() const { return _maxRealPos; }
    bool isMoving() const { return _frameControlIndex != -1 || _tweenIndex != -1; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    void setData(int index, int dataIndex) override;

protected:
    void onCreated() override;
    void onDestroyed() override;
    void resize() override;
    void doPreInitGrid(bool isVirticle) override;
    void doSetDataList() override;
    void scrollTo(float target, int time, Action completeAction);
    float width() const { return _width; }

    int _tweenIndex = -1;

private:
    void computeLimits();
    float length() const { return isVertical() ? _height : _width; }
    float pitch() const { return isVertical() ? _gridCoverHeight : _gridCoverWidth; }
    /// How far the list has moved from its start.
    float scrolled(float position) const { return isVertical() ? -position : position; }
    void placeCells();
    void refreshPage(bool needCallback);
    void reportProgress();
    float coordinate(const PointerEventData& event) const;
    void moveStep(const PointerEventData& event);
    void startInertia(float speed);
    void onInertia();
    void stopInertia();
    /// `keepEndMove`: the end action of a fling has just started a move, which goes on while the list lies within
    /// its bounds.
    void scrollBack(bool keepEndMove = false);
    void killTween();

    float _maxOutDistancePercent = 15;
    float _scrollPos = 0;
    float _lastTouchPos = 0;
    float _touchSpeed = 0;
    float _maxRealPos = 0;
    float _minRealPos = 0;
    float _maxOutDistance = 0;
    float _dataViewDistance = 0;
    float _touchD = 0;
    int _frameControlIndex = -1;
    /// Counts the moves that `scrollTo` has started.
    int _tweensStarted = 0;
    bool _hasScroll = false;
    bool _isTouching = false;
    bool _lockScroll = false;
    bool _init = false;
    int _touchId = 0;
    float _scrollBarDistancePer = 1;
    int _curPage = 0;
    int _pageGridNum = 0;
    Callback<void(int)> _newPageAction;
    Callback<void(float, float)> _progressChangeAction;
    Callback<void(float)> _scrollChangeAction;
    Action _endAction;
    std::vector<Ref<platform::gui::CanvasGroup>> _gridCanvasGroups;
};

/// Darkens the graphics of a cell by a factor of their colours when it woke.
class SScrollViewElement3D final : public platform::Component {
public:
    void tick(float factor);

protected:
    void onCreated() override;

private:
    std::vector<Ref<platform::gui::Graphic>> m_maskables;
    std::vector<platform::Color> m_colors;
};

/// A horizontal list whose cells shrink and darken with their distance from the centre, and which can bring the
/// nearest cell to the centre.
class SScrollViewFake3D final : public SScrollView {
public:
    platform::Vec3 minScale{0.8F, 0.8F, 0.8F};
    float minBrightness = 0.5F;

    void setData(int index, int dataIndex) override;
    /// The first cell with data whose centre lies within half a pitch of the view's centre; -1 for none.
    int GetCurrentGridIndex() const;
    void SetScrollBack(Action completeAction);
    void SetScrollProgress(float spaceX, Action completeAction);

protected:
    void doInitGrid(const Ref<platform::SceneObject>& modelGrid, bool isVirticle) override;

private:
    float slotX(int index) const;

    std::vector<Ref<SScrollViewElement3D>> element3Ds;
    std::vector<float> _slotX;
};

}  // namespace VornaEngine
