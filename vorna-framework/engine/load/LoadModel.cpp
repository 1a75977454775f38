#include "vorna-framework/engine/load/LoadModel.h"

#include "vorna-framework/engine/core/Ctrl.h"

namespace VornaEngine {

void LoadModel::onStart() { loadAsset("shop_texture.bundle"); }

void LoadModel::loadAsset(std::string_view url) {
    const std::string address = "file:///c:/testbundle/" + std::string(url);
    Ctrl::log(address);
    _transfer = platform::Transfer::get(address);
}

void LoadModel::onUpdate() {
    if (!_transfer || !_transfer->isDone()) return;
    const Ref<platform::Transfer> transfer = std::exchange(_transfer, nullptr);
    Ctrl::log(transfer->bytesReceived());
    if (!transfer->error().empty() || !transfer->bundle()) Ctrl::log("加载失败");
}

}  // namespace VornaEngine
