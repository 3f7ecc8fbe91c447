// Watching kept games from the running game: a score row's and the last game's replay play in a
// world of their own and hand the player back where they were, with nothing stored, counted or
// sent changed; rows whose game is not kept offer nothing; the controls a finger needs.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Session.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/audio_recording/RecordingAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "game/Sound.h"
#include "shell/ScoreBook.h"
#include "shell/ScoresPanel.h"
#include "shell/TransManager.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using wibblo::ReplayControl;

// Reads every file below the folder, keyed by its relative path, so that comparing two maps finds
// files added, removed or altered. Folders themselves are skipped, so an empty one makes no
// difference.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(entry.path(), folder).string()] = bytes.str();
    }
    return files;
}

// Autoplay and the number of games are left unset, which gives a session that waits for the test's
// taps. Callers that want finished games set both.
wibblo::Options HeadlessOptions(const fs::path& data) {
    wibblo::Options o;
    o.headless = o.quiet = true;
    o.renderer = "none";
    o.seed = 3;
    o.dataDir = data.string();
    return o;
}

// The suite plays two games once into data_, and each test then opens a fresh session on that same
// folder. Tests therefore share the stored files, and one that spoils them has to put them back
// before it ends.
class WatchKeptGame : public testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Debug::SetConsoleOutput(false);
        data_ = fs::temp_directory_path() / ("wibblo_watch_" + std::to_string(getpid()));
        fs::remove_all(data_);
        fs::create_directories(data_);
        // Two games played to the end: both are in the book and on the shelf.
        wibblo::Options o = HeadlessOptions(data_);
        o.autoplay = true;
        o.games = 2;
        wibblo::Session played(o, {}, {});
        ASSERT_TRUE(played.Start());
        while (!played.done()) played.Frame(wibblo::Session::kHeadlessFrameSeconds);
        // Finish comes after the last frame so that the run's results are stored before the tests
        // open their own sessions on the folder.
        played.Finish();
    }
    static void TearDownTestSuite() {
        fs::remove_all(data_);
        engine::Debug::SetConsoleOutput(true);
    }

    void SetUp() override {
        session_ = std::make_unique<wibblo::Session>(HeadlessOptions(data_), std::vector<wibblo::ScriptEvent>{},
                                                     wibblo::Backends{});
        ASSERT_TRUE(session_->Start());
        // A few frames run first, so that the tests begin on a scene already under way.
        Frames(10);
    }
    void TearDown() override {
        // The session goes first, while the screen it was using is still as it left it. The
        // screen's settings are static and would otherwise carry over into the next test.
        session_.reset();
        engine::Screen::Reset();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) session_->Frame(wibblo::Session::kHeadlessFrameSeconds);
    }
    // A finger's tap at a point of the screen (pixels, y down).
    void Tap(float x, float y) {
        // Input positions count y from the bottom while button rectangles count it from the top.
        // On a screen 640 high, a tap at y 300 is delivered at 340.
        const engine::Vector2 at{x, static_cast<float>(engine::Screen::height()) - y};
        // The pointer is moved before it is pressed, so the press lands on what lies under the new
        // place. Press and release arrive together, and the one frame that follows handles both.
        session_->Deliver(engine::InputEvent::MouseMove(at));
        session_->Deliver(engine::InputEvent::MouseDown(0, at));
        session_->Deliver(engine::InputEvent::MouseUp(0, at));
        Frames(1);
    }
    bool TapButton(const std::string& name) {
        const auto rect = session_->world().GetSystem<engine::UiSystem>().FindButtonRect(name);
        // A button that is not there gives false instead of a tap at some default place, so the
        // caller's ASSERT_TRUE reports the missing button itself.
        if (!rect) return false;
        Tap(rect->x + rect->width / 2, rect->y + rect->height / 2);
        return true;
    }
    void TapControl(ReplayControl control) {
        // Needs a replay being watched, as watching() is null otherwise. The controls are asked
        // for their own place because they belong to the viewer, not to the interface TapButton
        // searches.
        const engine::Rect r = session_->watching()->ControlOnDisplay(control);
        Tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    void Key(engine::KeyCode key) {
        session_->Deliver(engine::InputEvent::KeyDown(key));
        session_->Deliver(engine::InputEvent::KeyUp(key));
        Frames(1);
    }
    json State() { return session_->State(); }
    bool Reachable(const std::string& button) {
        const json s = State();
        // The contains check has to come first: s is const, and looking up a missing key in a
        // const json is undefined. A button that is absent and one that is present but out of
        // reach both count as false.
        return s["buttons"].contains(button) && s["buttons"][button]["reachable"].get<bool>();
    }
    void WatchToTheEnd() {
        // The loop also stops if the replay is closed early or does not end within 20000 frames,
        // and the two checks after it tell these cases apart.
        for (int i = 0; i < 20000 && session_->watching() && !session_->watching()->over(); ++i) Frames(1);
        ASSERT_TRUE(session_->watching());
        ASSERT_TRUE(session_->watching()->over());
    }

    static inline fs::path data_;
    std::unique_ptr<wibblo::Session> session_;
};

TEST_F(WatchKeptGame, ARowPlaysFromTheScoresPanelAndLeavesEverythingAsItWas) {
    ASSERT_TRUE(TapButton("LeaderboardButton"));
    const std::vector<Zelvo::Plus::ScoreEntry> book = Zelvo::Plus::ScoreBook::Top();
    ASSERT_EQ(book.size(), 2u);
    EXPECT_TRUE(Reachable("WatchButton1") && Reachable("WatchButton2"));
    EXPECT_FALSE(Reachable("WatchButton3")) << "a row with no score has no button";

    // The files and the state are captured with the panel already open, so that opening it is not
    // counted among the changes made by watching.
    const auto files = FolderBytes(data_);
    const json before = State();
    auto* sounds =
        dynamic_cast<engine::RecordingAudioBackend*>(&session_->world().GetSystem<engine::AudioSystem>().backend());
    // The cast gives null if the session runs with another kind of audio backend, and the sound
    // counts below would then mean nothing.
    ASSERT_TRUE(sounds);
    const std::size_t soundsBefore = sounds->starts().size();
    // Kept only to compare addresses: the replay runs in a world of its own, and afterwards the
    // static instance must point to this very panel again, not to a new one.
    auto* panel = Zelvo::Plus::ScoresPanel::instance.get();

    ASSERT_TRUE(TapButton("WatchButton1"));
    ASSERT_TRUE(session_->watching());
    // The first row's button belongs to the first entry of the book, since the buttons count from
    // 1 and the list from 0.
    EXPECT_EQ(State()["watching"]["claimed"], book[0].score);
    WatchToTheEnd();
    EXPECT_EQ(session_->watching()->player().game().point, book[0].score) << "it ends on the row's score";
    // Its game's eat and game-over sounds came out of this run's sound device.
    int hits = 0, fails = 0;
    for (const auto& start : sounds->starts()) {
        hits += start.clip.find("hit") != std::string::npos;
        fails += start.clip.find("fail") != std::string::npos;
    }
    EXPECT_GT(hits, 0);
    // All sounds since the session began are counted, not just those after soundsBefore. This
    // session has played no game of its own, so the single game-over sound must be the watched
    // game's.
    EXPECT_EQ(fails, 1);
    EXPECT_GT(sounds->starts().size(), soundsBefore);

    TapControl(ReplayControl::Leave);
    EXPECT_FALSE(session_->watching());
    // The player is back on the panel, with this run's own objects.
    EXPECT_EQ(Zelvo::Plus::ScoresPanel::instance.get(), panel);
    EXPECT_TRUE(Zelvo::Wibblo::Sound::instance);
    EXPECT_TRUE(Reachable("WatchButton1"));
    EXPECT_FALSE(Reachable("StartButton")) << "the panel is still up";
    const json after = State();
    // These are compared as the running game sees them, before Finish stores anything, so a change
    // held only in memory would show as well.
    EXPECT_EQ(after["settings"], before["settings"]);
    EXPECT_EQ(after["scores"], before["scores"]);
    EXPECT_EQ(after["games_finished"], before["games_finished"]);
    session_->Finish();
    // Saved on the way out: the stored files are those of a run that watched nothing.
    auto saved = FolderBytes(data_);
    auto expected = files;
    // The settings file is left out on both sides, as its values were already compared through the
    // state. The rest, the kept replays among them, must match byte for byte.
    saved.erase("settings.json");
    expected.erase("settings.json");
    EXPECT_EQ(saved, expected);
}

TEST_F(WatchKeptGame, TheKeyboardReachesAWatchButtonAndComesBackToIt) {
    ASSERT_TRUE(TapButton("LeaderboardButton"));
    // Tab is pressed until the focus arrives, since the number of stops before the button is not
    // what is tested. The limit of 12 turns a focus that never arrives into a failure at the next
    // line.
    for (int i = 0; i < 12 && State()["focus"] != "WatchButton2"; ++i) Key(engine::KeyCode::Tab);
    ASSERT_EQ(State()["focus"], "WatchButton2");
    Key(engine::KeyCode::Return);
    ASSERT_TRUE(session_->watching());
    EXPECT_EQ(State()["watching"]["claimed"], Zelvo::Plus::ScoreBook::Top()[1].score);
    Key(engine::KeyCode::Space);
    EXPECT_TRUE(session_->watching()->paused());
    const auto at = session_->watching()->player().next();
    Frames(30);
    // The player's position must not move during 30 frames, half a second at 60 a second, so the
    // pause stops the game watched and not only its picture.
    EXPECT_EQ(session_->watching()->player().next(), at);
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(session_->watching());
    // The focus is back on the button that opened the replay, so a player without a pointer goes
    // on from the same row.
    EXPECT_EQ(State()["focus"], "WatchButton2");
}

TEST_F(WatchKeptGame, RowsWithoutAWholeReplayOfferNothing) {
    // One file damaged, one score from before replays were kept.
    const auto book = Zelvo::Plus::ScoreBook::Top();
    // The score is part of the file name. The dash after it matters: for a score of 12, "best-12-"
    // does not also match a file that starts with "best-120-".
    for (const auto& entry : fs::directory_iterator(data_ / "replays"))
        if (entry.path().filename().string().starts_with("best-" + std::to_string(book[1].score) + "-"))
            std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << "WBR\x01\x01 not a replay";
    // This entry goes into the book directly, with no game played, so no replay file belongs to
    // it. The test expects it as the third row.
    Zelvo::Plus::ScoreBook::Record(1, "2020-01-01");
    ASSERT_TRUE(TapButton("LeaderboardButton"));
    EXPECT_TRUE(Reachable("WatchButton1"));
    EXPECT_FALSE(Reachable("WatchButton2")) << "damaged";
    EXPECT_FALSE(Reachable("WatchButton3")) << "never kept";
    // Asking for it anyway (a stale press) plays nothing.
    Zelvo::Plus::KeptGames::Current().Watch({false, 1});
    // The frame gives the request time to take effect, as a tap's does, so a replay that started a
    // little later would still be caught.
    Frames(1);
    EXPECT_FALSE(session_->watching());
    // The other tests rely on the two games this one has spoiled. The book and the replays are
    // removed, and SetUpTestSuite then empties the folder and plays both games again.
    engine::PlayerPrefs::DeleteKey(Zelvo::Plus::ScoreBook::kKey);
    fs::remove_all(data_ / "replays");
    SetUpTestSuite();
}

TEST_F(WatchKeptGame, TheControlsAreFingerSizedMirroredAndTapsNeverReachTheGame) {
    ASSERT_TRUE(TapButton("LeaderboardButton"));
    ASSERT_TRUE(TapButton("WatchButton1"));
    ASSERT_TRUE(session_->watching());
    Frames(2);
    const json controls = State()["watching"]["controls"];
    ASSERT_EQ(controls.size(), 5u);
    std::vector<float> xs;
    // kReplayControls lists the controls in the order they stand along the row, so collecting
    // their left edges in that order is enough to check the row's direction.
    for (ReplayControl c : wibblo::kReplayControls) {
        const json& r = controls[std::string(wibblo::ReplayControlName(c))];
        // The sizes are in pixels, so they are divided by the screen's scale: at 2 pixels to a
        // point, a control must be at least 88 pixels wide and high for 44 points.
        EXPECT_GE(r["w"].get<float>() / engine::Screen::pixelsPerPoint(), 44);
        EXPECT_GE(r["h"].get<float>() / engine::Screen::pixelsPerPoint(), 44);
        EXPECT_LE(r["x"].get<float>() + r["w"].get<float>(), static_cast<float>(engine::Screen::width()));
        xs.push_back(r["x"].get<float>());
    }
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end())) << "left to right in English";

    // Taps on the controls and on the game change the watching, never the game watched.
    TapControl(ReplayControl::Speed);
    EXPECT_EQ(session_->watching()->speed(), 2);
    TapControl(ReplayControl::Pause);
    EXPECT_TRUE(session_->watching()->paused());
    TapControl(ReplayControl::Sound);
    EXPECT_TRUE(session_->watching()->muted());
    // This point lies on none of the controls, and the replay is paused at this moment. The tap
    // must resume it, not pass through as steering.
    Tap(20, 300);  // elsewhere: plays on
    EXPECT_FALSE(session_->watching()->paused());
    WatchToTheEnd();
    // Reaching the claimed score after all these taps shows that none of them got into the input
    // of the game being replayed.
    EXPECT_EQ(session_->watching()->player().game().point, State()["watching"]["claimed"].get<int>());
    Key(engine::KeyCode::Escape);
    // The default of 1 lets the check pass when nothing was ever stored; only a written 0, the
    // trace of a mute, fails it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", 1), 1) << "muting a replay stores nothing";

    // Right to left, the row reads from the right.
    Zelvo::Plus::TransManager::instance->Changelanguage("Arabic");
    Frames(2);
    // The scores panel is still open after Escape, so the row's button can be tapped again without
    // going through the menu.
    ASSERT_TRUE(TapButton("WatchButton1"));
    Frames(2);
    const json mirrored = State()["watching"]["controls"];
    EXPECT_GT(mirrored["ReplayPause"]["x"].get<float>(), mirrored["ReplayLeave"]["x"].get<float>());
    EXPECT_EQ(State()["watching"]["mark"], "إعادة");
    Key(engine::KeyCode::Escape);
    // The language is set back so that the test leaves the choice as it found it.
    Zelvo::Plus::TransManager::instance->Changelanguage("English");
}

TEST_F(WatchKeptGame, GameOverOffersTheGameJustEnded) {
    // The folder already holds two kept games, so this shows that the button depends on a game
    // ended in this run and not on what is stored.
    EXPECT_FALSE(Reachable("WatchLastButton")) << "no game ended in this run yet";
    // The old session is destroyed before the new one is built. Assigning directly would build the
    // second while the first was still alive on the same folder.
    session_.reset();
    wibblo::Options o = HeadlessOptions(data_);
    o.autoplay = true;
    o.games = 1;
    session_ = std::make_unique<wibblo::Session>(o, std::vector<wibblo::ScriptEvent>{}, wibblo::Backends{});
    ASSERT_TRUE(session_->Start());
    while (!session_->done()) Frames(1);
    ASSERT_TRUE(session_->lastReplay());
    // Finish has not been called, so the session still takes frames and taps although its one game
    // is done.
    ASSERT_TRUE(Reachable("WatchLastButton"));
    ASSERT_TRUE(TapButton("WatchLastButton"));
    ASSERT_TRUE(session_->watching());
    // The score claimed must be that of the game just ended, which need not be the best one in the
    // book.
    EXPECT_EQ(State()["watching"]["claimed"], session_->lastReplay()->score);
    WatchToTheEnd();
    EXPECT_EQ(session_->watching()->player().game().point, session_->lastReplay()->score);
    TapControl(ReplayControl::Leave);
    EXPECT_FALSE(session_->watching());
    // Watching does not use the offer up: back at the end of the game, the same replay can be
    // started again.
    EXPECT_TRUE(Reachable("WatchLastButton"));
}

}  // namespace
