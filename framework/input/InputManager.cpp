/*
 * Polls the mouse button, arrow keys and touches once a frame and raises the matching static
 * events. Update keeps a fixed order: the press, at most one arrow key, then the swipe or tap
 * detector if SetMobileInputType has switched it on. Directions go through RaiseDirection, which
 * raises the touch event first unless the caller says this was already done. mPressedNow carries
 * that fact from the press step to TapDetection within the same frame.
 */
#include "framework/input/InputManager.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "framework/core/Debugger.h"

namespace VeyraEngine {

// The running world's, not the process's: a watched replay's world has its own.
namespace {
// The constants exist so that the calls run during static initialisation. Each event is registered
// by itself, so a new static event needs its own line here.
const bool kPerWorld0 = engine::WorldStatics::Register(InputManager::OnTouchLeft);
const bool kPerWorld1 = engine::WorldStatics::Register(InputManager::OnTouchRight);
const bool kPerWorld2 = engine::WorldStatics::Register(InputManager::OnTouchUp);
const bool kPerWorld3 = engine::WorldStatics::Register(InputManager::OnTouchDown);
const bool kPerWorld4 = engine::WorldStatics::Register(InputManager::OnTouchScreen);
}  // namespace

// BLOCK_INPUT is the one field registered; the detector's kind and the touch state are not.
const bool InputManager::registered_ = engine::RegisterComponent<InputManager, engine::MonoBehaviour>(
    "VeyraEngine.InputManager", "VeyraEngine", [](auto& t) { t.Field("BLOCK_INPUT", &InputManager::BLOCK_INPUT); });

void InputManager::SetMobileInputType(MobileInput type) {
    // Without a world or a manager the request is dropped, not remembered, so call this once the
    // manager exists.
    if (!engine::World::HasCurrent()) return;
    if (InputManager* manager = Instance()) {
        manager->mMobileInput = type;
        manager->mDetectorOn = true;
    }
}

// Integer arithmetic drops the fraction: a height of 1136 gives 22720 / 100 = 227.
void InputManager::Awake() { mDragDistance = static_cast<float>(engine::Screen::height() * 20 / 100); }

void InputManager::Update() {
    // Cleared before the blocking test, so that a press from an earlier frame cannot linger in the
    // flag.
    mPressedNow = false;
    if (BLOCK_INPUT) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        _OnTouchScreen();
        mPressedNow = true;
    }
    // When several arrow keys go down in one frame only the first in this order counts: left,
    // right, up, down.
    if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) {
        _OnTouchLeft();
    } else if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) {
        _OnTouchRight();
    } else if (engine::Input::GetKeyDown(engine::KeyCode::UpArrow)) {
        _OnTouchUp();
    } else if (engine::Input::GetKeyDown(engine::KeyCode::DownArrow)) {
        _OnTouchDown();
    }
    if (!mDetectorOn) return;
    if (mMobileInput == MobileInput::SWIP) {
        SwipDetection();
    } else {
        TapDetection();
    }
}

// --- Notifications -----------------------------------------------------------------------------------

void InputManager::_OnTouchScreen() {
    if (!OnTouchScreen.empty()) OnTouchScreen.Invoke();
}

void InputManager::RaiseDirection(const engine::Event<>& direction, bool touchRaised) {
    if (!touchRaised) _OnTouchScreen();
    // BLOCK_INPUT is read after the touch notification, so a listener that sets it there still
    // stops the direction.
    if (!direction.empty() && !BLOCK_INPUT) direction.Invoke();
}

void InputManager::_OnTouchLeft() { RaiseDirection(OnTouchLeft); }
void InputManager::_OnTouchRight() { RaiseDirection(OnTouchRight); }
void InputManager::_OnTouchUp() { RaiseDirection(OnTouchUp); }
void InputManager::_OnTouchDown() { RaiseDirection(OnTouchDown); }

// --- Detectors ---------------------------------------------------------------------------------------

void InputManager::SwipDetection() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        const engine::Vector3 at{touch.position.x, touch.position.y, 0};
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                firstTouch = at;
                lastTouch = at;
                // Nothing reads the moves; keeping only the current touch's bounds the list.
                touchPositions.clear();
                break;
            case engine::TouchPhase::Moved:
                touchPositions.push_back(at);
                break;
            case engine::TouchPhase::Ended: {
                lastTouch = at;
                const float dx = std::abs(lastTouch.x - firstTouch.x);
                const float dy = std::abs(lastTouch.y - firstTouch.y);
                // Each axis is measured alone, not the diagonal: with a drag distance of 227, a
                // move of 200 by 200 is no swipe although it is about 283 long. This break leaves
                // only the switch, so the next touch is still looked at.
                if (!(dx > mDragDistance || dy > mDragDistance)) break;
                // The longer axis decides, and a tie counts as vertical: 300 across and 300
                // towards larger y is an up swipe.
                if (dx > dy) {
                    if (lastTouch.x > firstTouch.x) {
                        Utils::Debugger::Log("Right Swipe");
                        _OnTouchRight();
                    } else {
                        Utils::Debugger::Log("Left Swipe");
                        _OnTouchLeft();
                    }
                } else if (lastTouch.y > firstTouch.y) {
                    _OnTouchUp();
                } else {
                    Utils::Debugger::Log("Down Swipe");
                    _OnTouchDown();
                }
                return;  // one swipe a frame
            }
            default:
                break;
        }
    }
}

void InputManager::TapDetection() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return;
    const bool landscapeLeft = engine::Screen::orientation() == engine::ScreenOrientation::LandscapeLeft;
    // A touch exactly in the middle belongs to the right half: at width 1080, x = 540 is not left.
    const bool leftHalf = touch.position.x < static_cast<float>(engine::Screen::width()) * 0.5f;
    // In LandscapeLeft the halves mean left and right; in every other orientation they mean down
    // and up.
    const engine::Event<>& direction =
        leftHalf ? (landscapeLeft ? OnTouchLeft : OnTouchDown) : (landscapeLeft ? OnTouchRight : OnTouchUp);
    // When the same tap was also seen as a mouse press, mPressedNow is true and OnTouchScreen is
    // not raised a second time.
    RaiseDirection(direction, mPressedNow);
}

}  // namespace VeyraEngine
