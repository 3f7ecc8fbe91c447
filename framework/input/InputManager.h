#pragma once
// The framework's input manager: turns this frame's pointer press and arrow keys into five
// parameterless notifications, unless input is blocked. A finger's swipes or taps are read too
// once a detector is asked for with SetMobileInputType; until then a tap is only a press.
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "framework/core/Singleton.h"

namespace VeyraEngine {

class InputManager : public DesignPatterns::Singleton<InputManager> {
public:
    enum class MobileInput { SWIP = 0, TAP = 1 };

    using TouchLeft = engine::Event<>::Handler;
    using TouchRight = engine::Event<>::Handler;
    using TouchUp = engine::Event<>::Handler;
    using TouchDown = engine::Event<>::Handler;
    using TouchScreen = engine::Event<>::Handler;

    static inline engine::Event<> OnTouchLeft;
    static inline engine::Event<> OnTouchRight;
    static inline engine::Event<> OnTouchUp;
    static inline engine::Event<> OnTouchDown;
    static inline engine::Event<> OnTouchScreen;

    // While true the per-frame step does nothing and no direction is raised; set by other code.
    bool BLOCK_INPUT = false;

    InputManager() = default;
    InputManager(const InputManager& other) : Singleton(other) {}

    // Also switches the detector of that kind on.
    static void SetMobileInputType(MobileInput type);
    MobileInput mobileInput() const { return mMobileInput; }
    float dragDistance() const { return mDragDistance; }

protected:
    // dragDistance: a fifth of the screen height at creation, in whole pixels.
    void Awake() override;
    // The pointer press, then the first arrow key that went down, then the detector asked for.
    void Update() override;

private:
    static const bool registered_;

    void _OnTouchScreen();
    // Each direction is preceded by a touch notification.
    void _OnTouchLeft();
    void _OnTouchRight();
    void _OnTouchUp();
    void _OnTouchDown();
    // `touchRaised`: the touch notification for this input was already raised this frame.
    void RaiseDirection(const engine::Event<>& direction, bool touchRaised = false);
    // A touch that ends more than dragDistance away from where it began is a swipe.
    void SwipDetection();
    // The first touch's first frame: a direction by the screen half and the orientation. A tap is
    // also this frame's press, whose touch notification stands for both.
    void TapDetection();
    // Nothing calls these; blocking does not follow the game's start and end.
    void OnGameStarted() { BLOCK_INPUT = false; }
    void OnGameEnded() { BLOCK_INPUT = true; }

    MobileInput mMobileInput = MobileInput::TAP;
    bool mDetectorOn = false;  // SetMobileInputType was called
    bool mPressedNow = false;  // this frame's press raised a touch notification
    engine::Vector3 firstTouch;
    engine::Vector3 lastTouch;
    float mDragDistance = 0;
    // The moves of the current touch; nothing reads them.
    std::vector<engine::Vector3> touchPositions;
};

}  // namespace VeyraEngine
