#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "vorna-platform/render/Damage.h"

namespace platform {

/// How a window's changed frame reaches the display.
enum class Presenting {
    /// The window's back buffer is the kept picture: what changed is drawn into it, and each rectangle is shown as it
    /// is drawn, with no swap. A swap of a software renderer is itself a copy of the whole picture, so this copies
    /// the least; but it waits for no refresh.
    ShowParts,
    /// The window's back buffer, which the surface keeps through a swap, is the kept picture: what changed is drawn
    /// into it, and it is swapped, with the damage where the window system takes it.
    SwapInPlace,
    /// The picture is kept aside; a back buffer whose content is known (by its age, or as the surface keeps it) gets
    /// only what changed since it was shown, and is swapped with the damage where the window system takes it.
    SwapDamaged,
    /// The picture is kept aside, copied whole to the back buffer and swapped, at the display's refresh.
    SwapWhole,
};

std::string_view nameOf(Presenting presenting);

/// Whether the renderer that calls itself so (its `GL_RENDERER` string) draws on the processor.
bool isSoftwareRenderer(std::string_view renderer);

/// What decides the way a window is shown.
struct PresentingFacts {
    enum class Interface { None, Glx, Egl };

    bool software = false;
    Interface interface = Interface::None;
    /// The extensions that the interface lists, separated by spaces.
    std::string_view extensions;
    /// Whether the window's surface can keep its back buffer through a swap (`EGL_SWAP_BEHAVIOR_PRESERVED_BIT`).
    bool canPreserve = false;
};

/// The way, and which of the window system's means it uses.
struct PresentingChoice {
    Presenting way = Presenting::SwapWhole;
    /// The swap takes the damage (`eglSwapBuffersWithDamage`).
    bool swapsDamage = false;
    /// The window system is told, before drawing, which part of the back buffer changes (`eglSetDamageRegionKHR`).
    bool setsDamageRegion = false;
    /// The back buffer's age is asked of the window system; otherwise, swapping damaged, the surface keeps its back
    /// buffer, so that after a swap it holds the picture just shown.
    bool asksBufferAge = false;

    bool operator==(const PresentingChoice&) const = default;
};

/// Whether the space-separated `list` has `name`.
bool listsExtension(std::string_view list, std::string_view name);

PresentingChoice choosePresenting(const PresentingFacts& facts);

/// What the window's last swaps showed anew, so that a back buffer of a known age can be brought up to date from the
/// kept picture with only the parts in which it differs.
class SwapHistory {
public:
    /// Swaps whose changes are kept: an older back buffer is brought up to date whole.
    static constexpr int Kept = 4;

    /// After a swap that showed `changed` anew, or everything when `whole`.
    void swapped(std::span<const PixelRect> changed, bool whole);
    /// Where a back buffer that was shown `age` swaps ago differs from the picture of the last swap; none when that
    /// is not known (an age of 0, or older than what is kept) and all of it is to be drawn.
    std::optional<std::vector<PixelRect>> staleIn(int age) const;

private:
    struct Swap {
        std::vector<PixelRect> changed;
        bool whole;
    };
    /// The latest first.
    std::vector<Swap> _swaps;
};

}  // namespace platform
