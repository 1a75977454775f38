#include "vorna-platform/ui/Descriptor.h"

#include <bit>
#include <cmath>
#include <stdexcept>

#include "vorna-platform/base/Numbers.h"

namespace platform::ui {
namespace {

constexpr std::string_view Signature = "vorna-ui 1";

// The stored members of each record, for both directions.
void members(auto& io, Insets& it) { io(it.left, it.top, it.right, it.bottom); }
void members(auto& io, Frame::Area& it) { io(it.x, it.y, it.width, it.height); }
void members(auto& io, Frame& it) { io(it.name, it.file, it.width, it.height, it.kept, it.uv, it.slice); }
void members(auto& io, Relation& it) { io(it.x, it.y, it.width, it.height); }
void members(auto& io, Setting& it) { io(it.property, it.value); }
void members(auto& io, PagedSetting& it) { io(it.property, it.controller, it.pages); }
void members(auto& io, PageSet& it) { io(it.controller, it.pages); }
void members(auto& io, ControllerSpec& it) { io(it.name, it.pages, it.start); }
void members(auto& io, TransitionSpec& it) { io(it.name, it.playsItself, it.loops, it.tracks); }
void members(auto& io, Definition& it) { io(it.id, it.root); }
void members(auto& io, Descriptor& it) { io(it.name, it.id, it.dependencies, it.pictures, it.sounds, it.definitions); }

void members(auto& io, Value& it) {
    for (float& number : it.numbers) io(number);
    io(it.text);
}

void members(auto& io, TrackSpec& it) {
    io(it.target, it.property, it.keys, it.start, it.duration, it.ease, it.loops, it.label, it.sound);
}

void members(auto& io, Node& it) {
    io(it.kind, it.name, it.index, it.inFront, it.group, it.follows, it.relation, it.width, it.height);
    io(it.settings, it.paged, it.shownOn, it.link, it.source, it.variant, it.controllers, it.nodes, it.transitions);
}

/// Takes records apart into whole numbers, which `Stream::exchange` either writes or overwrites.
template <class Stream>
class Archive {
public:
    explicit Archive(Stream& stream) : _stream(stream) {}

    template <class... T>
    void operator()(T&... values) {
        (transfer(values), ...);
    }

private:
    template <class T>
    void transfer(T& value) {
        if constexpr (std::is_class_v<T>) {
            _stream.enter();
            members(*this, value);
            _stream.leave();
        } else {
            value = static_cast<T>(_stream.exchange(static_cast<uint32_t>(value)));
        }
    }

    /// With the bytes reversed, round numbers become small ones.
    void transfer(float& value) {
        value = std::bit_cast<float>(
            __builtin_bswap32(_stream.exchange(__builtin_bswap32(std::bit_cast<uint32_t>(value)))));
        if (!std::isfinite(value)) throw std::range_error("not a number");
    }

    void transfer(std::string& text) {
        text.resize(_stream.exchangeCount(text.size()));
        for (char& letter : text) letter = static_cast<char>(_stream.exchange(static_cast<uint8_t>(letter)));
    }

    template <class T>
    void transfer(std::vector<T>& list) {
        const size_t count = _stream.exchangeCount(list.size());
        for (size_t i = 0; i < count; ++i) transfer(i < list.size() ? list[i] : list.emplace_back());
    }

    template <class T>
    void transfer(std::optional<T>& value) {
        if (_stream.exchange(value.has_value())) transfer(value ? *value : value.emplace());
    }

    Stream& _stream;
};

constexpr uint32_t LowBits = 0x7f, MoreFollow = 0x80;

struct Writer {
    uint32_t exchange(uint32_t value) {
        uint32_t rest = value;
        for (; rest > LowBits; rest >>= 7) bytes.push_back(static_cast<uint8_t>(rest | MoreFollow));
        bytes.push_back(static_cast<uint8_t>(rest));
        return value;
    }
    size_t exchangeCount(size_t count) { return exchange(static_cast<uint32_t>(count)); }
    void enter() {}
    void leave() {}

    std::vector<uint8_t> bytes;
};

struct Reader {
    static constexpr int MaxDepth = 64;

    uint32_t exchange(uint32_t) {
        uint32_t value = 0;
        for (int shift = 0; shift < 32 && !rest.empty(); shift += 7) {
            const uint32_t byte = rest.front();
            rest = rest.subspan(1);
            value |= (byte & LowBits) << shift;
            if (!(byte & MoreFollow)) return value;
        }
        throw std::range_error("cut short");
    }
    size_t exchangeCount(size_t) {
        const size_t count = exchange(0);
        if (count > rest.size()) throw std::range_error("count beyond the end");
        return count;
    }
    void enter() {
        if (++depth > MaxDepth) throw std::range_error("nested too deeply");
    }
    void leave() { --depth; }

    std::span<const uint8_t> rest;
    int depth = 0;
};

}  // namespace

int Value::whole() const { return toInt(numbers[0]); }

std::vector<uint8_t> Descriptor::toBytes() const {
    Writer writer;
    std::string signature(Signature);
    Descriptor copy = *this;
    Archive{writer}(signature, copy);
    return std::move(writer.bytes);
}

std::optional<Descriptor> Descriptor::fromBytes(std::span<const uint8_t> bytes) {
    Reader reader{bytes};
    std::string signature;
    Descriptor descriptor;
    try {
        Archive{reader}(signature);
        if (signature != Signature) return std::nullopt;
        Archive{reader}(descriptor);
    } catch (const std::range_error&) {
        return std::nullopt;
    }
    if (!reader.rest.empty()) return std::nullopt;
    return descriptor;
}

}  // namespace platform::ui
