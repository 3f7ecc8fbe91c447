#pragma once
// One game as it can be played again exactly: where it started (its generators,
// the screen, the clock and the pointer as its first frame began) and what the
// game read each frame (the frame's time step and the pointer), with the score
// and chain it claims. The byte format is docs/replay-format.md.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace wibblo {

// The game's rules: a change that makes the same input play differently
// (steering, spawns, kinds, timings, physics) moves it on, and replays of other
// rules are refused rather than misplayed.
constexpr int kRulesVersion = 1;
// Frame time steps are whole ticks of this many per second: the loops feed the
// game such steps, so that a replay holds them exactly in a few bits.
constexpr int kTicksPerSecond = 1200;
constexpr double TicksToSeconds(int ticks) { return ticks / static_cast<double>(kTicksPerSecond); }

enum ReplayButtons : std::uint8_t {
    kButtonHeld = 1,      // held at the frame's end
    kButtonPressed = 2,   // went down during the frame
    kButtonReleased = 4,  // went up during the frame
};

struct ReplayFrame {
    std::uint16_t ticks = 0;
    std::uint8_t buttons = 0;
    std::int16_t x = 0, y = 0;  // the pointer in points, y up, as the game read it
    bool operator==(const ReplayFrame&) const = default;
};

struct ReplayResize {
    std::uint32_t frame = 0;  // index of the frame that first saw the new size
    std::uint16_t width = 0, height = 0;
    bool operator==(const ReplayResize&) const = default;
};

// Where every generator a game draws from stood as it started: the engine's
// (kinds, the theme colour), the game's (spawns) and the tweens' (shakes, which
// size the head's collider).
struct GameDraws {
    engine::RandomGenerator::State engine, game, tweens;
    bool operator==(const GameDraws&) const = default;
};

struct Replay {
    GameDraws draws;
    int width = 0, height = 0;  // the screen in pixels as the game started
    float pixelsPerPoint = 1;
    engine::Clock clock;                  // the world's clock as the frame the game started in began
    std::int16_t startX = 0, startY = 0;  // the pointer then, in points
    bool startHeld = false;               // and whether it was pressed
    int score = 0;                        // what the game ended with
    int chain = 0;                        // its chain's length then, head included
    std::vector<ReplayFrame> frames;      // from the frame of the start press to that of the game over
    std::vector<ReplayResize> resizes;

    double seconds() const;
};

enum class ReplayFault { None, Damaged, OtherRules, TooLong };

struct DecodedReplay {
    std::optional<Replay> replay;
    ReplayFault fault = ReplayFault::None;
    std::string detail;  // for the log: what was wrong
    int rules = 0;       // the rules version it names, when it got that far
};

// Limits that bound what a replay can make a player run.
constexpr std::size_t kMaxReplayFrames = 60 * 60 * 60;  // an hour at 60 frames a second
constexpr std::size_t kMaxReplayBytes = 64 * 1024;      // encoded, before base64
constexpr std::size_t kMaxReplayLinkChars = kMaxReplayBytes * 4 / 3 + 2048;

std::string EncodeReplay(const Replay& replay);
DecodedReplay DecodeReplay(std::string_view bytes);

// `#replay=` and the base64url bytes, to follow the site's address.
std::string ReplayFragment(std::string_view bytes);
// A link with `#replay=...` (or just the fragment, or the bare base64url text):
// the bytes it carries; nullopt when it carries none, `tooLong` set when it was
// refused for its length.
std::optional<std::string> ReplayBytesFromLink(std::string_view link, bool* tooLong = nullptr);

}  // namespace wibblo
