/*
 * Runs the game with no window, either as a session stepped by a fixed frame time until it is
 * done, or as a replay played to its end. Both functions return an exit code, which is 1 when the
 * session does not start or the replay cannot be decoded or never ends.
 */
#include "app/HeadlessLoop.h"

#include <cstdio>

#include "app/ReplayPlayer.h"
#include "app/ReplaySource.h"
#include "app/Session.h"
#include "engine/backends/render_offscreen/OffscreenBackend.h"

namespace wibblo {

namespace {
constexpr double kHeadlessAdSeconds = 2.0;  // nobody is there to close the house ad
}

int RunHeadless(const Options& options, std::vector<ScriptEvent> script,
                engine::DesktopNotificationsSettings reminders) {
    Backends backends;
    backends.reminders = std::move(reminders);
    if (options.renderer != "none") backends.render = std::make_unique<engine::OffscreenBackend>();
    backends.adCloseAfter = kHeadlessAdSeconds;
    backends.checkFonts = true;
    Session session(options, std::move(script), std::move(backends));
    if (!session.Start()) return 1;
    while (!session.done()) session.Frame(Session::kHeadlessFrameSeconds);
    return session.Finish();
}

int RunHeadlessReplay(const Options& options) {
    const DecodedReplay decoded = LoadReplay(options.replay);
    if (!decoded.replay) {
        std::fprintf(stderr, "wibblo: %s\n", DescribeFault(decoded).c_str());
        return 1;
    }
    const Replay& replay = *decoded.replay;
    const GameView end = PlayToEnd(replay, options.assetsDir);
    // Checked before the score is used, since a view that was not found holds no result.
    if (!end.found) {
        std::fprintf(stderr, "wibblo: the replay's game never ended (it claims a score of %d)\n", replay.score);
        return 1;
    }
    std::printf("score %d, chain %zu\n", end.point, end.chain.size());
    // Flushed so that the score comes out ahead of a mismatch message on the unbuffered stderr.
    std::fflush(stdout);
    // A mismatch fails only with verify: a claim of 12 that plays to 10 returns 1 with it and 0
    // without.
    if (options.verify && end.point != replay.score) {
        std::fprintf(stderr, "wibblo: not verified: the replay claims a score of %d, playing it gives %d\n",
                     replay.score, end.point);
        return 1;
    }
    if (options.verify) std::printf("verified: score %d\n", end.point);
    return 0;
}

}  // namespace wibblo
