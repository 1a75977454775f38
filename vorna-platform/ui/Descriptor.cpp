/*
 * Writes a descriptor to bytes and reads it back, using one list of members per record for both
 * directions. The order in those lists is the stored format. Reading checks the signature, the
 * exact length and then the indexes inside every node tree, and gives nothing if one of these
 * fails.
 */
#include "vorna-platform/ui/Descriptor.h"

#include <algorithm>
#include <stdexcept>

#include "vorna-platform/base/Numbers.h"
#include "vorna-platform/io/Archive.h"

namespace platform::ui {

// Must change whenever a member list below does, or bytes stored with the old order would pass as
// the new one.
constexpr std::string_view Signature = "vorna-ui 1";

// The stored members of each record, for both directions.
void members(auto& io, Insets& it) { io(it.left, it.top, it.right, it.bottom); }
void members(auto& io, Frame::Area& it) { io(it.x, it.y, it.width, it.height); }
void members(auto& io, Frame& it) { io(it.name, it.file, it.width, it.height, it.kept, it.uv, it.slice); }
void members(auto& io, Relation& it) { io(it.x, it.y, it.width, it.height); }
void members(auto& io, Setting& it) { io(it.property, it.value); }
void members(auto& io, PagedSetting& it) { io(it.property, it.controller, it.pages); }
void members(auto& io, PageSet& it) { io(it.controller, it.pages); }
void members(auto& io, ControllerPlan& it) { io(it.name, it.pages, it.start); }
void members(auto& io, LinePlan& it) { io(it.axis, it.share, it.members, it.rooms); }
void members(auto& io, TransitionPlan& it) { io(it.name, it.playsItself, it.loops, it.tracks); }
void members(auto& io, Definition& it) { io(it.id, it.root); }
void members(auto& io, Descriptor& it) { io(it.name, it.id, it.dependencies, it.pictures, it.sounds, it.definitions); }

void members(auto& io, Value& it) {
    for (float& number : it.numbers) io(number);
    io(it.text);
}

void members(auto& io, TrackPlan& it) {
    io(it.target, it.property, it.keys, it.start, it.duration, it.ease, it.loops, it.label, it.sound);
}

void members(auto& io, Node& it) {
    io(it.kind, it.name, it.index, it.inFront, it.group, it.follows, it.with, it.relation, it.width, it.height);
    io(it.settings, it.paged, it.shownOn, it.link, it.source, it.variant, it.controllers, it.nodes, it.lines);
    io(it.transitions);
}

namespace {

bool isSound(const Node& node) {
    // `None` passes as "no such node"; `end` itself does not.
    const auto inRange = [](int value, ptrdiff_t end) { return value >= Node::None && value < end; };
    for (size_t i = 0; i < node.nodes.size(); ++i) {
        const Node& part = node.nodes[i];
        // A group must come before its part, which rules out circles among groups. `follows` may
        // point forwards, so it needs the circle check as well.
        if (!inRange(part.index, Node::MaxIndex + 1) || !inRange(part.group, static_cast<ptrdiff_t>(i)) ||
            !inRange(part.follows, std::ssize(node.nodes)) || !inRange(part.with, std::ssize(node.nodes)) ||
            part.with == static_cast<int>(i) || node.followsInCircle(i) || !isSound(part)) {
            return false;
        }
    }
    for (const LinePlan& line : node.lines) {
        // Each member needs its own room, and unlike the links above a member may not be `None`.
        if ((line.axis != 0 && line.axis != 1) || line.members.size() != line.rooms.size() ||
            !std::ranges::all_of(line.members,
                                 [&](int member) { return member >= 0 && member < std::ssize(node.nodes); })) {
            return false;
        }
    }
    return std::ranges::all_of(node.variant, isSound);
}

}  // namespace

bool Node::followsInCircle(size_t position) const {
    for (size_t steps = 0; position < nodes.size(); ++steps) {
        // A chain without repeats has at most as many steps as there are nodes. Two nodes that
        // follow each other reach step 3 and are reported; so is a start that merely leads into a
        // circle.
        if (steps > nodes.size()) return true;
        // A negative index such as `None` becomes a huge number here and ends the loop, as does
        // one past the end.
        position = static_cast<size_t>(nodes[position].follows);
    }
    return false;
}

int Value::whole() const { return toInt(numbers[0]); }

std::vector<uint8_t> Descriptor::toBytes() const {
    ArchiveWriter writer;
    std::string signature(Signature);
    // The member lists take changeable references because reading fills them, so writing needs a
    // copy of this const object.
    Descriptor copy = *this;
    Archive{writer}(signature, copy);
    return std::move(writer.bytes);
}

std::optional<Descriptor> Descriptor::fromBytes(std::span<const uint8_t> bytes) {
    ArchiveReader reader{bytes};
    std::string signature;
    Descriptor descriptor;
    try {
        Archive{reader}(signature);
        // Read and compared alone, so that bytes of another format are refused before being taken
        // for records.
        if (signature != Signature) return std::nullopt;
        Archive{reader}(descriptor);
    } catch (const std::range_error&) {
        return std::nullopt;
    }
    // Bytes left over mean that the content does not match the format, even if each record could
    // be read.
    if (!reader.rest.empty() || !std::ranges::all_of(descriptor.definitions, isSound, &Definition::root))
        return std::nullopt;
    return descriptor;
}

}  // namespace platform::ui
