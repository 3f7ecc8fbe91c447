#include "app/Options.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "app/OptionTable.h"
#include "engine/files/OutputFile.h"

namespace wibblo {

namespace {
constexpr long kChainDemoFrames = 600;
}  // namespace

std::optional<std::string> ParseOptions(int argc, const char* const* argv, Options& o) {
    for (int i = 1; i < argc;) {
        const std::string_view written = argv[i];
        const OptionSpec* option = FindOption(written);
        if (!option) return "unknown option " + std::string(written);
        OptionArguments rest(argc, argv, i + 1);
        if (auto error = option->parse(written, rest, o)) return error;
        i = rest.next();
    }
    if (!o.replay.empty() && (o.autoplay || !o.inputFile.empty() || o.chain > 0))
        return "--replay plays the recorded game: it takes no --autoplay, --input or --chain";
    if (o.chain > 0 && o.headless && !o.frames) return "--chain plays a game that never ends: give --frames too";
    // Refused before the run, so that a long run never ends unable to write its result.
    for (const auto& [option, path] : {std::pair{"--screenshot", &o.screenshot}, std::pair{"--state-out", &o.stateOut},
                                       std::pair{"--replay-out", &o.replayOut}})
        if (!path->empty())
            if (auto refused = engine::OutputFile::Refusal(*path))
                return std::string(option) + " cannot write to " + *path + ": " + *refused;
    return std::nullopt;
}

// Works on options that ParseOptions has already accepted. A windowed --chain passed there without
// --frames, and as this makes the run headless, the frame limit has to be supplied here.
void MakeDemo(Options& options) {
    options.headless = true;
    options.autoplay = true;
    // A renderer named on the command line is kept, so the demo can still draw offscreen if asked
    // to.
    if (options.renderer.empty()) options.renderer = "none";
    // A long chain's game never ends: the demo shows it for a while.
    if (options.chain > 0 && !options.frames) options.frames = kChainDemoFrames;
}

// The first source that is set wins, and a variable that is set but empty counts as unset. With
// XDG_DATA_HOME=/data the result is /data/wibblo, while WIBBLO_DATA_DIR and the command line are
// used exactly as given. The folder is not created here.
std::optional<std::string> ResolveDataDir(const std::string& fromCommandLine) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    if (const char* d = std::getenv("WIBBLO_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return (std::filesystem::path(x) / "wibblo").string();
    if (const char* h = std::getenv("HOME"); h && *h)
        return (std::filesystem::path(h) / ".local" / "share" / "wibblo").string();
    // Never a shared temporary folder, where others could read or plant the player's files.
    return std::nullopt;
}

}  // namespace wibblo
