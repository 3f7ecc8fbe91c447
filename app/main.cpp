// wibblo: the game in a window, or headless for tests, demos and bug reports.
#include <cstdio>
#include <filesystem>

#include "app/Options.h"
#include "app/Session.h"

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
    options.dataDir = wibblo::ResolveDataDir(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "wibblo: cannot create the data folder %s: %s\n", options.dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    return wibblo::RunSession(options);
}
