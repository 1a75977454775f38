#pragma once

#include "vorna-framework/app/flow/BaseScene.h"
#include "vorna-framework/app/flow/BaseSystemEvt.h"

namespace Vorna {

/// The scene behind the loading screen.
class LoadScene final : public BaseScene {
public:
    LoadScene() {
        const auto define = make<SceneDefine>();
        define->sceneName = "loadscene";
        define->addLoadRes(std::vector<std::string>{"scene/loadscene.scene"});
        initDefine(define);
    }

    /// Bound by no handler, so it never hears the event.
    void onHandleEnterGame(const BaseSystemEvt& /*evt*/) {}
};

/// A scene that takes its define from whoever opens it.
class SampleScene final : public BaseScene {};

}  // namespace Vorna
