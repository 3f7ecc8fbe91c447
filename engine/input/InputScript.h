#pragma once
// Scripted input: events by frame number, for tests and the app's --input file. One event a
// line, "<frame> <event> <arguments>", positions in screen pixels with y up:
//
//   # frame  event         arguments
//   10       touch-down    0 270 480      finger, x, y
//   11       touch-move    0 300 480
//   12       touch-up      0 300 480      (touch-cancel takes the finger only)
//   20       mouse-move    100 200        x, y
//   20       mouse-down    0 100 200      button, x, y (mouse-up likewise)
//   30       key-down      Escape         a KeyCode name (key-up likewise)
//   40       pause                        also resume, quit
//   50       resize        1080 1920      width, height
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

struct ScriptedInput {
    std::uint64_t frame = 0;
    InputEvent event;
};

struct InputScript {
    std::vector<ScriptedInput> events;
    // One message per bad line ("input.txt:3: unknown event \"tuch-down\""); such lines are skipped.
    std::vector<std::string> errors;

    static InputScript Parse(std::string_view text, std::string_view sourceName = "input");
    // An unreadable file gives one error and no events.
    static InputScript Load(const std::string& path);
};

}  // namespace engine
