// Shows the sample scene in a window and prints a line for everything that happens to it; a square marks the last tap.
// With a file name, it draws the scene there instead, with no display, at a width and height and with the square at a
// place if they follow. Before them, --copies-whole has the window copy its whole picture to show it, and --hardware
// or --software has it act as on such a renderer. The window's first line says how it shows its frames.

#include <fmt/format.h>

#include <optional>
#include <string>

#include "tests/support/scene/SampleScene.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/engine/Window.h"
#include "vorna-platform/render/Offscreen.h"

using namespace platform;

namespace {

constexpr int Width = 450;
constexpr int Height = 800;
constexpr float MarkSide = 60;
constexpr Color MarkColor = Color::rgb(0xd030c0);

std::optional<Vec2> mark;

void drawMark(Canvas& canvas) {
    if (mark) canvas.fillRect({mark->x - MarkSide / 2, mark->y - MarkSide / 2, MarkSide, MarkSide}, MarkColor);
}

void say(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

void reportFrame() {
    static Vec2 size;
    if (std::exchange(size, Screen::size()) != Screen::size()) say(fmt::format("size {} {}", size.x, size.y));
    if (Application::frameCount() == 3) say("shown");
    if (Application::isPaused()) say("frame while paused");
    if (Input::keyReleased(Key::Escape)) say("escape");
    for (const InputEvent& event : Input::events()) {
        if (event.type == InputEvent::Type::PointerUp) {
            mark = event.position;
            say(fmt::format("tap {} {}", event.position.x, event.position.y));
        }
        if (event.type == InputEvent::Type::Wheel) say(fmt::format("wheel {}", event.wheel));
        if (event.type == InputEvent::Type::Text) say("text " + event.text);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const testing_support::SampleScene scene;
    Application::addPainter(DrawLayer::Ui, [&scene](Canvas& canvas) { scene.draw(canvas); });
    Application::addPainter(DrawLayer::Ui, &drawMark);
    bool copiesWhole = false;
    std::optional<bool> software;
    int first = 1;
    for (; first < argc && std::string_view(argv[first]).starts_with("--"); ++first) {
        const std::string_view option = argv[first];
        copiesWhole = copiesWhole || option == "--copies-whole";
        if (option == "--hardware" || option == "--software") software = option == "--software";
    }
    if (argc > first) {
        const auto number = [&](int at, int otherwise) { return argc > at ? std::stoi(argv[at]) : otherwise; };
        Screen::setSize(number(first + 1, Width), number(first + 2, Height));
        if (argc > first + 4) mark = Vec2{float(number(first + 3, 0)), float(number(first + 4, 0))};
        return Offscreen::renderScreen().savePng(argv[first]) ? 0 : 1;
    }
    Window window("sample", Vec2{Width, Height});
    window.copiesWholePicture = copiesWhole;
    window.rendersInSoftware = software;
    say(fmt::format("presenting {}", nameOf(window.presenting())));
    Input::startTextInput({0, 0, 1, 1});
    Application::addHook(Phase::Scripts, &reportFrame);
    Application::onPause.add([](bool paused) { say(paused ? "pause" : "resume"); });
    Application::onQuit.add([] { say("quit"); });
    window.run();
    return 0;
} catch (const std::exception& error) {
    say(error.what());
    return 1;
}
