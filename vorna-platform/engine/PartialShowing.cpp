/*
 * Finds out at run time whether GLX can copy a rectangle of the back buffer to the window, and
 * wraps that call in a function. Each check that fails gives an empty function, so the result must
 * be tested before it is called. The display and drawable are read from the current context once
 * and kept in the result, which therefore serves only this window.
 */
#include "vorna-platform/engine/PartialShowing.h"

// Apart from the rest of the window: the window system's headers define words that the rest uses.
#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

namespace platform {

ShowPart findPartialShowing(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know the layout of the struct, and refuses to fill it in without
    // one.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    // Looked up, as the window system may draw through another interface altogether.
    const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    using Drawable = unsigned long;
    const auto currentContext = reinterpret_cast<void* (*)()>(find("glXGetCurrentContext"));
    const auto currentDisplay = reinterpret_cast<void* (*)()>(find("glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<Drawable (*)()>(find("glXGetCurrentDrawable"));
    const auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(find("glXQueryContext"));
    const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(find("glXQueryExtensionsString"));
    const auto copySubBuffer =
        reinterpret_cast<void (*)(void*, Drawable, int, int, int, int)>(find("glXCopySubBufferMESA"));
    // A found address proves little: GLX may hand one out for a function that the driver lacks, so
    // the extension list is still asked below.
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !extensions || !copySubBuffer) {
        return nullptr;
    }
    void* const display = currentDisplay();
    const Drawable drawable = currentDrawable();
    // Another window's context may be current, and its drawable would then be the one copied.
    if (!currentContext() || display != info.info.x11.display || drawable != info.info.x11.window) return nullptr;
    constexpr int ScreenOfContext = 0x800C;
    int screen = 0;
    if (queryContext(display, currentContext(), ScreenOfContext, &screen) != 0) return nullptr;
    const char* const listed = extensions(display, screen);
    const std::string_view names = listed ? listed : "";
    constexpr std::string_view Wanted = "GLX_MESA_copy_sub_buffer";
    bool found = false;
    // Only a whole name counts: where the wanted text is just the start of a longer name, no space
    // follows it and the search goes on.
    for (size_t at = names.find(Wanted); at != names.npos && !found; at = names.find(Wanted, at + 1)) {
        const size_t end = at + Wanted.size();
        found = (at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' ');
    }
    if (!found) return nullptr;
    return [=](int left, int bottom, int width, int height) {
        copySubBuffer(display, drawable, left, bottom, width, height);
    };
}

}  // namespace platform
