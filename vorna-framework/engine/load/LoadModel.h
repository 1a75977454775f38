#pragma once

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/engine/SceneObject.h"
#include "vorna-platform/io/Transfer.h"

namespace VornaEngine {

/// A developer's probe: on an object of a test scene, it downloads one bundle from a test folder and logs what it got.
class LoadModel : public platform::Component {
public:
    std::string dir = "../source/webgl/webgl/bundle/";
    Weak<platform::SceneObject> go;

    void loadAsset(std::string_view url);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Ref<platform::Transfer> _transfer;
};

}  // namespace VornaEngine
