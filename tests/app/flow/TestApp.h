#pragma once

#include <gmock/gmock.h>
#include <filesystem>

#include "tests/support/process/Process.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/app/save/PlayerBaseSaveData.h"

namespace Vorna {

struct CounterData : BaseSaveData {
    int count = 0;
    BOOST_DESCRIBE_CLASS(CounterData, (BaseSaveData), (count), (), ())
};

struct TestSave : PlayerBaseSaveData {
    /// A note that makes the record fail to be written.
    static constexpr std::string_view unwritable = "unwritable";

    Ref<CounterData> counter = make<CounterData>();
    std::string note;
    BOOST_DESCRIBE_CLASS(TestSave, (PlayerBaseSaveData), (counter, note), (), ())
};

/// Keeps a small record in the same payload as the game does.
struct TestPlayer : Player {
    Ref<PlayerBaseSaveData> getData() override { return data; }
    void initNewPlayer() override { data = make<TestSave>(); }
    bool loadFromStream(BytesReadStream& stream) override;
    void writeToStream(BytesWriteStream& stream) override;

    Ref<TestSave> data;
};

/// The framework and the game's controls on an empty data folder and a hand-driven clock, with no content and no flow.
class TestApp : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Replaces the controls, as a new run of the game on the same folder would.
    static void restart();
    static TestSave& save() { return *GameC::player.as<TestPlayer>()->data; }

    /// Runs frames for that long.
    static void run(int milliseconds);
    /// Runs frames until `done`, for a minute of the game's time at most.
    static void runUntil(const Callback<bool()>& done);

    std::string log();
    static std::string readFile(const std::filesystem::path& path);
    static void writeFile(const std::filesystem::path& path, std::string_view bytes);

    const testing_support::TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.path();

private:
    std::mutex _logLock;
    std::string _log;
};

}  // namespace Vorna
