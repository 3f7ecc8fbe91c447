#pragma once
// Records the game being played, frame by frame, into a Replay: from the frame
// the game starts in (the start press) to its game over. Storage is reserved up
// front, so a running game records without allocating.
#include <optional>

#include "app/Replay.h"
#include "engine/math/Vector.h"

namespace engine {
class InputSystem;
}

namespace wibblo {

class ReplayRecorder {
public:
    ReplayRecorder();

    // What the world was before a frame: a game that starts in it is recorded
    // from there.
    struct Before {
        engine::Clock clock;
        engine::Vector2 pointer;
        bool held = false;
        int width = 0, height = 0;
        float pixelsPerPoint = 1;
    };
    // A game started during the frame that began as `before`, its generators
    // standing at `draws`.
    void Begin(const Before& before, const GameDraws& draws);
    // After each world frame: its time step and the pointer as the game read it.
    void Frame(int ticks, const engine::InputSystem& input, int screenWidth, int screenHeight);
    // The game is over: the recording is complete (and kept until the next one
    // completes).
    void Finish(int score, int chain);

    // The last completed game, if any.
    const std::optional<Replay>& last() const { return last_; }
    bool recording() const { return active_; }
    // The density pointer positions are rounded to while this game is recorded.
    float pixelsPerPoint() const { return current_.pixelsPerPoint; }

private:
    Replay current_;
    std::optional<Replay> last_;
    bool active_ = false;
    int width_ = 0, height_ = 0;
};

// The pointer in the points a replay holds, and back: recorder and player round
// the same way.
std::int16_t ToReplayPoints(float pixels, float pixelsPerPoint);
float FromReplayPoints(std::int16_t points, float pixelsPerPoint);

}  // namespace wibblo
