// Damaged assets: each fault is said once, with its file and place, and a run that cannot play
// stops at once with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "WibbloRun.h"

namespace app_tests {
namespace {

namespace fs = std::filesystem;

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// A copy of the game's assets with `from` replaced by `to` in one file.
fs::path DamagedAssets(const WibbloRun& run, const std::string& file, const std::string& from, const std::string& to) {
    const fs::path assets = run.dir() / "assets";
    fs::copy(WIBBLO_ASSETS_DIR, assets, fs::copy_options::recursive);
    std::stringstream text;
    text << std::ifstream(assets / file).rdbuf();
    std::string content = text.str();
    const std::size_t at = content.find(from);
    EXPECT_NE(at, std::string::npos) << file << " has no " << from;
    if (at != std::string::npos) content.replace(at, from.size(), to);
    std::ofstream(assets / file, std::ios::trunc) << content;
    return assets;
}

TEST(AssetFaults, EachIsSaidOnceWithItsFileAndPlace) {
    struct Case {
        const char* what;
        const char* file;
        const char* from;
        const char* to;
        std::string said;  // once in the log
        int exitCode;
    };
    const std::string texts = "Localization: localization/texts/English: /";
    const Case cases[] = {
        {"an unclosed placeholder", "localization/texts/English.json", "\"Best {0}\"", "\"Best {0\"",
         texts + "TxtBestNum: \"{0\" is not a placeholder, shown as written", 0},
        {"a placeholder past the arguments", "localization/texts/English.json", "\"Score {0}\"", "\"Score {7}\"",
         texts + "TxtScoreNum: \"{7}\" has no argument (1 given), shown as written", 0},
        {"a negative placeholder", "localization/texts/English.json", "\"Last {0}\"", "\"Last {-1}\"",
         texts + "TxtLastNum: \"{-1}\" is not a placeholder, shown as written", 0},
        {"a store file that is not JSON", "localization/QELLocalization.json", "{", "garbage",
         "localization/QELLocalization.json: not valid JSON", 0},
        {"a reference to an id the scene lacks", "scenes/Game.json", "\"ref\": \"best\"", "\"ref\": \"nobody\"",
         "no object or component with id \"nobody\" in this file", 1},
    };
    for (const Case& c : cases) {
        WibbloRun run(std::string("asset_faults_") + std::to_string(&c - cases));
        const fs::path assets = DamagedAssets(run, c.file, c.from, c.to);
        const RunResult result =
            run.Run("--autoplay --games 1 --seed 5 --renderer none --assets '" + assets.string() + "'");
        EXPECT_EQ(result.exitCode, c.exitCode) << c.what << ":\n" << result.output;
        if (c.exitCode == 0) {
            EXPECT_EQ(Count(result.output, c.said), 1) << c.what << ":\n" << result.output;
            continue;
        }
        // Logged once, then the run stops at once with it as the reason, not at the frame cap.
        EXPECT_EQ(Count(result.output, c.said), 2) << c.what << ":\n" << result.output;
        EXPECT_EQ(Count(result.output, "so the run stops: "), 1) << c.what << ":\n" << result.output;
        EXPECT_EQ(Count(result.output, "games were finished"), 0) << c.what;
        EXPECT_LE(result.state.value("frame", 1000000), 1) << c.what;
    }
}

}  // namespace
}  // namespace app_tests
