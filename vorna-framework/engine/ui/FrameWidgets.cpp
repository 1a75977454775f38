/*
 * Steps a sprite sequence by the frame clock, and wraps a skeleton animation so that one object
 * can be swapped for another. Playing registers onTick with the time driver; ticks add up elapsed
 * time, move the frame index on, fire the frame callbacks and hand the index to the component that
 * sets the texture. The timer index doubles as the playing flag, with -1 for stopped. The skeleton
 * wrapper needs an object before its setters take effect, and disposing it undoes the subscription
 * that reports finished actions.
 */
#include "vorna-framework/engine/ui/FrameWidgets.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/MathUtils.h"
#include "vorna-framework/engine/core/TimeDriver.h"

namespace VornaEngine {

void ImageFrameContainer::frameTo(int index) {
    if (sprites.empty()) return;
    _curFrame = std::clamp(index, 0, getFrameTotal() - 1);
    // The index is kept even while the object is hidden, but the texture then stays as it was.
    if (_image && sceneObject()->activeInHierarchy()) _image->texture = sprites[_curFrame];
}

void UIImageFrameContainer::init(const Ref<platform::SceneObject>& obj) {
    UIObject::init(obj);
    _imageFrameContainer = obj->getComponent<ImageFrameContainer>();
    // Counted once here, so pictures added later take no part in playing until init runs again.
    _frameTotal = _imageFrameContainer->getFrameTotal();
}

void UIImageFrameContainer::dispose() {
    if (!markDisposed()) return;
    stop();
}

void UIImageFrameContainer::play(bool isStopAtLast) {
    _isStopAtLast = isStopAtLast;
    start();
    refreshShow();
}

void UIImageFrameContainer::play(int fps, bool isStopAtLast) {
    _isStopAtLast = isStopAtLast;
    start();
    setFPS(fps);
    refreshShow();
}

void UIImageFrameContainer::gotoAndPlay(int index, bool isStopAtLast) {
    _frame = MathUtils::clamp(index, 0, _frameTotal - 1);
    play(isStopAtLast);
}

void UIImageFrameContainer::gotoAndPlay(int index, int fps, bool isStopAtLast) {
    _frame = MathUtils::clamp(index, 0, _frameTotal - 1);
    play(fps, isStopAtLast);
}

void UIImageFrameContainer::gotoAndStop(int index) {
    _frame = MathUtils::clamp(index, 0, _frameTotal - 1);
    stop();
    refreshShow();
}

void UIImageFrameContainer::setFPS(int fps) {
    _fps = fps;
    resetFrameDelay();
}

void UIImageFrameContainer::start() {
    // A second play while running keeps the existing timer, so elapsed time is not counted twice.
    if (_timeIndex == -1) _timeIndex = TimeDriver::instance.setFrame(bind(this, &UIImageFrameContainer::onTick));
}

void UIImageFrameContainer::stop() {
    if (_timeIndex != -1) TimeDriver::instance.clearFrame(_timeIndex);
    _timeIndex = -1;
}

void UIImageFrameContainer::onTick(int delay) {
    if (isStop()) return;
    _frameTime += delay;
    if (_frameTime >= _frameDelay) {
        // The rest carries over: at 30 pictures a second the delay is 1000 / 30 = 33, so ticks of
        // 16 advance on the third (48) and leave 15.
        _frameTime -= _frameDelay;
        // The index starts at -1, before the first picture, and nothing has ended then.
        if (_frame >= 0) onFrameEnd(_frame);
        ++_frame;
        if (_frame >= _frameTotal) {
            onComplete();
            if (_isStopAtLast) {
                stop();
                // One past the last: with 5 pictures the enter callback gets 5, while frameTo
                // clamps it to picture 4.
                _frame = _frameTotal;
            } else {
                _frame = 0;
            }
        }
        onFrameEnter(_frame);
    }
    refreshShow();
}

void FrameContainer::onDestroyed() { Ctrl::print("destroy FrameContainer"); }

void SSkeletonAnimation::initObject(const Ref<platform::SceneObject>& obj) {
    // Disposing also drops the over call, so it has to be set again after a repeated init.
    if (_inited) dispose();
    _inited = true;
    obj->setActive(true);
    _transform = obj;
    _animation = obj->getComponent<platform::skeleton::SkeletonAnimation>();
    _animation->timeScale = 1;
    _skeleton = _animation->skeleton();
    _skeleton->setToSetupPose();
    _animation->state()->onComplete.add(bind(this, &SSkeletonAnimation::onActionOver));
}

void SSkeletonAnimation::dispose() {
    if (!_inited) return;
    _inited = false;
    // Left subscribed, a later object would run the over action twice, or for the old one.
    if (_animation && _animation->state())
        _animation->state()->onComplete.remove(bind(this, &SSkeletonAnimation::onActionOver));
    _transform = nullptr;
    _animation = nullptr;
    _overCall = nullptr;
}

void SSkeletonAnimation::setSkin(const std::string& name) {
    if (_inited) _skeleton->setSkin(name);
}

void SSkeletonAnimation::setColor(platform::Color color) {
    if (_inited) _skeleton->color = color;
}

void SSkeletonAnimation::setFlipX(bool value) {
    if (_inited) _skeleton->flipX = value;
}

void SSkeletonAnimation::setScale(float scale) {
    if (_inited) _transform->localScale = {scale, scale, 1};
}

void SSkeletonAnimation::setSpeed(float speed) {
    _speed = speed;
    if (_inited) _animation->timeScale = speed;
}

void SSkeletonAnimation::playAction(const std::string& action, float speed, float /*startTime*/, bool isLoop) {
    if (!_inited) return;
    _action = action;
    _speed = speed;
    _isLoop = isLoop;
    _animation->timeScale = speed;
    _animation->state()->setAnimation(0, action, isLoop);
}

void SSkeletonAnimation::onActionOver() {
    // A looping action completes on each round, which does not count as over.
    if (_inited && !_isLoop) _overCall();
}

}  // namespace VornaEngine
