#pragma once

// Sprite-sequence animations and the wrapper of a world-space skeleton.

#include "vorna-framework/engine/ui/UIObject.h"
#include "vorna-platform/skeleton/SkeletonAnimation.h"

namespace VornaEngine {

/// Shows one picture of a sequence on its object's image.
class ImageFrameContainer final : public platform::Component {
public:
    std::vector<Ref<platform::Texture>> sprites;

    /// Clamped into the sequence; nothing happens without pictures.
    void frameTo(int index);
    int frame() const { return _curFrame; }
    void setFrame(int index) { frameTo(index); }
    int getFrameTotal() const { return static_cast<int>(sprites.size()); }
    const Ref<platform::gui::Image>& image() const { return _image; }

protected:
    void onEnabled() override { _image = sceneObject()->getComponent<platform::gui::Image>(); }

private:
    Ref<platform::gui::Image> _image;
    int _curFrame = 0;
};

/// Plays an `ImageFrameContainer` by the frame clock, one picture at most each frame.
class UIImageFrameContainer : public UIObject {
public:
    using FrameCallBack = Callback<void(UIImageFrameContainer&, int)>;

    UIImageFrameContainer() { _type = UIElementType::ImageFrameContainer; }
    void init(const Ref<platform::SceneObject>& obj) override;
    void dispose() override;

    void setFrame(int index) { _imageFrameContainer->frameTo(index); }
    void setFrameEnterCallBack(FrameCallBack func) { _frameEnterCallBack = std::move(func); }
    void setFrameEndCallBack(FrameCallBack func) { _frameEndCallBack = std::move(func); }
    void setCompleteCallBack(Callback<void(UIImageFrameContainer&)> func) { _completeCallBack = std::move(func); }
    void play(bool isStopAtLast);
    void play(int fps, bool isStopAtLast);
    /// Without pictures an index of 0 or more goes to -1, so that the next advance completes at once.
    void gotoAndPlay(int index, bool isStopAtLast);
    void gotoAndPlay(int index, int fps, bool isStopAtLast);
    void gotoAndStop(int index);
    void setFPS(int fps);
    /// A rate of 0 shows a picture a second.
    void resetFrameDelay() { _frameDelay = 1000 / (_fps == 0 ? 1 : _fps); }
    void stop();
    bool isStop() const { return _timeIndex == -1; }
    int frame() const { return _frame; }

protected:
    virtual void onFrameEnter(int frame) { _frameEnterCallBack(*this, frame); }
    virtual void onFrameEnd(int frame) { _frameEndCallBack(*this, frame); }
    virtual void onComplete() { _completeCallBack(*this); }
    virtual void refreshShow() { _imageFrameContainer->frameTo(_frame); }

private:
    void start();
    void onTick(int delay);

    Ref<ImageFrameContainer> _imageFrameContainer;
    int _timeIndex = -1;
    int _frame = -1;
    int _frameTotal = 0;
    int _fps = 30;
    int _frameDelay = 0;
    int _frameTime = 0;
    bool _isStopAtLast = false;
    FrameCallBack _frameEnterCallBack, _frameEndCallBack;
    Callback<void(UIImageFrameContainer&)> _completeCallBack;
};

/// Game objects stored in order, which a scene may carry; it has no behaviour.
class FrameContainer final : public platform::Component {
public:
    void resetFrameList() {}
    int _frame = 0;
    std::vector<Ref<platform::SceneObject>> _frames;

protected:
    void onDestroyed() override;
};

/// The skeletal-animation runtime's component of a world-space skeleton, with one action at a time and a call when a
/// one-off action is over.
class SSkeletonAnimation final : public Object {
public:
    /// Takes the object's skeleton, letting go of any earlier one.
    void initObject(const Ref<platform::SceneObject>& obj);
    /// Lets go of the object and its over action, so the wrapper can serve another; it stays usable.
    void dispose() override;
    bool inited() const { return _inited; }
    /// The skeleton of the last object given, also after `dispose`.
    Ref<platform::skeleton::Skeleton> getSkeleton() const { return _skeleton; }
    void pause() {}
    void resume() {}
    void setSkin(const std::string& name);
    void setColor(platform::Color color);
    void setFlipX(bool value);
    void setScale(float scale);
    void setSpeed(float speed);
    void setActionOverCall(Action func) { _overCall = std::move(func); }
    void playAction(const std::string& action, float speed, float startTime, bool isLoop);
    void playAction(const std::string& action, bool isLoop) { playAction(action, 1, 0, isLoop); }

private:
    void onActionOver();

    bool _inited = false;
    Ref<platform::SceneObject> _transform;
    Ref<platform::skeleton::SkeletonAnimation> _animation;
    Ref<platform::skeleton::Skeleton> _skeleton;
    std::string _action;
    float _speed = 1;
    bool _isLoop = false;
    Action _overCall;
};

}  // namespace VornaEngine
