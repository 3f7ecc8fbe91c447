/*
 * Packs a game's start and its per-frame input into a short byte string, reads it back, and
 * carries the bytes in a link. EncodeReplay writes the start state, the resizes and then one
 * column per frame field, compresses that body and puts the magic, the format byte and the rules
 * version in front of it. DecodeReplay takes the same fields in the same order, so the two must
 * change together. It reads through Reader, whose failure sticks, and so can read a group of
 * fields and ask once whether they were good. The two link functions only convert between bytes
 * and text.
 */
#include "app/Replay.h"

#include <cstring>

#include "app/Options.h"
#include "engine/core/BitsAs.h"
#include "engine/data/Base64Url.h"
#include "engine/data/Compression.h"

namespace wibblo {

namespace {
using engine::BitsAs;

// A plain array without a closing zero, so sizeof gives the three bytes that are written and
// compared.
constexpr char kMagic[] = {'W', 'B', 'R'};
constexpr std::uint8_t kFormatVersion = 1;
constexpr int kMaxTicks = 65535;
constexpr std::string_view kFragmentKey = "replay=";

// --- Writing
// ---------------------------------------------------------------------------------------

void PutVarint(std::string& out, std::uint64_t v) {
    // Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC
    // 0x02, and 0 still takes one byte.
    while (v >= 0x80) {
        out += static_cast<char>((v & 0x7f) | 0x80);
        v >>= 7;
    }
    out += static_cast<char>(v);
}

// Moves the sign into the lowest bit, so that small distances either way stay short as varints: 0,
// -1, 1, -2 become 0, 1, 2, 3.
std::uint64_t ZigZag(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}
std::int64_t UnZigZag(std::uint64_t v) { return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1); }

// Low byte first whatever the machine's own order; Reader::Fixed joins the bytes the same way.
void PutFixed(std::string& out, std::uint64_t bits, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xff);
}
void PutDouble(std::string& out, double d) { PutFixed(out, BitsAs<std::uint64_t>(d), 8); }
void PutFloat(std::string& out, float f) { PutFixed(out, BitsAs<std::uint32_t>(f), 4); }

// A column of small values that mostly repeat: (value, run length) pairs.
template <class Get>
void PutRuns(std::string& out, std::size_t count, Get get) {
    // 20, 20, 20, 21 is written as 20 3 21 1. The count itself is not written here, so the reader
    // must know it beforehand.
    for (std::size_t i = 0; i < count;) {
        const auto value = get(i);
        std::size_t run = 1;
        while (i + run < count && get(i + run) == value) ++run;
        PutVarint(out, value);
        PutVarint(out, run);
        i += run;
    }
}

// A column of positions that move smoothly: each value as its distance from the
// one the last two predict, mostly 0 or ±1 while a finger drags or rests.
template <class Get>
void PutSmooth(std::string& out, std::size_t count, Get get) {
    std::int64_t before = 0, last = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t v = get(i);
        // Positions 10, 12, 14, 15 are predicted as 0, 10, 14, 16, so the distances are 10, 2, 0,
        // -1. Reader::Smooth must predict in exactly this way, or every later position drifts.
        const std::int64_t predicted = i == 0 ? 0 : i == 1 ? last : 2 * last - before;
        PutVarint(out, ZigZag(v - predicted));
        before = last;
        last = v;
    }
}

// --- Reading
// ---------------------------------------------------------------------------------------

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool failed() const { return failed_; }
    bool atEnd() const { return at_ == bytes_.size(); }

    std::uint64_t Varint() {
        std::uint64_t v = 0;
        // Ten bytes at most: it fails when the input ends early or the tenth byte still says that
        // more follow.
        for (int shift = 0; shift < 64; shift += 7) {
            if (at_ >= bytes_.size()) return Fail();
            const auto b = static_cast<unsigned char>(bytes_[at_++]);
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        return Fail();
    }
    // A varint that must lie in [low, high].
    std::uint64_t Within(std::uint64_t low, std::uint64_t high) {
        // Fail gives 0 even when `low` is above it, so a result counts only while failed() is
        // false.
        const std::uint64_t v = Varint();
        return v >= low && v <= high ? v : Fail();
    }
    std::uint64_t Fixed(int bytes) {
        // at_ never passes the size, so this subtraction cannot wrap.
        if (bytes_.size() - at_ < static_cast<std::size_t>(bytes)) return Fail();
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at_++])) << (8 * i);
        return v;
    }
    double Double() { return BitsAs<double>(Fixed(8)); }
    float Float() { return BitsAs<float>(static_cast<std::uint32_t>(Fixed(4))); }

    template <class Set>
    void Runs(std::size_t count, std::uint64_t most, Set set) {
        for (std::size_t i = 0; i < count && !failed_;) {
            const std::uint64_t value = Within(0, most);
            // The upper limit is the number of places left, so a run cannot set an index past the
            // column; the lower limit of 1 makes each pass move on.
            const std::uint64_t run = Within(1, count - i);
            if (failed_) return;
            for (std::uint64_t k = 0; k < run; ++k) set(i++, value);
        }
    }
    template <class Set>
    void Smooth(std::size_t count, Set set) {
        std::int64_t before = 0, last = 0;
        for (std::size_t i = 0; i < count && !failed_; ++i) {
            const std::int64_t predicted = i == 0 ? 0 : i == 1 ? last : 2 * last - before;
            // Between 16-bit positions the widest distance from a prediction is 131070, or 262140
            // after ZigZag, so the limit below refuses no column that PutSmooth writes from them.
            const std::uint64_t step = Varint();
            if (step > (1u << 20)) Fail();  // no pointer jumps that far: a damaged column
            const std::int64_t v = predicted + UnZigZag(step);
            if (v < INT16_MIN || v > INT16_MAX) Fail();
            if (failed_) return;
            set(i, static_cast<std::int16_t>(v));
            before = last;
            last = v;
        }
    }

private:
    // Going to the end makes the reads that follow fail as well, so a caller may check late
    // without taking later bytes for the wrong fields.
    std::uint64_t Fail() {
        failed_ = true;
        at_ = bytes_.size();
        return 0;
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

// NaN differs from itself, and infinity minus infinity is NaN, so both are refused.
bool Finite(double d) { return d == d && d - d == 0; }

DecodedReplay Fault(ReplayFault fault, std::string detail, int rules = 0) {
    DecodedReplay d;
    d.fault = fault;
    d.detail = std::move(detail);
    d.rules = rules;
    return d;
}
}  // namespace

double Replay::seconds() const {
    // Summed in 64 bits because a replay of full length with the largest steps exceeds an int; the
    // total is then capped. Sixty frames of 20 ticks make one second.
    std::uint64_t ticks = 0;
    for (const ReplayFrame& f : frames) ticks += f.ticks;
    return TicksToSeconds(static_cast<int>(std::min<std::uint64_t>(ticks, INT32_MAX)));
}

std::string EncodeReplay(const Replay& r) {
    // Values are written unchecked. For the result to be readable, the score must not be negative,
    // and the chain and the frame count must be at least 1, with no more than kMaxReplayFrames
    // frames.
    std::string body;
    for (const auto* g : {&r.draws.engine, &r.draws.game, &r.draws.tweens}) {
        PutFixed(body, g->state, 8);
        PutFixed(body, g->increment, 8);
    }
    PutVarint(body, static_cast<std::uint64_t>(r.width));
    PutVarint(body, static_cast<std::uint64_t>(r.height));
    PutFloat(body, r.pixelsPerPoint);
    for (double d : {r.clock.time, r.clock.unscaledTime, r.clock.realtimeSinceStartup, r.clock.fixedTime,
                     r.clock.deltaTime, r.clock.unscaledDeltaTime})
        PutDouble(body, d);
    PutVarint(body, r.clock.frameCount);
    PutFloat(body, r.clock.timeScale);
    PutFloat(body, r.clock.fixedDeltaTime);
    PutVarint(body, ZigZag(r.startX));
    PutVarint(body, ZigZag(r.startY));
    PutVarint(body, r.startHeld ? 1 : 0);
    PutVarint(body, static_cast<std::uint64_t>(r.score));
    PutVarint(body, static_cast<std::uint64_t>(r.chain));
    PutVarint(body, r.frames.size());
    PutVarint(body, r.resizes.size());
    // Resizes must be in rising frame order with no frame twice, as each is stored as the gap from
    // the one before: frames 5 and 12 become 5 and 7.
    std::uint32_t previous = 0;
    for (const ReplayResize& s : r.resizes) {
        PutVarint(body, s.frame - previous);
        PutVarint(body, s.width);
        PutVarint(body, s.height);
        previous = s.frame;
    }
    const std::size_t n = r.frames.size();
    // Each field goes out as a column of its own, which brings equal or smoothly moving values
    // next to each other for the run and prediction coding.
    PutRuns(body, n, [&](std::size_t i) { return static_cast<std::uint64_t>(r.frames[i].ticks); });
    PutRuns(body, n, [&](std::size_t i) { return static_cast<std::uint64_t>(r.frames[i].buttons); });
    PutSmooth(body, n, [&](std::size_t i) { return r.frames[i].x; });
    PutSmooth(body, n, [&](std::size_t i) { return r.frames[i].y; });

    std::string out(kMagic, sizeof kMagic);
    out += static_cast<char>(kFormatVersion);
    // Kept outside the compressed body, so the decoder can refuse other rules without inflating
    // anything.
    PutVarint(out, kRulesVersion);
    out += engine::Deflate(body);
    return out;
}

DecodedReplay DecodeReplay(std::string_view bytes) {
    if (bytes.size() > kMaxReplayBytes) return Fault(ReplayFault::TooLong, "larger than a replay can be");
    // The 2 stands for the format byte and at least one byte of the rules version; the size test
    // comes first so that the comparison stays within the input.
    if (bytes.size() < sizeof kMagic + 2 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return Fault(ReplayFault::Damaged, "not a replay");
    if (static_cast<std::uint8_t>(bytes[sizeof kMagic]) != kFormatVersion)
        return Fault(ReplayFault::OtherRules, "a replay format this game does not read");
    // Ten bytes is the longest varint that Reader accepts; substr takes fewer when the input is
    // shorter.
    Reader head(bytes.substr(sizeof kMagic + 1, 10));
    const std::uint64_t rules = head.Varint();
    if (head.failed()) return Fault(ReplayFault::Damaged, "cut short");
    if (rules != kRulesVersion)
        return Fault(ReplayFault::OtherRules, "rules version " + std::to_string(rules),
                     static_cast<int>(std::min<std::uint64_t>(rules, INT32_MAX)));
    // Finds where the body starts by counting the varint's bytes, since 0x81 0x00 reads as 1 just
    // as 0x01 does. The loop ends within the input because Varint has already found a last byte.
    std::size_t rulesBytes = 1;
    while (static_cast<unsigned char>(bytes[sizeof kMagic + rulesBytes]) & 0x80) ++rulesBytes;
    // The body is a few bytes a frame: one that inflates far past that is not a
    // replay.
    const auto body = engine::Inflate(bytes.substr(sizeof kMagic + 1 + rulesBytes), kMaxReplayFrames * 16 + 4096);
    if (!body) return Fault(ReplayFault::Damaged, "its data is damaged or cut short", kRulesVersion);

    Reader in(*body);
    Replay r;
    bool odd = true;
    for (auto* g : {&r.draws.engine, &r.draws.game, &r.draws.tweens}) {
        g->state = in.Fixed(8);
        g->increment = in.Fixed(8);
        odd = odd && (g->increment & 1u);
    }
    // No number lies in [1, 0], so this call fails whatever it reads, and the fault is reported
    // with the header's others below.
    if (!odd) in.Within(1, 0);  // no generator has an even increment: damaged
    r.width = static_cast<int>(in.Within(kMinScreenSide, kMaxScreenSide));
    r.height = static_cast<int>(in.Within(kMinScreenSide, kMaxScreenSide));
    r.pixelsPerPoint = in.Float();
    for (double* d : {&r.clock.time, &r.clock.unscaledTime, &r.clock.realtimeSinceStartup, &r.clock.fixedTime,
                      &r.clock.deltaTime, &r.clock.unscaledDeltaTime})
        *d = in.Double();
    r.clock.frameCount = in.Varint();
    r.clock.timeScale = in.Float();
    r.clock.fixedDeltaTime = in.Float();
    // 0 to 65535 are exactly the ZigZag codes of the 16-bit range: 65535 is -32768.
    r.startX = static_cast<std::int16_t>(UnZigZag(in.Within(0, 65535)));
    r.startY = static_cast<std::int16_t>(UnZigZag(in.Within(0, 65535)));
    r.startHeld = in.Within(0, 1) == 1;
    r.score = static_cast<int>(in.Within(0, INT32_MAX));
    r.chain = static_cast<int>(in.Within(1, INT32_MAX));
    // Bounded here because the frame vector is sized from it before any frame has been read.
    const auto n = static_cast<std::size_t>(in.Within(1, kMaxReplayFrames));
    const auto resizes = static_cast<std::size_t>(in.Within(0, n));
    // Asked before the range test, since after a failure the fields hold zeros that would be
    // blamed on the clock or screen.
    if (in.failed()) return Fault(ReplayFault::Damaged, "its header is damaged", kRulesVersion);
    // A NaN fails every comparison, so the floats need no Finite; the doubles without a range of
    // their own do.
    const bool sane = r.pixelsPerPoint >= kMinPixelRatio && r.pixelsPerPoint <= kMaxPixelRatio &&
                      r.clock.timeScale >= 0 && r.clock.timeScale <= 100 && r.clock.fixedDeltaTime > 0.001f &&
                      r.clock.fixedDeltaTime <= 1 && Finite(r.clock.time) && Finite(r.clock.unscaledTime) &&
                      Finite(r.clock.realtimeSinceStartup) && Finite(r.clock.fixedTime) && Finite(r.clock.deltaTime) &&
                      Finite(r.clock.unscaledDeltaTime) && r.clock.time >= 0 && r.clock.time < 1e9 &&
                      r.clock.fixedTime >= 0 && r.clock.fixedTime <= r.clock.time + 1;
    if (!sane) return Fault(ReplayFault::Damaged, "its clock or screen is out of range", kRulesVersion);

    std::uint32_t at = 0;
    for (std::size_t i = 0; i < resizes && !in.failed(); ++i) {
        // Only the first gap may be 0, for a resize on the first frame; later ones must move on,
        // which keeps the frames rising.
        at += static_cast<std::uint32_t>(in.Within(i == 0 ? 0 : 1, n));
        const auto w = static_cast<std::uint16_t>(in.Within(kMinScreenSide, kMaxScreenSide));
        const auto h = static_cast<std::uint16_t>(in.Within(kMinScreenSide, kMaxScreenSide));
        if (at >= n) in.Within(1, 0);  // past the last frame: damaged
        r.resizes.push_back({at, w, h});
    }
    r.frames.resize(n);
    in.Runs(n, kMaxTicks, [&](std::size_t i, std::uint64_t v) { r.frames[i].ticks = static_cast<std::uint16_t>(v); });
    // The three bits together make 7, so every value from 0 to 7 is a valid combination and
    // anything above is damage.
    in.Runs(n, kButtonHeld | kButtonPressed | kButtonReleased,
            [&](std::size_t i, std::uint64_t v) { r.frames[i].buttons = static_cast<std::uint8_t>(v); });
    in.Smooth(n, [&](std::size_t i, std::int16_t v) { r.frames[i].x = v; });
    in.Smooth(n, [&](std::size_t i, std::int16_t v) { r.frames[i].y = v; });
    // Both tests are needed: a failed reader also stands at its end, and a good one may have bytes
    // left over.
    if (in.failed() || !in.atEnd()) return Fault(ReplayFault::Damaged, "its frames are damaged", kRulesVersion);

    DecodedReplay d;
    d.replay = std::move(r);
    d.rules = kRulesVersion;
    return d;
}

std::string ReplayFragment(std::string_view bytes) {
    return "#" + std::string(kFragmentKey) + engine::ToBase64Url(bytes);
}

std::optional<std::string> ReplayBytesFromLink(std::string_view link, bool* tooLong) {
    // Cleared first, so that a caller's earlier value does not survive a link refused for another
    // reason.
    if (tooLong) *tooLong = false;
    if (link.size() > kMaxReplayLinkChars) {
        if (tooLong) *tooLong = true;
        return std::nullopt;
    }
    if (const auto at = link.find(kFragmentKey); at != std::string_view::npos) {
        // Takes what lies between the key and the next '&' or '#': "#replay=AbC&t=1" leaves "AbC".
        // Without the key, the whole text is decoded.
        link.remove_prefix(at + kFragmentKey.size());
        link = link.substr(0, link.find_first_of("&#"));
    }
    auto bytes = engine::FromBase64Url(link);
    if (!bytes || bytes->empty()) return std::nullopt;
    return bytes;
}

}  // namespace wibblo
