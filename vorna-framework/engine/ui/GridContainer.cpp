/*
 * Shows a long data list through a small pool of cloned cells that are moved and bound again as
 * the list scrolls. Drags, flings, tweens and direct calls end in setScrollPos, which limits the
 * position, places the cells and reports progress; placing a cell leads to setData, which calls
 * the data action only when the cell's data index has changed. The index cache must therefore be
 * cleared before changed data is shown. A released drag becomes inertia, and inertia ends in
 * scrollBack, which springs back or aligns. The last classes build on this to shrink and darken
 * cells away from the centre.
 */
#include "vorna-framework/engine/ui/GridContainer.h"

#include <cfenv>
#include <cmath>

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/MathUtils.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/Tween.h"
#include "vorna-framework/engine/core/VornaSetting.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/gui/Graphic.h"

namespace VornaEngine {

using platform::SceneObject;
using platform::Vec2;
using platform::gui::RectTransform;

namespace {

/// The remainder of `a` by `b`, with the sign of `b`; `fallback` when `b` is 0.
int modOr(int a, int b, int fallback) { return b == 0 ? fallback : MathUtils::absMod(a, b); }

// Rounds down, not towards zero: -0.5 gives -1, as the line arithmetic needs on either side of 0.
int floorInt(float value) { return toInt(std::floor(value)); }

}  // namespace

void GridContainer::addData(std::any obj) {
    _dataList.push_back(std::move(obj));
    clearDataCache();
    doSetDataList();
}

void GridContainer::clearDataList() {
    _dataList.clear();
    clearDataCache();
    doSetDataList();
}

void GridContainer::clearDataCache() {
    for (size_t i = _gridList.size(); i-- > 0;) {
        // Forgetting the index makes setData bind the cell again even to the same entry. The cell
        // is hidden here as well, because setData returns early when a cell at -1 is given -1
        // again.
        _gridDataCache[i] = -1;
        if (const Ref<SceneObject> cell = _gridList[i]->sceneObject()) cell->setActive(false);
    }
}

int GridContainer::getGridDataIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_gridDataCache.size())) return -1;
    return _gridDataCache[index];
}

std::any GridContainer::getGridData(int index) const {
    const int dataIndex = getGridDataIndex(index);
    if (dataIndex < 0 || dataIndex >= dataCount()) return {};
    return _dataList[dataIndex];
}

void GridContainer::setData(int index, int dataIndex) {
    if (_gridDataCache[index] == dataIndex) return;
    if (dataIndex >= -1) _gridDataCache[index] = dataIndex;
    const Ref<SceneObject> cell = _gridList[index]->sceneObject();
    // An index outside the list shows nothing, as -1 does.
    const bool inList = dataIndex >= 0 && dataIndex < dataCount();
    // An empty entry hides its cell only when _nullDontShow is set; otherwise the data action is
    // called for it like any other.
    const bool shows = inList && (_dataList[dataIndex].has_value() || !_nullDontShow);
    if (cell) cell->setActive(shows);
    if (shows) _setDataAction(index, dataIndex);
}

bool GridContainer::isActiveInHierarchy() const {
    const Ref<SceneObject> object = sceneObject();
    return object && object->activeInHierarchy();
}

// `each` receives the cell's place in the pool, not a data index; getGridDataIndex translates it.
// The check for an active cell comes first, so hidden cells take no touches even with a custom
// check action.
void GridContainer::doAction(const TouchAction& whole, const Callback<void(int)>& each, const PointerEventData& event) {
    if (whole && isActiveInHierarchy()) whole(event);
    if (!each) return;
    for (int i = 0; i < static_cast<int>(_gridList.size()); ++i) {
        const Ref<SceneObject> cell = _gridList[i]->sceneObject();
        if (cell && cell->activeSelf() && checkTouchGrid(i, event)) each(i);
    }
}

void GridContainer::doDownAction(const PointerEventData& event) {
    doAction(_touchDownAction, _touchGridDownAction, event);
}
void GridContainer::doUpAction(const PointerEventData& event) { doAction(_touchUpAction, _touchGridUpAction, event); }
void GridContainer::doCancelAction(const PointerEventData& event) {
    doAction(_touchCancelAction, _touchGridCancelAction, event);
}

bool GridContainer::checkTouchGrid(int index, const PointerEventData& event) const {
    if (!isActiveInHierarchy()) return false;
    // A custom check replaces the rectangle test entirely.
    if (_touchCheckAction) return _touchCheckAction(index, event);
    const Ref<SceneObject> cell = _gridList[index]->sceneObject();
    return cell && cell->activeInHierarchy() && _gridList[index]->containsScreenPoint(event.position);
}

void GridContainer::initContainer() {
    _dataList.clear();
    resize();
}

void GridContainer::resize() {
    const Vec2 size = RectTransform::of(sceneObject())->sizeDelta();
    // A size of 0 or less is taken as an offset from the screen: -40 on a screen 1080 wide gives
    // 1040.
    _width = size.x > 0 ? size.x : size.x + static_cast<float>(platform::Screen::width());
    _height = size.y > 0 ? size.y : size.y + static_cast<float>(platform::Screen::height());
}

void GridContainer::initGrid() {
    const Ref<SceneObject> model = getModelGrid();
    if (!model) return;
    const Vec2 size = RectTransform::of(model)->size();
    // The pitch, cell plus gap, has to be known before doPreInitGrid, which derives the number of
    // lines from it.
    _gridCoverWidth = size.x + _horizontalSpace;
    _gridCoverHeight = size.y + _verticalSpace;
    doPreInitGrid(isVertical());
    doInitGrid(model, isVertical());
    // The template is only copied and never serves as a cell, so it goes once the pool is built.
    model->destroy();
}

void GridContainer::doInitGrid(const Ref<SceneObject>& modelGrid, bool isVirticle) {
    const int count = std::max(getGridNum(isVirticle), 0);
    _gridList.assign(count, nullptr);
    _gridDataCache.assign(count, -1);
    for (int i = 0; i < count; ++i) {
        // Only the place across the scroll direction is settled here: in a vertical list of 3
        // columns cell 5 gets x = 2 pitches. The other coordinate is written on each scroll by
        // placeCells.
        const Vec2 pos = isVirticle ? Vec2{_gridCoverWidth * float(modOr(i, _column, 0)), 0}
                                    : Vec2{0, -_gridCoverHeight * float(modOr(i, _row, 0))};
        _gridList[i] = initOneGrid(modelGrid, sceneObject(), "g" + std::to_string(i), pos);
    }
}

Ref<RectTransform> GridContainer::initOneGrid(const Ref<SceneObject>& modelGrid, const Ref<SceneObject>& rooTransform,
                                              const std::string& name, Vec2 pos) {
    const Ref<SceneObject> cell = modelGrid->instantiate(rooTransform);
    Ref<RectTransform> place = RectTransform::of(cell);
    // The placement code reads anchoredPosition as the offset between the top-left corners of
    // container and cell, with y negative downwards. Other anchors or pivots would break it.
    place->setAnchors(gridAnchorMin, gridAnchorMax);
    place->setPivot(gridPivot);
    place->setAnchoredPosition(pos);
    cell->name = name;
    cell->setActive(true);
    // Cells are hit-tested by checkTouchGrid, so their graphics must not catch the pointer
    // themselves.
    for (const auto& graphic : cell->getComponentsInChildren<platform::gui::Graphic>(true)) {
        graphic->raycastTarget = false;
    }
    return place;
}

Ref<SceneObject> GridContainer::getModelGrid() { return getModelGridByGame(); }

Ref<SceneObject> GridContainer::getModelGridByGame() {
    const Ref<SceneObject> object = sceneObject();
    Ref<SceneObject> model;
    // The children are held in a local list, since the loop destroys some of them.
    const std::vector<Ref<SceneObject>> children = object->children();
    for (const Ref<SceneObject>& child : children) {
        if (child->name == "g0") {
            model = child;
        } else {
            child->destroy();
        }
    }
    if (!model) Ctrl::impossible("列表缺少模板g0");
    return model;
}

// Steps that stay within bounds or lead back inside pass unchanged; outward ones shrink with the
// overshoot. With max 100 and out 50, a step of 20 from 90 would overshoot by 10, so k = 0.2 and
// 16 is returned.
float rubberBand(float d, float position, float min, float max, float out) {
    const float next = position + d;
    float over = 0;
    if (d > 0 && next > max) {
        over = next - max;
    } else if (d < 0 && next < min) {
        over = min - next;
    } else {
        return d;
    }
    // With no room beyond the bounds the step ends exactly on the bound.
    if (out <= 0) return (d > 0 ? max : min) - position;
    const float k = over / out;
    if (k >= 1) return 0;
    return k > 0 ? (1 - k) * d : d;
}

float GridContainer::landingPos(float pos, bool loop, float min, float max, float outside) {
    if (!loop) return std::clamp(pos, min - outside, max + outside);
    const float range = max - min;
    // With bounds -300 and 0 a position of 20 wraps to -280. An empty range is caught first, as
    // there is nothing to wrap by.
    return range == 0 ? 0 : min + MathUtils::absMode(pos - min, range);
}

SScrollView::~SScrollView() = default;

void SScrollView::onCreated() {
    // Larger values would take off more than half the speed on each inertia tick. The check runs
    // only at creation, not on later assignments.
    if (SpeedDis > 0.5F) SpeedDis = 0.1F;
}

void SScrollView::onDestroyed() {
    // The timer and the tween both call back into this object, so neither may outlive it.
    stopInertia();
    killTween();
}

void SScrollView::init() {
    if (_init) return;
    _init = true;
    // This empties the data list, so data belongs after init. It also sets the view size, from
    // which initGrid works out how many lines to clone.
    initContainer();
    initGrid();
    clearDataCache();
    computeLimits();
    if (NeedChangeAlpha) {
        // Kept parallel to _gridList, so that setData can use one index for both.
        _gridCanvasGroups.clear();
        for (const auto& cell : _gridList) {
            Ref<platform::gui::CanvasGroup> group = cell->sceneObject()->getComponent<platform::gui::CanvasGroup>();
            _gridCanvasGroups.push_back(group ? group
                                              : cell->sceneObject()->addComponent<platform::gui::CanvasGroup>());
        }
    }
    setScrollPos(0, true);
}

void SScrollView::setData(int index, int dataIndex) {
    GridContainer::setData(index, dataIndex);
    if (!NeedChangeAlpha || index >= static_cast<int>(_gridCanvasGroups.size())) return;
    // Recomputed even when the data index is unchanged, because the cell may have moved. In a view
    // 400 high with a fading length of 20, a cell at y = -390 has 10 left and gets alpha 0.5.
    const Vec2 at = _gridList[index]->anchoredPosition();
    const float edge = isVertical() ? _height + at.y : _width - at.x;
    // With no fading length a cell is whole up to the far edge; one whose leading edge lies on it (0 / 0) is gone.
    const float alpha = edge / float(ChangeAlphaLen);
    _gridCanvasGroups[index]->alpha = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0F, 1.0F);
}

void SScrollView::resize() {
    GridContainer::resize();
    doPreInitGrid(isVertical());
    computeLimits();
}

void SScrollView::doPreInitGrid(bool isVirticle) {
    // The first call comes from `resize`, before the template has given the pitch.
    const auto lines = [](float length, float pitch) { return pitch > 0 ? toInt(std::ceil(length / pitch)) + 1 : 0; };
    if (isVirticle) {
        _column = _rowOrColumn;
        _row = lines(_height, _gridCoverHeight);
    } else {
        _row = _rowOrColumn;
        _column = lines(_width, _gridCoverWidth);
    }
}

void SScrollView::computeLimits() {
    const int n = dataCount();
    if (isVertical()) {
        // Rounded up, so a partly filled line counts: 7 entries in 3 columns make 3 lines.
        const int lines = _column > 0 ? (n + _column - 1) / _column : 0;
        _maxRealPos = 0;
        if (_loop) {
            _minRealPos = lines == 0 ? 0 : std::min(_verticalSpace - _gridCoverHeight * float(lines), 0.0F);
        } else {
            // The gap after the last line is not scrolled to. Three lines at pitch 110 with gap 10
            // are 320 long, so a view of 200 gives 10 - 330 + 200 = -120. Content shorter than the
            // view gives 0, which means no scrolling.
            _minRealPos = std::min(_verticalSpace - _gridCoverHeight * float(lines) + _height, 0.0F);
        }
    } else {
        const int lines = _row > 0 ? (n + _row - 1) / _row : 0;
        _minRealPos = 0;
        if (_loop) {
            _maxRealPos = lines == 0 ? 0 : std::max(_gridCoverWidth * float(lines) - _horizontalSpace, 0.0F);
        } else {
            _maxRealPos = std::max(_gridCoverWidth * float(lines) - _horizontalSpace - _width, 0.0F);
        }
    }
    _dataViewDistance = _maxRealPos - _minRealPos;
    _maxOutDistance = _maxOutDistancePercent / 100 * length();
    // The visible share of the content, for sizing a scroll bar: 200 / (200 + 120) = 0.625.
    _scrollBarDistancePer = length() / (length() + _dataViewDistance);
}

void SScrollView::setMaxOutDistancePercent(float value) {
    _maxOutDistancePercent = value;
    computeLimits();
}

void SScrollView::setLockScroll(bool value) {
    _lockScroll = value;
    // Only a running fling is stopped; direct calls and tweens can still move the list.
    if (value) stopInertia();
}

// `needCallback` governs the progress and position reports only. A page change is reported in
// either case when the list does not loop.
void SScrollView::setScrollPos(float pos, bool needCallback) {
    _scrollPos = landingPos(pos, _loop, _minRealPos, _maxRealPos, _maxOutDistance);
    if (!_loop) refreshPage(true);
    placeCells();
    if (needCallback) reportProgress();
}

void SScrollView::placeCells() {
    const int n = dataCount();
    // The clamped position picks the lines, while the raw one places them. Past an end the same
    // lines therefore stay bound and the whole list shifts with the overshoot.
    const float p = _loop ? _scrollPos : std::clamp(_scrollPos, _minRealPos, _maxRealPos);
    for (int i = 0; i < static_cast<int>(_gridList.size()); ++i) {
        const Ref<RectTransform>& cell = _gridList[i];
        Vec2 at = cell->anchoredPosition();
        int dataIndex = 0;
        if (isVertical()) {
            const float h = _gridCoverHeight;
            const int first = floorInt(p / -h);
            const int line = i / std::max(_column, 1);
            const int slot = modOr(line - first, _row, 0);
            at.y = -float(slot) * h - (h * float(first) + _scrollPos);
            const int dataLine = line + _row * floorInt(float(first - line - 1 + _row) / float(_row));
            dataIndex = dataLine * _column + modOr(i, _column, 0);
        } else {
            // The mirror of the vertical case: positions grow from 0 upwards, and entries fill a
            // column from top to bottom before the next one.
            const float w = _gridCoverWidth;
            const int first = floorInt(p / w);
            const int column = i / std::max(_row, 1);
            const int slot = modOr(column - first, _column, 0);
            at.x = w * float(first) - _scrollPos + w * float(slot);
            const int dataColumn = column + _column * floorInt(float(first - column - 1 + _column) / float(_column));
            dataIndex = dataColumn * _row + modOr(i, _row, 0);
        }
        // Looping wraps the index round the list; an empty list gives -1 and hides the cell.
        if (_loop) dataIndex = modOr(dataIndex, n, -1);
        if (dataIndex >= n) dataIndex = -1;
        // The position must be set before setData, whose overrides read it for fading and for
        // shrinking. It is computed afresh from the slot, so a shift they add does not build up.
        cell->setAnchoredPosition(at);
        setData(i, dataIndex);
    }
}

void SScrollView::refreshPage(bool needCallback) {
    if (!_newPageAction) return;
    const float p = std::clamp(_scrollPos, _minRealPos, _maxRealPos);
    // The page under the far edge of the view. With pitch 100, 4 lines a page and a view of 400,
    // the start gives 400 / 400 = 1, and page 2 begins at a scroll of 400.
    const int page = toInt((scrolled(p) + length()) / (pitch() * float(_pageGridNum)));
    if (needCallback && page != _curPage) _newPageAction(page);
    _curPage = page;
}

void SScrollView::reportProgress() {
    if (_progressChangeAction) {
        float progress = scrolled(_scrollPos) / _dataViewDistance;
        // Content that fits gives 0 / 0, reported as 0. Overshoot is cut to 0 or 1 here, whereas
        // the position callback below gets the raw value.
        progress = std::isnan(progress) ? 0 : std::clamp(progress, 0.0F, 1.0F);
        _progressChangeAction(progress, _scrollBarDistancePer);
    }
    if (_scrollChangeAction) _scrollChangeAction(_scrollPos);
}

void SScrollView::setScrollProgress(float progress, bool needCallback) {
    const float distance = _dataViewDistance * progress;
    // A vertical list starts at its upper bound and runs downwards: with bounds -120 and 0, a
    // progress of 0.5 lands on -60.
    setScrollPos(isVertical() ? _maxRealPos - distance : _minRealPos + distance, needCallback);
}

void SScrollView::refreshGridData() {
    // Without this, entries changed in place would not be shown, as their indices are the same.
    clearDataCache();
    setScrollPos(_scrollPos, true);
}

void SScrollView::resetGridData() {
    clearDataCache();
    setScrollPos(0, true);
}

void SScrollView::setPageNum(int pageNum, Callback<void(int)> callBack) {
    if (_loop) {
        Ctrl::errorLog(VornaException("循环滚动条不支持页数"));
        return;
    }
    _pageGridNum = pageNum;
    _newPageAction = std::move(callBack);
    // Records the present page silently, so the first report is for a real change.
    refreshPage(false);
}

void SScrollView::doSetDataList() {
    // The limits come first, because setScrollPos holds the old position within them.
    computeLimits();
    clearDataCache();
    setScrollPos(_scrollPos, true);
    // A shortened list may now lie past its end. A held or still flinging list is left alone,
    // since its own release or end brings it back.
    if (!_isTouching && std::abs(_touchSpeed) < 0.1F) scrollBack();
}

float SScrollView::coordinate(const PointerEventData& event) const {
    return isVertical() ? event.position.y : event.position.x;
}

void SScrollView::OnPointerDown(PointerEventData& event) {
    // The first pointer owns the list until it is lifted; the other handlers compare their pointer
    // with its id.
    if (!_touchAble || _isTouching) return;
    _isTouching = true;
    _touchId = event.pointerId;
    // _hasScroll stays set through a fling, so a press that catches a moving list does not count
    // as a touch on a cell.
    if (!_hasScroll) doDownAction(event);
}

void SScrollView::OnPointerUp(PointerEventData& event) {
    if (!_touchAble || event.pointerId != _touchId) return;
    if (!_hasScroll) doUpAction(event);
    _isTouching = false;
}

void SScrollView::OnBeginDrag(PointerEventData& event) {
    if (!_touchAble || event.pointerId != _touchId) return;
    stopInertia();
    _lastTouchPos = coordinate(event);
    _touchD = 0;
    // The step is 0 here, since the start point was just stored; the call serves to mark the
    // scroll and cancel the touch.
    moveStep(event);
}

void SScrollView::OnDrag(PointerEventData& event) {
    if (!_touchAble || event.pointerId != _touchId) return;
    moveStep(event);
}

void SScrollView::moveStep(const PointerEventData& event) {
    const float now = coordinate(event);
    // The position runs against the finger: moving up by 12 gives -12, further along a vertical
    // list. The last step is also the release speed.
    _touchD = -(now - _lastTouchPos);
    _lastTouchPos = now;
    if (!_hasScroll) {
        _hasScroll = true;
        doCancelAction(event);
    }
    // A locked list still cancels the touch above, but does not move.
    if (_lockScroll) return;
    const float step = _touchD * _scaleRadio;
    setScrollPos(_scrollPos + (_loop ? step : rubberBand(step, _scrollPos, _minRealPos, _maxRealPos, _maxOutDistance)),
                 true);
}

void SScrollView::OnEndDrag(PointerEventData& event) {
    if (!_touchAble || event.pointerId != _touchId) return;
    if (_lockScroll) {
        _hasScroll = false;
        return;
    }
    startInertia(_touchD * SpeedRatio);
}

void SScrollView::startInertia(float speed) {
    stopInertia();
    // Too slow for a fling, the list settles at once; scrollBack also clears _hasScroll.
    if (std::abs(speed) <= SpeedBegin) return scrollBack();
    _touchSpeed = std::clamp(speed, -SpeedMax, SpeedMax);
    _frameControlIndex = TimeDriver::instance.setFrame(bind(this, &SScrollView::onInertia));
}

void SScrollView::onInertia() {
    const bool inside =
        _loop || (_scrollPos >= _minRealPos - _maxOutDistance && _scrollPos <= _maxRealPos + _maxOutDistance);
    const float step =
        _loop ? _touchSpeed : rubberBand(_touchSpeed, _scrollPos, _minRealPos, _maxRealPos, _maxOutDistance);
    // Decay by a share never reaches 0 by itself, so SpeedEnd sets the finish. A step of 0 means
    // the rubber band is fully stretched.
    if (std::abs(_touchSpeed) <= SpeedEnd || !inside || step == 0) {
        // The count tells a move begun by the end action from one already running, which the tween
        // index alone cannot.
        const int started = _tweensStarted;
        if (_endAction) _endAction();
        // A move that the end action has just started is what the list was meant to do next.
        const bool keepEndMove = _tweensStarted != started && _tweenIndex != -1;
        stopInertia();
        return scrollBack(keepEndMove);
    }
    setScrollPos(_scrollPos + step, true);
    const float before = _touchSpeed;
    _touchSpeed -= _touchSpeed * SpeedDis;
    if (!_loop && _touchSpeed > 0 && _scrollPos > _maxRealPos) _touchSpeed -= OutSpeedDis;
    if (!_loop && _touchSpeed < 0 && _scrollPos < _minRealPos) _touchSpeed += OutSpeedDis;
    // The fixed brake may overshoot zero: 0.9 past the end falls to 0.81 and then to -0.19.
    // Setting 0 ends the fling on the next tick instead of reversing it.
    if ((before > 0) != (_touchSpeed > 0) && _touchSpeed != 0) _touchSpeed = 0;
}

void SScrollView::stopInertia() {
    if (_frameControlIndex != -1) TimeDriver::instance.clearFrame(_frameControlIndex);
    _frameControlIndex = -1;
    _touchSpeed = 0;
}

void SScrollView::killTween() {
    if (_tweenIndex != -1) Tween::normal.kill(_tweenIndex);
    _tweenIndex = -1;
}

void SScrollView::scrollBack(bool keepEndMove) {
    if (_loop) {
        _hasScroll = false;
        return;
    }
    float target = _scrollPos;
    int time = 0;
    const auto outward = [&](float bound, float distance) {
        target = bound;
        // The time is in proportion to the overshoot: 15 out of 30 takes 200 of a BackTime of 400.
        // With practically no room outside, the list jumps, which also avoids dividing by 0.
        time = std::abs(_maxOutDistance) < 0.1F
                   ? 0
                   : std::min(BackTime, toInt(distance * float(BackTime) / _maxOutDistance));
    };
    if (_scrollPos > _maxRealPos) {
        outward(_maxRealPos, _scrollPos - _maxRealPos);
    } else if (_scrollPos < _minRealPos) {
        outward(_minRealPos, _minRealPos - _scrollPos);
    } else {
        // Within bounds and unaligned the list stays where it is: a spring-back still running from an earlier
        // release stops. Only a move that the end of this fling started goes on.
        if (!AlignGrid) {
            if (!keepEndMove) killTween();
            _hasScroll = false;
            return;
        }
        const float along = pitch();
        // Rounds to the nearest line: 260 at pitch 100 becomes 300, so a vertical target is -300.
        // Halves go to the even line under the default rounding mode.
        const float whole = along * std::nearbyint(scrolled(_scrollPos) / along);
        // The far bound need not be a whole number of lines, and there the bound wins over
        // alignment.
        target = std::clamp(isVertical() ? -whole : whole, _minRealPos, _maxRealPos);
        time = toInt(std::abs(_scrollPos - target) * float(AlignTime) / along);
    }
    // scrollTo overwrites the tween index without stopping the old tween, so callers have to stop
    // it first.
    killTween();
    scrollTo(target, time, nullptr);
    _hasScroll = false;
}

void SScrollView::scrollTo(float target, int time, Action completeAction) {
    if (time < 1 || VornaSetting::isEditor) {
        setScrollPos(target, true);
        return completeAction();
    }
    ++_tweensStarted;
    _tweenIndex = Tween::normal.create(_scrollPos, target, time,
                                       guarded(this, [this](float value) { setScrollPos(value, true); }),
                                       guarded(this, [this, completeAction] {
                                           // Cleared before the action, so that the action sees
                                           // the list at rest and the index of a move it starts is
                                           // not wiped.
                                           _tweenIndex = -1;
                                           completeAction();
                                       }));
}

void SScrollViewElement3D::onCreated() {
    m_maskables = sceneObject()->getComponentsInChildren<platform::gui::Graphic>(true);
    m_colors.clear();
    for (const auto& graphic : m_maskables) m_colors.push_back(graphic->color);
}

void SScrollViewElement3D::tick(float factor) {
    for (size_t i = 0; i < m_maskables.size(); ++i) {
        // Scaling starts from the stored colours, so repeated ticks do not darken further. Colours
        // set elsewhere after creation are overwritten.
        const platform::Color c = m_colors[i];
        m_maskables[i]->color = {c.r * factor, c.g * factor, c.b * factor, c.a * factor};
    }
}

void SScrollViewFake3D::doInitGrid(const Ref<SceneObject>& modelGrid, bool isVirticle) {
    SScrollView::doInitGrid(modelGrid, isVirticle);
    element3Ds.clear();
    // Added after the cells are cloned and in the same order, so that setData can share the index.
    for (const auto& cell : _gridList) element3Ds.push_back(cell->sceneObject()->addComponent<SScrollViewElement3D>());
    _slotX.assign(_gridList.size(), 0);
}

// The place before setData's centring shift, which the distance to the centre must not include.
float SScrollViewFake3D::slotX(int index) const {
    return index < static_cast<int>(_slotX.size()) ? _slotX[index] : _gridList[index]->anchoredPosition().x;
}

void SScrollViewFake3D::setData(int index, int dataIndex) {
    SScrollView::setData(index, dataIndex);
    if (isVertical()) return;
    const Ref<RectTransform>& cell = _gridList[index];
    Vec2 at = cell->anchoredPosition();
    // Relies on placeCells having just set the plain slot position; the shift below would
    // otherwise be taken for part of it.
    if (index < static_cast<int>(_slotX.size())) _slotX[index] = at.x;
    const float centre = width() / 2;
    // 0 at the centre, 1 at the edge or beyond. In a view 500 wide, a cell 100 wide at x = 325 has
    // its centre 125 off, so t = 0.5, which with the default minimums gives scale 0.9 and
    // brightness 0.75.
    const float t = std::clamp(std::abs(at.x + cell->size().x / 2 - centre) / centre, 0.0F, 1.0F);
    const platform::Vec3 scale = platform::Vec3{1, 1, 1} + (minScale - platform::Vec3{1, 1, 1}) * t;
    cell->sceneObject()->localScale = scale;
    // The pivot is on the left, so a shrunken cell would drift left; half the loss, measured over
    // the pitch, brings it back.
    at.x += (1 - scale.x) * _gridCoverWidth / 2;
    cell->setAnchoredPosition(at);
    if (index < static_cast<int>(element3Ds.size())) element3Ds[index]->tick(platform::mix(1.0F, minBrightness, t));
}

int SScrollViewFake3D::GetCurrentGridIndex() const {
    for (int i = 0; i < static_cast<int>(_gridList.size()); ++i) {
        if (getGridDataIndex(i) < 0) continue;
        if (std::abs(width() / 2 - (slotX(i) + _gridCoverWidth / 2)) <= _gridCoverWidth / 2) return i;
    }
    return -1;
}

void SScrollViewFake3D::SetScrollBack(Action completeAction) {
    const int index = GetCurrentGridIndex();
    // With no cell near the centre nothing moves, and the completion action is not called.
    if (index < 0) return;
    SetScrollProgress(width() / 2 - (slotX(index) + _gridCoverWidth / 2), std::move(completeAction));
}

void SScrollViewFake3D::SetScrollProgress(float spaceX, Action completeAction) {
    // Half a pitch takes 400 and shorter ways less in proportion; longer ones are capped at 400.
    const int time = std::min(toInt(std::abs(spaceX) * 400 / (_gridCoverWidth / 2)), 400);
    if (_tweenIndex != -1) Tween::normal.kill(_tweenIndex);
    _tweenIndex = -1;
    // A positive space means the cell lies left of the centre, and a lower position moves the
    // cells right.
    scrollTo(getScrollPosion() - spaceX, time, std::move(completeAction));
}

}  // namespace VornaEngine
