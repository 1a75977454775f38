#pragma once

// Components that fill an object of the built-in UI from the game's resources, by name or id, and their widgets.

#include "vorna-framework/engine/load/LoadTool.h"
#include "vorna-framework/engine/ui/UIObject.h"
#include "vorna-platform/gui/Controls.h"
#include "vorna-platform/skeleton/SkeletonAnimation.h"

namespace VornaEngine {

struct LoadingShowType {
    static constexpr int None = 1;
    /// Hides what is shown while a load runs.
    static constexpr int Hide = 2;
};

/// What the three loaders share: a source loaded at start, one load at a time, and an action after each.
class BaseLoader : public platform::Component {
public:
    std::string _source;
    int _loadingType = LoadingShowType::Hide;

    /// Builds once, and loads the source.
    virtual void init() = 0;
    void load(const std::string& path);
    virtual void load(int id);
    void setOverFunc(Action func) { _overFunc = std::move(func); }
    void stopLoading();

protected:
    void onEnabled() override { init(); }
    void onDestroyed() override;
    void makeTool();
    virtual void setLoading(bool isLoading) = 0;
    virtual void onLoadOver() = 0;
    static int idOf(const std::string& path);

    Ref<LoadTool> _loadTool;
    bool _init = false;
    Action _overFunc;
};

/// A loader that fills one graphic of its object and hides it while it loads.
template <class Graphic>
class GraphicLoader : public BaseLoader {
public:
    bool _autoNativeSize = false;

    void init() override {
        if (_init) return;
        _init = true;
        _image = sceneObject()->template getComponent<Graphic>();
        makeTool();
        BaseLoader::load(_source);
    }
    void load(int id) override {
        init();
        setLoading(true);
        BaseLoader::load(id);
    }
    using BaseLoader::load;
    const Ref<Graphic>& image() const { return _image; }

protected:
    void onDestroyed() override {
        if (!_init) return;
        BaseLoader::onDestroyed();
        _init = false;
    }
    void setLoading(bool isLoading) override {
        if (_loadingType == LoadingShowType::Hide && _image) _image->setEnabled(!isLoading);
    }
    /// Only after `init`: stops a load and shows what it is given, or nothing.
    template <class Picture>
    void show(Ref<Picture> Graphic::*slot, const Ref<Picture>& picture) {
        if (!_init || !_image) return;
        stopLoading();
        (*_image).*slot = picture;
        _image->setEnabled(static_cast<bool>(picture));
    }

    Ref<Graphic> _image;
};

/// A sprite into its object's image; the sprite can be fitted into a box of its own proportions.
class ImageLoader final : public GraphicLoader<platform::gui::Image> {
public:
    bool _isAutoNativeSpriteSize = false;
    float _spriteWidth = 0;
    float _spriteHeigh = 0;

    /// Empty before `init`.
    Ref<platform::Sprite> sprite() const { return _init && _image ? _image->sprite : nullptr; }
    void setSprite(const Ref<platform::Sprite>& sprite) { show(&platform::gui::Image::sprite, sprite); }
    void setEmpty() { setSprite(nullptr); }
    void setAutoNativeSize(bool isAuto) { _autoNativeSize = isAuto; }
    void setAutoNativeSpriteSize(bool isAuto) { _isAutoNativeSpriteSize = isAuto; }
    bool isAutoNativeSpriteSize() const { return _isAutoNativeSpriteSize; }
    float spriteWidth() const { return _spriteWidth; }
    void setSpriteWidth(float value) { _spriteWidth = value; }
    float spriteHeigh() const { return _spriteHeigh; }
    void setSpriteHeigh(float value) { _spriteHeigh = value; }

protected:
    void onLoadOver() override;
};

/// A texture into its object's raw image.
class RawImageLoader final : public GraphicLoader<platform::gui::RawImage> {
public:
    Ref<platform::Texture> texture() const { return _init && _image ? _image->texture : nullptr; }
    void setTexture(const Ref<platform::Texture>& texture) { show(&platform::gui::RawImage::texture, texture); }
    void setEmpty() { setTexture(nullptr); }

protected:
    void onLoadOver() override;
};

/// A skeleton into its object's skeleton graphic, which it starts anew.
class SkeletonGraphicLoader final : public BaseLoader {
public:
    void init() override;
    void load(int id) override;
    using BaseLoader::load;
    const Ref<platform::skeleton::SkeletonGraphic>& skeletonGraphic() const { return _skeletonGraphic; }

protected:
    void setLoading(bool isLoading) override;
    void onLoadOver() override;

private:
    Ref<platform::skeleton::SkeletonGraphic> _skeletonGraphic;
};

/// Pictures and a target whose image it would show; it has no behaviour.
class FrameAnimation final : public platform::Component {
public:
    std::vector<Ref<platform::Texture>> sprites;
    Ref<platform::SceneObject> targetGraphic;
    /// Looks the target's image and rectangle up, keeps neither, and says no.
    bool refreshTargetGraphic() {
        [[maybe_unused]] const auto _image =
            targetGraphic ? targetGraphic->getComponent<platform::gui::Image>() : nullptr;
        [[maybe_unused]] const auto _imageTransform =
            targetGraphic ? targetGraphic->getComponent<platform::gui::RectTransform>() : nullptr;
        return false;
    }
};

/// A widget over one loader, which it starts.
template <class Loader, int Type>
class UILoaderWidget : public UIObject {
public:
    UILoaderWidget() { _type = Type; }
    void init(const Ref<platform::SceneObject>& obj) override {
        UIObject::init(obj);
        _loader = obj->getComponent<Loader>();
        _loader->init();
    }
    void load(int id) { _loader->load(id); }
    void load(const std::string& path) { _loader->load(path); }
    void setOverFunc(Action func) { _loader->setOverFunc(std::move(func)); }

protected:
    Ref<Loader> _loader;
};

class UIImageLoader final : public UILoaderWidget<ImageLoader, UIElementType::ImageLoader> {
public:
    const Ref<ImageLoader>& imageLoader() const { return _loader; }
    const Ref<platform::gui::Image>& image() const { return _loader->image(); }
    Ref<platform::Sprite> sprite() const { return _loader->sprite(); }
    void setSprite(const Ref<platform::Sprite>& sprite) { _loader->setSprite(sprite); }
    void setEmpty() { _loader->setEmpty(); }
};

class UIRawImageLoader final : public UILoaderWidget<RawImageLoader, UIElementType::RawImageLoader> {
public:
    const Ref<RawImageLoader>& imageLoader() const { return _loader; }
    const Ref<platform::gui::RawImage>& image() const { return _loader->image(); }
    Ref<platform::Texture> sprite() const { return _loader->texture(); }
    void setSprite(const Ref<platform::Texture>& texture) { _loader->setTexture(texture); }
    void setEmpty() { _loader->setEmpty(); }
};

class UISkeletonGraphicLoader final
    : public UILoaderWidget<SkeletonGraphicLoader, UIElementType::SkeletonGraphicLoader> {
public:
    const Ref<SkeletonGraphicLoader>& skeletonGraphicLoader() const { return _loader; }
    const Ref<platform::skeleton::SkeletonGraphic>& skeletonGraphic() const { return _loader->skeletonGraphic(); }
};

/// The runtime's UI skeleton, started (without overwriting) when it has no animation state yet.
class UISkeletonGraphic final : public UIObject {
public:
    UISkeletonGraphic() { _type = UIElementType::SkeletonGraphic; }
    void init(const Ref<platform::SceneObject>& obj) override;
    const Ref<platform::skeleton::SkeletonGraphic>& skeleton();

private:
    Ref<platform::skeleton::SkeletonGraphic> _skeletonGraphic;
};

}  // namespace VornaEngine
