// The app's parts in a test world: the script feed, the house ad panel and the built-in player.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Autoplay.h"
#include "app/HouseAdPanel.h"
#include "app/ScriptFeed.h"
#include "engine/backends/plugins_desktop/DesktopAds.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/plugins/Plugins.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLanguage.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/GameManager.h"
#include "support/TestWorld.h"

namespace {

using engine::InputEvent;
using engine::InputEventType;
using wibblo::ScriptEvent;
using Phase = engine::TouchPhase;

// A 540x960 screen with a camera showing 16 units of height, and buttons in screen pixels:
// "Go" at x 20..120 and y (down) 880..930, "StartButton" over the whole screen, and a prompt's
// "RateLaterButton" (off at first) centred at (270, 380).
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "engine.Camera", "fields": {"orthographicSize": 8}}]},
  {"name": "Canvas", "components": [{"type": "engine.Canvas"}], "children": [
    {"name": "StartButton", "components": [
      {"type": "engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "engine.Image", "fields": {"color": [1, 1, 1, 0]}}, {"type": "engine.Button"}]},
    {"name": "Go", "components": [
      {"type": "engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                  "sizeDelta": [100, 50], "anchoredPosition": [20, 30]}},
      {"type": "engine.Image"}, {"type": "engine.Button"}]},
    {"name": "RateLaterButton", "active": false, "components": [
      {"type": "engine.RectTransform", "fields": {"sizeDelta": [200, 60], "anchoredPosition": [0, 100]}},
      {"type": "engine.Image"}, {"type": "engine.Button"}]}]}]})";

// Each test starts from its own world with kScene loaded and one step already run, so the buttons
// can be looked up and pressed at once.
class AppParts : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        ASSERT_TRUE(tw.LoadSceneJson("parts", kScene));
        tw.Step();
    }
    // The screen size is set through a static call and is not part of `tw`, so it has to be put
    // back here or it would reach the next test.
    void TearDown() override { engine::Screen::Reset(); }
    engine::UiSystem& ui() { return tw.world().GetSystem<engine::UiSystem>(); }
    // Gives null both when no object has the name and when the object carries no Button.
    engine::Button* Find(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    testing_support::TestWorld tw;
};

ScriptEvent At(long frame, ScriptEvent::Type type, float x = 0, float y = 0) {
    ScriptEvent e;
    e.frame = frame;
    e.type = type;
    e.x = x;
    e.y = y;
    return e;
}

// Builds on At for the frame, type and position, then adds the finger's id and phase, which only
// touches need.
ScriptEvent Touch(long frame, int id, engine::TouchPhase phase, float x, float y) {
    ScriptEvent e = At(frame, ScriptEvent::Type::Touch, x, y);
    e.id = id;
    e.phase = phase;
    return e;
}

TEST_F(AppParts, TheScriptFeedTurnsEventsIntoWindowInputOfTheirFrame) {
    ScriptEvent click = At(3, ScriptEvent::Type::Click);
    click.target = "Go";
    ScriptEvent missing = At(3, ScriptEvent::Type::Click);
    missing.target = "Nowhere";
    ScriptEvent key = At(4, ScriptEvent::Type::Key);
    key.key = engine::KeyCode::LeftArrow;
    ScriptEvent pause = At(4, ScriptEvent::Type::Pause);
    pause.paused = true;
    // The list is in frame order, and the calls below ask for frames 1 to 7 in turn. The feed
    // keeps its place between calls, so the order of the calls is part of the test.
    wibblo::ScriptFeed feed({At(0, ScriptEvent::Type::Mouse, 10, 20), click, missing, key, pause,
                             Touch(5, 2, Phase::Began, 5, 10), Touch(5, 3, Phase::Began, 50, 60),
                             Touch(6, 3, Phase::Moved, 55, 60), Touch(6, 2, Phase::Stationary, 5, 10),
                             Touch(7, 2, Phase::Ended, 6, 10)});

    // The mouse event belongs to frame 0 but the first frame asked for is 1: an event whose frame
    // has passed is handed out late, not dropped. Frame 2 is then empty, so it is handed out once.
    auto first = feed.EventsFor(1, ui(), 960);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].type, InputEventType::MouseMove);
    // Scripts count y down from the top and input counts it up from the bottom: 960 - 20 = 940.
    EXPECT_EQ(first[0].position, engine::Vector2(10, 940));  // y up
    EXPECT_TRUE(feed.EventsFor(2, ui(), 960).empty());

    const auto clicks = feed.EventsFor(3, ui(), 960);
    ASSERT_EQ(clicks.size(), 3u);  // the missing button gives nothing
    EXPECT_EQ(clicks[1].type, InputEventType::MouseDown);
    EXPECT_EQ(clicks[2].type, InputEventType::MouseUp);
    // "Go" starts at (20, 30) from the bottom left and measures 100 by 50, so its centre is (20 +
    // 50, 30 + 25).
    EXPECT_EQ(clicks[1].position, engine::Vector2(70, 55));  // the centre of "Go", y up

    const auto keyAndPause = feed.EventsFor(4, ui(), 960);
    // One scripted key makes two inputs, the press and its release, and the pause is the third.
    ASSERT_EQ(keyAndPause.size(), 3u);
    EXPECT_EQ(keyAndPause[0].key, engine::KeyCode::LeftArrow);
    EXPECT_EQ(keyAndPause[1].type, InputEventType::KeyUp);
    EXPECT_EQ(keyAndPause[2].type, InputEventType::Pause);

    // Touches stay touches (the input system drives the mouse from them); a stationary finger sends nothing.
    const auto began = feed.EventsFor(5, ui(), 960);
    // Two fingers begin in the same frame; each keeps its own id, in the script's order.
    ASSERT_EQ(began.size(), 2u);
    EXPECT_EQ(began[0].type, InputEventType::TouchDown);
    EXPECT_EQ(began[0].fingerId, 2);
    EXPECT_EQ(began[1].fingerId, 3);
    const auto moved = feed.EventsFor(6, ui(), 960);
    // Two events are scripted for this frame, but finger 2 is stationary, so only finger 3's move
    // comes out.
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].type, InputEventType::TouchMove);
    const auto ended = feed.EventsFor(7, ui(), 960);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].type, InputEventType::TouchUp);
    // True once the last scripted event has been handed out.
    EXPECT_TRUE(feed.finished());
}

TEST_F(AppParts, AScriptedClickPressesTheButtonThroughTheInput) {
    int clicks = 0;
    Find("Go")->onClick().Add([&] { ++clicks; });
    ScriptEvent click = At(1, ScriptEvent::Type::Click);
    click.target = "Go";
    wibblo::ScriptFeed feed({click});
    // The feed only makes the events; they are queued before the step so that this one step sees
    // both the press and the release and fires the click once.
    for (const InputEvent& e : feed.EventsFor(1, ui(), 960)) tw.world().GetSystem<engine::InputSystem>().Queue(e);
    tw.Step();
    EXPECT_EQ(clicks, 1);
}

// A dimmed backdrop over the whole frame, then an opaque card over nearly all of it.
bool CoveredByACard(const std::vector<engine::DrawCommand>& commands) {
    // Finds the first untextured quad that fits, in the order of the command list, or the end when
    // none does.
    const auto quad = [&](auto&& fits) {
        return std::find_if(commands.begin(), commands.end(), [&](const engine::DrawCommand& c) {
            return c.kind == engine::DrawCommand::Kind::Quad && !c.texture && fits(c);
        });
    };
    const auto backdrop = quad([](const engine::DrawCommand& c) {
        // The size must be exactly the frame's and the alpha strictly between 0.3 and 1: a clear
        // quad does not dim, and an opaque one would be no backdrop.
        return c.b == engine::Vector2(540, 960) && c.colorA.a > 0.3f && c.colorA.a < 1;
    });
    // The frame has 540 * 960 = 518400 square pixels, so the card must cover more than 466560 of
    // them.
    const auto card =
        quad([](const engine::DrawCommand& c) { return c.b.x * c.b.y > 0.9f * 540 * 960 && c.colorA.a == 1; });
    // Iterators into the same list compare by position, so `backdrop < card` says that the
    // backdrop is drawn first and the card lies over it.
    return backdrop != commands.end() && card != commands.end() && backdrop < card;
}

TEST_F(AppParts, TheHouseAdTakesTheNextPressAndCoversTheFrame) {
    auto& ads = engine::Plugins::Install(std::make_unique<engine::DesktopAds>(engine::DesktopAdsSettings{0.0, 0.0}));
    auto& panel = tw.world().GetSystem<wibblo::HouseAdPanel>();
    const InputEvent press = InputEvent::MouseDown(0, {10, 10});
    EXPECT_FALSE(panel.Takes(press));  // nothing shown: the press goes on

    ads.LoadInterstitial("unit");
    tw.Step();
    ads.ShowInterstitial();
    ASSERT_TRUE(ads.showingInterstitial());
    tw.Step();
    EXPECT_TRUE(CoveredByACard(tw.world().GetSystem<engine::RenderSystem>().drawList().commands()));

    // While the ad is up, moves are swallowed too, so nothing under it follows the pointer.
    EXPECT_TRUE(panel.Takes(InputEvent::MouseMove({5, 5})));
    EXPECT_FALSE(panel.Takes(InputEvent::MouseUp(0, {5, 5})));  // releases pass, nothing stays held
    // The same press as at the top, now taken: it closes the ad. The ad is gone at once, without a
    // step, so the next identical press goes through.
    EXPECT_TRUE(panel.Takes(press));
    EXPECT_FALSE(ads.showingInterstitial());
    EXPECT_FALSE(panel.Takes(press));
    tw.Step();
    EXPECT_FALSE(CoveredByACard(tw.world().GetSystem<engine::RenderSystem>().drawList().commands()));
    EXPECT_TRUE(tw.platform().openedUrls.empty()) << "a press beside the games opens nothing";

    // The first game's "GET" sits at (160, 455) of a 540x960 screen.
    ads.LoadInterstitial("unit");
    tw.Step();
    ads.ShowInterstitial();
    // No step runs between showing the ad and this press, so the button has to answer before this
    // ad has been drawn.
    EXPECT_TRUE(panel.Takes(InputEvent::MouseDown(0, {160, 455})));
    EXPECT_FALSE(ads.showingInterstitial());
    EXPECT_EQ(
        tw.platform().openedUrls,
        std::vector<std::string>{"https://store.example.com/android/details?id=com.zelvo.blipple&utm_source=rp_wibblo"})
        << "with the campaign suffix the more-games panel sends too";

    // Read from the right in Arabic: the first game takes the right-hand column.
    engine::SetTextLanguage("ar");
    ads.LoadInterstitial("unit");
    tw.Step();
    ads.ShowInterstitial();
    // The column is mirrored across the 540 pixel width: 540 - 160 = 380, at the same height.
    EXPECT_TRUE(panel.Takes(InputEvent::MouseDown(0, {380, 455})));
    // Put back before the assertion below, because a failing ASSERT leaves the test at once and
    // the language would stay set for later tests.
    engine::SetTextLanguage("");
    ASSERT_EQ(tw.platform().openedUrls.size(), 2u);
    // The same address twice shows that the mirrored place holds the same first game, not the one
    // that stood there before.
    EXPECT_EQ(tw.platform().openedUrls[1], tw.platform().openedUrls[0]);
}

// A view of a game in play, made by hand so that the player can be tried without running one. The
// chain must not be empty: its first point is the head, and the same point also stays as the
// chain's first link.
wibblo::GameView Playing(std::vector<engine::Vector2> chain, engine::Vector2 goal) {
    wibblo::GameView view;
    view.found = true;
    view.phase = wibblo::GamePhase::Playing;
    view.fieldWidth = 9;
    view.fieldHeight = 16;
    view.head = chain.front();
    for (auto p : chain) view.chain.push_back({p, {}, "add_scroe_length"});
    view.loose.push_back({goal, {}, "add_scroe"});
    return view;
}

// Where the player steers the head, in world units.
engine::Vector2 Target(const std::vector<InputEvent>& events) {
    EXPECT_EQ(events.size(), 1u);
    // The camera shows 16 units over 960 pixels, so 60 pixels of pointer travel are one unit. The
    // lift is then added, because the head aims that far above the pointer.
    const engine::Vector3 world =
        engine::Camera::main()->ScreenToWorldPoint({events[0].position.x, events[0].position.y, 0});
    return {world.x, world.y + Zelvo::Wibblo::GameManager::kTargetLift};
}

TEST_F(AppParts, ThePlayerGoesForTheCircleAndTurnsAsideFromItsChain) {
    wibblo::Autoplay free;
    // The circle is straight above the head with nothing between them, so the aim has no sideways
    // part and lies well ahead.
    const engine::Vector2 straight = Target(free.EventsFor(Playing({{0, 0}}, {0, 5}), ui()));
    EXPECT_NEAR(straight.x, 0, 1e-3);
    EXPECT_GT(straight.y, 1);

    // A line of the chain (from the second segment to the first) lies across the way up.
    wibblo::Autoplay careful;
    // The bar runs from (-2, 2) to (2, 2) and crosses the straight way from (0, 0) to (0, 5) at y
    // = 2. Either side will do, so only the size of x is checked; y has to stay below 2 - 0.85 =
    // 1.15.
    const engine::Vector2 aside = Target(careful.EventsFor(Playing({{0, 0}, {-2, 2}, {2, 2}}, {0, 5}), ui()));
    EXPECT_GT(std::fabs(aside.x), 0.5f);
    EXPECT_LT(aside.y, 2 - 0.85f);  // stays clear of the line: head radius and margin
}

TEST_F(AppParts, ThePlayerPressesStartOrPutsOffAPromptFirst) {
    wibblo::Autoplay player;
    wibblo::GameView menu;
    menu.found = true;
    auto nextPress = [&] {
        std::vector<InputEvent> events;
        // The player waits on a menu before it presses, so it is asked frame after frame until it
        // acts, for at most kMenuWaitFrames calls. The same player serves both calls of this
        // lambda, so it must be ready to press again after the first.
        for (long f = 0; f < wibblo::Autoplay::kMenuWaitFrames && events.empty(); ++f)
            events = player.EventsFor(menu, ui());
        EXPECT_EQ(events.size(), 3u);
        EXPECT_EQ(events[1].type, InputEventType::MouseDown);
        return events[1].position;
    };
    EXPECT_EQ(nextPress(), engine::Vector2(270, 480));  // the start button's centre, y up
    engine::GameObject::Find("Canvas")->transform().Find("RateLaterButton")->gameObject().SetActive(true);
    // The start button is still active and fills the screen, so this shows that the prompt goes
    // first. Its centre is 100 above the middle: 480 + 100 = 580 with y up, which is 380 counted
    // down.
    EXPECT_EQ(nextPress(), engine::Vector2(270, 580));
}

}  // namespace
