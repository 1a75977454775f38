/*
 * Finds out through which interface the current drawing context shows its window and fills a
 * `WindowSystem` with facts and callables for it. `findWindowSystem` asks EGL first and turns to
 * GLX only on X11 with no EGL context current; where neither answers, the interface stays `None`
 * and the callables stay empty. The callables hold the display and the surface or drawable that
 * are current during the search, so the window's context must be current by then, and they serve
 * that one surface only.
 */
#include "vorna-platform/engine/WindowSystem.h"

// Apart from the rest of the window: the window system's headers define words that the rest uses.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

namespace platform {

namespace {

/// What EGL offers, where SDL made the context through it, on X or on Wayland.
void findEgl(WindowSystem& system) {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    // Leaving here keeps the interface at `None`; GLX is not tried afterwards.
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return;
    system.interface = PresentingFacts::Interface::Egl;
    const char* const listed = eglQueryString(display, EGL_EXTENSIONS);
    system.extensions = listed ? listed : "";

    // These start at zero so that a failure in any step below ends as "cannot preserve".
    EGLint configId = 0, found = 0, surfaceType = 0;
    EGLConfig config = nullptr;
    if (eglQueryContext(display, eglGetCurrentContext(), EGL_CONFIG_ID, &configId)) {
        // EGL ignores all other criteria once an id is given, so this matches just the config that
        // the context was made with.
        const EGLint byId[] = {EGL_CONFIG_ID, configId, EGL_NONE};
        if (eglChooseConfig(display, byId, &config, 1, &found) && found == 1) {
            eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &surfaceType);
        }
    }
    system.canPreserve = (surfaceType & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) != 0;
    // Captured by value, as the callables outlive this function. EGL refuses this attribute on a
    // surface whose config lacks the bit tested above.
    system.preserve = [=] {
        return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
    };
    // Either extension brings the age query, under the same attribute value.
    const bool hasAge = listsExtension(system.extensions, "EGL_EXT_buffer_age") ||
                        listsExtension(system.extensions, "EGL_KHR_partial_update");
    if (hasAge) {
        system.bufferAge = [=] {
            // A failed query reads as 0, like a buffer whose contents are undefined.
            EGLint age = 0;
            return eglQuerySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) ? age : 0;
        };
    }

    using WithRects = EGLBoolean (*)(EGLDisplay, EGLSurface, const EGLint*, EGLint);
    const auto find = [](const char* name) { return reinterpret_cast<WithRects>(eglGetProcAddress(name)); };
    // EGL counts rectangles while the span counts numbers: 8 numbers make 2 rectangles.
    const auto count = [](WindowRects rects) { return static_cast<EGLint>(rects.size() / 4); };
    // The list is checked before the lookup because `eglGetProcAddress` may return an address even
    // for a function that the display does not support.
    if (listsExtension(system.extensions, "EGL_KHR_partial_update")) {
        if (const WithRects setRegion = find("eglSetDamageRegionKHR")) {
            system.setDamageRegion = [=](WindowRects rects) {
                setRegion(display, surface, rects.data(), count(rects));
            };
        }
    }
    // Both extensions have the same signature, so one pointer serves. The EXT name is tried only
    // when the KHR one is not listed or not found.
    WithRects swap = nullptr;
    if (listsExtension(system.extensions, "EGL_KHR_swap_buffers_with_damage")) {
        swap = find("eglSwapBuffersWithDamageKHR");
    }
    if (!swap && listsExtension(system.extensions, "EGL_EXT_swap_buffers_with_damage")) {
        swap = find("eglSwapBuffersWithDamageEXT");
    }
    if (swap) system.swapWithDamage = [=](WindowRects rects) { swap(display, surface, rects.data(), count(rects)); };
}

// GLX types are spelled out as plain pointers and `unsigned long`, so its headers are not needed.
// Each return before `interface` is set leaves `system` as it came in.
void findGlx(WindowSystem& system, const SDL_SysWMinfo& info) {
    // Looked up, as the window system may draw through another interface altogether.
    const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    using Drawable = unsigned long;
    const auto currentContext = reinterpret_cast<void* (*)()>(find("glXGetCurrentContext"));
    const auto currentDisplay = reinterpret_cast<void* (*)()>(find("glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<Drawable (*)()>(find("glXGetCurrentDrawable"));
    const auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(find("glXQueryContext"));
    const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(find("glXQueryExtensionsString"));
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !extensions) return;
    void* const display = currentDisplay();
    const Drawable drawable = currentDrawable();
    // The callable below draws to the current drawable, so that must be the very window, on the
    // same display connection, that SDL reports.
    if (!currentContext() || display != info.info.x11.display || drawable != info.info.x11.window) return;
    constexpr int ScreenOfContext = 0x800C;
    int screen = 0;
    // `glXQueryContext` returns 0 on success. The screen is needed because GLX lists its
    // extensions for each screen.
    if (queryContext(display, currentContext(), ScreenOfContext, &screen) != 0) return;
    system.interface = PresentingFacts::Interface::Glx;
    const char* const listed = extensions(display, screen);
    system.extensions = listed ? listed : "";
    const auto copySubBuffer =
        reinterpret_cast<void (*)(void*, Drawable, int, int, int, int)>(find("glXCopySubBufferMESA"));
    // As with EGL, an address alone does not prove support, so the list must name the extension
    // too.
    if (!copySubBuffer || !listsExtension(system.extensions, "GLX_MESA_copy_sub_buffer")) return;
    system.showPart = [=](int left, int bottom, int width, int height) {
        copySubBuffer(display, drawable, left, bottom, width, height);
    };
}

}  // namespace

WindowSystem findWindowSystem(SDL_Window* window) {
    WindowSystem system;
    SDL_SysWMinfo info;
    // SDL reads the version from the struct before it fills it in, and the call fails without it.
    SDL_VERSION(&info.version);
    const bool known = SDL_GetWindowWMInfo(window, &info) == SDL_TRUE;
    // `info` holds nothing usable when the call failed, so `known` guards each read of it.
    system.onWayland = known && info.subsystem == SDL_SYSWM_WAYLAND;
    // Asked first: through EGL, the names of the other interface would find functions that do nothing.
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) {
        findEgl(system);
    } else if (known && info.subsystem == SDL_SYSWM_X11) {
        findGlx(system, info);
    }
    return system;
}

}  // namespace platform
