/*
 * Ties the widget tree to the application's frame and keeps the state that the toolkit shares:
 * root, focus, fonts and scene objects. Stage::start makes the root once and registers hooks that
 * fit it to the screen, take input, step animations, update the tree and paint. Pointer events go
 * to Pointer, while keys and text go to the focused input. Focus changes and font choices pass
 * through here too, so that widgets find one common answer.
 */
#include "vorna-platform/ui/Stage.h"

#include <algorithm>
#include <map>
#include <utility>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/engine/World.h"
#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/render/Font.h"
#include "vorna-platform/ui/Button.h"
#include "vorna-platform/ui/Image.h"
#include "vorna-platform/ui/Package.h"
#include "vorna-platform/ui/Pointer.h"
#include "vorna-platform/ui/TextField.h"

namespace platform::ui {
namespace {

// Focus and scene objects are held weakly: being remembered here does not keep them alive, and
// readers must expect them to be gone.
struct State {
    Ref<Root> root;
    Weak<TextInput> focus;
    std::map<std::string, Ref<Font>, std::less<>> fonts;
    std::string defaultFont;
    Ref<Font> font;
    Weak<SceneObject> stageObject, cameraObject;
    bool touchable = true;
};

/// Never destroyed: static holders may still dispose widgets while the program ends.
State& state() {
    static auto* const instance = new State;
    return *instance;
}

// An unknown name leaves the fallback as it was. This also runs as a frame hook, so a fallback set
// elsewhere reaches the toolkit as well.
void chooseFont() {
    const auto named = state().fonts.find(state().defaultFont);
    // What is drawn outside the toolkit, such as the video card, takes the same font.
    if (named != state().fonts.end()) Font::setFallback(named->second);
    state().font = Font::fallback();
}

// Reuses the held object while it exists in the scene, and otherwise makes and remembers a new
// one.
Ref<SceneObject> lasting(Weak<SceneObject>& held, const std::string& name) {
    if (held && held->exists()) return held.lock();
    Ref<SceneObject> object = SceneObject::create(name);
    object->keepAcrossScenes = true;
    held = object;
    return object;
}

void visitVisible(const Ref<Widget>& widget, const Callback<void(const Ref<Widget>&)>& visit) {
    // A hidden or fully transparent widget ends the walk for its whole branch. One that is merely
    // clipped away is not visited itself, but its parts still are looked at.
    if (!widget->isShown() || widget->alpha() <= 0) return;
    if (!widget->visibleRect().empty()) visit(widget);
    // Walks over a copy, so that a visitor may add or remove parts without breaking the loop.
    for (const Ref<Widget>& part : std::vector(widget->parts())) visitVisible(part, visit);
}

}  // namespace

const Ref<Root>& Root::instance() {
    Stage::start();
    return state().root;
}

void Root::onConstructed() {
    name = "Root";
    _onStage = true;
    setContentScaleFactor(Screen::DesignWidth, Screen::DesignHeight);
}

void Root::setContentScaleFactor(int designWidth, int designHeight) {
    _designSize = {static_cast<float>(designWidth), static_cast<float>(designHeight)};
    fitScreen();
}

void Root::fitScreen() {
    const Vec2 screen = Screen::size();
    // A screen without area keeps the last factor; a factor of 0 would make the division below
    // meaningless.
    if (screen.x <= 0 || screen.y <= 0) return;
    // The smaller ratio lets the design size fit both ways, and the other axis gains room. A
    // design of 1000 by 500 on a screen of 2000 by 1500 gets factor 2 and a root of 1000 by 750.
    _factor = std::min(screen.x / _designSize.x, screen.y / _designSize.y);
    setSize(screen / _factor);
}

void Root::paint(Canvas& canvas) const {
    const Canvas::Scope scope(canvas);
    canvas.scale({_factor, _factor});
    drawParts(canvas);
}

void Stage::start() {
    if (state().root) return;
    // The stored root is still empty while make runs, so nothing in the root's construction may
    // call Root::instance(), which would start again and make another root.
    const Ref<Root> root = state().root = make<Root>();
    Application::addHook(Phase::Io, bind(root, &Root::fitScreen));
    Application::addHook(Phase::Ui, &Stage::takeInput);
    Application::addHook(Phase::Ui, [] { Animator::stepAll(Clock::deltaTime()); });
    Application::addHook(Phase::Late, &chooseFont);
    Application::addHook(Phase::Late, bind(root, &Root::update));
    Application::addHook(Phase::Late, &keepShownPictures);
    Application::addPainter(DrawLayer::Ui, bind(root, &Root::paint));
}

void Stage::takeInput() {
    using Type = InputEvent::Type;
    const std::span<const InputEvent> events = Input::events();
    for (size_t i = 0; i < events.size(); ++i) {
        const InputEvent& event = events[i];
        // Of consecutive moves by one pointer only the last counts: moves to 10, 20 and 30 and
        // then a release arrive as 30 and the release. Only the directly following event is
        // compared, so moves keep their place among presses and other pointers.
        const bool overtaken = event.type == Type::PointerMove && i + 1 < events.size() &&
                               events[i + 1].type == Type::PointerMove && events[i + 1].pointerId == event.pointerId;
        if (overtaken) continue;
        contain("input", [&] {
            if (event.type != Type::KeyDown && event.type != Type::Text && event.type != Type::Composition) {
                Pointer::instance().take(event);
            } else if (const Ref<TextInput> input = focus()) {
                input->take(event);
            }
        });
    }
}

bool Stage::touchable() { return state().touchable; }

void Stage::setTouchable(bool touchable) {
    state().touchable = touchable;
    // A press that began before the stage was locked must not end in a click.
    if (!touchable) Pointer::instance().cancelClick();
}

namespace {

// A hit is often a part inside a button, such as its label, so this climbs through the parents.
bool isWithinButton(Widget* widget) {
    for (Ref<Widget> at = refOf(widget); at; at = at->parent()) {
        if (at.as<Button>()) return true;
    }
    return false;
}

}  // namespace

Ref<Widget> Stage::hitTest(Vec2 point) {
    if (!touchable()) return nullptr;
    Widget* const hit = Root::instance()->hitTest(point);
    if (isWithinButton(hit)) return refOf(hit);
    // Only a tap that no button's own rectangle takes goes to a small button beside it.
    Button::takesTapsNearby = true;
    Widget* const near = Root::instance()->hitTest(point);
    // The flag is shared by all buttons, so it is lowered right after this one test and ordinary
    // hit tests keep to the buttons' own rectangles.
    Button::takesTapsNearby = false;
    // The wider test counts only if it found a button; otherwise the first hit stands.
    return refOf(isWithinButton(near) ? near : hit);
}

void Stage::forEachVisible(const Callback<void(const Ref<Widget>&)>& visit) { visitVisible(Root::instance(), visit); }

Vec2 Stage::pointerPosition() { return Pointer::instance().position(); }

Ref<TextInput> Stage::focus() { return state().focus.lock(); }

void Stage::setFocus(const Ref<TextInput>& input) {
    const Ref<TextInput> before = focus();
    if (before == input) return;
    // Stored before either input is told, since both ask focused() to learn whether they gained or
    // lost.
    state().focus = input;
    // The old input goes first because it stops the system's text input, which the new one then
    // starts. Its handlers may move the focus again, hence the second check below.
    if (before) before->focusChanged();
    if (input && input->focused()) input->focusChanged();
}

void Stage::registerFont(std::string_view name, Ref<Font> font) {
    state().fonts[std::string(name)] = std::move(font);
    chooseFont();
}

void Stage::setDefaultFont(std::string_view name) {
    state().defaultFont = name;
    chooseFont();
}

// May be asked before the first frame hook has chosen a font.
const Ref<Font>& Stage::font() {
    if (!state().font) chooseFont();
    return state().font;
}

void Stage::playSound(std::string_view url) {
    if (const Ref<PackageItem> item = Package::getItemByURL(url, Package::Prefer::Sound)) item->play();
}

Ref<SceneObject> Stage::sceneObject() { return lasting(state().stageObject, "Stage"); }

Ref<SceneObject> Stage::camera() {
    Ref<SceneObject> object = lasting(state().cameraObject, "Stage Camera");
    // The object outlives this call and may be found again later, so the component is added only
    // when absent.
    if (!object->getComponent<Camera>()) object->addComponent<Camera>();
    return object;
}

void DragDrop::startDrag(std::string_view iconUrl, int value) { Pointer::instance().carry(iconUrl, value); }

bool DragDrop::dragging() { return Pointer::instance().isCarrying(); }

void DragDrop::cancel() { Pointer::instance().stopCarrying(); }

}  // namespace platform::ui
