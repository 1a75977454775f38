/*
 * Decides which picture a widget shows, fits it to the widget and draws it. Drawing passes through
 * three spaces: the whole picture in design units, the part of it that the texture holds, and the
 * texture's own pixels; `drawPart` joins them, and every mode of drawing ends there. Loaders add
 * addresses, outside textures and built components on top of this, and a skeleton replaces the
 * still picture altogether. The free functions at the end walk the widgets to tell whether
 * pictures are ready and to let go of those long unseen.
 */
#include "vorna-platform/ui/Image.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <utility>

#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/render/Texture.h"
#include "vorna-platform/render/TextureStore.h"
#include "vorna-platform/skeleton/SkeletonAnimation.h"
#include "vorna-platform/ui/Component.h"
#include "vorna-platform/ui/Descriptor.h"
#include "vorna-platform/ui/Package.h"
#include "vorna-platform/ui/Stage.h"

namespace platform::ui {
namespace {

Rect toRect(const Frame::Area& area) { return {area.x, area.y, area.width, area.height}; }

/// Where `part` of `from` goes when `from` is laid over `to`.
Rect mapped(const Rect& part, const Rect& from, const Rect& to) {
    // `from` is divided by, so it must have a width and a height. The part {10, 0, 20, 10} of a
    // 100 by 50 rectangle, laid over one of 200 by 100, becomes {20, 0, 40, 20}.
    const Vec2 scale{to.width / from.width, to.height / from.height};
    return {to.x + (part.x - from.x) * scale.x, to.y + (part.y - from.y) * scale.y, part.width * scale.x,
            part.height * scale.y};
}

/// The four lines that cut a stretch into its two borders and its middle. Borders that do not fit shrink.
std::array<float, 4> cuts(float start, float length, float before, float after) {
    const float squeeze = before + after > length ? length / (before + after) : 1;
    return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

/// The C library keeps what is freed in the middle of its heap until it is asked.
void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

void PictureWidget::setFit(Fit fit) {
    if (change(_fit, fit)) fitChanged();
}

std::optional<Rect> PictureWidget::scale9Grid() const {
    const auto [left, top, right, bottom] = _frame.slice;
    // Borders that are all zero mean no grid. Otherwise the grid is what they leave: a picture 100
    // wide with 20 on the left and 30 on the right has one 50 wide.
    if (_frame.slice == Insets{}) return std::nullopt;
    return Rect{left, top, _frame.width - left - right, _frame.height - top - bottom};
}

void PictureWidget::setScale9Grid(const std::optional<Rect>& grid) {
    // Turns the grid back into borders of the present picture. `_statedSlice` is left alone, so
    // the next picture does not inherit this grid.
    change(_frame.slice,
           grid ? Insets{grid->x, grid->y, _frame.width - grid->right(), _frame.height - grid->bottom()} : Insets{});
}

void PictureWidget::showItem(const Ref<PackageItem>& item) {
    _texture = nullptr;
    _item = item && item->frame() ? item : nullptr;
    _frame = _item ? *_item->frame() : Frame{};
    if (!_item) return;
    // Borders stated by the layout win over the picture's own, for this picture and for each later
    // one.
    _frame.slice = _statedSlice.value_or(_frame.slice);
    adoptSize(_item->size());
    _item->request();
}

bool PictureWidget::isImageLoaded() const { return _texture || (_item && _item->asset()); }

const Texture* PictureWidget::texture() const {
    return _item ? dynamic_cast<const Texture*>(_item->asset().get()) : _texture.get();
}

void PictureWidget::showTexture(const Ref<Texture>& texture) {
    const Vec2 size = texture->bounds().size();
    _item = nullptr;
    _texture = texture;
    // An outside texture counts as a picture that was not trimmed: the kept part is the whole of
    // it and covers the whole texture, so `drawPart` needs no second way.
    _frame = {{}, {}, size.x, size.y, {0, 0, size.x, size.y}, {0, 0, 1, 1}, _statedSlice.value_or(Insets{})};
    adoptSize(size);
}

void PictureWidget::adoptSize(Vec2 content) {
    // Only a widget whose width and height are both zero takes the size, so a later picture does
    // not resize it again.
    if (size() == Vec2{}) setSize(content);
}

Rect PictureWidget::fitted(Vec2 content) const {
    if (_fit == Fit::Fill || content.x <= 0 || content.y <= 0) return {0, 0, width(), height()};
    const float across = width() / content.x, down = height() / content.y;
    // Content of 100 by 50 in a widget of 200 by 200 allows scales of 2 and 4. `Contain` takes 2
    // and shows 200 by 100; `Cover` takes 4 and shows 400 by 200, which makes the free room, and
    // so the offset, negative across.
    float scale = _fit == Fit::Cover ? std::max(across, down) : std::min(across, down);
    if (_fit == Fit::None || (_fit == Fit::Shrink && scale > 1)) scale = 1;
    const Vec2 shown = content * scale;
    return {(width() - shown.x) * shareBefore(_align), (height() - shown.y) * shareBefore(_valign), shown.x, shown.y};
}

void PictureWidget::drawContent(Canvas& canvas) const {
    // Parts are drawn before the canvas is mirrored, so they lie under the picture and `_flip`
    // does not turn them.
    drawParts(canvas);
    const Texture* texture = this->texture();
    if (!texture || width() <= 0 || height() <= 0) return;
    if (_flip != Axes::None) {
        // Mirroring alone would put the picture on the far side of the origin; moving by the width
        // or height first brings it back into the widget's own rectangle.
        canvas.translate({hasX(_flip) ? width() : 0, hasY(_flip) ? height() : 0});
        canvas.scale({hasX(_flip) ? -1.0f : 1.0f, hasY(_flip) ? -1.0f : 1.0f});
    }
    const Rect own{0, 0, width(), height()}, whole{0, 0, _frame.width, _frame.height};
    // Tiling takes precedence over slices, and slices over the fit.
    if (_tiled) return drawPart(canvas, *texture, whole, own, true);
    if (_frame.slice != Insets{}) return drawSlices(canvas, *texture, own);
    const Rect target = fitted(whole.size());
    // Draws only what lies inside the widget, by mapping its rectangle back into the picture. With
    // the target {-100, 0, 400, 200} of a 100 by 50 picture in 200 by 200, the part drawn is {25,
    // 0, 50, 50}.
    if (_fit == Fit::Cover) return drawPart(canvas, *texture, mapped(own, target, whole), own, false);
    drawPart(canvas, *texture, whole, target, false);
}

void PictureWidget::drawSlices(Canvas& canvas, const Texture& texture, const Rect& target) const {
    const auto [left, top, right, bottom] = _frame.slice;
    const auto fromX = cuts(0, _frame.width, left, right), fromY = cuts(0, _frame.height, top, bottom);
    const auto toX = cuts(target.x, target.width, left, right), toY = cuts(target.y, target.height, top, bottom);
    for (size_t slice = 0; slice < 9; ++slice) {
        const size_t column = slice % 3, row = slice / 3;
        const auto cell = [&](const auto& x, const auto& y) {
            return Rect{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
        };
        // Slices count row by row, so the middle one is number 4 and repeats when bit 4, worth 16,
        // is set.
        drawPart(canvas, texture, cell(fromX, fromY), cell(toX, toY), (_tiledSlices >> slice) & 1);
    }
}

/// `part` is in the whole picture, of which the texture holds only what was not trimmed.
void PictureWidget::drawPart(Canvas& canvas, const Texture& texture, const Rect& part, const Rect& target,
                             bool tiled) const {
    if (part.empty() || target.empty()) return;
    // Parts under one unit wide or high are stretched instead, which bounds the number of tiles.
    if (tiled && part.width >= 1 && part.height >= 1) {
        for (float y = target.y; y < target.bottom(); y += part.height) {
            for (float x = target.x; x < target.right(); x += part.width) {
                // The last tile is cut at the target's edge, and its source by the same amount, so
                // it keeps its scale: a part 40 wide fills 100 with tiles of 40, 40 and 20.
                const Rect tile = Rect{x, y, part.width, part.height}.intersection(target);
                drawPart(canvas, texture, {part.x, part.y, tile.width, tile.height}, tile, false);
            }
        }
        return;
    }
    const Rect kept = toRect(_frame.kept), shown = part.intersection(kept);
    // The part lies wholly in the trimmed border, so there is nothing to draw.
    if (shown.empty()) return;
    const Rect pixels = mapped(toRect(_frame.uv), {0, 0, 1, 1}, texture.bounds());
    // What is left is placed twice, in the pixels and in the target, so trimmed borders stay as
    // empty space: if 10 to 90 of a width of 100 was kept, it lands on 20 to 180 of a target 200
    // wide.
    canvas.drawImage(texture, mapped(shown, kept, pixels), mapped(shown, part, target), _tint);
}

void PictureWidget::apply(Property property, const Value& value) {
    const auto& numbers = value.numbers;
    switch (property) {
        case Property::Tint: setColor(colorOf(value)); break;
        case Property::Flip: setFlip(value.choice<Axes>()); break;
        case Property::Fit: setFit(value.choice<Fit>()); break;
        case Property::Tile: setScaleByTile(value.flag()); break;
        case Property::Align: _align = value.choice<Align>(); break;
        case Property::VAlign: _valign = value.choice<VAlign>(); break;
        case Property::Slice: _statedSlice = _frame.slice = {numbers[0], numbers[1], numbers[2], numbers[3]}; break;
        default: Widget::apply(property, value);
    }
}

Value PictureWidget::read(Property property) const {
    if (property == Property::Tint) return toValue(_tint);
    return property == Property::Flip ? toValue(static_cast<int>(_flip)) : Widget::read(property);
}

void Image::setSource(std::string_view url) {
    if (change(_source, std::string(url))) showItem(Package::getItemByURL(url, Package::Prefer::Picture));
}

void Loader::setUrl(std::string_view url) {
    // An item that was missing may be there by now.
    const bool showsNothing = url.starts_with(AddressScheme) && !hasImage() && parts().empty();
    if (isDisposed() || (!change(_url, std::string(url)) && !showsNothing)) return;
    clear();
    if (_url.empty()) return;
    if (!_url.starts_with(AddressScheme)) {
        // Set before the call, because `LoadExternal` may answer at once and either answer must
        // find the flag to clear.
        _awaitsExternal = true;
        return LoadExternal();
    }
    const Ref<PackageItem> item = Package::getItemByURL(_url, Package::Prefer::Picture);
    if (!item || !item->definition()) return showItem(item);
    const Ref<Widget> content = Package::createObject(_url);
    // Building the content may have disposed the loader, and then nobody else would dispose the
    // content.
    if (isDisposed()) return content->dispose();
    attach(content, 0);
    adoptSize(content->size());
    // Needed even when `adoptSize` changes nothing, as the new content has not been placed yet.
    fitChanged();
    refreshStage(*content);
}

Ref<Component> Loader::component() const { return parts().empty() ? nullptr : parts().front().as<Component>(); }

void Loader::onExternalLoadSuccess(const Ref<Texture>& texture) {
    if (isDisposed()) return;
    // Must come before `_external` is set, or it would hand the new texture to `FreeExternal`
    // instead of the previous one.
    clear();
    _external = texture;
    showTexture(texture);
}

void Loader::clear() {
    _awaitsExternal = false;
    // The widget drops its own hold on the outside texture before `FreeExternal` receives it.
    showItem(nullptr);
    if (const Ref<Texture> texture = std::exchange(_external, nullptr)) FreeExternal(texture);
    if (const Ref<Component> content = component()) content->dispose();
}

void Loader::fitChanged() {
    const Ref<Component> content = component();
    if (!content || content->width() <= 0 || content->height() <= 0) return;
    const Rect target = fitted(content->size());
    // With the pivot at zero, the position is the corner that `fitted` returns. The content keeps
    // its size and is scaled: 100 wide in a target of 200 gets a scale of 2.
    content->setPivot(0, 0);
    content->setPosition(target.position());
    content->setScale(target.width / content->width(), target.height / content->height());
}

Loader3D::~Loader3D() { Loader3D::release(); }

void Loader3D::setSkeleton(const Ref<skeleton::SkeletonData>& data) {
    if (isDisposed()) return;
    // The earlier skeleton goes even when `data` is null, so passing null is the way to remove it.
    release();
    if (!data) return;
    _animation = skeleton::SkeletonAnimation::create(data);
    _animation->sceneObject()->localScale = {skeleton::PixelsPerUnit, skeleton::PixelsPerUnit, 1};
}

void Loader3D::release() {
    const auto animation = std::exchange(_animation, nullptr);
    if (animation && animation->sceneObject()) animation->sceneObject()->destroy();
}

void Loader3D::drawContent(Canvas& canvas) const {
    if (!_animation) return Image::drawContent(canvas);
    // Moves the origin from the corner of the bounds to the widget's position, where the skeleton
    // has its own origin.
    canvas.translate(position() - bounds().position());
    canvas.multiplyTint(color());
    if (const Ref<SceneObject> object = _animation->sceneObject()) object->draw(canvas);
}

bool havePicturesCome(const Widget& root) {
    if (const auto* picture = dynamic_cast<const PictureWidget*>(&root)) {
        if (picture->hasImage() && !picture->isImageLoaded()) return false;
        const auto* loader = dynamic_cast<const Loader*>(picture);
        if (loader && loader->awaitsExternal()) return false;
    }
    // Hidden parts are skipped with all that they hold, but `root` itself is examined whether it
    // is shown or not. A widget without parts passes.
    return std::ranges::all_of(root.parts(),
                               [](const Ref<Widget>& part) { return !part->isShown() || havePicturesCome(*part); });
}

void keepShownPictures() {
    constexpr int64_t EveryUs = 1'000'000;
    static int64_t lastUs = 0;
    static bool released = false;
    const int64_t now = Clock::elapsedUs();
    if (now - lastUs < EveryUs) return;
    lastUs = now;
    // The renderer has deleted them since: what the software renderer held for them is free on the heap.
    if (std::exchange(released, false)) returnFreeMemory();
    Stage::forEachVisible([now](const Ref<Widget>& widget) {
        const auto* picture = dynamic_cast<const PictureWidget*>(widget.get());
        // Times are noted before the release below, so a picture that has just come back into view
        // is not dropped for its old time.
        if (const Texture* texture = picture ? picture->texture() : nullptr) texture->store().shownAt(now);
    });
    released = TextureStore::releaseUnshown(now - UnshownPictureKeptUs) > 0;
}

}  // namespace platform::ui
