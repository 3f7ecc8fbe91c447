#pragma once
// Hands a script's events to the game frame by frame, as a window would: positions turned from
// y down to the engine's y up, the first finger also moving the mouse (the desktop game reads the
// mouse), a click as a press and release at the centre of the named button as laid out now.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/InputScript.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Color.h"

namespace engine {
class UiSystem;
}

namespace wibblo {

class ScriptFeed {
public:
    // `events` in frame order, as ParseInputScript gives them.
    explicit ScriptFeed(std::vector<ScriptEvent> events);

    // The events due by app frame `frame` (frames count from 1; frame 0 is the first one too),
    // in script order. A click at a button that is not there is skipped with a warning.
    std::vector<engine::InputEvent> EventsFor(long frame, engine::UiSystem& ui, int screenHeight);
    // The same, with clicks finding their button (screen pixels, y down) through `find`.
    using ButtonFinder = std::function<std::optional<engine::Rect>(std::string_view name)>;
    std::vector<engine::InputEvent> EventsFor(long frame, const ButtonFinder& find, int screenHeight);
    bool finished() const { return next_ >= events_.size(); }
    long lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

private:
    void Convert(const ScriptEvent& e, const ButtonFinder& find, float screenHeight,
                 std::vector<engine::InputEvent>& out);
    void ConvertTouch(const ScriptEvent& e, engine::Vector2 p, std::vector<engine::InputEvent>& out);

    std::vector<ScriptEvent> events_;  // in frame order
    std::size_t next_ = 0;
};

}  // namespace wibblo
