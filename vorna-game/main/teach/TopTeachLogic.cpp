/*
 * Shows a tutorial step as an overlay whose hole shrinks onto one control. The createTeach()
 * overloads feed one another, from widget to box to text, and the last one opens the overlay.
 * finishTeach() closes it, announces the next step and stores that step where the table asks for
 * it. The step, the open overlay's id and the count of finished steps are static, and so outlast
 * each overlay.
 */
#include "vorna-game/main/teach/TopTeachLogic.h"

#include "vorna-game/app/GWidgetControl.h"
#include "vorna-game/app/Screen.h"

namespace Vorna {

using platform::Vec2;

void TopTeachLogic::createTeach(int teachid, const Ref<ui::Widget>& target, bool islist) {
    TimeDriver::instance.callLater([teachid, target, islist, askedAt = _stepsFinished] {
        if (askedAt != _stepsFinished || target->isDisposed()) return;
        const Vec2 size{target->width() * target->scaleX(), target->height() * target->scaleY()};
        // Half the size turns the corner into the centre: a target at (100, 200) sized 80 by 40
        // gives (140, 220).
        createTeach(teachid, target->localToRoot() + size / 2, size, islist);
    });
}

void TopTeachLogic::createTeach(int teachid, Vec2 boxpos, Vec2 boxsize, bool islist) {
    _curTeachID = teachid;
    createTeach(GQydConfig::getG(teachid)->name, boxpos, boxsize, islist);
}

void TopTeachLogic::createTeach(std::string des, Vec2 boxpos, Vec2 boxsize, bool islist) {
    const auto data = newData();
    data->boxpos = boxpos;
    data->boxsize = boxsize;
    data->des = std::move(des);
    // The old overlay must go first, as the next line overwrites the id needed to close it.
    closeTeach();
    _curTeachUIid = islist ? Utils::showListView(make<TopTeachLogic>(), data, 0) : show(data);
}

void TopTeachLogic::finishTeach(int teachid) {
    // Raised before the event goes out, so that an overlay a listener asks for during the dispatch
    // counts as new and is not dropped.
    ++_stepsFinished;
    closeTeach();
    const auto row = GQydConfig::getG(teachid);
    const auto event = EventSetTeachIDData::create();
    event->oldid = _curTeachID;
    event->id = row->nextid;
    event->dispatch();
    _curTeachID = row->nextid;
    if (row->isSave == 1) GPlayer::data->teach->teachIndex = row->nextid;
}

void TopTeachLogic::closeTeach() {
    if (_curTeachUIid == -1) return;
    GWidgetControl::get().withdrawListView(_curTeachUIid);
    // The id is cleared before dispose() runs, so a nested closeTeach() finds nothing to close.
    dispose(std::exchange(_curTeachUIid, -1));
}

void TopTeachLogic::onShow() {
    constexpr float HandOverlap = 25;
    const TopTeachData& box = showData();
    // Sized now, so that what is placed below is not moved again with the edges.
    model().makeFullScreen();
    model().handImg->setXY(box.boxpos.x, box.boxpos.y + box.boxsize.y / 2 - HandOverlap);
    model().destext->setText(box.des);
    placeDialog();

    setFocusing(true);
    const Ref<ui::Graph> hole = model().maskitem->maskimg;
    hole->setPosition(box.boxpos);
    // Starting at twice the screen's size, the hole reaches every edge even when the box lies in a
    // corner.
    hole->setSize(model().size() * 2);
    hole->tweenResize(box.boxsize, 1)->onComplete(guarded(this, [this] { setFocusing(false); }));
}

void TopTeachLogic::placeDialog() {
    constexpr float Margin = 5;
    const float width = model().textbg->width();
    // Centres the dialog on the hand within the margins. On a screen 720 wide with a dialog of
    // 300, a hand at 100 gives -50, raised to 5, and one at 700 gives 550, lowered to 415. The
    // dialog must leave room for both margins, because std::clamp needs its bounds in order.
    model().dialogGroup->setX(std::clamp(model().handImg->x() - width / 2, Margin, model().width() - Margin - width));
}

void TopTeachLogic::setFocusing(bool focusing) {
    model().touchGroup->setVisible(focusing);
    model().handGroup->setVisible(!focusing);
    model().dialogGroup->setVisible(!focusing);
}

}  // namespace Vorna
