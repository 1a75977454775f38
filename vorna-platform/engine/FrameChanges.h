#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "vorna-platform/render/Damage.h"

namespace platform {

/// What a window redraws against what the player sees change, counted while asked: the pixels that each frame
/// redrew, and the pixels of the picture that it showed that differ from the picture of the frame before, read back
/// from the pictures themselves. For a measure of how closely the redrawing follows the change; reading back costs a
/// frame a few milliseconds, so it is off unless asked.
class FrameChanges {
public:
    struct Counts {
        int64_t frames = 0;
        /// Summed over the frames.
        int64_t redrawn = 0;
        int64_t changed = 0;
        /// Of the picture.
        int64_t pixels = 0;
    };

    /// From the next frame on; the picture that it shows is the first that the next is compared with.
    void start();
    /// Stops, and gives what was counted since `start`.
    Counts stop();
    bool counting() const { return _counting; }

    /// After a frame that redrew `redrawn`, in the picture's pixels, y down, and showed a picture of `width` x
    /// `height` pixels, which `read` copies, four bytes a pixel with alpha last, in any order of rows and colours. A
    /// frame that redrew nothing is not read.
    void add(std::span<const PixelRect> redrawn, int width, int height, const std::function<void(uint32_t*)>& read);
    /// The same for a picture that lies in the window's back buffer with its bottom left corner at (`left`,
    /// `bottom`), which stays there: it is copied out while the next frame runs, and counted after that frame, so
    /// that no frame waits for its copy.
    void addFromWindow(std::span<const PixelRect> redrawn, int left, int bottom, int width, int height);

private:
    bool _counting = false;
    /// Whether `_last` holds the picture of the frame before.
    bool _compared = false;
    int _width = 0;
    int _height = 0;
    std::vector<uint32_t> _last;
    std::vector<uint32_t> _now;
    /// Pixels of the frame that were redrawn, a byte each, so that rectangles that overlap count once.
    std::vector<uint8_t> _covered;
    Counts _counts;

    /// The buffers of the graphics card that the window's pictures are copied into, in turn, and the frame whose
    /// copy is under way.
    unsigned _copies[2] = {0, 0};
    size_t _copyBytes = 0;
    int _next = 0;
    struct Pending {
        std::vector<PixelRect> redrawn;
        int width = 0;
        int height = 0;
    };
    std::optional<Pending> _pending;
};

}  // namespace platform
