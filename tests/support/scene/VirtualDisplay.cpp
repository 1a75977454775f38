/*
 * Keeps an Xvfb process running for as long as the object lives and works on it from outside.
 * Input goes through xdotool as a further process, while closing a window and capturing the screen
 * each open a brief Xlib connection. All of them reach the server by `_name`.
 */
#include "tests/support/scene/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

#include <csignal>

namespace testing_support {

namespace {

auto connectTo(const std::string& name) {
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(name.c_str()), XCloseDisplay);
    if (!display) throw std::runtime_error("cannot reach the display " + name);
    return display;
}

}  // namespace

// With -displayfd 1 the server picks a free number and prints it once it accepts connections, so
// reading that line also waits for it: "99" becomes ":99". `_server` must stay declared before
// `_name`.
VirtualDisplay::VirtualDisplay(int width, int height)
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               fmt::format("{}x{}x24", width, height)}),
      _name(":" + _server.readLine().value()) {}

VirtualDisplay::~VirtualDisplay() {
    // The server doesn't end by itself, so waiting without this signal would hang.
    _server.signal(SIGTERM);
    _server.wait();
}

Process::Options VirtualDisplay::options() const {
    // The window system's libraries keep memory that a leak check would report.
    return {{"DISPLAY=" + _name, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=none",
             "LSAN_OPTIONS=detect_leaks=0"}};
}

std::string VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(arguments, options());
    std::string answer = tool.readLine().value_or("");
    if (tool.wait() != 0) throw std::runtime_error("xdotool " + arguments.at(1) + " failed");
    return answer;
}

void VirtualDisplay::close(const std::string& window) const {
    const auto display = connectTo(_name);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // Without a window manager, nobody else sends this request to the program.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // The event may sit in Xlib's buffer until `display` is closed on return, which flushes it.
    XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}

platform::Image VirtualDisplay::capture() const {
    const auto display = connectTo(_name);
    platform::Image image(XDisplayWidth(display.get(), 0), XDisplayHeight(display.get(), 0));
    XImage* screen = XGetImage(display.get(), XDefaultRootWindow(display.get()), 0, 0, image.width, image.height,
                               AllPlanes, ZPixmap);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // At the screen's depth of 24, a pixel is laid out as 0xRRGGBB, which `Color::rgb`
            // takes.
            image.set(x, y, platform::Color::rgb(static_cast<uint32_t>(XGetPixel(screen, x, y))));
        }
    }
    XDestroyImage(screen);
    return image;
}

}  // namespace testing_support
