/*
 * Fetches and shows pictures that lie outside the UI packages: http and https addresses are
 * downloaded and decoded, other addresses go to LoadControl as resource names. Either load may
 * finish after the address has changed, so both check stillWants before they hand the texture to
 * showLoaded. A resource that is shown stays loaded until FreeExternal gives it back under the
 * address kept in _lastLoadSucessUrl.
 */
#include "vorna-framework/app/view/WidgetLoader.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-framework/engine/load/VornaLoader.h"
#include "vorna-platform/render/Texture.h"

namespace Vorna {

using platform::Texture;

void WidgetLoader::setUrl(std::string_view url) {
    // Must run before the base class takes the new address, while the current image still has its
    // slicing and tiling. With no image, the values saved earlier stay and showLoaded applies
    // those.
    if (hasImage()) {
        _scale9Grid = scale9Grid();
        _scaleByTile = scaleByTile();
        _tileGridIndice = tileGridIndice();
    }
    Loader::setUrl(url);
}

void WidgetLoader::LoadExternal() {
    if (url().empty()) {
        onExternalLoadSuccess(Texture::blank());
        return Ctrl::errorLog("WidgetLoader", "LoadExternal 加载资源url为空！");
    }
    isDownload(url()) ? download(url()) : loadResource(url());
}

bool WidgetLoader::stillWants(const std::string& address) const {
    return !isDisposed() && !url().empty() && address.find(url()) != std::string::npos;
}

void WidgetLoader::download(const std::string& address) {
    const auto file = make<VornaLoader>();
    // The file stores this callback, so a strong reference to the file in it would be a cycle.
    file->setCompleteCall(guarded(this, [this, address, file = Weak<VornaLoader>(file)] {
        try {
            if (stillWants(address) && !file->getBytes().empty()) {
                showLoaded(address, Texture::decode(file->getBytes()));
            } else {
                onExternalLoadFailed();
            }
        } catch (const platform::AssetError& error) {
            Ctrl::errorLog(std::string_view(error.what()), Ctrl::stackTraceToString(error));
            onExternalLoadFailed();
        }
        file->unload();
    }));
    file->setIoErrorCall([address] { Ctrl::errorLog("WidgetLoader", "加载失败：" + address); });
    file->loadFromNet(address);
}

void WidgetLoader::loadResource(const std::string& address) {
    LoadControl::loadOne(address, [self = refOf(this), address] {
        if (showLog) Ctrl::log(fmt::format("[WidgetLoader.LoadExternal] 加载Widget之外图片 {} sucess!", address));
        const Ref<Texture> texture = LoadControl::getResource(address).as<Texture>();
        if (texture && self->stillWants(address)) return self->showLoaded(address, texture);
        // _lastLoadSucessUrl is not set on this path, so FreeExternal would not give this load
        // back.
        LoadControl::unloadOne(address);
        self->onExternalLoadFailed();
    });
}

void WidgetLoader::showLoaded(const std::string& address, const Ref<Texture>& texture) {
    onExternalLoadSuccess(texture);
    _lastLoadSucessUrl = address;
    setScale9Grid(_scale9Grid);
    setScaleByTile(_scaleByTile);
    setTileGridIndice(_tileGridIndice);
}

void WidgetLoader::FreeExternal(const Ref<Texture>& /*texture*/) {
    // Emptying the field makes a second call do nothing. Downloads did not come through
    // LoadControl, so they are not unloaded there.
    const std::string address = std::exchange(_lastLoadSucessUrl, {});
    if (!address.empty() && !isDownload(address)) LoadControl::unloadOne(address);
}

}  // namespace Vorna
