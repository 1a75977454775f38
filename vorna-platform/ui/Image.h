#pragma once

#include "vorna-platform/ui/Frame.h"
#include "vorna-platform/ui/Widget.h"

namespace platform {
class Texture;
}

namespace platform::skeleton {
class SkeletonAnimation;
class SkeletonData;
}  // namespace platform::skeleton

namespace platform::ui {

class PackageItem;

/// A widget that shows one picture: stretched, fitted, nine-sliced or tiled. One without a size takes its picture's.
class PictureWidget : public Widget {
public:
    bool hasImage() const { return _item || _texture; }
    /// The picture that it draws, once it has come.
    const Texture* texture() const;
    /// Whether its picture can be drawn now: a package's picture comes some frames after it is first shown.
    bool isImageLoaded() const;
    /// Multiplies the picture's colours.
    Color color() const { return _tint; }
    void setColor(Color tint) { change(_tint, tint); }
    void setFlip(Axes axes) { change(_flip, axes); }
    void setFit(Fit fit);

    /// The part of the picture that stretches. A new picture brings its own.
    std::optional<Rect> scale9Grid() const;
    void setScale9Grid(const std::optional<Rect>& grid);
    bool scaleByTile() const { return _tiled; }
    void setScaleByTile(bool tiled) { change(_tiled, tiled); }
    /// One bit for each of the nine slices, row by row, that repeats instead of stretching.
    int tileGridIndice() const { return _tiledSlices; }
    void setTileGridIndice(int slices) { change(_tiledSlices, slices); }

    void apply(Property property, const Value& value) override;
    Value read(Property property) const override;

protected:
    explicit PictureWidget(Fit fit) : _fit(fit) {}

    /// An item that is no picture clears it.
    void showItem(const Ref<PackageItem>& item);
    void showTexture(const Ref<Texture>& texture);
    /// Where content of this size goes.
    Rect fitted(Vec2 content) const;
    void adoptSize(Vec2 content);
    virtual void fitChanged() {}
    void drawContent(Canvas& canvas) const override;

private:
    void drawSlices(Canvas& canvas, const Texture& texture, const Rect& target) const;
    void drawPart(Canvas& canvas, const Texture& texture, const Rect& part, const Rect& target, bool tiled) const;

    Ref<PackageItem> _item;
    Ref<Texture> _texture;
    Frame _frame;
    std::optional<Insets> _statedSlice;
    Color _tint;
    Fit _fit;
    Align _align = Align::Center;
    VAlign _valign = VAlign::Middle;
    Axes _flip = Axes::None;
    int _tiledSlices = 0;
    bool _tiled = false;
};

/// A picture of a package.
class Image : public PictureWidget {
public:
    Image() : PictureWidget(Fit::Fill) {}

    const std::string& source() const { return _source; }
    /// Keeps its size. A missing picture shows nothing.
    void setSource(std::string_view url);
    std::string icon() const override { return _source; }
    void setIcon(std::string_view url) override { setSource(url); }

private:
    std::string _source;
};

/// Shows whatever an address names: a package's picture or definition, or a picture from outside.
class Loader : public PictureWidget {
public:
    Loader() : PictureWidget(Fit::Contain) {}

    const std::string& url() const { return _url; }
    /// An empty address, or that of a missing item, only clears.
    virtual void setUrl(std::string_view url);
    /// What was built for a definition's address. It is disposed with the loader.
    Ref<Component> component() const;
    std::string icon() const override { return _url; }
    void setIcon(std::string_view url) override { setUrl(url); }

    void onExternalLoadSuccess(const Ref<Texture>& texture);
    /// What shows, stays.
    void onExternalLoadFailed() { _awaitsExternal = false; }
    /// Whether a picture from outside has been asked for and not yet answered.
    bool awaitsExternal() const { return _awaitsExternal; }

protected:
    /// For a `url` that is not a package's. It answers, at once or later, with one of the two notices.
    virtual void LoadExternal() { onExternalLoadFailed(); }
    /// Before the next picture, and at disposal.
    virtual void FreeExternal(const Ref<Texture>& /*texture*/) {}

    bool isSolid() const override { return true; }
    void resized() override { fitChanged(); }
    void fitChanged() override;
    void release() override { clear(); }

private:
    void clear();

    std::string _url;
    Ref<Texture> _external;
    bool _awaitsExternal = false;
};

/// Hosts a skeleton, whose origin is the loader's `position`. Until it has one it may show a still picture.
class Loader3D : public Image {
public:
    Loader3D() { setFit(Fit::Contain); }
    ~Loader3D() override;

    /// Replaces any earlier skeleton. It is not fitted to the loader: its scene object's place and scale decide.
    void setSkeleton(const Ref<skeleton::SkeletonData>& data);
    /// Empty until there is a skeleton.
    const Ref<skeleton::SkeletonAnimation>& animation() const { return _animation; }

protected:
    void drawContent(Canvas& canvas) const override;
    void release() override;

private:
    Ref<skeleton::SkeletonAnimation> _animation;
};

/// Whether every picture that `root` shows, in the parts that are shown (not those of a page of a controller that is
/// not selected), can be drawn now: those of packages and those from outside come some frames after they are asked
/// for.
bool havePicturesCome(const Widget& root);

/// A picture that no widget on the screen has shown for this long lets its pixels go from the graphics card, if it
/// can be decoded again from its file. The next frame that shows it decodes it again, and waits for that.
constexpr int64_t UnshownPictureKeptUs = 10'000'000;
/// Once a second: notes the pictures of the widgets that show (not those clipped away, such as a page moved off the
/// screen or a list's rows scrolled out of sight), lets go of those
/// kept past `UnshownPictureKeptUs`, and once the renderer has freed them gives the memory back to the system. Each
/// frame, from the stage.
void keepShownPictures();

}  // namespace platform::ui
