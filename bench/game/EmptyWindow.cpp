// An empty window of the game's kind, which runs frames until it is closed.

#include "vorna-platform/engine/Window.h"

int main() {
    platform::Window window("empty", std::nullopt);
    window.run();
}
