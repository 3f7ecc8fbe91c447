/*
 * Replays a script's events as engine input, a batch for each frame. EventsFor moves next_ forward
 * through the ordered list and Convert turns each due event into none, one or several input
 * events. The cursor never goes back, so frames must be asked for in rising order and each event
 * is handed out once.
 */
#include "app/ScriptFeed.h"

#include <cstdio>

#include "engine/input/KeyCode.h"
#include "engine/ui/UiSystem.h"

namespace wibblo {

namespace {
using engine::InputEvent;

}  // namespace

ScriptFeed::ScriptFeed(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

std::vector<InputEvent> ScriptFeed::EventsFor(long frame, engine::UiSystem& ui, int screenHeight) {
    return EventsFor(
        frame, [&ui](std::string_view name) { return ui.FindButtonRect(name); }, screenHeight);
}

std::vector<InputEvent> ScriptFeed::EventsFor(long frame, const ButtonFinder& find, int screenHeight) {
    std::vector<InputEvent> out;
    // "<=" also picks up events whose frame was passed over: with events at 0, 1 and 5, frame 1
    // yields the first two and frame 7 the third. An event out of order would hold back those
    // behind it.
    while (next_ < events_.size() && events_[next_].frame <= frame)
        Convert(events_[next_++], find, static_cast<float>(screenHeight), out);
    return out;
}

void ScriptFeed::Convert(const ScriptEvent& e, const ButtonFinder& find, float screenHeight,
                         std::vector<InputEvent>& out) {
    // On a screen 800 high a script's y of 100 becomes 700.
    const engine::Vector2 p{e.x, screenHeight - e.y};
    switch (e.type) {
        case ScriptEvent::Type::Mouse:
            out.push_back(InputEvent::MouseMove(p));
            break;
        case ScriptEvent::Type::MouseDown:
            out.push_back(InputEvent::MouseDown(0, p));
            break;
        case ScriptEvent::Type::MouseUp:
            out.push_back(InputEvent::MouseUp(0, p));
            break;
        case ScriptEvent::Type::Touch:
            ConvertTouch(e, p, out);
            break;
        case ScriptEvent::Type::Click: {
            const auto rect = find(e.target);
            if (!rect) {
                std::fprintf(stderr, "wibblo: frame %ld: no active button named \"%s\"; click skipped\n", e.frame,
                             e.target.c_str());
                break;
            }
            // find gives a y-down rectangle, so the centre is flipped too: y 600 and height 40 on
            // a screen 800 high give 800 - 620 = 180.
            const engine::Vector2 centre{rect->x + rect->width / 2, screenHeight - (rect->y + rect->height / 2)};
            // The move comes first so that the pointer is at the button before the press arrives.
            out.push_back(InputEvent::MouseMove(centre));
            out.push_back(InputEvent::MouseDown(0, centre));
            out.push_back(InputEvent::MouseUp(0, centre));
            break;
        }
        case ScriptEvent::Type::Key:
            // A tap of the key: down and up within the frame.
            out.push_back(InputEvent::KeyDown(e.key));
            out.push_back(InputEvent::KeyUp(e.key));
            break;
        case ScriptEvent::Type::Pause:
            out.push_back(InputEvent::Of(e.paused ? engine::InputEventType::Pause : engine::InputEventType::Resume));
            break;
        case ScriptEvent::Type::Resize:
            out.push_back(InputEvent::Resize(e.width, e.height));
            break;
    }
}

// Fingers only: the input system drives the mouse from them, as it does for a window's touches.
void ScriptFeed::ConvertTouch(const ScriptEvent& e, engine::Vector2 p, std::vector<InputEvent>& out) {
    switch (e.phase) {
        case engine::TouchPhase::Began:
            out.push_back(InputEvent::TouchDown(e.id, p));
            break;
        case engine::TouchPhase::Moved:
            out.push_back(InputEvent::TouchMove(e.id, p));
            break;
        case engine::TouchPhase::Ended:
            out.push_back(InputEvent::TouchUp(e.id, p));
            break;
        case engine::TouchPhase::Canceled:
            // A cancelled touch is passed on by its id alone; the script's position is not used.
            out.push_back(InputEvent::TouchCancel(e.id));
            break;
        case engine::TouchPhase::Stationary:
            break;  // a finger that does not move needs no event
    }
}

}  // namespace wibblo
