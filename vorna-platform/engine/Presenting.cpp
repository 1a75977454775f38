#include "vorna-platform/engine/Presenting.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace platform {

std::string_view nameOf(Presenting presenting) {
    switch (presenting) {
        case Presenting::ShowParts: return "parts shown in place";
        case Presenting::SwapInPlace: return "swapped in place";
        case Presenting::SwapDamaged: return "swapped with what changed";
        case Presenting::SwapWhole: return "swapped whole";
    }
    return "";
}

bool isSoftwareRenderer(std::string_view renderer) {
    std::string lower(renderer);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // What the rasterisers that run on the processor call themselves.
    static constexpr std::array<std::string_view, 5> Names{"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                                           "software renderer"};
    return std::ranges::any_of(Names, [&](std::string_view name) { return lower.find(name) != lower.npos; });
}

bool listsExtension(std::string_view list, std::string_view name) {
    for (size_t at = list.find(name); at != list.npos; at = list.find(name, at + 1)) {
        const size_t end = at + name.size();
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
    }
    return false;
}

PresentingChoice choosePresenting(const PresentingFacts& facts) {
    using enum PresentingFacts::Interface;
    const auto lists = [&](std::string_view name) { return listsExtension(facts.extensions, name); };
    // On a graphics card a swap costs little and waits for the refresh; in software it copies the picture, which
    // showing only the changed parts of the back buffer spares.
    if (facts.interface == Glx) {
        if (facts.software && lists("GLX_MESA_copy_sub_buffer")) return {.way = Presenting::ShowParts};
        return {};
    }
    if (facts.interface != Egl) return {};
    PresentingChoice choice;
    choice.swapsDamage = lists("EGL_KHR_swap_buffers_with_damage") || lists("EGL_EXT_swap_buffers_with_damage");
    const bool partialUpdate = lists("EGL_KHR_partial_update");
    if (facts.software && facts.canPreserve) {
        // In software a copy of each changed part costs about as much as drawing it, and a kept buffer simply stays.
        choice.way = Presenting::SwapInPlace;
    } else if (partialUpdate || lists("EGL_EXT_buffer_age")) {
        choice.way = Presenting::SwapDamaged;
        choice.asksBufferAge = true;
        choice.setsDamageRegion = partialUpdate;
    } else if (facts.canPreserve) {
        choice.way = Presenting::SwapDamaged;
    }
    return choice;
}

void SwapHistory::swapped(std::span<const PixelRect> changed, bool whole) {
    if (_swaps.size() == Kept) _swaps.pop_back();
    _swaps.insert(_swaps.begin(), Swap{{changed.begin(), changed.end()}, whole});
}

std::optional<std::vector<PixelRect>> SwapHistory::staleIn(int age) const {
    if (age < 1 || static_cast<size_t>(age - 1) > _swaps.size()) return std::nullopt;
    std::vector<PixelRect> stale;
    for (size_t at = 0; at + 1 < static_cast<size_t>(age); ++at) {
        if (_swaps[at].whole) return std::nullopt;
        stale.insert(stale.end(), _swaps[at].changed.begin(), _swaps[at].changed.end());
    }
    return stale;
}

}  // namespace platform
