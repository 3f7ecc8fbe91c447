// wibblo: the game in a window, or headless for tests, demos and bug reports.
#include <cstdio>
#include <filesystem>

#include "app/ConsoleLog.h"
#include "app/HeadlessLoop.h"
#include "app/InputScript.h"
#include "app/Options.h"
#include "app/WindowLoop.h"
#include "engine/render/backends/WindowBackend.h"

int main(int argc, char** argv) {
    wibblo::Options options;
    if (auto error = wibblo::ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "wibblo: %s\n\n%s", error->c_str(), wibblo::kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(wibblo::kUsage, stdout);
        return 0;
    }
    wibblo::RouteLogToConsole(options.verbose);
    std::vector<wibblo::ScriptEvent> script;
    if (!options.inputFile.empty())
        if (auto error = wibblo::LoadInputScript(options.inputFile, script)) {
            std::fprintf(stderr, "wibblo: %s\n", error->c_str());
            return 2;
        }
    options.dataDir = wibblo::ResolveDataDir(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "wibblo: cannot create the data folder %s: %s\n", options.dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }

    if (!options.headless) {
        std::string whyNot;
        if (auto window = wibblo::OpenWindow(options, whyNot))
            return wibblo::RunWindow(options, std::move(script), std::move(window));
        std::fprintf(stderr,
                     "wibblo: no display to open the window on (%s): playing a headless autoplay demo instead\n",
                     whyNot.c_str());
        wibblo::MakeDemo(options);
    }
    return wibblo::RunHeadless(options, std::move(script));
}
