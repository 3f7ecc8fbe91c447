/*
 * Turns raw input events into per-frame state for touches, mouse buttons and keys. Queue and
 * Schedule just store events; BeginFrame clears last frame's edges, gathers what is due and
 * applies it, touches through ApplyTouch and the rest through Apply. A touch event that would hide
 * a phase goes to deferred_ and is tried again first in the next frame. Pointer events go out
 * through Emit while this runs, so a listener sees the state as applied so far.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {
bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
bool IsTouch(InputEventType t) {
    return t == InputEventType::TouchDown || t == InputEventType::TouchMove || t == InputEventType::TouchUp ||
           t == InputEventType::TouchCancel;
}
}  // namespace

void InputSystem::Queue(const InputEvent& event) { queued_.push_back(event); }

void InputSystem::Restore(Vector2 position, bool leftHeld) {
    mouse_ = position;
    buttonHeld_[0] = leftHeld;
}

void InputSystem::Schedule(std::uint64_t frame, const InputEvent& event) { scheduled_.emplace(frame, event); }

Touch* InputSystem::FindTouch(int fingerId) {
    auto it =
        std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void InputSystem::BeginFrame(World& world) {
    // What was pressed or released last frame is history now; lifted fingers leave.
    buttonDown_.reset();
    buttonUp_.reset();
    keyDown_.reset();
    keyUp_.reset();
    pointerEvents_.clear();
    begunThisFrame_.clear();
    fingersWaiting_.clear();
    // Ended and cancelled touches were kept for the frame that showed them. They must go before
    // the loop below, which would turn them back into Stationary.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    // This frame is the one whose frameCount the clock is about to reach.
    const std::uint64_t frame = world.clock().frameCount + 1;
    due_.clear();
    // Deferred events go first because they are older. The swap also empties deferred_, which the
    // loop below refills while it walks due_.
    due_.swap(deferred_);
    due_.insert(due_.end(), queued_.begin(), queued_.end());
    queued_.clear();
    // Takes this frame and any earlier ones: with frameCount 9, frame is 10, so entries for 8 and
    // 10 are applied and 11 stays. Entries with equal keys come out in the order they were
    // inserted.
    const auto end = scheduled_.upper_bound(frame);
    for (auto it = scheduled_.begin(); it != end; ++it) due_.push_back(it->second);
    scheduled_.erase(scheduled_.begin(), end);

    for (const InputEvent& e : due_) {
        // ApplyTouch runs inside this condition and is skipped for a finger already waiting. Down,
        // up, down of one new finger queued together: the first frame shows Began, the second
        // Ended, the third Began again.
        if (IsTouch(e.type) && (Contains(fingersWaiting_, e.fingerId) || !ApplyTouch(e))) {
            // Later events of a finger that waits must wait too, or they would overtake it.
            if (!Contains(fingersWaiting_, e.fingerId)) fingersWaiting_.push_back(e.fingerId);
            deferred_.push_back(e);
            continue;
        }
        if (!IsTouch(e.type)) Apply(world, e);
    }
}

bool InputSystem::ApplyTouch(const InputEvent& e) {
    Touch* t = FindTouch(e.fingerId);
    const bool begun = Contains(begunThisFrame_, e.fingerId);
    switch (e.type) {
        case InputEventType::TouchDown:
            // The lifted touch still shows its last phase, so a new press with the same id waits
            // until BeginFrame has removed it.
            if (t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)) return false;
            if (t) {  // a second down without an up: the finger just moved there
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                if (!begun) t->phase = TouchPhase::Moved;
                if (e.fingerId == mouseFinger_) mouse_ = e.position;
                return true;
            }
            touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
            begunThisFrame_.push_back(e.fingerId);
            Emit(PointerPhase::Down, e.fingerId, e.position);
            // The left button follows the first finger without an Emit of its own, so a press
            // reaches pointer listeners once, under its finger id.
            if (mouseFinger_ < 0) {
                mouseFinger_ = e.fingerId;
                mouse_ = e.position;
                PressMouse(true);
            }
            return true;
        case InputEventType::TouchMove:
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return t == nullptr;
            if (e.position == t->position) return true;
            // Deltas add up over the frame: x going from 270 to 300 and then to 310 gives 40. A
            // finger that came down this frame keeps Began even when it moves.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            if (!begun) t->phase = TouchPhase::Moved;
            Emit(PointerPhase::Move, e.fingerId, e.position);
            if (e.fingerId == mouseFinger_) mouse_ = e.position;
            return true;
        case InputEventType::TouchUp:
        case InputEventType::TouchCancel:
            if (!t) return true;
            // A finger that touched down this frame shows Began for a whole frame first.
            if (begun || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
            if (e.type == InputEventType::TouchUp) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = TouchPhase::Ended;
                Emit(PointerPhase::Up, e.fingerId, e.position);
            } else {
                t->phase = TouchPhase::Canceled;
                Emit(PointerPhase::Cancel, e.fingerId, t->position);
            }
            // The phase is already Ended or Canceled here, so HandOverMouse passes over this
            // finger in its search.
            if (e.fingerId == mouseFinger_) {
                mouse_ = t->position;
                HandOverMouse();
            }
            return true;
        default:
            return true;
    }
}

void InputSystem::PressMouse(bool down) {
    if (down && !buttonHeld_[0]) buttonDown_[0] = true;
    if (!down && buttonHeld_[0]) buttonUp_[0] = true;
    buttonHeld_[0] = down;
}

void InputSystem::HandOverMouse() {
    // touches_ is in the order the fingers came down.
    const auto stays = std::find_if(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    if (stays == touches_.end()) {
        mouseFinger_ = -1;
        PressMouse(false);
        return;
    }
    // The left button stays held with no up or down edge, though the mouse jumps to the other
    // finger's position.
    mouseFinger_ = stays->fingerId;
    mouse_ = stays->position;
}

void InputSystem::Apply(World& world, const InputEvent& e) {
    switch (e.type) {
        case InputEventType::MouseMove:
            mouse_ = e.position;
            Emit(PointerPhase::Move, -1, e.position);
            break;
        case InputEventType::MouseDown:
            mouse_ = e.position;
            if (!Valid(e.button)) break;
            if (!buttonHeld_[e.button]) buttonDown_[e.button] = true;
            buttonHeld_[e.button] = true;
            // Buttons 0, 1 and 2 become ids -1, -2 and -3, which finger ids from zero up cannot
            // equal.
            Emit(PointerPhase::Down, -1 - e.button, e.position);
            break;
        case InputEventType::MouseUp:
            mouse_ = e.position;
            if (!Valid(e.button)) break;
            if (buttonHeld_[e.button]) buttonUp_[e.button] = true;
            buttonHeld_[e.button] = false;
            Emit(PointerPhase::Up, -1 - e.button, e.position);
            break;
        case InputEventType::KeyDown:
            if (!Valid(e.key)) break;
            // A repeated KeyDown while the key is held sets no new edge. Down and up within one
            // frame leave both edges set and the key not held.
            if (!keyHeld_[static_cast<int>(e.key)]) keyDown_[static_cast<int>(e.key)] = true;
            keyHeld_[static_cast<int>(e.key)] = true;
            break;
        case InputEventType::KeyUp:
            if (!Valid(e.key)) break;
            if (keyHeld_[static_cast<int>(e.key)]) keyUp_[static_cast<int>(e.key)] = true;
            keyHeld_[static_cast<int>(e.key)] = false;
            break;
        case InputEventType::Pause:
            world.SetPaused(true);
            break;
        case InputEventType::Resume:
            world.SetPaused(false);
            break;
        case InputEventType::Quit:
            world.RequestQuit();
            break;
        case InputEventType::Resize:
            // A square window counts as portrait; a zero or negative size is ignored.
            if (e.width > 0 && e.height > 0) {
                Screen::SetSize(e.width, e.height);
                Screen::SetOrientation(e.width > e.height ? ScreenOrientation::LandscapeLeft
                                                          : ScreenOrientation::Portrait);
            }
            break;
        default:
            break;
    }
}

void InputSystem::Emit(PointerPhase phase, int pointerId, Vector2 position) {
    const PointerEvent p{phase, pointerId, position};
    // Stored before the call, so a listener already finds the event in pointerEvents().
    pointerEvents_.push_back(p);
    pointer_.Invoke(p);
}

}  // namespace engine
