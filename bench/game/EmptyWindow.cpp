// An empty window of the game's kind, which runs frames until it is closed. It draws each frame whole, as the game's
// window did before it kept its picture.

#include "vorna-platform/engine/Window.h"

int main() {
    platform::Window window("empty", std::nullopt);
    window.drawsEveryFrameWhole = true;
    window.run();
}
