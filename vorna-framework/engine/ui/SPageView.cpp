/*
 * Shows a long list as pages of cells, using only enough cells for one page and one extra line.
 * Dragging, page turns and the return from beyond an end all work by changing _scrollPos through
 * setScrollPos, after which placeCells moves the cells and gives each its data index. The two
 * tweens, one for turning pages and one for springing back, write that same position. Limits
 * depend on the data count and cell size, so computeLimits must run before the position is set
 * after either changes.
 */
#include "vorna-framework/engine/ui/SPageView.h"

#include <cmath>

#include "vorna-framework/engine/core/MathUtils.h"
#include "vorna-framework/engine/core/Tween.h"
#include "vorna-framework/engine/core/VornaSetting.h"

namespace VornaEngine {

namespace {

int modOr(int a, int b, int fallback) { return b == 0 ? fallback : MathUtils::absMod(a, b); }
int floorInt(float value) { return toInt(std::floor(value)); }

}  // namespace

void SPageView::init() {
    if (_init) return;
    initContainer();
    initGrid();
    _changePageDistance = ChangePageDistancePer * length();
    _autoChangePageDistance = AutoChangePageDistancePer * length();
    clearDataCache();
    computeLimits();
    setScrollPos(0);
    _init = true;
}

void SPageView::changeGridElement() {
    _init = false;
    init();
}

void SPageView::onDestroyed() {
    killTween(_tweenIndex);
    killTween(_changePageTweenIndex);
}

void SPageView::doPreInitGrid(bool isVirticle) {
    // Only the surplus over the ordinary cell spacing is kept: a page space of 30 with a spacing
    // of 10 gives 20.
    _pageAddSpace = _pageSpace - (isVirticle ? _verticalSpace : _horizontalSpace);
}

// A page scrolled part of a line shows pieces of one line more than it holds, so 3 rows of 4
// columns need 16 cells when vertical.
int SPageView::getGridNum(bool isVirticle) const { return isVirticle ? _column * (_row + 1) : _row * (_column + 1); }

// Signed distance between pages: vertical positions run downwards from 0, so with 3 rows of 100
// and 20 extra the pitch is -320.
float SPageView::pagePitch() const {
    return isVertical() ? -(_gridCoverHeight * float(_row)) - _pageAddSpace
                        : _gridCoverWidth * float(_column) + _pageAddSpace;
}

void SPageView::computeLimits() {
    const int perPage = _row * _column;
    // Rounds up, so 25 items at 12 a page make 3 pages; an empty list still counts as one.
    _totalPage = std::max(perPage > 0 ? (dataCount() + perPage - 1) / perPage : 0, 1);
    // A loop gets one pitch more, which takes the range from the first page to its repeat after
    // the last.
    const float pages = float(_totalPage + (_loop ? 1 : 0) - 1);
    if (isVertical()) {
        _maxRealPos = 0;
        _minRealPos = pagePitch() * pages;
    } else {
        _minRealPos = 0;
        _maxRealPos = pagePitch() * pages;
    }
    _maxOutDistance = length();
}

void SPageView::setScrollPos(float pos) {
    _scrollPos = landingPos(pos, _loop, _minRealPos, _maxRealPos, _maxOutDistance);
    placeCells();
}

void SPageView::placeCells() {
    const int n = dataCount();
    const int rows = _row, columns = _column, perPage = rows * columns;
    const float a = _pageAddSpace;
    // Cells are chosen by the clamped position but placed by the real one, so pulling past an end
    // shifts the same cells instead of choosing others.
    const float p = _loop ? _scrollPos : std::clamp(_scrollPos, _minRealPos, _maxRealPos);
    const int looped = perPage * (perPage > 0 ? (n + perPage - 1) / perPage : 0);
    for (int i = 0; i < static_cast<int>(_gridList.size()); ++i) {
        const Ref<platform::gui::RectTransform>& cell = _gridList[i];
        platform::Vec2 at = cell->anchoredPosition();
        int index = 0;
        if (isVertical()) {
            const float h = _gridCoverHeight;
            const int page = floorInt(p / pagePitch());
            const int line = floorInt((p - pagePitch() * float(page)) / -h);
            // The cap matters in the gap between pages, where line can exceed the rows. With 3
            // rows of 100, 20 extra and p = -450, page is 1, line is 1 and first is 4.
            const int first = rows * page + std::min(rows, line);
            const int left = rows * page + rows - first;
            const int own = i / std::max(columns, 1);
            const int slot = modOr(own - first, rows + 1, 0);
            // Slots from left onwards belong to the next page and lie beyond one more page gap.
            const float extra = slot >= left ? -a : 0;
            at.y = extra - h * float(first) - a * float(page) - _scrollPos - h * float(slot);
            const int shown = own + (rows + 1) * floorInt(float(first + rows - own) / float(rows + 1));
            index = shown * columns + modOr(i, columns, 0);
        } else {
            const float w = _gridCoverWidth;
            const int page = floorInt(p / pagePitch());
            const int column = floorInt((p - pagePitch() * float(page)) / w);
            const int first = columns * page + std::min(columns, column);
            const int left = columns * page + columns - first;
            const int own = i / std::max(rows, 1);
            const int slot = modOr(own - first, columns + 1, 0);
            const float extra = slot >= left ? a : 0;
            at.x = extra + a * float(page) + w * float(first) - _scrollPos + w * float(slot);
            const int shown = own + (columns + 1) * floorInt(float(first + columns - own) / float(columns + 1));
            index = shown * rows + modOr(i, rows, 0);
        }
        // Wraps over whole pages, not over the item count, so the blanks of the last page survive:
        // 10 items at 6 a page wrap at 12. An empty list gives -1.
        if (_loop) index = modOr(index, looped, -1);
        // A page is numbered row by row, left to right, page after page.
        if (!isVertical() && index >= 0) {
            // Up to here the index counts down each column. With 2 rows and 3 columns, 9 is column
            // 4, row 1, page 1, and becomes 4 + 3 * (1 + 1) = 10.
            index = index / rows + columns * (index % rows + index / perPage * (rows - 1));
        }
        if (index >= n) index = -1;
        cell->setAnchoredPosition(at);
        setData(i, index);
    }
}

void SPageView::setPage(int page, bool immediately) {
    const int current = _loop ? modOr(page, _totalPage, 0) : std::clamp(page, 0, _totalPage - 1);
    if (current != _curPage && _newPageAction) _newPageAction(current);
    _curPage = current;
    // A loop keeps the unwrapped page here, so turning on from the last page aims at the repeat of
    // the first.
    float target = pagePitch() * float(_loop ? page : current);
    killTween(_changePageTweenIndex);
    if (immediately || VornaSetting::isEditor) return setScrollPos(target);
    if (_loop) {
        const float range = _maxRealPos - _minRealPos;
        float best = target;
        // The same page also lies one lap away on either side; the nearest is taken. With three
        // pages of pitch 420, going from 840 to page 0 heads for 1260, not 0.
        for (const float other : {target + range, target - range}) {
            if (std::abs(other - _scrollPos) < std::abs(best - _scrollPos)) best = other;
        }
        target = best;
    }
    _changePageTweenIndex =
        Tween::normal.create(_scrollPos, target, ChangePageTime, guarded(this, [this](float v) { setScrollPos(v); }),
                             guarded(this, [this] { _changePageTweenIndex = -1; }));
}

void SPageView::setNextPage(bool immediately) {
    if (_curPage < _totalPage - 1) setPage(_curPage + 1, immediately);
}

void SPageView::setPrevPage(bool immediately) {
    if (_curPage > 0) setPage(_curPage - 1, immediately);
}

void SPageView::refreshGridData() {
    clearDataCache();
    setScrollPos(_scrollPos);
}

void SPageView::resetGridData() {
    clearDataCache();
    setPage(0, false);
}

void SPageView::doSetDataList() {
    computeLimits();
    clearDataCache();
    setScrollPos(_scrollPos);
    // A shorter list can leave the position outside the new limits; a finger still on the view
    // settles it on release instead.
    if (!_isTouching) scrollBack();
}

void SPageView::scrollBack() {
    killTween(_tweenIndex);
    if (_scrollPos >= _minRealPos && _scrollPos <= _maxRealPos) {
        setPage(_curPage, false);
        _hasScroll = false;
        return;
    }
    const bool past = _scrollPos > _maxRealPos;
    const float target = past ? _maxRealPos : _minRealPos;
    const float distance = past ? _scrollPos - _maxRealPos : _minRealPos - _scrollPos;
    if (std::abs(_maxOutDistance) < 0.1F) {
        setScrollPos(target);
    } else {
        // The time grows with the overshoot up to BackTime, so a quarter of _maxOutDistance takes
        // about a quarter of it.
        const int time = std::min(BackTime, toInt(distance * float(BackTime) / _maxOutDistance));
        if (time < 1 || VornaSetting::isEditor) {
            setScrollPos(target);
        } else {
            _tweenIndex =
                Tween::normal.create(_scrollPos, target, time, guarded(this, [this](float v) { setScrollPos(v); }),
                                     guarded(this, [this] { _tweenIndex = -1; }));
        }
    }
    _hasScroll = false;
}

void SPageView::killTween(int& index) {
    if (index != -1) Tween::normal.kill(index);
    // -1 means no tween, so killing twice does nothing more.
    index = -1;
}

void SPageView::OnPointerDown(PointerEventData& event) {
    if (!_touchAble || _isTouching || isChangingPage()) return;
    killTween(_tweenIndex);
    _lastTouchPos = isVertical() ? event.position.y : event.position.x;
    _touchD = _touchOffset = 0;
    _isTouching = true;
    _touchId = event.pointerId;
    doDownAction(event);
}

void SPageView::OnBeginDrag(PointerEventData& event) {
    if (_touchAble && _isTouching && event.pointerId == _touchId) moveStep(event);
}

void SPageView::OnDrag(PointerEventData& event) {
    if (_touchAble && _isTouching && event.pointerId == _touchId) moveStep(event);
}

void SPageView::moveStep(const PointerEventData& event) {
    const float now = isVertical() ? event.position.y : event.position.x;
    const float delta = now - _lastTouchPos;
    _lastTouchPos = now;
    // The vertical sign is flipped so that a negative offset means towards the next page in both
    // directions.
    _touchOffset += isVertical() ? -delta : delta;
    _touchD = -delta;
    if (isChangingPage()) return;
    if (!_hasScroll) {
        _hasScroll = true;
        doCancelAction(event);
    }
    const float step = _touchD * _scaleRadio;
    setScrollPos(_scrollPos + (_loop ? step : rubberBand(step, _scrollPos, _minRealPos, _maxRealPos, length())));
    if (std::abs(_touchOffset) > _autoChangePageDistance) turnTowardsOffset();
}

bool SPageView::turnTowardsOffset() {
    if (_touchOffset < 0 && (_loop || _curPage < _totalPage - 1)) {
        setPage(_curPage + 1, false);
    } else if (_touchOffset > 0 && (_loop || _curPage > 0)) {
        setPage(_curPage - 1, false);
    } else {
        return false;
    }
    // Starting again from zero makes a continuing drag cover the full distance before it turns
    // another page.
    _touchOffset = 0;
    return true;
}

void SPageView::OnPointerUp(PointerEventData& event) {
    if (!_touchAble || !_isTouching || event.pointerId != _touchId) return;
    // A release during a page animation ends the gesture, so that the next press is heard.
    if (!isChangingPage()) {
        if (_hasScroll) {
            if (std::abs(_touchOffset) <= _changePageDistance || !turnTowardsOffset()) scrollBack();
        } else {
            doUpAction(event);
            // The press may have stopped a spring-back half way, so the page is aligned again at
            // once.
            setPage(_curPage, true);
        }
    }
    _hasScroll = false;
    _isTouching = false;
}

}  // namespace VornaEngine
