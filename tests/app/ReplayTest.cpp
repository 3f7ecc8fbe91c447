// The replay format: what goes in comes out, a real game's worth is small, and
// bad bytes or links are refused with the reason.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Replay.h"

namespace {

using wibblo::Replay;
using wibblo::ReplayFault;
using wibblo::ReplayFrame;

// A finger steering for `seconds` at 60 frames a second: slow loops over the
// field, resting now and then, with the frame time wobbling as a browser's
// does.
Replay SteeredGame(double seconds) {
    Replay r;
    // The draws, size, clock and score need not fit the steering below. A decoder has to hand back
    // what it was given, not work it out from the frames, so each field gets a value unlike the
    // others'.
    r.draws = {{0x1234567890abcdefULL, 0x2b}, {42, 7}, {0xfeedULL, 0x7a3e11c5ULL * 2 + 1}};
    r.width = 1080;
    r.height = 2340;
    r.pixelsPerPoint = 2.625f;
    // The clock starts well after zero, as for a game begun some time into a run: 1875 frames at
    // 60 a second are 31.25 seconds, and the fixed clock lags slightly behind at 31.24.
    r.clock.time = r.clock.unscaledTime = r.clock.realtimeSinceStartup = 31.25;
    r.clock.fixedTime = 31.24;
    r.clock.frameCount = 1875;
    r.startX = 205;
    r.startY = 445;
    r.score = 23;
    r.chain = 14;
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        ReplayFrame f;
        // Frames 13, 110, 207 and so on last 21 ticks and the others 20. In a minute's 3600 frames
        // that makes 37 long ones, so the frame time is nearly constant without being constant.
        f.ticks = static_cast<std::uint16_t>(i % 97 == 13 ? 21 : 20);
        const bool resting = (i / 240) % 4 == 3;
        // Each fourth block of 240 frames rests. Frames 720 to 959 keep t at 720, so the position
        // repeats exactly; at frame 960 t is 960 again and the finger leaps to where the loop
        // would have taken it. The encoder thus meets smooth motion, long repeats and sudden
        // jumps.
        const double t = resting ? (i / 240) * 240 : i;
        // The two sines add up to at most 170, so x stays within 35 to 375, and y below within 115
        // to 775. Both fit 16 bits with ease; the limits of the type are left to
        // ExtremesComeBackWhole.
        f.x = static_cast<std::int16_t>(std::lround(205 + 150 * std::sin(t / 90.0) + 20 * std::sin(t / 23.0)));
        f.y = static_cast<std::int16_t>(std::lround(445 + 330 * std::cos(t / 130.0)));
        // Frame 0 is a whole tap, pressed and released within one frame. Frame 1 presses again and
        // keeps hold, and the rest only hold, so three different button states are stored.
        f.buttons = i == 0 ? wibblo::kButtonPressed | wibblo::kButtonReleased : wibblo::kButtonHeld;
        if (i == 1) f.buttons = wibblo::kButtonPressed | wibblo::kButtonHeld;
        r.frames.push_back(f);
    }
    // Halfway through, width and height change places, as when a phone is turned. The first number
    // is the index of the frame: 1800 for a minute's game.
    r.resizes.push_back({static_cast<std::uint32_t>(frames / 2), 2340, 1080});
    return r;
}

// The comparisons are exact, for the clock's times and the pixel scale too, so a format that
// rounded them would fail here. EXPECT rather than ASSERT lets one run list every field that
// differs.
void ExpectSame(const Replay& a, const Replay& b) {
    EXPECT_EQ(a.draws, b.draws);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.pixelsPerPoint, b.pixelsPerPoint);
    EXPECT_EQ(a.clock.time, b.clock.time);
    EXPECT_EQ(a.clock.fixedTime, b.clock.fixedTime);
    EXPECT_EQ(a.clock.realtimeSinceStartup, b.clock.realtimeSinceStartup);
    EXPECT_EQ(a.clock.frameCount, b.clock.frameCount);
    EXPECT_EQ(a.clock.timeScale, b.clock.timeScale);
    EXPECT_EQ(a.startX, b.startX);
    EXPECT_EQ(a.startY, b.startY);
    EXPECT_EQ(a.startHeld, b.startHeld);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.chain, b.chain);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.resizes, b.resizes);
}

TEST(Replay, ASteeredMinuteComesBackWholeInUnderTwoKilobytes) {
    const Replay game = SteeredGame(60);
    const std::string bytes = wibblo::EncodeReplay(game);
    // 2048 bytes for 3600 frames is about 4.5 bits a frame, less than one coordinate takes
    // unpacked. The limit holds only while repeated and smoothly changing frames are packed
    // together.
    EXPECT_LE(bytes.size(), 2048u);
    const auto decoded = wibblo::DecodeReplay(bytes);
    ASSERT_TRUE(decoded.replay) << decoded.detail;
    ExpectSame(*decoded.replay, game);
}

TEST(Replay, ExtremesComeBackWhole) {
    Replay r = SteeredGame(0.05);
    // x goes from -32768 to 32767 and y the other way, a step of 65535 that a signed 16-bit
    // difference cannot hold. The ticks likewise run from 0 to 65535, both ends of their type.
    r.frames = {{0, 7, -32768, 32767}, {65535, 0, 32767, -32768}, {1, 4, 0, 0}};
    // Index 0 is the first of the three frames and 2 the last, so a resize is tried at both ends
    // of the game.
    r.resizes = {{0, 64, 8192}, {2, 8192, 64}};
    r.startHeld = true;
    r.startX = -32768;
    r.clock.timeScale = 0;
    const auto decoded = wibblo::DecodeReplay(wibblo::EncodeReplay(r));
    ASSERT_TRUE(decoded.replay) << decoded.detail;
    ExpectSame(*decoded.replay, r);
}

TEST(Replay, BadBytesAreRefusedWithTheirReason) {
    const std::string good = wibblo::EncodeReplay(SteeredGame(10));
    std::string otherRules = good;
    otherRules[4] = 2;  // the rules version that follows the magic and the format
    std::string otherFormat = good;
    // Like the flipped bit below, this and the rules byte are one-byte changes, yet they must be
    // reported as OtherRules. The version bytes therefore have to be judged before a mismatch is
    // put down to damage.
    otherFormat[3] = 9;
    std::string flipped = good;
    // One bit changes in the middle and the length stays the same, so only a check of the contents
    // can notice it.
    flipped[good.size() / 2] ^= 0x20;
    // The last case begins with a whole good replay, and a single extra byte already counts as
    // Damaged. It gets TooLong only if the size is judged before the contents.
    const struct {
        const char* what;
        std::string bytes;
        ReplayFault fault;
    } cases[] = {
        {"empty", "", ReplayFault::Damaged},
        {"not a replay", "PNG\x01\x01xyz", ReplayFault::Damaged},
        {"magic only", good.substr(0, 4), ReplayFault::Damaged},
        {"cut in the header", good.substr(0, 9), ReplayFault::Damaged},
        {"cut in the frames", good.substr(0, good.size() - 5), ReplayFault::Damaged},
        {"one byte short", good.substr(0, good.size() - 1), ReplayFault::Damaged},
        {"one byte more", good + "x", ReplayFault::Damaged},
        {"a byte altered", flipped, ReplayFault::Damaged},
        {"other rules", otherRules, ReplayFault::OtherRules},
        {"other format", otherFormat, ReplayFault::OtherRules},
        {"too large", good + std::string(wibblo::kMaxReplayBytes, 'x'), ReplayFault::TooLong},
    };
    for (const auto& c : cases) {
        const auto decoded = wibblo::DecodeReplay(c.bytes);
        EXPECT_FALSE(decoded.replay) << c.what;
        EXPECT_EQ(decoded.fault, c.fault) << c.what << ": " << decoded.detail;
    }
    // The rules number is handed back even though the replay is refused, so a caller can tell
    // which rules the bytes were made for.
    EXPECT_EQ(wibblo::DecodeReplay(otherRules).rules, 2);
    // Every cut is refused, none crashes.
    for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(wibblo::DecodeReplay(good.substr(0, n)).replay) << n;
}

TEST(Replay, ALinkCarriesTheReplayAndNothingElseIsTaken) {
    const std::string bytes = wibblo::EncodeReplay(SteeredGame(5));
    const std::string fragment = wibblo::ReplayFragment(bytes);
    EXPECT_EQ(fragment.rfind("#replay=", 0), 0u);
    // The search starts at 8, past "#replay=", because the prefix itself ends in an equals sign.
    // What follows must do without the three base64 characters that have a meaning of their own in
    // a web address.
    EXPECT_EQ(fragment.find_first_of("+/=", 8), std::string::npos);
    // The last of the four is the bare text after the prefix: a player may paste only that part,
    // and it has to give the same bytes.
    for (const std::string& link : {"http://127.0.0.1:8080/" + fragment, "https://example.com/play/?x=1" + fragment,
                                    fragment, fragment.substr(8)})
        EXPECT_EQ(wibblo::ReplayBytesFromLink(link), bytes) << link;

    bool tooLong = false;
    EXPECT_FALSE(
        wibblo::ReplayBytesFromLink("http://h/#replay=" + std::string(wibblo::kMaxReplayLinkChars, 'A'), &tooLong));
    EXPECT_TRUE(tooLong);
    for (const char* bad : {"", "http://h/#replay=", "http://h/#replay=ab*cd", "#replay=A"}) {
        // tooLong is still true from the check above, so the first pass also shows that the call
        // clears it. The inputs are nothing at all, an empty replay, a character outside the
        // alphabet, and a single character, whose 6 bits do not make a byte.
        EXPECT_FALSE(wibblo::ReplayBytesFromLink(bad, &tooLong)) << bad;
        EXPECT_FALSE(tooLong) << bad;
    }
}

}  // namespace
