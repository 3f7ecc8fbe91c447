// SdlInput: SDL's mouse, fingers, keys and window events as the engine's events, y up.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/backends/input_sdl/SdlInput.h"
#include "engine/input/Screen.h"

namespace {

using engine::InputEventType;

// Hands filled-in SDL_Event structs straight to SdlInput::Translate, without a queue or a window,
// and checks the engine event that comes back, or that none does. The screen size is set first,
// because flipping y and scaling finger positions both depend on it. One SdlInput serves a whole
// test, since it remembers between calls which fingers are down.
class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() { engine::Screen::SetSize(540, 960); }
    ~SdlInputTest() override { engine::Screen::Reset(); }
    engine::SdlInput sdl;
};

TEST_F(SdlInputTest, MouseAndTouchPositionsFlipToYUp) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    // SDL counts y from the top, so 100 on a screen 960 high becomes 960 - 100 = 860. SDL's right
    // button is 3, the engine's is 1.
    e.button.x = 40;
    e.button.y = 100;
    auto out = sdl.Translate(e);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->type, InputEventType::MouseDown);
    EXPECT_EQ(out->button, 1);
    EXPECT_EQ(out->position, engine::Vector2(40, 860));

    // The mouse SDL makes up from a finger: the input system makes its own.
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(sdl.Translate(e));

    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 9001;
    // Finger positions are fractions of the window: 0.5 * 540 = 270 across, and 960 - 0.25 * 960 =
    // 720 up.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    out = sdl.Translate(e);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->type, InputEventType::TouchDown);
    EXPECT_EQ(out->fingerId, 0);
    EXPECT_EQ(out->position, engine::Vector2(270, 720));
}

TEST_F(SdlInputTest, FingersGetTheLowestFreeSmallId) {
    auto finger = [&](Uint32 type, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        return sdl.Translate(e);
    };
    // 500 takes 0 and 600 takes 1. Lifting 500 still reports 0 and then frees it, so 700 gets 0
    // while 600 keeps its 1.
    EXPECT_EQ(finger(SDL_FINGERDOWN, 500)->fingerId, 0);
    EXPECT_EQ(finger(SDL_FINGERDOWN, 600)->fingerId, 1);
    EXPECT_EQ(finger(SDL_FINGERUP, 500)->fingerId, 0);
    EXPECT_EQ(finger(SDL_FINGERDOWN, 700)->fingerId, 0);
    EXPECT_EQ(finger(SDL_FINGERMOTION, 600)->fingerId, 1);
    EXPECT_FALSE(finger(SDL_FINGERUP, 12345));  // never went down
}

TEST_F(SdlInputTest, KeysAndWindowEvents) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // Android's back key arrives as Escape.
    e.key.keysym.sym = SDLK_AC_BACK;
    EXPECT_EQ(sdl.Translate(e)->key, engine::KeyCode::Escape);
    e.key.keysym.sym = SDLK_LEFT;
    EXPECT_EQ(sdl.Translate(e)->key, engine::KeyCode::LeftArrow);
    // A repeat gives no event, so a key held down counts as one press.
    e.key.repeat = 1;
    EXPECT_FALSE(sdl.Translate(e));

    struct Case {
        Uint8 windowEvent;
        InputEventType expected;
    };
    for (const Case c :
         {Case{SDL_WINDOWEVENT_MINIMIZED, InputEventType::Pause}, Case{SDL_WINDOWEVENT_HIDDEN, InputEventType::Pause},
          Case{SDL_WINDOWEVENT_RESTORED, InputEventType::Resume}, Case{SDL_WINDOWEVENT_CLOSE, InputEventType::Quit}}) {
        e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = c.windowEvent;
        // The event is translated here and again on the next line, so the answer must not depend
        // on having seen it before.
        ASSERT_TRUE(sdl.Translate(e));
        EXPECT_EQ(sdl.Translate(e)->type, c.expected) << static_cast<int>(c.windowEvent);
    }
    e = {};
    e.type = SDL_QUIT;
    EXPECT_EQ(sdl.Translate(e)->type, InputEventType::Quit);
}

}  // namespace
