#include <httplib.h>

#include <atomic>
#include <thread>

#include "tests/support/game/RunningGame.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Console.h"
#include "vorna-platform/io/Transfer.h"

namespace Vorna {

namespace {

constexpr std::string_view Thrown = "a fault raised by every frame";
constexpr std::string_view Overrun = "an index past the end, at";
constexpr std::string_view Platform = "a sound that cannot be decoded";

/// Counts the error reports that reach it.
class ReportServer {
public:
    ReportServer() {
        _server.Get(".*", [this](const httplib::Request&, httplib::Response&) { ++reports; });
        url = fmt::format("http://127.0.0.1:{}/log/track", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~ReportServer() { _server.stop(); }

    std::string url;
    std::atomic<int> reports = 0;

private:
    httplib::Server _server;
    std::jthread _thread;
};

class RepeatedFault : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        platform::Console::addListener(listener);
    }
    void TearDown() override {
        platform::Console::removeListener(listener);
        RunningGame::TearDown();
    }

    /// The error lines that the log has shown, of the faults that the test raises.
    std::vector<std::string> lines;
    platform::Console::Listener listener = [this](std::string_view text, std::string_view, platform::LogKind kind) {
        const bool ours = std::ranges::any_of(std::array{Thrown, Overrun, Platform},
                                              [&](std::string_view ours) { return text.find(ours) != text.npos; });
        if (ours && kind == platform::LogKind::Error) lines.emplace_back(text);
    };
};

TEST_F(RepeatedFault, IsLoggedAndReportedOnceAndThenCountedOnceAMinute) {
    ReportServer server;
    VornaGlobal::biUrlPath = server.url;
    int frame = 0;
    // Through the error facade, which raises; with an exception of the library's own whose text changes; and as an
    // error that the platform writes to the log itself.
    TimeDriver::instance.setFrame([](int) { Ctrl::throwError(Thrown); });
    TimeDriver::instance.setFrame([&frame](int) { throw std::out_of_range(fmt::format("{} {}", Overrun, ++frame)); });
    TimeDriver::instance.setFrame([](int) { platform::Console::error(Platform); });

    constexpr int SecondsOfFaults = 20;
    run(SecondsOfFaults * 60);
    platform::Transfer::awaitNetwork(2000);
    run(1);
    expectedFaults = platform::faultCount();
    EXPECT_GE(expectedFaults, 2 * SecondsOfFaults * 60);
    // The facade's own line and report, the frame step's, and one of each other fault.
    EXPECT_EQ(lines.size(), 4U);
    EXPECT_EQ(server.reports, 4);

    // A minute on, a count of each stands for the repeats.
    run(45 * 60);
    platform::Transfer::awaitNetwork(2000);
    run(1);
    expectedFaults = platform::faultCount();
    ASSERT_EQ(lines.size(), 8U);
    EXPECT_THAT(lines.back(), testing::HasSubstr("more like this in the last 60 s"));
    EXPECT_EQ(server.reports, 8);
}

}  // namespace

}  // namespace Vorna
