#pragma once

#include <gmock/gmock.h>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/ui/Ui.h"
#include "vorna-platform/ui/layout/Compiler.h"

namespace platform {

void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace platform

namespace platform::ui {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A package with the pictures "red" and "blue" (40 x 20), "frame" (nine-sliced, blue with a red left border) and the
/// sound "click".
PackageSource samplePackage(const std::string& name, const std::string& id, const std::string& layouts);
CompiledPackages compileSample(const std::vector<PackageSource>& packages);

/// Builds layouts into the package "Test" on a 750 x 1334 stage, and fails a test that causes a fault.
class UiTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void addPackage(const std::string& layouts);
    /// Puts a full-screen component with this content on the stage.
    void show(const std::string& content, const std::string& otherLayouts = "");
    /// A part of the page, by names separated by slashes.
    template <class T = Widget>
    Ref<T> find(std::string_view path) const {
        return findWidget(path).template as<T>();
    }
    /// A listener that writes a line into `log`.
    Action note(std::string line);

    static void frames(int count) { Application::runFrames(count); }
    static void seconds(float time) { frames(static_cast<int>(time * 60 + 0.5f)); }
    static void post(InputEvent event);
    static void press(Vec2 at) { post({InputEvent::Type::PointerDown, at}); }
    static void moveTo(Vec2 at) { post({InputEvent::Type::PointerMove, at}); }
    static void lift(Vec2 at) { post({InputEvent::Type::PointerUp, at}); }
    static void tap(Vec2 at);
    /// With `rest` the finger stops before it lifts, so nothing is flung.
    static void drag(Vec2 from, Vec2 to, bool rest = true);
    static Color pixel(int x, int y);

    Ref<Component> page;
    std::vector<std::string> log;
    /// The files that the package has asked for.
    std::vector<Ref<PackageItem>> requests;
    bool deliversAtOnce = true;
    int expectedFaults = 0;

    static Ref<Asset> sampleAtlas();

private:
    Ref<Widget> findWidget(std::string_view path) const;

    int _faultsBefore = 0;
};

}  // namespace platform::ui
