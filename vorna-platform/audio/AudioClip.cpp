/*
 * Works out how long a sound lasts from its headers, without decoding it. Bytes that start with
 * RIFF are walked chunk by chunk; others are read as MP3 frames whose durations are added up. Both
 * walks advance through `skip`, which throws once the bytes run out.
 */
#include "vorna-platform/audio/AudioClip.h"

#include <array>

namespace platform {

namespace {

[[noreturn]] void refuse() { throw AssetError("the sound is damaged, or neither MP3 nor WAV"); }

ByteSpan skip(ByteSpan bytes, size_t count) {
    if (count > bytes.size()) refuse();
    return bytes.subspan(count);
}

uint32_t littleEndianAt(ByteSpan bytes, size_t offset) {
    // Called only for its bounds check; the result is dropped.
    skip(bytes, offset + 4);
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 | uint32_t{bytes[offset + 3]} << 24;
}

double wavLength(ByteSpan bytes) {
    uint32_t bytesPerSecond = 0;
    for (ByteSpan chunk = skip(bytes, 12);;) {
        const size_t size = littleEndianAt(chunk, 4);
        const ByteSpan rest = skip(chunk, 8 + size);
        // The byte rate lies 8 bytes into the chunk's body, after the 8 of its header.
        if (asText(chunk).starts_with("fmt ")) bytesPerSecond = littleEndianAt(chunk, 16);
        // 176400 bytes at 88200 a second give 2 seconds.
        if (asText(chunk).starts_with("data") && bytesPerSecond > 0) return static_cast<double>(size) / bytesPerSecond;
        // Chunks are padded to an even size, so one of 5 bytes is followed by a filler byte.
        chunk = skip(rest, size % 2);
    }
}

struct Mp3Frame {
    size_t bytes;
    double seconds;
};

Mp3Frame mp3FrameAt(ByteSpan frame) {
    static constexpr std::array Mpeg1Kbps = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr std::array Mpeg2Kbps = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr std::array SampleRates = {44100, 48000, 32000, 0};
    // Sync bits, any version, layer three.
    if (frame.size() < 4 || frame[0] != 0xFF || (frame[1] & 0xE6) != 0xE2) refuse();
    const int version = frame[1] >> 3 & 3;
    const bool mpeg1 = version == 3;
    const int bitRate = (mpeg1 ? Mpeg1Kbps : Mpeg2Kbps).at(frame[2] >> 4) * 1000;
    const int sampleRate = SampleRates.at(frame[2] >> 2 & 3) / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    if (bitRate == 0 || sampleRate == 0) refuse();
    const int samples = mpeg1 ? 1152 : 576;
    // At 128 kbps and 44100 Hz, 144 * 128000 / 44100 gives 417 bytes, or 418 with the padding bit.
    return {static_cast<size_t>(samples / 8 * bitRate / sampleRate + (frame[2] >> 1 & 1)),
            static_cast<double>(samples) / sampleRate};
}

double mp3Length(ByteSpan bytes) {
    if (asText(bytes).starts_with("ID3") && bytes.size() >= 10) {
        // The tag's size has 7 bits to a byte: 0, 0, 2, 1 means 257.
        bytes = skip(bytes, 10 + (bytes[6] << 21 | bytes[7] << 14 | bytes[8] << 7 | bytes[9]));
    }
    double seconds = 0;
    do {
        const Mp3Frame frame = mp3FrameAt(bytes);
        seconds += frame.seconds;
        bytes = skip(bytes, frame.bytes);
    } while (!bytes.empty() && !asText(bytes).starts_with("TAG"));
    return seconds;
}

}  // namespace

// `_encoded` is declared before `_length`, so it is already filled when the length is read from
// it.
AudioClip::AudioClip(Bytes encoded)
    : _encoded(std::move(encoded)),
      _length(static_cast<float>(asText(_encoded).starts_with("RIFF") ? wavLength(_encoded) : mp3Length(_encoded))) {}

}  // namespace platform
