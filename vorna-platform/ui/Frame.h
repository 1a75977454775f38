#pragma once

#include <string>

namespace platform::ui {

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// Where a picture of a package lies in its texture. Lengths are design units, so a texture may be of any density.
struct Frame {
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
    };

    std::string name;
    /// The texture's file, such as "atlas0.png".
    std::string file;
    /// The whole picture, before its transparent border was trimmed.
    float width = 0, height = 0;
    /// The part of the whole picture that the texture holds.
    Area kept;
    /// The same part in the texture, from 0 to 1, with the origin at the top left.
    Area uv;
    /// The borders of the whole picture that keep their size when it is stretched; all zero for none.
    Insets slice;
};

}  // namespace platform::ui
