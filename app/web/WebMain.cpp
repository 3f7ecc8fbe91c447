// wibblo in a browser: the page's query string as options, the stored data loaded from the
// browser, then the game, one frame per animation frame.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ConsoleLog.h"
#include "app/Options.h"
#include "app/QueryArguments.h"
#include "app/web/WebLoop.h"
#include "engine/web/WebPage.h"
#include "engine/web/WebStorage.h"

namespace {
constexpr const char* kDataFolder = "/data";
constexpr const char* kFontFolder = "/fonts";  // packed with the assets, laid out as the system's

wibblo::Options g_options;

// The query's options; a bad one is reported and the game plays without the query's options.
wibblo::Options OptionsFromPage() {
    const wibblo::QueryArguments query = wibblo::ArgumentsFromQuery(engine::WebPage::Query());
    for (const std::string& key : query.ignored) std::fprintf(stderr, "wibblo: \"%s\" is no option of the page\n", key.c_str());
    std::vector<const char*> argv = {"wibblo"};
    for (const std::string& a : query.arguments) argv.push_back(a.c_str());
    wibblo::Options options;
    if (auto error = wibblo::ParseOptions(static_cast<int>(argv.size()), argv.data(), options)) {
        std::fprintf(stderr, "wibblo: %s; playing without the page's options\n", error->c_str());
        options = {};
    }
    return options;
}
}  // namespace

int main() {
    g_options = OptionsFromPage();
    wibblo::RouteLogToConsole(g_options.verbose);
    g_options.dataDir = kDataFolder;
    setenv("WIBBLO_FONT_DIR", kFontFolder, 1);
    engine::WebStorage::Open(kDataFolder, [](bool kept) {
        if (!wibblo::StartWebRun(g_options, kept)) std::fprintf(stderr, "wibblo: the game cannot start on this page\n");
    });
    return 0;
}
