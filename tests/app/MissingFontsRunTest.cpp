// A run on a system whose fonts cannot draw the player's language: it names the package to install.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WibbloRun.h"

namespace {

// Runs the binary where fontconfig sees no fonts, a single Latin font or the machine's own, and
// checks whether the output asks for a package. Environment builds the shell assignments that go
// in front of the binary, and hides the installed fonts behind a configuration written into the
// run's folder. Headless runs must fail when glyphs are missing, while a window must play on and
// show the message among its gui_boxes. Both tests skip without this font file, because the link
// to it would lead nowhere.
const std::filesystem::path kLatinFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

// None leaves the font folder empty, LatinOnly puts one link in it, and System leaves the
// fontconfig setup alone.
enum class Fonts { None, LatinOnly, System };

// The environment of a run that sees only these fonts, in the locale's language.
std::string Environment(const app_tests::WibbloRun& run, Fonts fonts, const std::string& locale) {
    // LANGUAGE is emptied because gettext prefers it to LC_ALL when choosing the language of
    // messages.
    std::string env = "LANGUAGE= LC_ALL=" + locale + " LC_MESSAGES=" + locale + " LANG=" + locale;
    if (fonts == Fonts::System) return env;
    const auto folder = run.file("fonts");
    std::filesystem::create_directories(folder);
    if (fonts == Fonts::LatinOnly) std::filesystem::create_symlink(kLatinFont, folder / kLatinFont.filename());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before any run reads it. The cache sits in the run's folder too, apart from the user's own.
    std::ofstream(run.file("fonts.conf")) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                          << "<fontconfig><dir>" << folder.string() << "</dir><cachedir>"
                                          << run.file("cache").string() << "</cachedir></fontconfig>\n";
    return env + " FONTCONFIG_FILE='" + run.file("fonts.conf").string() + "'";
}

TEST(MissingFontsRun, AHeadlessRunNamesThePackageAndFails) {
    if (!std::filesystem::exists(kLatinFont)) GTEST_SKIP() << "fonts-noto-core is not installed";
    struct Case {
        Fonts fonts;
        const char* locale;
        const char* package;  // nullptr: nothing to say
    };
    const Case cases[] = {
        {Fonts::None, "en_US.UTF-8", "fonts-noto-core"},
        {Fonts::LatinOnly, "th_TH.UTF-8", "fonts-noto-core"},
        {Fonts::LatinOnly, "ja_JP.UTF-8", "fonts-wqy-microhei (or fonts-noto-cjk)"},
        {Fonts::LatinOnly, "en_US.UTF-8", nullptr},
        {Fonts::System, "th_TH.UTF-8", nullptr},
    };
    for (const Case& c : cases) {
        // Made anew for each case: several of them link the same font, and create_symlink throws
        // if the link already exists.
        const app_tests::WibbloRun run("missing_fonts");
        const auto result = app_tests::WibbloRun::RunCommand(
            Environment(run, c.fonts, c.locale) + " '" + WIBBLO_BINARY +
            "' --headless --frames 20 --seed 1 --data-dir '" + run.dataDir().string() + "'");
        const std::string what =
            std::string(c.locale) + " with " + (c.package ? "missing fonts" : "its fonts") + ":\n" + result.output;
        if (!c.package) {
            EXPECT_EQ(result.exitCode, 0) << what;
            // The bare prefix catches advice to install any of the packages in the table.
            EXPECT_EQ(result.output.find("fonts-"), std::string::npos) << what;
            continue;
        }
        EXPECT_NE(result.exitCode, 0) << what;
        EXPECT_NE(result.output.find(std::string("install ") + c.package), std::string::npos) << what;
    }
}

TEST(MissingFontsRun, AWindowShowsTheMessageOverTheMenu) {
    if (!std::filesystem::exists(kLatinFont)) GTEST_SKIP() << "fonts-noto-core is not installed";
    if (std::system("command -v xvfb-run >/dev/null") != 0) GTEST_SKIP() << "xvfb-run (Debian's xvfb) is not installed";
    const app_tests::WibbloRun run("missing_fonts_window");
    const auto state = run.file("state.json");
    const auto result = app_tests::WibbloRun::RunCommand(
        Environment(run, Fonts::LatinOnly, "th_TH.UTF-8") + " SDL_AUDIODRIVER=dummy " + app_tests::kInVirtualDisplay +
        " '" + WIBBLO_BINARY + "' --frames 30 --data-dir '" + run.dataDir().string() + "' --state-out '" +
        state.string() + "'");
    ASSERT_EQ(result.exitCode, 0) << "a window plays on:\n" << result.output;
    EXPECT_NE(result.output.find("install fonts-noto-core"), std::string::npos) << result.output;
    std::ifstream in(state);
    // With exceptions off, an absent or broken state file gives a discarded value. It contains no
    // key, so the assertion below fails and prints the run's output.
    const auto dump = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(dump.contains("gui_boxes")) << result.output;
    bool shown = false;
    for (const auto& box : dump["gui_boxes"])
        shown |= box.value("text", "").find("fonts-noto-core") != std::string::npos;
    EXPECT_TRUE(shown) << dump["gui_boxes"].dump();
}

}  // namespace
