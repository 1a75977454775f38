/*
 * Draws a canvas into an image through the shared `Renderer`, with or without a window. Each
 * render makes sure that a graphics context is current before it first asks for the `Renderer`,
 * whose constructor already calls OpenGL. The kept variant also draws the same list in full and
 * compares the two pictures, so it checks the partial redraw as well as returning its result.
 */
#include "vorna-platform/render/Offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL_video.h>

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "vorna-platform/engine/Application.h"
#include "vorna-platform/render/Renderer.h"

namespace platform {

namespace {

/// Uses the window's context where there is one, and otherwise makes one that needs no surface.
void ensureContext() {
    // The second test finds the context that an earlier call made current on this thread, so it is
    // made once.
    if (SDL_GL_GetCurrentContext() || eglGetCurrentContext() != EGL_NO_CONTEXT) return;
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const bool ready = eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API);
    const EGLContext context =
        ready ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes) : EGL_NO_CONTEXT;
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        throw std::runtime_error("cannot draw off screen: install libegl-mesa0 and libgl1-mesa-dri");
    }
}

}  // namespace

Image Offscreen::render(const Canvas& canvas, Color background) {
    ensureContext();
    return Renderer::instance().renderToImage(canvas.drawList(), background);
}

Image Offscreen::renderScreenKept(int* differing) {
    Canvas canvas;
    Application::draw(canvas);
    ensureContext();
    Renderer& renderer = Renderer::instance();
    // Returns false when nothing changed; the kept picture then still stands and is compared all
    // the same.
    renderer.renderKept(canvas.drawList(), Color::black());
    Image kept = renderer.keptImage(Color::black());
    const Image whole = renderer.renderToImage(canvas.drawList(), Color::black());
    int beyond = 0;
    int firstX = -1, firstY = -1;
    if (differing) *differing = 0;
    for (size_t at = 0; at < kept.pixels.size(); at += 4) {
        // Counts any difference, even one within `Tolerance`.
        if (differing && std::memcmp(&kept.pixels[at], &whole.pixels[at], 4) != 0) ++*differing;
        for (size_t channel = 0; channel < 4; ++channel) {
            if (std::abs(kept.pixels[at + channel] - whole.pixels[at + channel]) <= Tolerance) continue;
            if (beyond++ == 0) {
                // `at` counts bytes, four to a pixel: at 1000 in a picture 100 wide, pixel 250 is
                // (50, 2).
                firstX = static_cast<int>(at / 4) % kept.width;
                firstY = static_cast<int>(at / 4) / kept.width;
            }
            // One channel is enough: a pixel counts once.
            break;
        }
    }
    // At 100 x 100, 5 pixels pass (10000 is not more than 10000) and 6 raise. Below 2000 pixels in
    // all, a single one raises.
    if (beyond * DifferingPixels > kept.width * kept.height) {
        throw std::runtime_error(
            fmt::format("what changed was not all redrawn: {} pixels differ from drawing it all, the first at ({}, {})",
                        beyond, firstX, firstY));
    }
    return kept;
}

Image Offscreen::renderScreen() {
    Canvas canvas;
    Application::draw(canvas);
    return render(canvas);
}

}  // namespace platform
