/*
 * Builds all content of a game in stages: it finds the packages, reads their sources, plans
 * textures, renders drawings, ships the artwork and last compiles the packages. Most stages make a
 * list of jobs and hand it to the `Workshop`, and the next stage starts from what those jobs left
 * in the fields of `Build`. Pages and figures point into the artwork held by `_sources`, so that
 * must stay in place until the end. Problems are noted as they are found, and the report returns
 * them together with the assets that the tables name and whether each was made.
 */
#include "tools/content/Builder.h"

#include <fmt/format.h>
#include <utf8.h>

#include <deque>

#include "tools/content/Artwork.h"
#include "tools/content/Atlas.h"
#include "tools/content/Score.h"
#include "tools/content/Shipment.h"
#include "tools/tables/Tables.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-platform/particles/Effect.h"
#include "vorna-platform/render/Font.h"
#include "vorna-platform/ui/Descriptor.h"
#include "vorna-platform/ui/layout/Compiler.h"

namespace content {

namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using platform::AssetKind;
using VornaEngine::VornaGlobal;

/// Areas in design units. Scenery has a texture of its own, which is loaded only when it shows; small pictures share.
constexpr float SceneryArea = 400 * 400;
// Compared with the sum of whole drawings, before trimming and padding, so it guides how pictures
// are grouped and does not limit the texture's pixels.
constexpr float PageArea = 1100 * 1100;

/// A texture of a package.
struct Page {
    std::string package;
    std::string file;
    // In the same order as the atlas's drawings, so that the place at an index belongs to the
    // picture at that index.
    std::vector<const Picture*> pictures;
    Atlas atlas;
};

// A skeleton and the texture for its slots. The reference leads into `_sources`.
struct Figure {
    const SkeletonSource& source;
    Atlas atlas;
};

// `artwork` is empty until the file's job in `readSources` has run.
struct Source {
    Path file;
    Artwork artwork;
};

/// Pictures by name.
using Album = std::map<std::string, const Picture*>;

// Needs a built atlas, whose size turns pixels into fractions: a source of 100 by 50 at (2, 2) in
// a texture of 200 by 100 becomes 0.01, 0.02, 0.5, 0.5. Width and height remain those of the whole
// drawing, while `kept` tells which part has pixels.
ui::Frame frameOf(const Picture& picture, const Page& page, const Atlas::Place& place) {
    const auto [source, kept] = place;
    const platform::Vec2 size = page.atlas.size;
    return {.name = picture.name,
            .file = page.file,
            .width = picture.drawing.size.x,
            .height = picture.drawing.size.y,
            .kept = {kept.x, kept.y, kept.width, kept.height},
            .uv = {source.x / size.x, source.y / size.y, source.width / size.x, source.height / size.y},
            .slice = picture.slice};
}

/// One run of the builder.
class Build {
public:
    explicit Build(const BuildOptions& options)
        : _workshop(options.sources, options.cache, options.threads), _shipment(options.output) {}

    // The order matters: textures can be planned only once all artwork is read, and packages need
    // the places and sizes that `shipArtwork` fills in. The report comes last because each stage
    // may still add mistakes or assets.
    BuildReport run() {
        findPackages();
        readSources();
        planTextures();
        renderDrawings();
        shipArtwork();
        _workshop.run({[this] { shipPackages(); }});
        _shipment.finish();
        return {_workshop.mistakes(), missingAssets(), namedAssets()};
    }

private:
    Path at(const Path& relative) const { return _workshop.sources / relative; }
    ui::SourceFile sourceFile(const Path& file) const { return {_workshop.shown(file), readText(file)}; }
    /// Notes something that a table may name.
    void provide(std::string_view kind, std::string_view name) { _provided.insert(fmt::format("{} {}", kind, name)); }

    void findPackages() {
        // A package is a folder name under any of these three, so ui/shop and art/shop are one
        // package.
        for (const char* kind : {"ui", "art", "sounds"}) {
            for (const Path& folder : foldersIn(at(kind))) {
                // The folder art/lib is no package, though scripts can import from it, as
                // `Imports` searches the art folder.
                if (folder != at("art/lib")) _packages[folder.filename()].name = folder.filename();
            }
        }
        // Done before any job exists, since `shipFont` reads these files on a worker while other
        // jobs run.
        for (auto& [name, package] : _packages) {
            for (const Path& file : filesIn(at("ui") / name, ".xml")) package.files.push_back(sourceFile(file));
        }
    }

    /// Runs the scripts, and meanwhile ships all that does not wait for them.
    void readSources() {
        std::vector<Job> jobs{[this] { shipTables(); }, [this] { shipFont(); }, [this] { shipSettings(); }};
        std::vector<Path> folders{at("skeletons"), at("effects")};
        for (auto& [name, package] : _packages) {
            folders.push_back(at("art") / name);
            for (const Path& score : filesIn(at("sounds") / name, ".abc")) {
                package.sounds.push_back(score.stem());
                // For sounds/forest/rain.abc this notes "sound forest/rain", the form in which
                // `namedAssets` and `missingAssets` look it up.
                provide("sound", name + "/" + score.stem().native());
                jobs.push_back([this, score] { shipSound(score); });
            }
        }
        for (const Path& folder : folders) {
            for (const char* extension : {".py", ".svg"}) {
                for (const Path& file : filesIn(folder, extension)) {
                    // The job keeps this address, and so do later stages. Adding to the end of a
                    // deque leaves its elements where they are; a vector would move them. Each job
                    // writes only to its own source, so no lock is needed.
                    Source* source = &_sources.emplace_back(Source{file, {}});
                    jobs.push_back([this, source] { source->artwork = Artwork::read(_workshop, source->file); });
                }
            }
        }
        _workshop.run(jobs);
    }

    void shipSound(const Path& score) {
        const std::string name =
            ResourceName::sound(score.parent_path().filename().native(), score.stem().native() + ".mp3");
        _shipment.addAsset(name, AssetKind::Audio, performScore(_workshop, score), _workshop.shown(score) + ":1");
    }

    void shipSettings() {
        for (const std::string& file : {VornaGlobal::settingPath, std::string("service.json")}) {
            // Both files are optional: one that cannot be read is left out without a note.
            if (const auto settings = platform::readFile(at(file))) _shipment.addFile(file, *settings);
        }
    }

    void shipTables() {
        // Without tables nothing is named, so nothing can be reported as missing either.
        if (!fs::is_directory(at("tables"))) return;
        const tables::Tables tables = tables::Tables::load(at("tables"));
        _shipment.addFile(VornaGlobal::configPath, tables.toFile());
        // Broken entries are noted, but the tables have been added to the shipment by then.
        for (const std::string& broken : tables.check()) _workshop.note(broken);
        _named = tables.assets();
    }

    void shipFont() {
        Bytes file = readBytes(VORNA_FONT);
        // Must be made before the bytes are moved into the shipment below.
        const platform::Font font(file);
        _shipment.addAsset(std::string(ResourceName::Font), AssetKind::Font, std::move(file), VORNA_FONT);
        // The whole text of each file is checked, markup and comments included, not just what a
        // player would see.
        for (const Path& table : filesIn(at("tables"), ".table")) checkGlyphs(font, sourceFile(table));
        for (const auto& [name, package] : _packages) {
            for (const ui::SourceFile& layout : package.files) checkGlyphs(font, layout);
        }
    }

    void checkGlyphs(const platform::Font& font, const ui::SourceFile& file) {
        const char* const begin = file.text.data();
        const char* const end = begin + file.text.size();
        const auto note = [&](const char* place, std::string_view what) {
            _workshop.note(
                fmt::format("{}:{}: {}", file.path, lineAt(file.text, static_cast<size_t>(place - begin)), what));
        };
        // The unchecked decoding below needs valid UTF-8, so a bad file gets one note, at its
        // first bad byte, and no check of its letters.
        if (const char* bad = utf8::find_invalid(begin, end); bad != end) return note(bad, "this is not UTF-8");
        for (const char* next = begin; next < end;) {
            const char* const letter = next;
            const char32_t code = utf8::unchecked::next(next);
            // ASCII is not checked. Other letters are noted at every occurrence, and the note
            // quotes the letter's own bytes, from `letter` up to `next`.
            if (code > 0x7F && !font.hasGlyph(code)) note(letter, "the font lacks " + std::string(letter, next));
        }
    }

    // Sorts pictures by the folder of their source, which decides their use: those of a package go
    // to its pages, those in effects are kept for particles, and any in skeletons are noted as
    // misplaced. Every skeleton gets an atlas of its own, with drawings in the order of its slots.
    void planTextures() {
        std::map<Path, Album> albums;
        for (const Source& source : _sources) {
            for (const Picture& picture : source.artwork.pictures) addTo(albums[source.file.parent_path()], picture);
            for (const SkeletonSource& skeleton : source.artwork.skeletons) {
                std::vector<const Drawing*> drawings;
                for (const Drawing& drawing : skeleton.drawings) drawings.push_back(&drawing);
                _figures.push_back({skeleton, Atlas(std::move(drawings))});
                provide("skeleton", skeleton.name);
            }
        }
        for (const auto& [name, picture] : albums[at("skeletons")]) {
            _workshop.note(picture->drawing.where + ": a picture belongs in content/art/PACKAGE/");
        }
        _effectPictures = albums[at("effects")];
        for (const auto& [name, package] : _packages) planPages(name, albums[at("art") / name]);
    }

    // The first picture of a name stays and later ones are only noted. Names need to differ just
    // within a folder, as each folder has its own album.
    void addTo(Album& album, const Picture& picture) {
        const auto [entry, isNew] = album.emplace(picture.name, &picture);
        if (isNew) return;
        _workshop.note(fmt::format("{}: {} is drawn at {} too", picture.drawing.where, picture.name,
                                   entry->second->drawing.where));
    }

    void planPages(const std::string& package, const Album& album) {
        // `shared` is the index of the group that small pictures currently join; scenery may add
        // groups after it. The first group exists from the start and stays empty if a package has
        // only scenery.
        std::vector<std::vector<const Picture*>> groups(1);
        size_t shared = 0;
        float filled = 0;
        for (const auto& [name, picture] : album) {
            provide("picture", package + "/" + name);
            const float area = picture->drawing.size.x * picture->drawing.size.y;
            if (area > SceneryArea) {
                groups.push_back({picture});
                continue;
            }
            // Eight pictures of 400 by 400 are not scenery, as their area only equals the limit.
            // Seven fill 1120000 of 1210000; the eighth would make 1280000, so it opens a new
            // group and `filled` restarts at 160000.
            if ((filled += area) > PageArea) {
                shared = groups.size();
                groups.emplace_back();
                filled = area;
            }
            groups[shared].push_back(picture);
        }
        // The number grows only for groups that have pictures, so files are numbered from
        // atlas0.png without gaps. The album is sorted by name, so the grouping does not depend on
        // the order in which sources were read.
        for (int number = 0; const std::vector<const Picture*>& group : groups) {
            std::vector<const Drawing*> drawings;
            for (const Picture* picture : group) drawings.push_back(&picture->drawing);
            if (!group.empty())
                _pages.push_back({package, fmt::format("atlas{}.png", number++), group, Atlas(drawings)});
        }
    }

    // Gathers the drawings of all atlases into one run, so that a thread done with a small atlas
    // can help with a large one. Building an atlas afterwards is a single job.
    void renderDrawings() {
        std::vector<Job> jobs;
        for (const Page& page : _pages) page.atlas.addRenderingJobs(_workshop.cache, jobs);
        for (const Figure& figure : _figures) figure.atlas.addRenderingJobs(_workshop.cache, jobs);
        _workshop.run(jobs);
    }

    void shipArtwork() {
        std::vector<Job> jobs;
        // The jobs hold references to elements of these vectors, so neither may grow from here on.
        for (Page& page : _pages) jobs.push_back([this, &page] { shipPage(page); });
        for (Figure& figure : _figures) jobs.push_back([this, &figure] { shipFigure(figure); });
        for (const Path& effect : filesIn(at("effects"), ".xml")) {
            provide("effect", effect.stem().native());
            jobs.push_back([this, effect] { shipEffect(effect); });
        }
        _workshop.run(jobs);
    }

    void shipPage(Page& page) {
        page.atlas.build(_workshop.cache);
        // Only the PNG is moved away; `shipPackages` still needs the atlas's places and size. The
        // first picture exists because `planPages` makes no page from an empty group, and it
        // stands for the page in messages.
        _shipment.addAsset(ResourceName::texture(page.package, page.file), AssetKind::Texture,
                           std::move(page.atlas.png), page.pictures.front()->drawing.where);
    }

    void shipFigure(Figure& figure) {
        const SkeletonSource& source = figure.source;
        figure.atlas.build(_workshop.cache);
        // Slots and places share their order, so a running index pairs them.
        for (size_t index = 0; platform::skeleton::Slot & slot : source.data->slots) {
            const auto [pixels, kept] = figure.atlas.places.at(index++);
            slot.source = pixels;
            // Narrows the box of the whole drawing to the part that has pixels. A target at (10,
            // 20) of 100 by 80 with a kept part at (5, 0) of 60 by 70 becomes (15, 20) of 60 by
            // 70. It changes the skeleton in place, so it must happen once only.
            slot.target = {slot.target.x + kept.x, slot.target.y + kept.y, kept.width, kept.height};
        }
        try {
            _shipment.addAsset(ResourceName::skeleton(source.name), AssetKind::Skeleton,
                               source.data->encode(figure.atlas.png), source.where);
        } catch (const std::range_error& error) {
            // Adds the place of the declaration, which the encoder's own error does not know.
            throw Mistake(source.where + ": " + error.what());
        }
    }

    // Gives the PNG of a picture from the effects folder, or nothing if there is none of that
    // name.
    std::optional<Bytes> effectPicture(const std::string& name) const {
        const auto found = _effectPictures.find(name);
        if (found == _effectPictures.end()) return std::nullopt;
        const Drawing& drawn = found->second->drawing;
        // Only the pixels are passed on, without the raster's `kept` part, so the drawing is
        // rendered again with its edges kept. That gives it a key of its own, on which the cached
        // PNG depends.
        const Drawing whole(drawn.svg, drawn.size, Edges::Kept, drawn.where);
        return _workshop.cache.obtain(Digest("particle 1").add(whole.key).finish(),
                                      [&] { return rasterise(_workshop.cache, whole).image.encodePng(); });
    }

    void shipEffect(const Path& file) {
        const auto [path, text] = sourceFile(file);
        // The packer calls back for each picture it wants by name. Several effects may do so at
        // once, which works because the album is only read at this stage.
        Bytes packed =
            platform::packEffect(text, path, [this](const std::string& name) { return effectPicture(name); });
        _shipment.addAsset(ResourceName::effect(file.stem().native()), AssetKind::Effect, std::move(packed),
                           path + ":1");
    }

    void shipPackages() {
        for (const Page& page : _pages) {
            for (size_t i = 0; i < page.atlas.places.size(); ++i) {
                // The package exists, as pages are planned only for names in `_packages`.
                _packages.at(page.package).pictures.push_back(frameOf(*page.pictures[i], page, page.atlas.places[i]));
            }
        }
        std::vector<ui::PackageSource> packages;
        // Leaves the sources in `_packages` moved from, so nothing after this may read them.
        for (auto& [name, package] : _packages) packages.push_back(std::move(package));
        ui::CompiledPackages compiled = ui::compilePackages(sourceFile(at("ui/styles.xml")), packages);
        for (const std::string& error : compiled.errors) _workshop.note(error);
        for (auto& [name, bytes] : compiled.descriptors) {
            // Reads the compiled bytes back to learn which components they define. This must come
            // before the bytes are moved into the shipment.
            const ui::Descriptor descriptor = ui::Descriptor::fromBytes(bytes).value();
            for (const ui::Definition& each : descriptor.definitions) provide("component", name + "/" + each.root.name);
            _shipment.addAsset(ResourceName::descriptor(name), AssetKind::Binary, std::move(bytes),
                               _workshop.shown(at("ui") / name / "package.xml") + ":1");
        }
    }

    // Lists every asset that a table names, made or not, in columns. The widths are minimums: a
    // longer text pushes the rest of its line to the right and is not cut.
    std::vector<std::string> namedAssets() const {
        std::vector<std::string> lines;
        for (const tables::NamedAsset& asset : _named) {
            const bool made = _provided.contains(asset.kind + " " + asset.name);
            lines.push_back(fmt::format("{:<15}{:<6}{:<10}{:<34}{:<9}{}", asset.table, asset.key, asset.kind,
                                        asset.name, made ? "made" : "missing", asset.title));
        }
        return lines;
    }

    std::vector<std::string> missingAssets() const {
        std::vector<std::string> lines;
        // Works on a copy that also takes in what has been reported. The insertion fails both for
        // an asset that was made and for one already listed, so an asset missing from ten rows
        // gives one line, at the first of them.
        std::set<std::string> settled = _provided;
        for (const tables::NamedAsset& asset : _named) {
            if (!settled.insert(asset.kind + " " + asset.name).second) continue;
            lines.push_back(fmt::format("{}: there is no {} {} {}", _workshop.shown(asset.where), asset.kind,
                                        asset.name, asset.title));
        }
        return lines;
    }

    Workshop _workshop;
    Shipment _shipment;
    std::map<std::string, ui::PackageSource> _packages;
    std::deque<Source> _sources;
    std::vector<Page> _pages;
    std::vector<Figure> _figures;
    Album _effectPictures;
    // Written by the job of `shipTables` and read only for the report, after all jobs have ended.
    std::vector<tables::NamedAsset> _named;
    // Entries of the form "kind name". They are added between runs of jobs, or by `shipPackages`,
    // which runs as the only job, so the set has no lock. Calling `provide` from a job that runs
    // beside others would need one.
    std::set<std::string> _provided;
};

}  // namespace

BuildReport build(const BuildOptions& options) { return Build(options).run(); }

}  // namespace content
