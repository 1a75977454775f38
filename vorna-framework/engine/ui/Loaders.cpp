/*
 * Shows a resource, given by name or id, in a graphic of a UI object. A load runs through the
 * loader's one LoadTool, whose completion calls the subclass's onLoadOver; that fetches the
 * resource by the tool's id and puts it into the graphic. An id of -1 stands for no resource
 * throughout. makeTool has to run before the first load, which calls straight into the tool.
 */
#include "vorna-framework/engine/ui/Loaders.h"

#include <cmath>

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/load/LoadControl.h"

namespace VornaEngine {

using platform::SceneObject;

int BaseLoader::idOf(const std::string& path) {
    return path.empty() ? -1 : LoadControl::getResourceIDByName(path, true);
}

// The int overload is virtual, so a load by path also passes through a subclass's own preparation,
// such as hiding the graphic.
void BaseLoader::load(const std::string& path) { load(idOf(path)); }

void BaseLoader::load(int id) { _loadTool->loadOne(id); }

void BaseLoader::makeTool() { _loadTool = make<LoadTool>(bind(this, &BaseLoader::onLoadOver)); }

void BaseLoader::stopLoading() {
    if (_loadTool) _loadTool->clear();
    setLoading(false);
}

void BaseLoader::onDestroyed() {
    if (_loadTool) _loadTool->clear();
}

void ImageLoader::onLoadOver() {
    setLoading(false);
    const int id = _loadTool->getResourceID();
    if (!_image) return;
    if (id == -1) {
        _image->sprite = nullptr;
        return;
    }
    const Ref<platform::Sprite> sprite = LoadControl::getSprite(id);
    _image->sprite = sprite;
    if (_autoNativeSize) _image->setNativeSize();
    // The smaller ratio keeps the whole sprite inside the box: a 200 by 100 sprite in a 100 by 100
    // box gives min(0.5, 1) = 0.5, so the rectangle becomes 100 by 50.
    if (_isAutoNativeSpriteSize && sprite) {
        const float r = std::min(_spriteWidth / sprite->rect.width, _spriteHeigh / sprite->rect.height);
        // A sprite with no area has no proportions to fit, and leaves the box as it was.
        if (std::isfinite(r)) platform::gui::RectTransform::of(sceneObject())->setSizeDelta(sprite->rect.size() * r);
    }
    _overFunc();
}

void RawImageLoader::onLoadOver() {
    setLoading(false);
    const int id = _loadTool->getResourceID();
    if (id != -1 && _image) {
        const Ref<platform::Asset> resource = LoadControl::getResource(id);
        if (const Ref<platform::Texture> texture = resource.as<platform::Texture>()) {
            _image->texture = texture;
        } else {
            Ctrl::errorLog(VornaException("不支持的图片格式:" + (resource ? resource->name : std::string())));
        }
        if (_autoNativeSize) _image->setNativeSize();
    }
    _overFunc();
}

void SkeletonGraphicLoader::init() {
    if (_init) return;
    _skeletonGraphic = sceneObject()->getComponent<platform::skeleton::SkeletonGraphic>();
    setLoading(true);
    makeTool();
    // With no source nothing is loaded, and in Hide mode the graphic stays disabled until a later
    // load brings a skeleton.
    if (!_source.empty()) BaseLoader::load(_source);
    _init = true;
}

void SkeletonGraphicLoader::load(int id) { BaseLoader::load(id); }

void SkeletonGraphicLoader::setLoading(bool isLoading) {
    if (_loadingType == LoadingShowType::Hide && _skeletonGraphic) _skeletonGraphic->setEnabled(!isLoading);
}

void SkeletonGraphicLoader::onLoadOver() {
    const int id = _loadTool->getResourceID();
    const Ref<platform::skeleton::SkeletonData> data =
        id == -1 ? nullptr : LoadControl::getResource(id).as<platform::skeleton::SkeletonData>();
    if (data && _skeletonGraphic) {
        setLoading(false);
        _skeletonGraphic->skeletonData = data;
        // A name set for an earlier skeleton need not exist in this one, so it is cleared before
        // the forced rebuild.
        _skeletonGraphic->startingAnimation.clear();
        _skeletonGraphic->initialize(true);
    }
    _overFunc();
}

void UISkeletonGraphic::init(const Ref<SceneObject>& obj) {
    UIObject::init(obj);
    _skeletonGraphic = obj->getComponent<platform::skeleton::SkeletonGraphic>();
}

const Ref<platform::skeleton::SkeletonGraphic>& UISkeletonGraphic::skeleton() {
    if (_skeletonGraphic && !_skeletonGraphic->state()) _skeletonGraphic->initialize(false);
    return _skeletonGraphic;
}

}  // namespace VornaEngine
