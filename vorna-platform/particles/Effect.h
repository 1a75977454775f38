#pragma once

#include <string>
#include <string_view>

#include "vorna-platform/engine/SceneObject.h"

namespace platform {

/// Gives the PNG of the picture that an emitter names, at whatever resolution; none when there is no such picture.
using PictureSource = Callback<std::optional<Bytes>(const std::string& picture)>;

/// Checks an effect's source (see docs/effects.md) and packs it with its pictures as a payload of `AssetKind::Effect`.
/// A mistake raises `AssetError` with "FILE:LINE: what is wrong".
Bytes packEffect(std::string_view source, std::string_view fileName, const PictureSource& pictures);

/// The template of a packed effect. Its first child carries the first emitter, and has the others as its children.
/// One unit is 100 design pixels.
Ref<SceneObject> decodeEffect(Bytes payload);

}  // namespace platform
