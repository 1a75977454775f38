#include <benchmark/benchmark.h>
#include <fmt/format.h>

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
  <component name="Line" size="560,34"><text name="title" size="*" font="24" text="0"/></component>
  <component name="Lines" size="750,1334">
    <list name="l0" item="Line" size="560,102"/><list name="l1" item="Line" size="560,102"/>
    <list name="l2" item="Line" size="560,102"/><list name="l3" item="Line" size="560,102"/>
    <list name="l4" item="Line" size="560,102"/><list name="l5" item="Line" size="560,102"/>
    <list name="l6" item="Line" size="560,102"/><list name="l7" item="Line" size="560,102"/>
    <list name="l8" item="Line" size="560,102"/><list name="l9" item="Line" size="560,102"/>
  </component>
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

/// What a still page may take of the main thread in a frame.
constexpr double StillPageLimitMs = 0.2;

void UiStillPageOf500Widgets(benchmark::State& state) {
    const Shown shown("Page");
    for (auto _ : state) Application::runFrames(1);
    state.counters["limit_ms"] = StillPageLimitMs;
}
BENCHMARK(UiStillPageOf500Widgets)->Name("UI: a still page of 500 widgets, a frame")->Unit(benchmark::kMicrosecond);

void UiStillPageOf500WidgetsRecorded(benchmark::State& state) {
    const Shown shown("Page");
    Canvas canvas;
    for (auto _ : state) {
        Application::runFrames(1);
        Application::draw(canvas);
    }
    state.counters["limit_ms"] = StillPageLimitMs;
}
BENCHMARK(UiStillPageOf500WidgetsRecorded)
    ->Name("UI: the same, with its drawing recorded")
    ->Unit(benchmark::kMicrosecond);

void UiBuildPageOf500Widgets(benchmark::State& state) {
    const Shown shown("Page");
    for (auto _ : state) {
        Package::createObject("bench", "Page")->dispose();
        Object::freeDisposed();
    }
}
BENCHMARK(UiBuildPageOf500Widgets)->Name("UI: building a page of 500 widgets")->Unit(benchmark::kMicrosecond);

/// Scrolls to and fro through the middle of the list. A long list may cost little more than a short one.
void UiScrollVirtualList(benchmark::State& state, int rows, double limit) {
    const Shown shown("Rows");
    const Ref<List> list = shown.page->getChild<List>("list");
    list->setVirtual();
    list->itemRenderer = [](int index, const Ref<Widget>& item) { item->setText(std::to_string(index % 10)); };
    list->setNumItems(rows);
    list->scrollPane()->setPercY(0.5f);
    const float middle = list->scrollPane()->posY();
    Canvas canvas;
    int frame = 0;
    for (auto _ : state) {
        list->scrollPane()->setPosY(middle + static_cast<float>(std::abs(frame++ % 40 - 20) - 10) * 30);
        Application::runFrames(1);
        Application::draw(canvas);
    }
    if (limit > 0) state.counters["limit"] = limit;
}
BENCHMARK_CAPTURE(UiScrollVirtualList, many, 10'000, 0)
    ->Name("UI: scrolling a virtual list of 10,000 rows")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UiScrollVirtualList, few, 20, 1.25)
    ->Name("UI: scrolling a virtual list of 10,000 rows vs 20 rows")
    ->Unit(benchmark::kMicrosecond);

/// Refills lists that are not virtual from their pools, a line for each row, and shows the last of each: what a screen
/// does with a history each time it shows. One list of 10,000 rows is to take no longer than ten of 1,000, one after
/// another: as many widgets, and so as much for the processor's caches to hold.
void UiFillLists(benchmark::State& state, int lists, int rows, double limit) {
    const Shown shown("Lines");
    std::vector<Ref<List>> filled;
    for (int i = 0; i < lists; ++i) filled.push_back(shown.page->getChild<List>(fmt::format("l{}", i)));
    for (auto _ : state) {
        for (const Ref<List>& list : filled) {
            list->removeChildrenToPool();
            for (int row = 0; row < rows; ++row) list->addItemFromPool()->setText(std::to_string(row));
            list->scrollToView(rows - 1);
        }
    }
    if (limit > 0) state.counters["limit"] = limit;
}
BENCHMARK_CAPTURE(UiFillLists, one, 1, 10'000, 0)
    ->Name("UI: filling a list with 10,000 rows")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UiFillLists, ten, 10, 1'000, 1.25)
    ->Name("UI: filling a list with 10,000 rows vs ten of 1,000 rows")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform::ui
