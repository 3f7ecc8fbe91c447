// The menus played with keys alone: focus moves, presses, panels taking and giving back the focus.
#include <gtest/gtest.h>

#include <string>

#include "GameScene.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "shell/PanelQueue.h"

namespace {

using engine::KeyCode;
using game_test::GameScene;
using Zelvo::Plus::PanelQueue;

void Press(GameScene& s, KeyCode key) {
    auto& input = s.tw.world().GetSystem<engine::InputSystem>();
    input.Queue(engine::InputEvent::KeyDown(key));
    input.Queue(engine::InputEvent::KeyUp(key));
    s.Step(2);
}

std::string Focus(GameScene& s) { return s.tw.world().GetSystem<engine::UiSystem>().focusedName(); }

// Presses `key` until `name` has the focus; false when it never gets it.
bool MoveFocusTo(GameScene& s, KeyCode key, const std::string& name) {
    for (int i = 0; i < 40 && Focus(s) != name; ++i) Press(s, key);
    return Focus(s) == name;
}

TEST(KeyboardPlay, ChoosesALanguageClosesThePanelAndStartsAGameWithKeysOnly) {
    GameScene s;
    s.Step(10);
    EXPECT_EQ(Focus(s), "");  // no ring until a key asks for it
    Press(s, KeyCode::Tab);
    EXPECT_NE(Focus(s), "");

    ASSERT_TRUE(MoveFocusTo(s, KeyCode::Tab, "LanguageButton"));
    Press(s, KeyCode::Return);
    ASSERT_EQ(PanelQueue::Current().shown(), "language");
    // The panel covers the menu: its own controls have the focus, and the arrows walk its grid.
    EXPECT_NE(Focus(s), "LanguageButton");
    ASSERT_TRUE(MoveFocusTo(s, KeyCode::Tab, "French"));
    Press(s, KeyCode::DownArrow);
    EXPECT_EQ(Focus(s), "German");
    Press(s, KeyCode::UpArrow);
    EXPECT_EQ(Focus(s), "French");
    Press(s, KeyCode::Space);
    EXPECT_EQ(engine::PlayerPrefs::GetString("userlanguage", ""), "French");
    EXPECT_EQ(PanelQueue::Current().shown(), "");
    EXPECT_EQ(Focus(s), "LanguageButton");  // given back as the panel closed

    Press(s, KeyCode::Return);
    ASSERT_EQ(PanelQueue::Current().shown(), "language");
    Press(s, KeyCode::Escape);
    EXPECT_EQ(PanelQueue::Current().shown(), "");
    EXPECT_EQ(Focus(s), "LanguageButton");

    ASSERT_TRUE(MoveFocusTo(s, KeyCode::Tab, "StartButton"));
    EXPECT_TRUE(s.gm().listCirles.empty());
    Press(s, KeyCode::Return);
    s.Step(5);
    EXPECT_FALSE(s.gm().listCirles.empty());  // the game runs: the chain holds its head
}

TEST(KeyboardPlay, TabWrapsShiftTabGoesBackAndAPointerPressHidesTheFocus) {
    GameScene s;
    s.Step(10);
    Press(s, KeyCode::Tab);
    const std::string first = Focus(s);
    Press(s, KeyCode::Tab);
    const std::string second = Focus(s);
    ASSERT_NE(first, second);
    auto& input = s.tw.world().GetSystem<engine::InputSystem>();
    input.Queue(engine::InputEvent::KeyDown(KeyCode::LeftShift));
    s.Step();
    Press(s, KeyCode::Tab);
    EXPECT_EQ(Focus(s), first);
    Press(s, KeyCode::Tab);  // back past the first: the last
    const std::string last = Focus(s);
    input.Queue(engine::InputEvent::KeyUp(KeyCode::LeftShift));
    Press(s, KeyCode::Tab);
    EXPECT_EQ(Focus(s), first);
    EXPECT_NE(last, first);

    input.Queue(engine::InputEvent::MouseDown(0, {5, 5}));
    input.Queue(engine::InputEvent::MouseUp(0, {5, 5}));
    s.Step();
    EXPECT_EQ(Focus(s), "");
}

}  // namespace
