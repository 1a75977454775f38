#pragma once

#include <deque>

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/engine/SceneObject.h"

namespace Vorna {

/// Base of a log viewer that a developer puts on the root object.
class Reporter : public platform::Component {};

/// A panel made of the engine's own objects.
class NatureUIBase : public Object {
public:
    void init();
    void show();
    void hide();
    void showOrHide() { _isShow ? hide() : show(); }
    void initAndShow();
    bool isShow() const { return _isShow; }

protected:
    virtual Ref<platform::SceneObject> findGameObject() { return nullptr; }
    virtual void onInit() {}
    virtual void onShow() {}
    virtual void onHide() {}

    Ref<platform::SceneObject> _gameObj;

private:
    bool _inited = false;
    bool _isShow = false;
};

/// The window of the developer console. The back-quote key or a swipe from corner to corner opens it.
class GMCommandUI : public NatureUIBase {
public:
    static constexpr size_t printMaxCacheLength = 15000;
    static constexpr size_t MAX_CMD_CACHE = 10;

    /// Adds a line to the output, which forgets its oldest lines.
    void onPrint(std::string_view str);
    void onClickDebugButton() { showOrHide(); }
    /// Runs the line in the input field.
    void send();

    const std::string& output() const { return _output; }
    const std::string& input() const { return _input; }
    void setInput(std::string text) { _input = std::move(text); }

protected:
    Ref<platform::SceneObject> findGameObject() override;
    void onInit() override;
    void onShow() override;
    void onHide() override;

private:
    void onKey(platform::Key key, bool isDown);
    void onTouchOne(bool isDown);
    void remember(const std::string& line);
    void stepHistory(int step);

    std::string _input;
    std::string _output;
    /// The length of each line of the output with its break, oldest first.
    std::deque<size_t> _lineLengths;
    std::vector<std::string> _cmdCache;
    int _curCmdCacheIndex = 0;
    /// A touch has begun in the corner where the opening swipe starts.
    bool _preShow = false;
};

}  // namespace Vorna
