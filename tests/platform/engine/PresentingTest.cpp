#include "vorna-platform/engine/Presenting.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

using enum PresentingFacts::Interface;

constexpr std::string_view Llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
constexpr std::string_view Card = "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)";

TEST(Presenting, TellsASoftwareRendererByItsName) {
    for (const std::string_view software : {Llvmpipe, std::string_view("softpipe"), std::string_view("Mesa swrast"),
                                            std::string_view("Software Rasterizer")}) {
        EXPECT_TRUE(isSoftwareRenderer(software)) << software;
    }
    for (const std::string_view card : {Card, std::string_view("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"),
                                        std::string_view("NVIDIA GeForce GTX 1060/PCIe/SSE2"), std::string_view("")}) {
        EXPECT_FALSE(isSoftwareRenderer(card)) << card;
    }
}

TEST(Presenting, ListsAnExtensionOnlyByItsWholeName) {
    EXPECT_TRUE(listsExtension("GLX_ARB_a GLX_MESA_copy_sub_buffer GLX_b", "GLX_MESA_copy_sub_buffer"));
    EXPECT_TRUE(listsExtension("GLX_MESA_copy_sub_buffer", "GLX_MESA_copy_sub_buffer"));
    EXPECT_FALSE(listsExtension("GLX_MESA_copy_sub_buffer_2 XGLX_MESA_copy_sub_buffer", "GLX_MESA_copy_sub_buffer"));
    EXPECT_FALSE(listsExtension("", "EGL_EXT_buffer_age"));
}

/// The renderer as it calls itself, what the window system lists and which interface it is: the way it is shown.
TEST(Presenting, IsDecidedByTheRendererAndWhatTheWindowSystemLists) {
    constexpr std::string_view GlxLists = "GLX_ARB_create_context GLX_MESA_copy_sub_buffer GLX_OML_swap_method";
    // As Mesa lists them for EGL on a virtual X server, and on a graphics card under Wayland.
    constexpr std::string_view EglPlain = "EGL_KHR_create_context EGL_KHR_fence_sync EGL_KHR_surfaceless_context";
    constexpr std::string_view EglDamage =
        "EGL_EXT_buffer_age EGL_EXT_swap_buffers_with_damage EGL_KHR_swap_buffers_with_damage";
    const PresentingChoice parts{.way = Presenting::ShowParts};
    const PresentingChoice whole{};
    const PresentingChoice aged{.way = Presenting::SwapDamaged, .swapsDamage = true, .asksBufferAge = true};
    struct Case {
        std::string_view renderer;
        PresentingFacts::Interface interface;
        std::string_view extensions;
        bool canPreserve;
        PresentingChoice expected;
    };
    const Case cases[] = {
        // GLX: parts in place only in software, where a swap is a copy; on a card, swapped at the refresh.
        {Llvmpipe, Glx, GlxLists, false, parts},
        {Llvmpipe, Glx, "GLX_ARB_create_context", false, whole},
        {Card, Glx, GlxLists, false, whole},
        // EGL on a card: only what changed since the back buffer was shown, as its age or a kept buffer tells.
        {Card, Egl, EglDamage, false, aged},
        {Card, Egl, "EGL_EXT_buffer_age", true, {.way = Presenting::SwapDamaged, .asksBufferAge = true}},
        {Card,
         Egl,
         "EGL_KHR_partial_update EGL_KHR_swap_buffers_with_damage",
         false,
         {.way = Presenting::SwapDamaged, .swapsDamage = true, .setsDamageRegion = true, .asksBufferAge = true}},
        {Card, Egl, EglPlain, true, {.way = Presenting::SwapDamaged}},
        {Card, Egl, EglPlain, false, whole},
        {Card, Egl, "EGL_EXT_swap_buffers_with_damage", false, {.swapsDamage = true}},
        // In software, where copying a part costs about what drawing it does, a kept back buffer is drawn into.
        {Llvmpipe, Egl, EglPlain, true, {.way = Presenting::SwapInPlace}},
        {Llvmpipe, Egl, EglDamage, true, {.way = Presenting::SwapInPlace, .swapsDamage = true}},
        {Llvmpipe, Egl, EglDamage, false, aged},
        {Llvmpipe, Egl, EglPlain, false, whole},
        // Another window system, or none that could be asked.
        {Llvmpipe, None, "", false, whole},
        {Card, None, "", false, whole},
    };
    for (const Case& each : cases) {
        const PresentingFacts facts{isSoftwareRenderer(each.renderer), each.interface, each.extensions,
                                    each.canPreserve};
        const PresentingChoice chosen = choosePresenting(facts);
        EXPECT_EQ(chosen, each.expected) << each.renderer << " / " << each.extensions << " / " << each.canPreserve
                                         << ": " << nameOf(chosen.way);
    }
}

/// A back buffer shown some swaps ago lacks what those swaps after it showed anew.
TEST(Presenting, BringsABackBufferOfAKnownAgeUpToDate) {
    const PixelRect a{0, 0, 16, 16}, b{16, 0, 32, 16}, c{0, 16, 16, 32};
    SwapHistory swaps;
    EXPECT_EQ(swaps.staleIn(1), std::vector<PixelRect>{});
    EXPECT_EQ(swaps.staleIn(2), std::nullopt);
    swaps.swapped({}, true);
    swaps.swapped(std::vector{a}, false);
    swaps.swapped(std::vector{b, c}, false);
    EXPECT_EQ(swaps.staleIn(0), std::nullopt);
    EXPECT_EQ(swaps.staleIn(1), std::vector<PixelRect>{});
    EXPECT_EQ(swaps.staleIn(2), (std::vector{b, c}));
    EXPECT_EQ(swaps.staleIn(3), (std::vector{b, c, a}));
    // From before the swap that showed everything anew.
    EXPECT_EQ(swaps.staleIn(4), std::nullopt);
    for (int more = 0; more < SwapHistory::Kept; ++more) swaps.swapped(std::vector{a}, false);
    EXPECT_EQ(swaps.staleIn(SwapHistory::Kept + 1), std::vector(SwapHistory::Kept, a));
    EXPECT_EQ(swaps.staleIn(SwapHistory::Kept + 2), std::nullopt);
}

}  // namespace
