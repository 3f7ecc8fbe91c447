// Watching a replay: real speed, twice the speed, paused, the end on the recorded score, its link shared.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "app/ReplayViewer.h"
#include "app/Session.h"
#include "engine/backends/plugins_recording/RecordingShare.h"
#include "engine/core/Debug.h"

namespace {

// Plays one real game without a window and returns what the session recorded. The viewer is thus
// tested on frames and a score that the game itself produced, not on made-up ones.
wibblo::Replay RecordedGame() {
    wibblo::Options o;
    o.headless = o.autoplay = o.quiet = true;
    o.seed = 3;
    o.games = 1;
    o.renderer = "none";
    // The process id in the name keeps test programs running at the same time out of each other's
    // folder. Clearing it first removes what an earlier process with the same id may have left.
    o.dataDir = (std::filesystem::temp_directory_path() / ("wibblo_viewer_" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(o.dataDir);
    std::filesystem::create_directories(o.dataDir);
    wibblo::Session session(o, {}, {});
    // ASSERT_TRUE cannot be used here, as it returns without a value and this function has to
    // return a Replay. A missing recording becomes an empty one, which the caller's check for more
    // than 100 frames stops.
    EXPECT_TRUE(session.Start());
    while (!session.done()) session.Frame(wibblo::Session::kHeadlessFrameSeconds);
    session.Finish();
    std::filesystem::remove_all(o.dataDir);
    return session.lastReplay().value_or(wibblo::Replay{});
}

TEST(ReplayViewer, PlaysAtRealSpeedTwiceAsFastPausedAndEndsOnItsScore) {
    engine::Debug::SetConsoleOutput(false);
    const wibblo::Replay game = RecordedGame();
    ASSERT_GT(game.frames.size(), 100u);
    auto share = std::make_unique<engine::RecordingShare>();
    // The raw pointer is taken before the unique_ptr is moved into the viewer's backends;
    // afterwards it is the only way for the test to read what was shared.
    engine::RecordingShare* shared = share.get();
    wibblo::ReplayViewer viewer(game, {WIBBLO_ASSETS_DIR, {}, nullptr, std::move(share), nullptr, false},
                                "https://play.example/");
    std::string error;
    ASSERT_TRUE(viewer.Start(error)) << error;
    // The first frame's length is the unit for all steps below. The exact counts rest on the
    // opening frames being equally long, which a headless recording with its constant frame time
    // provides.
    const double frame = wibblo::TicksToSeconds(game.frames.front().ticks);

    viewer.Frame(frame);
    EXPECT_EQ(viewer.player().next(), 1u);
    viewer.Frame(frame / 2);  // not yet due
    EXPECT_EQ(viewer.player().next(), 1u);
    // The two halves add up to one frame, so time too short for a frame must be carried over to
    // the next call, not dropped.
    viewer.Frame(frame / 2);
    EXPECT_EQ(viewer.player().next(), 2u);

    viewer.Deliver(engine::InputEvent::KeyDown(engine::KeyCode::Alpha2));
    // One frame of real time at double speed plays two recorded ones, from 2 to 4.
    viewer.Frame(frame);
    EXPECT_EQ(viewer.player().next(), 4u);

    viewer.Deliver(engine::InputEvent::KeyDown(engine::KeyCode::Space));
    // Ten frames' worth of time passes while paused. It must not be saved up either, or the replay
    // would leap on resuming.
    viewer.Frame(10 * frame);
    EXPECT_EQ(viewer.player().next(), 4u);
    viewer.Deliver(engine::InputEvent::KeyDown(engine::KeyCode::Space));

    // A long stall catches up a few frames at a time, never all at once.
    viewer.Frame(60);
    EXPECT_LT(viewer.player().next(), 4u + 10u);

    // The bound makes a viewer that never ends fail at the next line instead of hanging the test.
    for (int i = 0; i < 100000 && !viewer.over(); ++i) viewer.Frame(frame);
    ASSERT_TRUE(viewer.over());
    // The point count comes from the game played again out of the recorded input, so equality
    // means the replay took the same course to its end.
    EXPECT_EQ(viewer.player().game().point, game.score);
    const std::size_t at = viewer.player().next();
    viewer.Frame(1);
    EXPECT_EQ(viewer.player().next(), at);  // it stays on the score

    // S shares the replay's link: the site's address and the replay itself.
    viewer.Deliver(engine::InputEvent::KeyDown(engine::KeyCode::S));
    // No Frame call comes between the key and this check: sharing happens within Deliver. Leaving
    // with Escape below works the same way.
    ASSERT_EQ(shared->texts.size(), 1u);
    EXPECT_EQ(shared->texts[0].rfind("https://play.example/#replay=", 0), 0u) << shared->texts[0];
    const auto carried = wibblo::ReplayBytesFromLink(shared->texts[0]);
    ASSERT_TRUE(carried);
    EXPECT_EQ(wibblo::DecodeReplay(*carried).replay->frames, game.frames);

    EXPECT_FALSE(viewer.left());
    viewer.Deliver(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(viewer.left());
    engine::Debug::SetConsoleOutput(true);
}

}  // namespace
