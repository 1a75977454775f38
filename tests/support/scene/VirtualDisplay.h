#pragma once

#include "tests/support/process/Process.h"
#include "vorna-platform/render/Image.h"

namespace testing_support {

/// An X server of the test's own, without a window manager.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

    /// For a program that is to appear on this display, on a machine without sound.
    Process::Options options() const;
    /// Runs xdotool, and gives the first line that it prints.
    std::string xdotool(std::vector<std::string> arguments) const;
    /// What a click on the close button of the window with this id does.
    void close(const std::string& window) const;
    platform::Image capture() const;

private:
    Process _server;
    std::string _name;
};

}  // namespace testing_support
