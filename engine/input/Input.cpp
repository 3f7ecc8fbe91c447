/*
 * Forwards static queries to the InputSystem of the current world, looked up anew on every call,
 * so no input state is cached here and a change of world shows in the next query.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
// Without a running world there is no input at all.
const InputSystem& System() {
    // Static because callers hand out references into what System returns. It is const and never
    // gets a BeginFrame, so it stays empty.
    static const InputSystem idle;
    return World::HasCurrent() ? World::Current().GetSystem<InputSystem>() : idle;
}
}  // namespace

int Input::touchCount() { return static_cast<int>(System().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& all = System().touches();
    // Checked first because operator[] is not: with two touches, 0 and 1 pass and 2 gives the
    // default Touch.
    if (index < 0 || index >= static_cast<int>(all.size())) return Touch{};
    return all[index];
}

const std::vector<Touch>& Input::touches() { return System().touches(); }
Vector3 Input::mousePosition() { return Vector3(System().mousePosition()); }
bool Input::GetMouseButton(int button) { return System().mouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return System().mouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return System().mouseButtonUp(button); }
bool Input::GetKey(KeyCode key) { return System().key(key); }
bool Input::GetKeyDown(KeyCode key) { return System().keyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return System().keyUp(key); }
bool Input::anyKey() { return System().anyKey(); }
bool Input::anyKeyDown() { return System().anyKeyDown(); }
const std::vector<PointerEvent>& Input::pointerEvents() { return System().pointerEvents(); }

}  // namespace engine
