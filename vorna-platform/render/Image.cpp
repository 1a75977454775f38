#include "vorna-platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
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

/// Takes a picture's rows from the top, and averages them into a smaller picture as they come, so that nothing larger
/// than a row of the picture is held on the side. Each pixel is the average of the area that it covers.
class Shrinker {
public:
    Shrinker(int width, int height, int newWidth, int newHeight)
        : _across(tapsFor(width, newWidth)),
          _down(tapsFor(height, newHeight)),
          _result(newWidth, newHeight),
          _rowLength(Channels * newWidth),
          _line(_rowLength) {
        // A row of the picture can share itself out among a few rows of the result; those are the ones open at once.
        std::vector<int> sharing(height);
        for (const Taps::Tap& tap : _down.taps) {
            for (int row = tap.first; row < tap.first + tap.count; ++row) ++sharing[row];
        }
        _open.resize(static_cast<size_t>(std::max(1, *std::ranges::max_element(sharing))) * _rowLength);
    }

    /// The next row of the picture, `width` pixels.
    void add(const uint8_t* row) {
        shrinkRow(row, _across, _line.data());
        const int newHeight = _result.height;
        for (int y = _done; y < newHeight && _down.taps[y].first <= _row; ++y) {
            const auto& [first, count, shares] = _down.taps[y];
            if (_row >= first + count) continue;
            const float share = _down.shares[shares + _row - first];
            float* sum = sumOf(y);
            for (size_t i = 0; i < _rowLength; ++i) sum[i] += share * _line[i];
        }
        for (; _done < newHeight && lastRowOf(_done) <= _row; ++_done) {
            float* sum = sumOf(_done);
            uint8_t* to = _result.pixels.data() + _rowLength * _done;
            for (size_t i = 0; i < _rowLength; ++i) to[i] = static_cast<uint8_t>(std::min(255.0f, sum[i] + 0.5f));
            std::fill_n(sum, _rowLength, 0.0f);
        }
        ++_row;
    }

    Image result() && { return std::move(_result); }

private:
    int lastRowOf(int y) const { return _down.taps[y].first + _down.taps[y].count - 1; }
    float* sumOf(int y) {
        const size_t rows = _open.size() / _rowLength;
        return _open.data() + (static_cast<size_t>(y) % rows) * _rowLength;
    }

    Taps _across;
    Taps _down;
    Image _result;
    size_t _rowLength;
    std::vector<float> _line;
    /// The sums of the rows of the result that have had some of their rows, and not yet all.
    std::vector<float> _open;
    int _row = 0;
    int _done = 0;
};

void premultiplyRows(uint8_t* pixels, int width, int height) {
    // Only the place of the alpha byte matters, and that is the same in both orders.
    constexpr auto Format = SDL_PIXELFORMAT_ARGB8888;
    SDL_PremultiplyAlpha(width, height, Format, pixels, width * 4, Format, pixels, width * 4);
}

/// What libpng needs beside the bytes. Its failures jump back to where reading began, past nothing that needs to be
/// destroyed.
struct PngReading {
    ByteSpan encoded;
    size_t at = 0;
    std::array<char, 200> message{};
};

void readPngBytes(png_structp png, png_bytep into, size_t length) {
    auto& reading = *static_cast<PngReading*>(png_get_io_ptr(png));
    if (length > reading.encoded.size() - reading.at) png_error(png, "the picture is cut short");
    std::memcpy(into, reading.encoded.data() + reading.at, length);
    reading.at += length;
}

[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    auto& reading = *static_cast<PngReading*>(png_get_error_ptr(png));
    std::snprintf(reading.message.data(), reading.message.size(), "%s", message);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// Reads a PNG that is not interlaced a row at a time into `shrinker`, in red, green, blue and alpha, premultiplied if
/// asked. False, with the reason in `reading`, if it is damaged, or 0 if it is interlaced.
bool readPngRows(PngReading& reading, Shrinker& shrinker, uint8_t* row, bool premultiplied) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(reading.message.data(), reading.message.size(), "out of memory");
        return false;
    }
    // NOLINTNEXTLINE(cert-err52-cpp): libpng reports its failures so; nothing between here and it needs destroying.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &reading, readPngBytes);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        png_destroy_read_struct(&png, &info, nullptr);
        reading.message[0] = 0;
        return false;
    }
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    for (int y = 0; y < height; ++y) {
        png_read_row(png, row, nullptr);
        if (premultiplied) premultiplyRows(row, width, 1);
        shrinker.add(row);
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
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

Image Image::decode(ByteSpan encoded, int mostWidth, int mostHeight, Alpha alpha) {
    const auto [width, height] = measure(encoded);
    const bool premultiplied = alpha == Alpha::premultiplied;
    const bool smaller = mostWidth < width || mostHeight < height;
    if (smaller && asText(encoded).starts_with(PngSignature)) {
        Shrinker shrinker(width, height, std::clamp(mostWidth, 1, width), std::clamp(mostHeight, 1, height));
        Bytes row(Channels * width);
        PngReading reading{encoded};
        if (readPngRows(reading, shrinker, row.data(), premultiplied)) return std::move(shrinker).result();
        if (reading.message[0] != 0)
            throw AssetError(fmt::format("the picture is damaged: {}", reading.message.data()));
    }
    // At its own size, or an interlaced PNG or a JPEG: whole, and then shrunk.
    Image image = decode(encoded);
    if (premultiplied) image.premultiply();
    return smaller ? image.shrunk(mostWidth, mostHeight) : image;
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

Image Image::shrunk(int newWidth, int newHeight) const {
    Shrinker shrinker(width, height, std::clamp(newWidth, 1, width), std::clamp(newHeight, 1, height));
    for (int y = 0; y < height; ++y) shrinker.add(pixels.data() + Channels * width * y);
    return std::move(shrinker).result();
}

void Image::premultiply() { premultiplyRows(pixels.data(), width, height); }

bool Image::savePng(const std::string& path) const { return writeFile(path, encodePng()); }

Color Image::at(int x, int y) const {
    const uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * width + x) * Channels);
    return Color::rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2], static_cast<float>(pixel[3]) / 255);
}

void Image::set(int x, int y, Color color) {
    std::memcpy(&pixels.at((static_cast<size_t>(y) * width + x) * Channels), bytesOf(color).data(), Channels);
}

}  // namespace platform
