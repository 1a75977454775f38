#pragma once

#include <optional>
#include <span>
#include <vector>

#include "vorna-platform/ui/Frame.h"
#include "vorna-platform/ui/Property.h"

namespace platform::ui {

enum class Kind : uint8_t {
    // clang-format off
    Image, Loader, Loader3D, Text, RichText, Input, Graph, Group,
    Component, List, Button, Progress, Slider, Label, Combo,
    // clang-format on
};

constexpr bool holdsChildren(Kind kind) { return kind >= Kind::Component; }

struct Setting {
    Property property{};
    Value value;
};

/// A property with a value for each page of a controller. An absent one is the value that the widget starts with.
struct PagedSetting {
    Property property{};
    std::string controller;
    std::vector<std::optional<Value>> pages;
};

/// Some pages of a controller, by index.
struct PageSet {
    std::string controller;
    std::vector<int> pages;
};

struct ControllerPlan {
    std::string name;
    std::vector<std::string> pages;
    int start = 0;
};

/// One property of one widget over a stretch of a transition. Without keys it is only a cue.
struct TrackPlan {
    /// A widget's name; empty for the component itself.
    std::string target;
    Property property{};
    std::vector<Value> keys;
    float start = 0, duration = 0;
    Ease ease = Ease::QuadOut;
    bool loops = false;
    std::string label, sound;
};

struct TransitionPlan {
    std::string name;
    bool playsItself = false, loops = false;
    std::vector<TrackPlan> tracks;
};

/// Siblings set one after another that close up over those of them that are hidden, keeping their alignment.
struct LinePlan {
    /// 0 across, 1 down.
    int axis = 0;
    /// The share of the room given up by hidden members that goes before the first one.
    float share = 0;
    /// Positions in the parent's `nodes`, in order, and the length and gap that each one takes.
    std::vector<int> members;
    std::vector<float> rooms;
};

/// A widget as the layout describes it.
struct Node {
    static constexpr int None = -1, MaxIndex = 999;

    /// Whether the `follows` of its nodes lead from the one at that position into a circle.
    bool followsInCircle(size_t position) const;

    Kind kind = Kind::Component;
    std::string name;
    /// Its place among the children; `None` for decoration.
    int index = None;
    bool inFront = false;
    /// Positions of siblings in the parent's `nodes`. A node that follows no sibling follows the parent.
    int group = None, follows = None;
    /// The position of the sibling that it shows with: it is visible only while that one shows something.
    int with = None;
    Relation relation;
    float width = 0, height = 0;

    std::vector<Setting> settings;
    std::vector<PagedSetting> paged;
    /// It is on the stage while all of these hold.
    std::vector<PageSet> shownOn;
    /// The page that a button selects, or (without pages) the controller of a list's selection.
    std::optional<PageSet> link;

    /// The address of the definition that it places, if any.
    std::string source;
    /// That definition compiled with this node's parameters; at most one.
    std::vector<Node> variant;

    std::vector<ControllerPlan> controllers;
    /// In drawing order.
    std::vector<Node> nodes;
    /// Rows and columns of `nodes` that fold.
    std::vector<LinePlan> lines;
    std::vector<TransitionPlan> transitions;
};

struct Definition {
    std::string id;
    Node root;
};

/// A compiled package.
struct Descriptor {
    std::string name, id;
    std::vector<std::string> dependencies;
    std::vector<Frame> pictures;
    std::vector<std::string> sounds;
    std::vector<Definition> definitions;

    std::vector<uint8_t> toBytes() const;
    /// Nothing when the bytes are not a whole descriptor of this version.
    static std::optional<Descriptor> fromBytes(std::span<const uint8_t> bytes);
};

inline constexpr std::string_view AddressScheme = "ui://";

}  // namespace platform::ui
