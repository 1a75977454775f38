#include "vorna-platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "vorna-platform/base/Numbers.h"
#include "vorna-platform/io/Asset.h"

namespace platform {

namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t Channels = 4;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

int bigEndianAt(ByteSpan bytes, size_t offset, size_t length) {
    if (offset + length > bytes.size()) throw AssetError("the picture is cut short");
    uint32_t value = 0;
    for (const uint8_t byte : bytes.subspan(offset, length)) value = value << 8 | byte;
    return static_cast<int>(value);
}

std::pair<int, int> jpegSize(ByteSpan bytes) {
    for (size_t at = 2;; at += 2 + bigEndianAt(bytes, at + 2, 2)) {
        const int marker = bigEndianAt(bytes, at, 2);
        const bool beginsFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
        if (beginsFrame) return {bigEndianAt(bytes, at + 7, 2), bigEndianAt(bytes, at + 5, 2)};
    }
}

std::array<uint8_t, Channels> bytesOf(Color color) {
    const auto byte = [](float channel) { return truncateTo<uint8_t>(channel * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void appendNumber(Bytes& bytes, size_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void appendChunk(Bytes& png, std::string_view type, ByteSpan data) {
    appendNumber(png, data.size());
    const size_t start = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    appendNumber(png, crc32_z(0, png.data() + start, png.size() - start));
}

/// Straight into the image's own pixels, so that a large picture is not held twice while it is decoded.
Image decodePng(ByteSpan encoded, int width, int height) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const auto damaged = [&] { return AssetError(fmt::format("the picture is damaged: {}", png.message)); };
    if (!png_image_begin_read_from_memory(&png, encoded.data(), encoded.size())) throw damaged();
    png.format = PNG_FORMAT_RGBA;
    Image image(width, height);
    // Reading to the end frees what libpng holds, and so does failing.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) throw damaged();
    return image;
}

/// The pixels of a longer row that make up each pixel of a shorter one, and their shares of it.
struct Taps {
    struct Tap {
        int first;
        int count;
        size_t shares;
    };
    std::vector<Tap> taps;
    std::vector<float> shares;
};

/// Pixel j of the shorter row covers [j, j + 1) of it, which is [j / ratio, (j + 1) / ratio) of the longer.
Taps tapsFor(int from, int to) {
    const double ratio = static_cast<double>(to) / from;
    Taps result;
    for (int j = 0; j < to; ++j) {
        const double start = j / ratio, end = std::min<double>(from, (j + 1) / ratio);
        const int first = std::min(static_cast<int>(start), from - 1);
        const int last = std::clamp(static_cast<int>(std::ceil(end)) - 1, first, from - 1);
        result.taps.push_back({first, last - first + 1, result.shares.size()});
        for (int i = first; i <= last; ++i) {
            const double covered = std::min<double>(end, i + 1) - std::max<double>(start, i);
            result.shares.push_back(static_cast<float>(std::max(0.0, covered) * ratio));
        }
    }
    return result;
}

void shrinkRow(const uint8_t* row, const Taps& across, float* into) {
    for (const auto& [first, count, shares] : across.taps) {
        std::array<float, Channels> sum{};
        const uint8_t* pixel = row + ptrdiff_t{Channels} * first;
        for (int k = 0; k < count; ++k, pixel += Channels) {
            const float share = across.shares[shares + k];
            for (size_t c = 0; c < Channels; ++c) sum[c] += share * pixel[c];
        }
        std::copy(sum.begin(), sum.end(), into);
        into += Channels;
    }
}

}  // namespace

Image::Image(int imageWidth, int imageHeight, Color fill)
    : width(imageWidth), height(imageHeight), pixels(Channels * imageWidth * imageHeight) {
    if (fill == Color::clear()) return;
    const auto pixel = bytesOf(fill);
    for (size_t at = 0; at < pixels.size(); at += Channels) std::memcpy(&pixels[at], pixel.data(), Channels);
}

std::pair<int, int> Image::measure(ByteSpan encoded) {
    std::pair<int, int> size;
    if (asText(encoded).starts_with(PngSignature)) {
        size = {bigEndianAt(encoded, 16, 4), bigEndianAt(encoded, 20, 4)};
    } else if (asText(encoded).starts_with("\xFF\xD8")) {
        size = jpegSize(encoded);
    } else {
        throw AssetError("the picture is neither PNG nor JPEG");
    }
    if (std::min(size.first, size.second) < 1 || std::max(size.first, size.second) > MaxSide) {
        throw AssetError(fmt::format("a picture cannot be {} x {} pixels", size.first, size.second));
    }
    return size;
}

Image Image::decode(ByteSpan encoded) {
    const auto [width, height] = measure(encoded);
    if (asText(encoded).starts_with(PngSignature)) return decodePng(encoded, width, height);
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_JPG);
    SDL_RWops* source = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    Surface surface(IMG_Load_RW(source, SDL_TRUE), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w != width || surface->h != height) {
        throw AssetError(fmt::format("the picture is damaged: {}", IMG_GetError()));
    }
    Image image(width, height);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                      image.pixels.data(), width * static_cast<int>(Channels));
    return image;
}

/// Flat artwork packs well without row filters, and this is many times faster than trying them all.
Bytes Image::encodePng() const {
    constexpr int Effort = 3;
    const size_t stride = Channels * width;
    Bytes rows((stride + 1) * height);
    for (int y = 0; y < height; ++y) std::memcpy(&rows[y * (stride + 1) + 1], &pixels.at(y * stride), stride);
    uLongf packedLength = compressBound(rows.size());
    Bytes packed(packedLength);
    compress2(packed.data(), &packedLength, rows.data(), rows.size(), Effort);

    Bytes header;
    appendNumber(header, width);
    appendNumber(header, height);
    // Eight bits a channel, colour with alpha, not interlaced.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    Bytes png = toBytes(PngSignature);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", ByteSpan(packed).first(packedLength));
    appendChunk(png, "IEND", {});
    return png;
}

// A row at a time, so that nothing larger than a row is held on the side. Each row of the picture is shrunk along
// once, though two rows of the result may share it.
Image Image::shrunk(int newWidth, int newHeight) const {
    newWidth = std::clamp(newWidth, 1, width);
    newHeight = std::clamp(newHeight, 1, height);
    const Taps across = tapsFor(width, newWidth), down = tapsFor(height, newHeight);
    Image result(newWidth, newHeight);
    const size_t rowLength = Channels * newWidth;
    std::vector<float> line(rowLength), sum(rowLength);
    int lineIsRow = -1;
    for (int y = 0; y < newHeight; ++y) {
        std::ranges::fill(sum, 0.0f);
        const auto& [first, count, shares] = down.taps[y];
        for (int row = first; row < first + count; ++row) {
            if (row != lineIsRow) shrinkRow(pixels.data() + Channels * width * row, across, line.data());
            lineIsRow = row;
            const float share = down.shares[shares + row - first];
            for (size_t i = 0; i < rowLength; ++i) sum[i] += share * line[i];
        }
        uint8_t* to = result.pixels.data() + rowLength * y;
        for (size_t i = 0; i < rowLength; ++i) to[i] = static_cast<uint8_t>(std::min(255.0f, sum[i] + 0.5f));
    }
    return result;
}

bool Image::savePng(const std::string& path) const { return writeFile(path, encodePng()); }

Color Image::at(int x, int y) const {
    const uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * width + x) * Channels);
    return Color::rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2], static_cast<float>(pixel[3]) / 255);
}

void Image::set(int x, int y, Color color) {
    std::memcpy(&pixels.at((static_cast<size_t>(y) * width + x) * Channels), bytesOf(color).data(), Channels);
}

}  // namespace platform
