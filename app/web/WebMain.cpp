// wibblo in a browser: the page's query string as options, the stored data loaded from the
// browser, then the game, one frame per animation frame.
#include <cstdio>
#include <string>
#include <vector>

#include "app/ConsoleLog.h"
#include "app/Options.h"
#include "app/QueryArguments.h"
#include "app/web/WebLoop.h"
#include "engine/backends/platform_web/WebFiles.h"
#include "engine/backends/platform_web/WebFonts.h"
#include "engine/backends/platform_web/WebPage.h"
#include "engine/backends/shared/text/TextRasterizer.h"
#include "engine/backends/storage_web/WebStorage.h"

namespace {
constexpr const char* kDataFolder = "/data";
constexpr const char* kFontFolder = "/fonts";  // packed with the assets; fonts.txt lists them, best first

wibblo::Options g_options;

// The query's options; a bad one is reported and the game plays without the query's options.
wibblo::Options OptionsFromPage() {
    const wibblo::QueryArguments query = wibblo::ArgumentsFromQuery(engine::WebPage::Query());
    for (const std::string& key : query.ignored)
        std::fprintf(stderr, "wibblo: \"%s\" is no option of the page\n", key.c_str());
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
    const double start = engine::WebPage::NowSeconds();
    g_options = OptionsFromPage();
    // A replay's link: the fragment is the replay, never a path.
    if (const std::string fragment = engine::WebPage::Fragment(); fragment.find("replay=") != std::string::npos)
        g_options.replay = fragment;
    wibblo::RouteLogToConsole(g_options.verbose);
    g_options.dataDir = kDataFolder;
    // The sounds come after the first frame (WebRun fetches them), found meanwhile as on their way.
    engine::WebFiles::ExpectLate("assets/");
    engine::WebPage::Measure("wibblo: main", start);
    // Opening the fonts is a task of its own: the page stays answering (see StartWebRun).
    engine::WebPage::Yield([] {
        const double fonts = engine::WebPage::NowSeconds();
        // The page has no font service: the game's own fonts, those of other scripts fetched when needed.
        if (!engine::WebFonts::Use(kFontFolder))
            std::fprintf(stderr, "wibblo: no fonts were packed with the game; texts show as boxes\n");
        engine::WebPage::Measure("wibblo: fonts", fonts);
        engine::WebStorage::Open(kDataFolder, [](bool kept) { wibblo::StartWebRun(g_options, kept); });
    });
    return 0;
}
