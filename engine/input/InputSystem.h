#pragma once
// Input for the frame: applies the events queued or scheduled for this frame at its start, and
// holds the state Input reads (touches, mouse, keys, this frame's pointer events). Fingers also
// drive the mouse and its left button, as a window reports a touch: the first finger down, and
// when it lifts while others stay, the one down longest of those, so steering by the mouse goes
// on with the finger that stays.
#include <bitset>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"

namespace engine {

class InputSystem final : public WorldSystem {
public:
    // Applied at the start of the next frame, in order (the SDL event pump).
    void Queue(const InputEvent& event);
    // Applied at the start of the frame whose Time::frameCount() is `frame` (a past frame: the
    // next one). Events of one frame keep their order.
    void Schedule(std::uint64_t frame, const InputEvent& event);
    // Puts the mouse at `position`, its left button held or not, without any event: a replay
    // starts with the pointer where its recording found it.
    void Restore(Vector2 position, bool leftHeld);
    bool hasPendingEvents() const { return !queued_.empty() || !scheduled_.empty() || !deferred_.empty(); }

    const std::vector<Touch>& touches() const { return touches_; }
    Vector2 mousePosition() const { return mouse_; }
    bool mouseButton(int button) const { return Valid(button) && buttonHeld_[button]; }
    bool mouseButtonDown(int button) const { return Valid(button) && buttonDown_[button]; }
    bool mouseButtonUp(int button) const { return Valid(button) && buttonUp_[button]; }
    bool key(KeyCode k) const { return Valid(k) && keyHeld_[static_cast<int>(k)]; }
    bool keyDown(KeyCode k) const { return Valid(k) && keyDown_[static_cast<int>(k)]; }
    bool keyUp(KeyCode k) const { return Valid(k) && keyUp_[static_cast<int>(k)]; }
    bool anyKey() const { return keyHeld_.any() || buttonHeld_.any(); }
    bool anyKeyDown() const { return keyDown_.any() || buttonDown_.any(); }

    // This frame's pointer presses, moves and releases, in order (UI hit-testing).
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
    // Raised for each pointer event as the frame's input is applied.
    Event<const PointerEvent&>& pointer() { return pointer_; }

    void BeginFrame(World& world) override;
    int order() const override { return -100; }

private:
    static constexpr int kButtons = 3;
    static bool Valid(int button) { return button >= 0 && button < kButtons; }
    static bool Valid(KeyCode k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < KeyCodeLimit; }

    void Apply(World& world, const InputEvent& e);
    // False when the event must wait a frame so that a touch's phases each get a frame.
    bool ApplyTouch(const InputEvent& e);
    void Emit(PointerPhase phase, int pointerId, Vector2 position);
    Touch* FindTouch(int fingerId);
    void PressMouse(bool down);
    // The mouse's finger lifted: the mouse takes the oldest finger still down, or lets go.
    void HandOverMouse();

    std::vector<InputEvent> queued_, deferred_, due_;
    std::multimap<std::uint64_t, InputEvent> scheduled_;
    std::vector<int> fingersWaiting_;  // fingers with an event put off this frame

    std::vector<Touch> touches_;
    std::vector<int> begunThisFrame_;
    int mouseFinger_ = -1;  // the finger the mouse follows; -1: none
    Vector2 mouse_;
    std::bitset<kButtons> buttonHeld_, buttonDown_, buttonUp_;
    std::bitset<KeyCodeLimit> keyHeld_, keyDown_, keyUp_;
    std::vector<PointerEvent> pointerEvents_;
    Event<const PointerEvent&> pointer_;
};

}  // namespace engine
