/*
 * Turns named pieces of content into labelled pictures and packs them into one image. A target's
 * prefix picks the path: a layout is put on the live stage and the whole screen is drawn, while an
 * effect or a skeleton is drawn alone through a fixed window at several moments. The pictures
 * collect in one list, in the order that the sheet later follows. Layouts change the screen size
 * and the root's scale, so these are set anew for each one. The constructor must have set the
 * fallback font before anything is measured or drawn with it.
 */
#include "tools/preview/Studio.h"

#include <fmt/format.h>

#include "tools/content/Shipment.h"
#include "vorna-platform/base/Numbers.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/particles/ParticleSystem.h"
#include "vorna-platform/render/Font.h"
#include "vorna-platform/render/Offscreen.h"
#include "vorna-platform/render/Texture.h"
#include "vorna-platform/skeleton/SkeletonAnimation.h"
#include "vorna-platform/ui/Package.h"
#include "vorna-platform/ui/Stage.h"

namespace content {

using namespace platform;

namespace {

constexpr float FrameSeconds = 1.0f / 60;
/// Round a small layout, for what hangs over its edges.
constexpr float Margin = 40;
// In pixels from the effect's origin with y down: 240 to the left, right and below, and 280 above.
constexpr Rect EffectWindow{-240, -280, 480, 520};
constexpr float LongestEffect = 2;
constexpr float SheetWidth = 2320, TallestSheet = 4000, Gap = 12, LabelHeight = 26, LabelSize = 16;

// Splits at the first mark and drops it: "Common/KitSample" gives "Common" and "KitSample".
// Without a mark the whole text comes first and the second part is empty.
std::pair<std::string, std::string> splitAt(const std::string& text, char mark) {
    const size_t at = text.find(mark);
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

void selectPage(const ui::Component& component, const std::string& choice) {
    const auto [name, page] = splitAt(choice, '=');
    const Ref<ui::Controller> controller = component.getController(name);
    // The same choices go to every layout that is shot, so one without this controller is passed
    // over.
    if (!controller) return;
    // A page of digits alone is taken as an index, even if a page has that name. An empty page
    // counts as a name.
    const bool isNumber = !page.empty() && page.find_first_not_of("0123456789") == std::string::npos;
    isNumber ? controller->setSelectedIndex(std::stoi(page)) : controller->setSelectedPage(page);
}

/// Until its last particle has gone, or for a good while when it loops.
float playingTime(const SceneObject& effect) {
    // Measures on a copy of its own, which is destroyed again, so that the copy in the pictures
    // starts from its beginning.
    const Ref<SceneObject> trial = effect.instantiate();
    float seconds = 0;
    for (; seconds < LongestEffect && trial->getComponentInChildren<ParticleSystem>()->isPlaying();
         seconds += FrameSeconds) {
        Scene::animate(FrameSeconds);
    }
    trial->destroy();
    return seconds;
}

/// The window that holds every pose of the animation, and the origin.
Rect windowFor(const Ref<skeleton::SkeletonData>& data, const skeleton::Animation& animation) {
    constexpr int Poses = 30;
    float left = 0, top = 0, right = 0, bottom = 0;
    skeleton::Skeleton posed(data);
    // Takes 31 poses, evenly spaced, with both ends of the animation among them.
    for (int pose = 0; pose <= Poses; ++pose) {
        posed.apply(animation, animation.duration * static_cast<float>(pose) / Poses);
        const Rect box = posed.bounds();
        left = std::min(left, box.x);
        right = std::max(right, box.right());
        // The skeleton's y points up and the window's points down, so the edges swap and change
        // sign. A box from y 1 to 3 gives a top of -3 and a bottom of -1, and the origin then
        // keeps the bottom at 0.
        top = std::min(top, -box.bottom());
        bottom = std::max(bottom, -box.y);
    }
    constexpr float Pixels = skeleton::PixelsPerUnit;
    // Leaves one pixel free on each side, hence 2 more in width and height.
    return {left * Pixels - 1, top * Pixels - 1, (right - left) * Pixels + 2, (bottom - top) * Pixels + 2};
}

}  // namespace

// Raises when the result is null, so callers can use it without a test.
template <class T>
Ref<T> Studio::load(const std::string& resource) const {
    Ref<T> asset = assetCast<T>(Shipment::load(_options.folder, resource));
    if (!asset) throw std::runtime_error("there is no " + resource);
    return asset;
}

Studio::Studio(StudioOptions options) : _options(std::move(options)) {
    Font::setFallback(load<Font>(std::string(ResourceName::Font)));
}

void Studio::shoot(const std::string& target) {
    const auto [place, name] = splitAt(target, '/');
    // These two words are tested before packages, so a package of either name could not be
    // reached.
    if (place == "effect") return shootEffect(name);
    if (place == "skeleton") {
        const auto [skeletonName, animationName] = splitAt(name, ':');
        return shootSkeleton(skeletonName, animationName);
    }
    addPackage(place);
    if (!name.empty()) return shootWidget(ui::Package::getItemURL(place, name));
    const auto before = static_cast<ptrdiff_t>(_shots.size());
    for (const std::string& url : ui::Package::getByName(place)->definitionURLs()) shootWidget(url);
    // Sorts just the pictures that this target added, lowest first, so that rows hold similar
    // heights. Pictures of earlier targets keep their places, and equal heights keep the package's
    // order.
    std::ranges::stable_sort(_shots.begin() + before, _shots.end(), {},
                             [](const Shot& shot) { return shot.image.height; });
}

void Studio::addPackage(const std::string& name) {
    // Besides saving work, this ends the recursion when packages depend on each other.
    if (ui::Package::getByName(name)) return;
    const auto deliver = [this](const std::string&, const std::string&, AssetKind kind,
                                const Ref<ui::PackageItem>& item) {
        if (kind != AssetKind::Texture) return;
        item->deliver(load<Texture>(ResourceName::texture(item->packageName, item->file)), ui::DestroyMethod::None);
    };
    const auto package =
        ui::Package::add(load<BytesAsset>(ResourceName::descriptor(name))->bytes, guarded(this, deliver));
    for (const std::string& dependency : package->dependencies()) addPackage(dependency);
}

void Studio::shootWidget(const std::string& url) {
    const Ref<ui::Widget> widget = ui::Package::createObject(url);
    if (!widget) throw std::runtime_error("there is no " + url);
    // A layout of exactly the design size counts as a full screen and is stretched to the chosen
    // one. Any other gets a screen of its own size plus the margins: 200 by 100 becomes 280 by
    // 180.
    const bool fillsScreen = widget->size() == Vec2{Screen::DesignWidth, Screen::DesignHeight};
    const Vec2 size = fillsScreen ? _options.screen : widget->size() + Vec2{Margin, Margin} * 2;
    Screen::setSize(toInt(size.x), toInt(size.y));
    const Ref<ui::Root>& root = ui::Root::instance();
    fillsScreen ? root->setContentScaleFactor(Screen::DesignWidth, Screen::DesignHeight)
                : root->setContentScaleFactor(Screen::width(), Screen::height());
    // Runs a frame at the new screen size before the root's size is read below.
    Application::runFrames(1);

    root->addChild(widget);
    fillsScreen ? widget->setSize(root->size())
                : widget->setPosition(Vec2{Margin, Margin} + widget->position() - widget->bounds().position());
    // Moves the widget by the gap between its position and its bounds, so that the corner of the
    // bounds lands on the margin. At position 0 with bounds from -10, it goes to 50.
    if (const Ref<ui::Component> component = widget.as<ui::Component>()) {
        for (const std::string& choice : _options.pages) selectPage(*component, choice);
    }
    // The pages are chosen before these frames, so their changes have time to play out. Even a
    // time of 0 gets two frames.
    Application::runFrames(std::max(2, toInt(_options.seconds / FrameSeconds)));

    Canvas canvas;
    Application::draw(canvas);
    _shots.push_back({url.substr(url.rfind('/') + 1), Offscreen::render(canvas, _options.background)});
    // Takes the widget away after rendering, so that it is not in the next picture.
    widget->dispose();
}

void Studio::shootObject(std::string label, SceneObject& object, const Rect& window) {
    // The object is drawn directly, so its units are scaled to pixels here. The translation then
    // puts the window's corner at the canvas's corner.
    object.localScale = {skeleton::PixelsPerUnit, skeleton::PixelsPerUnit, 1};
    Canvas canvas;
    canvas.begin(toInt(window.width), toInt(window.height));
    canvas.translate(-window.position());
    object.draw(canvas);
    _shots.push_back({std::move(label), Offscreen::render(canvas, _options.background)});
}

void Studio::shootEffect(const std::string& name) {
    const Ref<SceneObject> effect = load<SceneObject>(ResourceName::effect(name));
    const float seconds = playingTime(*effect);
    const Ref<SceneObject> playing = effect->instantiate();
    float now = 0;
    for (int frame = 1; frame <= _options.frames; ++frame) {
        // Aims at the middle of equal slices, which avoids the bare start and end. With 2 seconds
        // and 8 frames the first is due at 0.125 s and the last at 1.875 s. Time moves in steps of
        // 1/60 s, so the label gives the moment reached, 0.13 s for the first.
        const float due = seconds * (static_cast<float>(frame) - 0.5f) / static_cast<float>(_options.frames);
        for (; now < due; now += FrameSeconds) Scene::animate(FrameSeconds);
        shootObject(fmt::format("{} {:.2f} s", name, now), *playing, EffectWindow);
    }
    playing->destroy();
}

void Studio::shootSkeleton(const std::string& name, const std::string& animationName) {
    const auto data = load<skeleton::SkeletonData>(ResourceName::skeleton(name));
    const auto animation = animationName.empty() ? data->animations.at(0) : data->findAnimation(animationName);
    if (!animation) throw std::runtime_error(fmt::format("the skeleton {} has no animation {}", name, animationName));
    const Rect window = windowFor(data, *animation);
    const auto player = skeleton::SkeletonAnimation::create(data);
    // Does not loop, so the last picture shows the end and not the start again.
    const auto entry = player->state()->setAnimation(0, animation, false);
    for (int frame = 0; frame < _options.frames; ++frame) {
        shootObject(fmt::format("{} {:.2f} s", animation->name, entry->trackTime()), *player->sceneObject(), window);
        // The first and last pictures lie on the two ends, so 8 frames have 7 gaps: 1.4 seconds
        // give steps of 0.2. A single frame would divide by zero without the lower limit of 1.
        player->state()->update(animation->duration / static_cast<float>(std::max(1, _options.frames - 1)));
    }
    player->sceneObject()->destroy();
}

Image Studio::sheet() const {
    if (_shots.size() == 1) return _shots.front().image;

    const Ref<Font> font = Font::fallback();
    std::vector<Vec2> places;
    Vec2 pen{Gap, Gap}, size{Gap, Gap};
    for (const Shot& shot : _shots) {
        const float width = std::max(static_cast<float>(shot.image.width), font->measure(shot.label, LabelSize));
        // Starts a row below the tallest picture so far. Three pictures of 750 fit, ending at
        // 2286, and a fourth would pass 2320. A picture wider than the sheet gets a row to itself
        // and widens the sheet.
        if (pen.x + width > SheetWidth) pen = {Gap, size.y};
        places.push_back(pen);
        pen.x += width + Gap;
        size = {std::max(size.x, pen.x), std::max(size.y, pen.y + static_cast<float>(shot.image.height) + LabelHeight)};
    }

    Canvas canvas;
    // Shrinks both sides alike when the rows are too tall, and never enlarges: a height of 8000
    // gives a scale of 0.5.
    const float scale = std::min(1.0f, TallestSheet / size.y);
    canvas.begin(toInt(size.x * scale), toInt(size.y * scale), scale);
    canvas.scale({scale, scale});
    // Holds the textures until the canvas is rendered at the end.
    std::vector<Ref<Texture>> textures;
    for (size_t i = 0; i < _shots.size(); ++i) {
        const Texture& texture = *textures.emplace_back(Texture::fromImage(_shots[i].image));
        const Rect target{places[i].x, places[i].y, texture.bounds().width, texture.bounds().height};
        canvas.drawImage(texture, texture.bounds(), target);
        canvas.drawText(*font, _shots[i].label, {target.x, target.bottom() + LabelSize + 2}, LabelSize, Color::white());
    }
    return Offscreen::render(canvas, mix(_options.background, Color::black(), 0.3f));
}

}  // namespace content
