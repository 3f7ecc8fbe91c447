// SdlEventPump: which of a batch of SDL events a window's and a page's loop get.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

#include "engine/backends/input_sdl/SdlEventPump.h"
#include "engine/input/Screen.h"

namespace {

using engine::InputEventType;
using engine::SdlEventPump;

// Pushes hand-made events into SDL's own queue, then lets SdlEventPump drain it and compares the
// types it hands to the callback. The return value is checked beside them: an optional bool
// telling whether the batch left the app in the background. The queue is shared by the whole
// process, so the fixture clears it before each test, and each batch must be pushed before the
// Pump call that is to see it. Window and page lifecycles get similar batches and differ in what
// becomes of pause, resume and quit.
class SdlEventPumpTest : public ::testing::Test {
protected:
    SdlEventPumpTest() {
        engine::Screen::SetSize(540, 960);
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        // Anything already queued would join the first batch and break the exact comparisons
        // below.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    ~SdlEventPumpTest() override {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        engine::Screen::Reset();
    }

    static void PushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    static void Push(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        // The zeroed struct is enough for the other types used here. A motion event with which at
        // 0 counts as a real mouse, not the one SDL makes up from touches.
        if (type == SDL_KEYDOWN) e.key.keysym.sym = SDLK_SPACE;
        if (type == SDL_MOUSEBUTTONDOWN) e.button.button = SDL_BUTTON_LEFT;
        if (type == SDL_FINGERDOWN) e.tfinger.fingerId = 7;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    // The types delivered, and what the batch says of the background.
    std::vector<InputEventType> Pump(SdlEventPump& pump, bool holdPointer, std::optional<bool>& background) {
        std::vector<InputEventType> got;
        background = pump.Pump(holdPointer, [&](const engine::InputEvent& e) { got.push_back(e.type); });
        return got;
    }
};

TEST_F(SdlEventPumpTest, AWindowCountsPauseByWhereTheBatchLeavesIt) {
    SdlEventPump pump(SdlEventPump::Lifecycle::Window);
    std::optional<bool> background;

    // Hidden and shown again at once, as some desktops do while the window opens: never paused.
    PushWindow(SDL_WINDOWEVENT_HIDDEN);
    Push(SDL_KEYDOWN);
    PushWindow(SDL_WINDOWEVENT_SHOWN);
    Push(SDL_MOUSEMOTION);
    EXPECT_EQ(Pump(pump, false, background), (std::vector{InputEventType::KeyDown, InputEventType::MouseMove}));
    EXPECT_EQ(background, std::optional<bool>(false));

    // The later event wins: restored then minimized leaves the batch in the background, and a
    // window still gets its Quit.
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    Push(SDL_QUIT);
    EXPECT_EQ(Pump(pump, false, background), std::vector{InputEventType::Quit});
    EXPECT_EQ(background, std::optional<bool>(true));

    // An empty batch gives nullopt, which is not the same as false: nothing was said about the
    // background.
    EXPECT_TRUE(Pump(pump, false, background).empty());
    EXPECT_EQ(background, std::nullopt);
}

TEST_F(SdlEventPumpTest, APageDropsSdlsPauseResumeAndQuit) {
    SdlEventPump pump(SdlEventPump::Lifecycle::Page);
    std::optional<bool> background;
    // Five events go in and only the key comes out. Hidden and shown leave no word of the
    // background either, so the result is nullopt where a window would report false.
    PushWindow(SDL_WINDOWEVENT_HIDDEN);
    Push(SDL_QUIT);
    PushWindow(SDL_WINDOWEVENT_CLOSE);
    Push(SDL_KEYDOWN);
    PushWindow(SDL_WINDOWEVENT_SHOWN);
    EXPECT_EQ(Pump(pump, false, background), std::vector{InputEventType::KeyDown});
    EXPECT_EQ(background, std::nullopt);
}

TEST_F(SdlEventPumpTest, AHeldPointerDropsMouseAndFingersOnly) {
    for (const auto lifecycle : {SdlEventPump::Lifecycle::Window, SdlEventPump::Lifecycle::Page}) {
        SdlEventPump pump(lifecycle);
        std::optional<bool> background;
        Push(SDL_MOUSEBUTTONDOWN);
        Push(SDL_FINGERDOWN);
        Push(SDL_MOUSEMOTION);
        Push(SDL_KEYDOWN);
        EXPECT_EQ(Pump(pump, true, background), std::vector{InputEventType::KeyDown});

        // The same pump goes on with the pointer free. Just the new mouse press arrives, so the
        // three events of the held batch were dropped, not kept for later.
        Push(SDL_MOUSEBUTTONDOWN);
        Push(SDL_KEYDOWN);
        EXPECT_EQ(Pump(pump, false, background), (std::vector{InputEventType::MouseDown, InputEventType::KeyDown}));
    }
}

}  // namespace
