/*
 * Turns one source file into pictures and skeletons whose drawings are still SVG text, not pixels.
 * `Artwork::read` parses an SVG file directly; any other file goes to `exportScript`, which runs
 * it through Python and yields an XML document that is read node by node. That output is cached
 * under a key made from the script and the modules that `Imports` finds, so an unchanged script is
 * not run again. Both ways meet in `makePicture`, which settles the borders and the treatment of
 * edges. Bad input is thrown as a `Mistake` that starts with a file and line where one is known.
 */
#include "tools/content/Artwork.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <pugixml.hpp>
#include <sstream>

namespace content {

namespace {

namespace fs = std::filesystem;
namespace skeleton = platform::skeleton;

/// The numbers in a text, whatever separates them.
std::vector<float> numbersIn(std::string_view text) {
    // Tries to read a number at each character and moves on by one when none starts there. After a
    // number, `at` steps back by one because the loop's own increment follows. So "3, 4.5" gives 3
    // and 4.5, "1-2" gives 1 and -2, and a text without numbers gives an empty list.
    std::vector<float> numbers;
    for (const char *at = text.data(), *end = at + text.size(); at < end; ++at) {
        float number = 0;
        const std::from_chars_result read = std::from_chars(at, end, number);
        if (read.ec != std::errc()) continue;
        numbers.push_back(number);
        at = read.ptr - 1;
    }
    return numbers;
}

// A missing attribute, or a missing node, counts as 0.
platform::Vec2 sizeOf(const pugi::xml_node& node) {
    return {node.attribute("width").as_float(), node.attribute("height").as_float()};
}

Picture makePicture(std::string name, std::string svg, platform::Vec2 size, std::string_view slice, bool tile,
                    const std::string& where) {
    // The borders are left, top, right and bottom: the first and third must fit the width
    // together, the second and fourth the height. "10 8 10 8" fits a picture of 40 by 16, since 20
    // <= 40 and 16 <= 16, but not one of 40 by 15.
    std::vector<float> borders = numbersIn(slice);
    // Must come before the resize below, which makes an absent slice look like four borders of
    // zero. Tiling wins over a slice, and only a picture with neither is trimmed.
    const Edges edges = tile ? Edges::Tiled : borders.empty() ? Edges::Trimmed : Edges::Kept;
    if (borders.empty()) borders.resize(4);
    if (borders.size() != 4 || borders[0] + borders[2] > size.x || borders[1] + borders[3] > size.y) {
        throw Mistake(where + ": a slice is four borders that fit inside the picture");
    }
    return {
        std::move(name), Drawing(std::move(svg), size, edges, where), {borders[0], borders[1], borders[2], borders[3]}};
}

Picture readSvg(const Workshop& workshop, const Path& file) {
    const std::string svg = readText(file);
    pugi::xml_document document;
    // The parser reports a byte offset, which `lineAt` turns into a line of the text.
    if (const pugi::xml_parse_result parsed = document.load_string(svg.c_str()); !parsed) {
        const int line = lineAt(svg, static_cast<size_t>(parsed.offset));
        throw Mistake(fmt::format("{}:{}: {}", workshop.shown(file), line, parsed.description()));
    }
    const pugi::xml_node root = document.child("svg");
    return makePicture(file.stem(), svg, sizeOf(root), root.attribute("data-slice").value(),
                       root.attribute("data-tile").as_bool(), workshop.shown(file) + ":1");
}

/// The texts of a script and of every module of the content that it imports, directly or not.
class Imports {
public:
    // The exporter is added along with the script, so a change to it, or to what it imports, also
    // leads to a new run.
    Imports(const Path& sources, const Path& script)
        : _roots{script.parent_path(), sources / "skeletons", sources / "art"} {
        addFile(script);
        addFile(sources / "art/export");
    }

    std::map<Path, std::string> texts;

private:
    void addFile(const Path& file) {
        // Ends the recursion when modules import each other: a file's text is entered in the map
        // before its own imports are followed.
        if (texts.contains(file)) return;
        std::istringstream lines(texts[file] = readText(file));
        for (std::string line; std::getline(lines, line);) {
            if (line.find("import ") != std::string::npos) addImportsOf(line);
        }
    }

    /// Any word of an import statement may be a module: one too many costs only a needless run.
    void addImportsOf(std::string line) {
        // "from lib.shapes import box" becomes the words from, lib/shapes, import and box. Only
        // lib/shapes is looked up, as the loop stops at "import". With "import math, lib.shapes"
        // both names are looked up. Leading spaces don't matter, so indented imports count too. A
        // relative import begins with a dot, hence with a slash here, and is passed over.
        std::ranges::replace(line, ',', ' ');
        std::ranges::replace(line, '.', '/');
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword != "from" && keyword != "import") return;
        for (std::string word; words >> word && word != "import";) {
            if (!word.starts_with('/')) addModule(word);
        }
    }

    // Looks in all the roots, not just up to the first match, and a name found in none, such as a
    // standard Python module, adds nothing. For a folder, all its Python files are added, which
    // covers "from lib import shapes", where the module's own name is not looked up.
    void addModule(const std::string& name) {
        for (const Path& root : _roots) {
            if (fs::exists(root / (name + ".py"))) addFile(root / (name + ".py"));
            if (!fs::is_directory(root / name)) continue;
            for (const fs::directory_entry& entry : fs::directory_iterator(root / name)) {
                if (entry.path().extension() == ".py") addFile(entry.path());
            }
        }
    }

    std::vector<Path> _roots;
};

Bytes exportScript(const Workshop& workshop, const Path& script) {
    // The texts come from a map sorted by path, so the key does not depend on the order in which
    // the imports were found.
    Digest digest("script 1");
    digest.add(script.lexically_relative(workshop.sources).native());
    for (const auto& [file, text] : Imports(workshop.sources, script).texts) digest.add(text);
    return workshop.cache.obtain(digest.finish(), [&] {
        const ScratchFolder scratch;
        // Python varies the hashes of strings between runs unless the seed is fixed, and with them
        // the order of sets. A fixed seed lets the same script give the same output, which the
        // cache relies on.
        const ProgramResult result = runProgram(
            {"env", "PYTHONHASHSEED=0", "python3", workshop.sources / "art/export", script, scratch / "out"});
        // What the program printed becomes the message; a silent failure is put down to the
        // script's first line. Throwing here means that `obtain` receives no bytes for a failed
        // run.
        if (!result.succeeded) throw Mistake(result.output.empty() ? script.string() + ":1: failed" : result.output);
        return readBytes(scratch / "out");
    });
}

platform::Ref<skeleton::Animation> readAnimation(const pugi::xml_node& node) {
    auto animation = platform::make<skeleton::Animation>();
    animation->name = node.attribute("name").value();
    animation->duration = node.attribute("duration").as_float();
    for (const float time : numbersIn(node.attribute("events").value())) animation->events.push_back({time, "hit"});
    for (const pugi::xml_node& keys : node.children("keys")) {
        skeleton::Timeline& timeline = animation->timelines.emplace_back();
        timeline.bone = keys.attribute("bone").as_uint();
        // The channel, like the ease below, is cast straight from a number. Renumbering either
        // enum would change the meaning of exports that are already in the cache.
        timeline.channel = static_cast<skeleton::Channel>(keys.attribute("channel").as_uint());
        const std::vector<float> numbers = numbersIn(keys.child_value());
        // Keys are groups of three numbers, and an incomplete group at the end is dropped: seven
        // numbers give two keys.
        for (size_t i = 0; i + 2 < numbers.size(); i += 3) {
            timeline.keys.push_back({numbers[i], numbers[i + 1], static_cast<skeleton::Ease>(numbers[i + 2])});
        }
    }
    return animation;
}

SkeletonSource readSkeleton(const pugi::xml_node& node, const std::string& where) {
    SkeletonSource source{node.attribute("name").value(), where, platform::make<skeleton::SkeletonData>(), {}};
    for (const pugi::xml_node& bone : node.children("bone")) {
        skeleton::BoneData data{bone.attribute("name").value(), bone.attribute("parent").as_int()};
        std::vector<float> setup = numbersIn(bone.child_value());
        // Fits the list to the fixed size of the setup, so that the copy cannot overrun it: absent
        // numbers become 0 and surplus ones are dropped.
        setup.resize(data.setup.size());
        std::ranges::copy(setup, data.setup.begin());
        source.data->bones.push_back(std::move(data));
    }
    for (const pugi::xml_node& slot : node.children("slot")) {
        const platform::Vec2 size = sizeOf(slot);
        // The drawing and the slot are added together so that they share an index, by which
        // `shipFigure` later finds the slot's place in the atlas. Until then the slot's source is
        // empty.
        source.drawings.emplace_back(slot.child_value(), size, Edges::Trimmed, where);
        source.data->slots.push_back({slot.attribute("bone").as_uint(),
                                      {},
                                      {slot.attribute("x").as_float(), slot.attribute("y").as_float(), size.x, size.y},
                                      slot.attribute("additive").as_bool(),
                                      slot.attribute("skin").value()});
    }
    for (const pugi::xml_node& animation : node.children("animation")) {
        source.data->animations.push_back(readAnimation(animation));
    }
    return source;
}

}  // namespace

Artwork Artwork::read(const Workshop& workshop, const Path& file) {
    if (file.extension() == ".svg") return {{readSvg(workshop, file)}, {}};

    // The document is parsed inside this buffer and points into it, so the buffer must stay alive
    // and unchanged while nodes are read.
    Bytes exported = exportScript(workshop, file);
    pugi::xml_document document;
    if (!document.load_buffer_inplace(exported.data(), exported.size())) {
        throw Mistake(workshop.shown(file) + ":1: its entry in the cache is damaged; remove the cache");
    }
    Artwork artwork;
    for (const pugi::xml_node& node : document.child("script").children()) {
        const std::string where = workshop.shown(file) + ":" + node.attribute("line").value();
        // A child with any other name is taken for a picture.
        if (std::string_view(node.name()) == "skeleton") {
            artwork.skeletons.push_back(readSkeleton(node, where));
        } else {
            artwork.pictures.push_back(makePicture(node.attribute("name").value(), node.child_value(), sizeOf(node),
                                                   node.attribute("slice").value(), node.attribute("tile").as_bool(),
                                                   where));
        }
    }
    return artwork;
}

}  // namespace content
