#pragma once

#include <memory>

#include "vorna-platform/io/Asset.h"

namespace platform {

struct DecodedSound;

/// A sound or a piece of music. It is decoded only when a sound device first plays it.
class AudioClip : public Asset {
public:
    /// Takes MP3 or WAV. Raises `AssetError` when the bytes are neither.
    explicit AudioClip(Bytes encoded);

    /// In seconds.
    float length() const { return _length; }
    const Bytes& encoded() const { return _encoded; }

private:
    friend class AudioDevice;

    Bytes _encoded;
    float _length;
    std::shared_ptr<DecodedSound> _decoded;
};

}  // namespace platform
