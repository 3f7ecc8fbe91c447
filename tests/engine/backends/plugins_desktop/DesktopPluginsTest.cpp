// The desktop plugins: analytics log, reminders' schedule file, house interstitial, shared files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backends/plugins_desktop/DesktopAds.h"
#include "engine/backends/plugins_desktop/DesktopAnalytics.h"
#include "engine/backends/plugins_desktop/DesktopNotifications.h"
#include "engine/backends/plugins_desktop/DesktopPlugins.h"
#include "engine/backends/plugins_desktop/DesktopShare.h"
#include "engine/backends/plugins_recording/RecordingAnalytics.h"
#include "engine/files/FileWriter.h"
#include "engine/plugins/Plugins.h"
#include "engine/plugins/SharePlugin.h"
#include "engine/render/Texture2D.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the desktop plugins against a temporary directory and reads back the files they write. The
// TestWorld supplies the frames and the log: analytics and ad callbacks wait for tw.Step, while
// DesktopShare is given its turn by Poll. Several tests open a second plugin object on the same
// directory, which stands for the next run of the app and sees only what is on disk. The last test
// uses no directory and checks the recording plugins a TestWorld starts with.
class DesktopPluginsTest : public ::testing::Test {
protected:
    DesktopPluginsTest() {
        // The process id and test name keep tests that run at the same time out of each other's
        // files.
        dir = fs::temp_directory_path() / ("wibblo-plugins-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by a run that died would shift the share numbers and fill the schedule, so
        // the directory is cleared before as well as after. Removing a missing path is no error.
        fs::remove_all(dir);
    }
    ~DesktopPluginsTest() override { fs::remove_all(dir); }

    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::vector<json> JsonLines(const fs::path& file) {
        std::vector<json> out;
        std::ifstream in(file);
        // Each line must be a whole JSON document by itself: parse throws on a broken one, which
        // fails the test.
        for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
        return out;
    }

    testing_support::TestWorld tw;
    fs::path dir;
};

TEST_F(DesktopPluginsTest, AnalyticsWritesJsonLinesOnlyWhileCollecting) {
    engine::InstallDesktopPlugins(dir);
    auto& analytics = engine::Plugins::analytics();
    std::vector<engine::DependencyStatus> answers;
    analytics.CheckAndFixDependencies([&](engine::DependencyStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());  // the answer comes on a later frame
    tw.Step();
    EXPECT_EQ(answers, std::vector{engine::DependencyStatus::Available});

    analytics.LogEvent("Early", "n", 1);  // collection is still off: dropped
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.SetUserProperty(engine::AnalyticsPlugin::UserPropertySignUpMethod, "Google");
    // The quotes check the escaping: the parsed value must equal this text exactly.
    analytics.SetUserId("device \"42\"");
    analytics.LogEvent("Start3", "count", 3.5);

    // Turning collection on is itself the first line; the property, the user id and Start3 follow,
    // which makes four. Early has left no trace.
    const auto lines = JsonLines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["kind"], "collection");
    EXPECT_EQ(lines[1]["name"], "sign_up_method");
    EXPECT_EQ(lines[2]["value"], "device \"42\"");
    EXPECT_EQ(lines[3]["kind"], "event");
    EXPECT_EQ(lines[3]["name"], "Start3");
    EXPECT_EQ(lines[3]["parameter"], "count");
    EXPECT_EQ(lines[3]["value"], 3.5);
    EXPECT_TRUE(lines[3]["time"].is_string());
}

TEST_F(DesktopPluginsTest, NotificationScheduleFileFillsAndEmpties) {
    engine::DesktopNotifications notifications(dir);
    // Send returns the id that is written to the file. Two reminders get different ids although
    // both pass 0 as their first field.
    const int first = notifications.Send(
        {0, 4500, "Come back", "Your snake misses you", {1, 0.3f, 0.15f, 1}, engine::NotificationIcon::Bell});
    notifications.Send({0, 86400, "Come back", "A day already", {1, 1, 1, 1}, engine::NotificationIcon::Star});
    auto doc = json::parse(Read(dir / "notifications.json"));
    ASSERT_EQ(doc["notifications"].size(), 2u);
    EXPECT_EQ(doc["notifications"][0]["id"], first);
    EXPECT_EQ(doc["notifications"][0]["delaySeconds"], 4500);
    EXPECT_EQ(doc["notifications"][0]["smallIcon"], "bell");
    EXPECT_FLOAT_EQ(doc["notifications"][0]["iconColor"][1].get<float>(), 0.3f);
    EXPECT_NE(doc["notifications"][1]["id"], first);

    // A new run of the app finds what is still due.
    engine::DesktopNotifications again(dir);
    EXPECT_EQ(again.scheduled().size(), 2u);

    again.CancelAll();
    doc = json::parse(Read(dir / "notifications.json"));
    EXPECT_TRUE(doc["notifications"].empty());

    // Each start cancels what is due: an empty schedule already on disk is not written again.
    int writes = 0;
    // The listener is shared by all file writing, not tied to one object, and this one refers to a
    // local variable. It has to be taken off before the test ends, or a later write would touch a
    // dead counter.
    engine::FileWriter::SetChangeListener([&](const fs::path&) { ++writes; });
    engine::DesktopNotifications(dir).CancelAll();
    engine::FileWriter::SetChangeListener(nullptr);
    EXPECT_EQ(writes, 0);
}

TEST_F(DesktopPluginsTest, DamagedScheduleFileGivesAnEmptySchedule) {
    fs::create_directories(dir);
    // Well-formed JSON with wrong contents: an id and a due time that are text, and an entry that
    // is a bare number. The temporary stream closes at the end of the statement, so the text is on
    // disk before the schedule is read.
    std::ofstream(dir / "notifications.json") << R"({"notifications": [{"id": "x", "dueUnixSeconds": "soon"}, 7]})";
    engine::DesktopNotifications notifications(dir);
    EXPECT_TRUE(notifications.scheduled().empty());
    // This one fails earlier, in the parsing itself, and must also end in an empty schedule rather
    // than an exception.
    std::ofstream(dir / "notifications.json") << "not json";
    engine::DesktopNotifications again(dir);
    EXPECT_TRUE(again.scheduled().empty());
    EXPECT_TRUE(tw.log().Contains("not a schedule"));
}

TEST_F(DesktopPluginsTest, HouseInterstitialLoadsAfterItsDelayAndShowsUntilDismissed) {
    // Install takes the plugin over and returns a reference to it, so the test can reach the
    // desktop-only members. The 0.5 is the loading delay in seconds.
    auto& ads = engine::Plugins::Install(std::make_unique<engine::DesktopAds>(engine::DesktopAdsSettings{0.5}));
    int loaded = 0, shown = 0, closed = 0;
    ads.interstitialLoaded.Add([&] { ++loaded; });
    ads.interstitialShown.Add([&] { ++shown; });
    ads.interstitialClosed.Add([&] { ++closed; });
    bool ready = false;
    ads.Initialize("app-id-from-settings", [&] { ready = true; });
    ads.LoadInterstitial("unit-from-settings");
    ads.ShowInterstitial();  // not loaded yet: nothing
    EXPECT_EQ(shown, 0);

    // Thirty frames at 60 a second make 0.5 s, but the load is noticed one frame later, hence the
    // extra Step. Initialize has answered by now.
    tw.Step(30);  // 0.5 s is reached at the start of the next frame
    EXPECT_TRUE(ready);
    EXPECT_FALSE(ads.IsInterstitialLoaded());
    tw.Step();
    EXPECT_TRUE(ads.IsInterstitialLoaded());
    EXPECT_EQ(loaded, 1);

    ads.ShowInterstitial();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ads.showingInterstitial());
    // Showing uses up the loaded interstitial; another one needs another load.
    EXPECT_FALSE(ads.IsInterstitialLoaded());
    ads.Dismiss();
    EXPECT_FALSE(ads.showingInterstitial());
    EXPECT_EQ(closed, 1);

    // Headless runs let the panel close by itself.
    auto& selfClosing =
        engine::Plugins::Install(std::make_unique<engine::DesktopAds>(engine::DesktopAdsSettings{0, 1.0}));
    selfClosing.LoadInterstitial("unit");
    tw.Step();
    selfClosing.ShowInterstitial();
    EXPECT_TRUE(selfClosing.showingInterstitial());
    // 1.05 s goes just past the closing time, leaving room for frame steps.
    tw.RunForRealTime(1.05);
    EXPECT_FALSE(selfClosing.showingInterstitial());

    std::string failure;
    selfClosing.interstitialFailed.Add([&](const std::string& why) { failure = why; });
    selfClosing.LoadInterstitial("");
    tw.Step();
    EXPECT_FALSE(failure.empty());
}

TEST_F(DesktopPluginsTest, ShareWritesNumberedFilesWithoutOverwriting) {
    engine::DesktopShare share(dir);
    // Texts and pictures draw on one series of numbers: two texts take 1 and 2, so the pictures
    // below become 3 and 4.
    share.ShareText("Play Wibblo!");
    share.ShareText("Again");
    EXPECT_EQ(Read(dir / "shared" / "share-1.txt"), "Play Wibblo!");
    EXPECT_EQ(Read(dir / "shared" / "share-2.txt"), "Again");

    engine::Texture2D picture(2, 2);
    picture.SetPixel(0, 0, engine::Color::white());
    share.SharePicture(picture);
    EXPECT_EQ(share.lastFile(), dir / "shared" / "share-3.png");
    EXPECT_GT(fs::file_size(share.lastFile()), 0u);

    share.SharePicture(share.lastFile().string());  // a file is copied in
    EXPECT_EQ(share.lastFile(), dir / "shared" / "share-4.png");
    // After a failure lastFile is empty and no longer names share-4.png, so an old file cannot
    // pass for the new one.
    share.SharePicture((dir / "missing.png").string());
    EXPECT_TRUE(share.lastFile().empty());
    EXPECT_TRUE(tw.log().Contains("no picture"));
}

TEST_F(DesktopPluginsTest, EachShareReportsWhereItWentWhenItsCompletionRuns) {
    engine::DesktopShare share(dir);
    std::vector<engine::ShareOutcome> seen;
    std::vector<std::string> places;
    // The outcome is read inside the completion. Both shares are started before either completion
    // runs, so the plugin must set outcome and place anew for each one; otherwise both would
    // report the last share.
    auto record = [&] {
        seen.push_back(share.lastOutcome());
        places.push_back(share.lastPlace());
    };
    share.ShareText("no window: a file only", record);
    share.SharePicture((dir / "missing.png").string(), record);
    EXPECT_EQ(share.lastOutcome(), engine::ShareOutcome::None) << "nothing finished yet";
    share.Poll(0);
    EXPECT_EQ(seen, (std::vector<engine::ShareOutcome>{engine::ShareOutcome::Saved, engine::ShareOutcome::Failed}));
    // The saved file is named where the player can find it, and the log has its full path.
    const std::string saved = (dir / "shared" / "share-1.txt").string();
    ASSERT_EQ(places.size(), 2u);
    // A path under the home directory may be shortened. For example, /home/me/tmp/a.txt is named
    // ~/tmp/a.txt, and without its ~ that must be the end of the full path.
    EXPECT_TRUE(places[0] == saved || (places[0].rfind("~/", 0) == 0 && saved.ends_with(places[0].substr(1))))
        << places[0];
    EXPECT_EQ(places[1], "");
    EXPECT_TRUE(tw.log().Contains(saved));
}

TEST(PluginsTest, RecordingFakesAreInstalledUntilReplaced) {
    testing_support::TestWorld tw;
    auto* fake = dynamic_cast<engine::RecordingAnalytics*>(&engine::Plugins::analytics());
    ASSERT_NE(fake, nullptr);
    fake->status = engine::DependencyStatus::UnavailableMissing;
    // Starts at a different value from the fake's, so an answer that never came would fail the
    // test.
    engine::DependencyStatus got = engine::DependencyStatus::Available;
    engine::Plugins::analytics().CheckAndFixDependencies([&](engine::DependencyStatus s) { got = s; });
    tw.Step();
    EXPECT_EQ(got, engine::DependencyStatus::UnavailableMissing);
    EXPECT_EQ(engine::DependencyStatusName(got), "UnavailableMissing");
}

}  // namespace
