#include <benchmark/benchmark.h>

#include "vorna-platform/engine/Application.h"
#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/render/Texture.h"
#include "vorna-platform/ui/Ui.h"
#include "vorna-platform/ui/layout/Compiler.h"

namespace platform::ui {
namespace {

constexpr const char* Layouts = R"(<layouts>
  <component name="Cell" kind="button" size="70,70">
    <image src="frame" size="*"/><loader name="icon" src="frame" inset="8"/>
    <rect at="0,b" size="*,20" fill="#00000080"/><text name="title" at="0,b" size="*,20" text="120"/>
  </component>
  <component name="Page" size="750,1334"><grid columns="10" gap="4"><use of="Cell" repeat="100"/></grid></component>
  <component name="Rows" size="750,1334"><list name="list" item="Cell" size="70,700"/></component>
</layouts>)";

/// One of the layouts above, on the stage for as long as this lives.
struct Shown {
    explicit Shown(std::string_view name) {
        const Frame frame{"frame", "atlas0.png", 40, 40, {0, 0, 40, 40}, {0, 0, 1, 1}, {}};
        const PackageSource source{
            "bench", {{"package.xml", "<package id='benchpkg'/>"}, {"bench.xml", Layouts}}, {frame}, {}};
        Package::add(compilePackages({}, {source}).descriptors.at("bench"),
                     [](const std::string&, const std::string&, AssetKind, const Ref<PackageItem>& item) {
                         item->deliver(Texture::blank());
                     });
        page = Package::createObject("bench", name).as<Component>();
        Root::instance()->addChild(page);
    }
    ~Shown() {
        page->dispose();
        Package::remove("bench");
    }

    Ref<Component> page;
};

void UiStillPageOf500Widgets(benchmark::State& state) {
    const Shown shown("Page");
    for (auto _ : state) Application::runFrames(1);
}
BENCHMARK(UiStillPageOf500Widgets)->Unit(benchmark::kMicrosecond);

void UiStillPageOf500WidgetsRecorded(benchmark::State& state) {
    const Shown shown("Page");
    Canvas canvas;
    for (auto _ : state) {
        Application::runFrames(1);
        Application::draw(canvas);
    }
}
BENCHMARK(UiStillPageOf500WidgetsRecorded)->Unit(benchmark::kMicrosecond);

void UiBuildPageOf500Widgets(benchmark::State& state) {
    const Shown shown("Page");
    for (auto _ : state) {
        Package::createObject("bench", "Page")->dispose();
        Object::freeDisposed();
    }
}
BENCHMARK(UiBuildPageOf500Widgets)->Unit(benchmark::kMicrosecond);

/// Scrolls to and fro through the middle of the list.
void UiScrollVirtualList(benchmark::State& state) {
    const Shown shown("Rows");
    const Ref<List> list = shown.page->getChild<List>("list");
    list->setVirtual();
    list->itemRenderer = [](int index, const Ref<Widget>& item) { item->setText(std::to_string(index % 10)); };
    list->setNumItems(static_cast<int>(state.range(0)));
    list->scrollPane()->setPercY(0.5f);
    const float middle = list->scrollPane()->posY();
    Canvas canvas;
    int frame = 0;
    for (auto _ : state) {
        list->scrollPane()->setPosY(middle + static_cast<float>(std::abs(frame++ % 40 - 20) - 10) * 30);
        Application::runFrames(1);
        Application::draw(canvas);
    }
}
BENCHMARK(UiScrollVirtualList)->Arg(20)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform::ui
