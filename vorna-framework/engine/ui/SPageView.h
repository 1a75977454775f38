#pragma once

#include "vorna-framework/engine/ui/GridContainer.h"

namespace VornaEngine {

/// Shows a data list page by page, each page a block of rows by columns, with one extra line in the pool so that the
/// next page can slide in. A swipe changes the page with a short animation; the pages may wrap.
class SPageView : public GridContainer,
                  public platform::gui::PointerDownHandler,
                  public platform::gui::PointerUpHandler,
                  public platform::gui::BeginDragHandler,
                  public platform::gui::DragHandler {
public:
    float _pageSpace = 0;
    bool _loop = true;
    int BackTime = 400;
    int ChangePageTime = 100;
    float ChangePageDistancePer = 0.2F;
    float AutoChangePageDistancePer = 0.5F;

    /// Builds the view once.
    void init();
    void changeGridElement();
    void setPage(int page, bool immediately);
    void setNextPage(bool immediately);
    void setPrevPage(bool immediately);
    int page() const { return _curPage; }
    int totalPage() const { return _totalPage; }
    void setChangePageCallBack(Callback<void(int)> action) { _newPageAction = std::move(action); }
    void setChangePageDistancePer(float value) { _changePageDistance = length() * value; }
    void setAutoChangePageDistancePer(float value) { _autoChangePageDistance = length() * value; }
    void refreshGridData();
    void resetGridData();
    void resetToInitPos() { setPage(0, false); }
    void setScrollPos(float pos);
    float scrollPos() const { return _scrollPos; }
    bool isChangingPage() const { return _changePageTweenIndex != -1; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

protected:
    void onDestroyed() override;
    void doPreInitGrid(bool isVirticle) override;
    int getGridNum(bool isVirticle) const override;
    void doSetDataList() override;

private:
    float length() const { return isVertical() ? _height : _width; }
    float pagePitch() const;
    void computeLimits();
    void placeCells();
    void moveStep(const PointerEventData& event);
    /// Moves on by one page towards the swipe, when there is one to go to.
    bool turnTowardsOffset();
    void scrollBack();
    void killTween(int& index);

    int _totalPage = 1;
    int _curPage = 0;
    float _scrollPos = 0;
    float _pageAddSpace = 0;
    float _lastTouchPos = 0;
    float _maxRealPos = 0;
    float _minRealPos = 0;
    float _maxOutDistance = 0;
    float _changePageDistance = 0;
    float _autoChangePageDistance = 0;
    float _touchD = 0;
    float _touchOffset = 0;
    bool _hasScroll = false;
    bool _isTouching = false;
    bool _init = false;
    int _touchId = 0;
    int _tweenIndex = -1;
    int _changePageTweenIndex = -1;
    Callback<void(int)> _newPageAction;
};

}  // namespace VornaEngine
