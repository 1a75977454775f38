/*
 * Reads particle effects from XML, packs them into a bundle with the pictures they name, and
 * builds scene objects from such a bundle. `packEffect` and `decodeEffect` both go through
 * `readEmitters`, which lays each emitter's attributes over those of the root, checks the outcome
 * and hands it over by callback. Attribute names lead through a table to functions that choose the
 * `parse` overload by the member's type. Errors in the source are thrown as `AssetError` and gain
 * the attribute, then the file and line, on their way out.
 */
#include "vorna-platform/particles/Effect.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>

#include "vorna-platform/io/Bundle.h"
#include "vorna-platform/particles/Emitter.h"
#include "vorna-platform/particles/ParticleSystem.h"
#include "vorna-platform/particles/Shapes.h"

namespace platform {

namespace {

/// The item of a packed effect that holds its source. The other items are its pictures.
constexpr const char* SourceItem = ":source";
constexpr float LargestNumber = 100'000;

using Text = std::string_view;

[[noreturn]] void refuse(Text expected) { throw AssetError(fmt::format("expected {}", expected)); }

// Gives at least one piece, and keeps empty ones: "1,,2" gives three. Callers rely on `front` and
// `back` being there.
std::vector<Text> split(Text text, Text separator) {
    std::vector<Text> pieces;
    for (size_t at = 0; (at = text.find(separator)) != Text::npos; text.remove_prefix(at + separator.size())) {
        pieces.push_back(text.substr(0, at));
    }
    pieces.push_back(text);
    return pieces;
}

void parse(Text text, std::string& value) { value = text; }

template <class Number>
requires std::is_arithmetic_v<Number>
void parse(Text text, Number& value) {
    // The whole text must be used up, so "12px" is refused. Spaces are not skipped either, so "1,
    // 2" fails at its second piece.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written so that a NaN, which `from_chars` accepts, fails the comparison as well as infinity
    // does.
    const bool sane = std::abs(static_cast<float>(value)) <= LargestNumber;
    if (error != std::errc() || end != text.data() + text.size() || !sane) refuse("a number");
}

void parse(Text text, bool& value) {
    if (text != "true" && text != "false") refuse("true or false");
    value = text == "true";
}

void parse(Text text, Blend& value) {
    if (text != "add" && text != "normal") refuse("add or normal");
    value = text == "add" ? Blend::Additive : Blend::Normal;
}

void parse(Text text, Color& value) {
    const std::optional<Color> color = Color::parse(text);
    if (!color) refuse("a colour such as #ffcc00");
    value = *color;
}

/// One number serves for both.
void parsePair(Text text, Text separator, float& first, float& second) {
    const std::vector<Text> pieces = split(text, separator);
    if (pieces.size() > 2) refuse("one or two numbers");
    // A single piece is both front and back: "5" gives 5 and 5, while "1..3" gives 1 and 3.
    parse(pieces.front(), first);
    parse(pieces.back(), second);
}

void parse(Text text, Vec2& value) { parsePair(text, ",", value.x, value.y); }
void parse(Text text, Spread& value) { parsePair(text, "..", value.min, value.max); }

template <class T>
void parse(Text text, std::vector<T>& values) {
    // An emitter starts as a copy of the root's values, so its own list has to replace the
    // inherited one, not extend it.
    values.clear();
    for (const Text piece : split(text, ",")) parse(piece, values.emplace_back());
}

template <class T>
void parse(Text text, Curve<T>& curve) {
    parse(text, curve.keys);
}

// The member is a template argument, so each instance is a plain function and members of all types
// fit into one table.
template <auto Member>
void field(Text text, Emitter& emitter) {
    parse(text, emitter.*Member);
}

// The shapes share `area` and `areaSize`, so the attribute applied last wins, and an emitter's
// "ring" overrides a "box" on the root.
template <Emitter::Area Area>
void area(Text text, Emitter& emitter) {
    emitter.area = Area;
    parse(text, emitter.areaSize);
}

void applyAttribute(Text name, Text value, Emitter& emitter) {
    using E = Emitter;
    static const std::map<Text, void (*)(Text, Emitter&)> Attributes = {
        {"picture", field<&E::picture>}, {"blend", field<&E::blend>},       {"at", field<&E::at>},
        {"scale", field<&E::scale>},     {"delay", field<&E::delay>},       {"duration", field<&E::duration>},
        {"loop", field<&E::loop>},       {"warm", field<&E::warm>},         {"burst", field<&E::burst>},
        {"rate", field<&E::rate>},       {"box", area<E::Area::Box>},       {"disc", area<E::Area::Disc>},
        {"ring", area<E::Area::Ring>},   {"life", field<&E::life>},         {"speed", field<&E::speed>},
        {"angle", field<&E::angle>},     {"outwards", field<&E::outwards>}, {"even", field<&E::even>},
        {"gravity", field<&E::gravity>}, {"drag", field<&E::drag>},         {"orbit", field<&E::orbit>},
        {"size", field<&E::size>},       {"stretch", field<&E::stretch>},   {"rotation", field<&E::rotation>},
        {"spin", field<&E::spin>},       {"align", field<&E::align>},       {"tints", field<&E::tints>},
        {"grow", field<&E::grow>},       {"alpha", field<&E::alpha>},       {"color", field<&E::color>},
    };
    const auto attribute = Attributes.find(name);
    if (attribute == Attributes.end()) throw AssetError(fmt::format("unknown attribute {}", name));
    try {
        attribute->second(value, emitter);
    } catch (const AssetError& error) {
        // Puts the attribute before the reason, as in blend="mix": expected add or normal.
        throw AssetError(fmt::format("{}=\"{}\": {}", name, value, error.what()));
    }
}

// Works on its own copy, so the values shared by all emitters stay unchanged from one to the next.
Emitter withAttributes(Emitter emitter, pugi::xml_node node) {
    for (const pugi::xml_attribute each : node.attributes()) applyAttribute(each.name(), each.value(), emitter);
    return emitter;
}

// Runs on the merged emitter, so a rate given only on the root is enough. Both ends of `life` are
// looked at because a spread may be written backwards: "2..0" has 0 as its `max`.
void check(const Emitter& emitter) {
    if (emitter.burst <= 0 && emitter.rate <= 0) refuse("a burst or a rate");
    if (std::min(emitter.life.min, emitter.life.max) <= 0 || emitter.duration <= 0)
        refuse("a life and duration above 0");
}

/// Calls `take` for each emitter. What it raises gets the file and line too.
void readEmitters(Text source, Text fileName, const Callback<void(Emitter)>& take) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(source.data(), source.size());
    ptrdiff_t offset = parsed.offset;
    try {
        if (!parsed) throw AssetError(parsed.description());
        const pugi::xml_node root = document.document_element();
        offset = root.offset_debug();
        if (Text(root.name()) != "effect" || !root.first_child()) refuse("an <effect> with emitters");
        const Emitter common = withAttributes({}, root);
        for (const pugi::xml_node node : root.children()) {
            offset = node.offset_debug();
            // Refuses stray text between emitters too, since a text node has an empty name.
            if (Text(node.name()) != "emitter") refuse("an <emitter>");
            Emitter emitter = withAttributes(common, node);
            check(emitter);
            // Emitters before a faulty one have already been handed over when the exception
            // leaves, so a callback should only fill what its caller can drop.
            take(std::move(emitter));
        }
    } catch (const AssetError& error) {
        const auto line = 1 + std::ranges::count(source.substr(0, static_cast<size_t>(offset)), '\n');
        throw AssetError(fmt::format("{}:{}: {}", fileName, line, error.what()));
    }
}

}  // namespace

Bytes packEffect(std::string_view source, std::string_view fileName, const PictureSource& pictures) {
    std::vector<BundleItem> items{{SourceItem, {}, AssetKind::Binary, toBytes(source)}};
    // Parsing and checking everything here brings mistakes up while the real file name is known;
    // `decodeEffect` can only say "effect".
    readEmitters(source, fileName, [&](const Emitter& emitter) {
        const std::string& name = emitter.picture;
        // Built-in shapes need no picture, and one that several emitters share is fetched and
        // packed once.
        if (Shapes::find(name) || std::ranges::count(items, name, &BundleItem::internalName) > 0) return;
        std::optional<Bytes> png = pictures(name);
        if (!png) throw AssetError("unknown picture " + name);
        items.push_back({name, name, AssetKind::Texture, std::move(*png)});
    });
    return writeBundle({}, items);
}

Ref<SceneObject> decodeEffect(Bytes payload) {
    const Ref<Bundle> packed = Bundle::fromBytes(std::move(payload));
    // A payload that is no bundle and a bundle without a source end in the same error.
    const std::optional<Bytes> source = packed ? packed->payload(SourceItem) : std::nullopt;
    if (!source) throw AssetError("the effect is damaged");

    auto root = make<SceneObject>();
    readEmitters(asText(*source), "effect", [&](Emitter emitter) {
        emitter.texture = assetCast<Texture>(packed->load(emitter.picture));
        // A missing texture is fine only for a built-in shape. A packed picture is looked for
        // first.
        if (!emitter.texture && !Shapes::find(emitter.picture)) throw AssetError("no picture " + emitter.picture);
        const auto object = make<SceneObject>(emitter.picture);
        object->addComponent<ParticleSystem>(make<Emitter>(std::move(emitter)));
        // The first emitter's object goes under the root and the later ones under that first
        // object: with A, B and C, the root holds A, and A holds B and C.
        object->setParent(root->childCount() == 0 ? root : root->child(0));
    });
    return root;
}

}  // namespace platform
