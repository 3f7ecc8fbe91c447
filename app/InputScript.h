#pragma once
// Scripted input for headless runs: JSON lines, one event each, by frame number.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace wibblo {

struct ScriptEvent {
    enum class Type { Mouse, MouseDown, MouseUp, Touch, Click, Key, Pause, Resize };
    long frame = 0;
    Type type = Type::Mouse;
    float x = 0, y = 0;                                    // screen pixels, y down
    int id = 0;                                            // touch finger
    engine::TouchPhase phase = engine::TouchPhase::Began;  // touch: began, moved, stationary, ended, canceled
    std::string target;                                    // click: object name of a button
    engine::KeyCode key = engine::KeyCode::None;           // key: escape, left, right, up, down, tab, return, space
    bool paused = false;                                   // pause
    int width = 0, height = 0;                             // resize: the new screen size in pixels
};

// Reads the script; an error names the line and what is wrong with it.
std::optional<std::string> ParseInputScript(const std::string& text, std::vector<ScriptEvent>& out);
std::optional<std::string> LoadInputScript(const std::string& file, std::vector<ScriptEvent>& out);

}  // namespace wibblo
