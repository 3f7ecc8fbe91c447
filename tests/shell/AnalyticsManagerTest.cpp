// AnalyticsManager at start-up: the client switched on or off, the device id read and retried.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/backends/plugins_recording/RecordingAnalytics.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/plugins/Plugins.h"
#include "shell/AnalyticsManager.h"
#include "support/TestWorld.h"

namespace {

using Zelvo::Plus::AnalyticsManager;

// Follows the analytics manager from its creation to the frame on which the client's availability
// comes back. An available client is switched on, given a sign-up property and then the device id;
// an unavailable one is left off with an error in the log. Client reaches the recording plugin of
// the current world, so a world has to exist before it or PlaceManager is called. FlakyWorld
// replaces the device to make reading the id fail a chosen number of times.
engine::RecordingAnalytics& Client() { return dynamic_cast<engine::RecordingAnalytics&>(engine::Plugins::analytics()); }

AnalyticsManager& PlaceManager() { return *engine::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>(); }

// The game's report of a finished game, as it reaches the client.
void GameReportsAFinishedGame() { engine::Plugins::analytics().LogEvent("Start0", "Start0", 1.0); }

TEST(AnalyticsStartUp, AnAvailableClientIsSwitchedOnAndIdentifiesTheDevice) {
    testing_support::TestWorld tw;
    tw.platform().deviceId = "device-42";
    AnalyticsManager& manager = PlaceManager();
    // The first frame only asks for the status. UnavailableOther is what the manager holds until
    // the answer arrives on the next frame.
    tw.Step();
    EXPECT_EQ(Client().dependencyChecks, 1);
    EXPECT_FALSE(manager.analyticsInitialized) << "the result comes back on a later frame";
    EXPECT_EQ(manager.dependencyStatus, engine::DependencyStatus::UnavailableOther);
    tw.Step();
    EXPECT_EQ(manager.dependencyStatus, engine::DependencyStatus::Available);
    EXPECT_TRUE(manager.analyticsInitialized);
    // Comparing the whole list also proves that collection was switched once and not several
    // times.
    EXPECT_EQ(Client().collectionSwitches, std::vector<bool>{true});
    using Property = std::pair<std::string, std::string>;
    EXPECT_EQ(Client().userProperties,
              (std::vector<Property>{{engine::AnalyticsPlugin::UserPropertySignUpMethod, "Google"}}));
    EXPECT_EQ(Client().userIds, std::vector<std::string>{"device-42"});
    GameReportsAFinishedGame();
    ASSERT_EQ(Client().events.size(), 1u);
    EXPECT_EQ(Client().events[0].name, "Start0");
}

TEST(AnalyticsStartUp, AnUnavailableClientStaysOffButStillGetsTheGamesEvents) {
    testing_support::TestWorld tw;
    // Has to be set before the manager is placed and stepped, since its check reads this status.
    Client().status = engine::DependencyStatus::UnavailableMissing;
    AnalyticsManager& manager = PlaceManager();
    tw.Step(2);
    EXPECT_EQ(manager.dependencyStatus, engine::DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(manager.analyticsInitialized);
    EXPECT_TRUE(Client().collectionSwitches.empty());
    EXPECT_TRUE(Client().userIds.empty());
    EXPECT_TRUE(tw.log().Contains("UnavailableMissing", engine::LogLevel::Error));
    // The game logs straight to the plugin without asking the manager, so its event arrives
    // although analyticsInitialized is false.
    GameReportsAFinishedGame();
    EXPECT_EQ(Client().events.size(), 1u);
}

// A device whose id cannot be read the first `failures` times.
class FlakyDevice final : public engine::Platform {
public:
    explicit FlakyDevice(int failures) : failures_(failures) {}
    engine::RuntimePlatform platform() const override { return engine::RuntimePlatform::Android; }
    std::string systemLanguage() const override { return "English"; }
    std::string deviceUniqueIdentifier() override {
        // Counted before the throw, so failed reads are included in the number the tests compare.
        ++reads;
        // The old value is tested and then lowered. With failures = 1 the first read sees 1 and
        // throws, and the second sees 0 and returns the id.
        if (failures_-- > 0) throw std::runtime_error("device id unreadable");
        return "flaky-device";
    }
    void OpenURL(const std::string&) override {}
    int reads = 0;

private:
    int failures_;
};

struct FlakyWorld {
    explicit FlakyWorld(int failures) {
        auto owned = std::make_unique<FlakyDevice>(failures);
        // The raw pointer is taken before ownership moves to the world. It lets a test read the
        // counter and is valid only as long as that world lives.
        device = owned.get();
        engine::WorldConfig config;
        config.assetsDir = WIBBLO_ASSETS_DIR;
        config.platform = std::move(owned);
        world = std::make_unique<engine::World>(std::move(config));
    }
    // Declared before the world, so it is built first and destroyed last, and it captures messages
    // from the world's start to its end.
    engine::LogCapture log;
    FlakyDevice* device;
    std::unique_ptr<engine::World> world;
};

// One failure is absorbed by the second read. A second failure reaches the caller as the
// exception, with no third attempt.
TEST(AnalyticsStartUp, TheDeviceIdIsReadOnceMoreAfterAFailure) {
    FlakyWorld once(1);
    EXPECT_EQ(AnalyticsManager::GetDeviceID(), "flaky-device");
    EXPECT_EQ(once.device->reads, 2);

    FlakyWorld twice(2);
    EXPECT_THROW(AnalyticsManager::GetDeviceID(), std::runtime_error);
    EXPECT_EQ(twice.device->reads, 2);
}

// Two failures use up both reads, so the id never arrives. The results show the order inside the
// manager: status and collection switch come before the id, the user id and the initialized flag
// after it. The exception ends as an error in the log and does not escape from Frame.
TEST(AnalyticsStartUp, AnUnreadableDeviceIdLeavesTheClientWithoutUserAndTheFrameLoopRunning) {
    FlakyWorld flaky(2);
    AnalyticsManager& manager = PlaceManager();
    flaky.world->Frame(1.0 / 60);
    flaky.world->Frame(1.0 / 60);
    EXPECT_EQ(manager.dependencyStatus, engine::DependencyStatus::Available);
    EXPECT_FALSE(manager.analyticsInitialized);
    EXPECT_EQ(Client().collectionSwitches, std::vector<bool>{true});
    EXPECT_TRUE(Client().userIds.empty());
    EXPECT_TRUE(flaky.log.Contains("device id unreadable", engine::LogLevel::Error));
}

}  // namespace
