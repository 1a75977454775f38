#include "vorna-platform/sdk/Overlay.h"

#include <algorithm>

#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/render/Canvas.h"

namespace platform::sdk {

namespace {

constexpr Color shade = Color::rgb(0x1c1410, 0.88f);
constexpr float fadeInSeconds = 0.15f;

/// How many overlays are up; the game gets its input back when the last one goes.
int openOverlays = 0;

Affine designToScreen() {
    const float scale = Screen::designScale();
    const Vec2 design{Screen::DesignWidth, Screen::DesignHeight};
    return Affine::place((Screen::size() - design * scale) / 2, 0, {scale, scale});
}

}  // namespace

void Overlay::onConstructed() {
    Input::setBlocked(++openOverlays > 0);
    Application::addHook(Phase::Late, bind(this, &Overlay::step));
    Application::addPainter(DrawLayer::Overlay, bind(this, &Overlay::paint));
}

void Overlay::dispose() {
    if (isDisposed()) return;
    Application::removeHook(Phase::Late, bind(this, &Overlay::step));
    Application::removePainter(DrawLayer::Overlay, bind(this, &Overlay::paint));
    Input::setBlocked(--openOverlays > 0);
    markDisposed();
}

bool Overlay::backPressed() const {
    return std::ranges::any_of(Input::withheldEvents(), [](const InputEvent& event) {
        return event.type == InputEvent::Type::KeyDown && event.key == Key::Escape && !event.repeat;
    });
}

void Overlay::step() {
    _seconds += Clock::deltaTime();
    _tap.reset();
    for (const InputEvent& event : Input::withheldEvents()) {
        if (event.type == InputEvent::Type::PointerDown) _press = designToScreen().inverse().apply(event.position);
        if (event.type == InputEvent::Type::PointerUp) _tap = std::exchange(_press, std::nullopt);
    }
    _onFrame();
}

void Overlay::paint(Canvas& canvas) {
    const Canvas::Scope scope(canvas);
    canvas.multiplyAlpha(std::min(_seconds / fadeInSeconds, 1.0f));
    canvas.fillRect({0, 0, canvas.size().x, canvas.size().y}, shade);
    canvas.transform(designToScreen());
    _painter(canvas, _seconds);
}

}  // namespace platform::sdk
