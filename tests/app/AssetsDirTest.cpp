// AssetsDir: the assets of an installed game, a build tree and a checkout, or where it looked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/AssetsDir.h"

namespace {
namespace fs = std::filesystem;

// An installed tree (bin/, share/wibblo/assets/), a build tree's executable folder and a checkout.
class AssetsDirTest : public testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folders. The
    // tree is removed first as well, since a run that was killed leaves its own behind and an id
    // can come round again.
    void SetUp() override {
        root = fs::temp_directory_path() / ("wibblo_assets_" + std::to_string(getpid()));
        fs::remove_all(root);
        for (const char* dir : {"prefix/bin", "build/app", "elsewhere"}) fs::create_directories(root / dir);
        MakeAssets(root / "prefix/share/wibblo/assets");
        MakeAssets(root / "checkout/assets");
    }
    void TearDown() override { fs::remove_all(root); }
    static void MakeAssets(const fs::path& dir) {
        fs::create_directories(dir / "scenes");
        // This one file is what makes a folder count as assets here; the error for a bad --assets
        // names it.
        std::ofstream(dir / "scenes/build.json") << R"({"scenes": ["Game"]})";
    }
    // The install path is relative to the executable's folder, so from prefix/bin it leads to
    // prefix/share/wibblo/assets. The last two go together: the checkout is used only when the
    // executable sits in the build tree's folder.
    wibblo::AssetsLookup From(const std::string& executableDir, const std::string& commandLine = "") const {
        return {commandLine, executableDir, "../share/wibblo/assets", (root / "build/app").string(),
                (root / "checkout/assets").string()};
    }
    fs::path root;
};

TEST_F(AssetsDirTest, FindsTheAssetsOfEachLayout) {
    const std::string installed = (root / "prefix/share/wibblo/assets").string();
    const std::string checkout = (root / "checkout/assets").string();
    struct Case {
        const char* what;
        wibblo::AssetsLookup lookup;
        std::string expected;
    };
    const Case cases[] = {
        {"installed, wherever the prefix went", From((root / "prefix/bin").string()), installed},
        {"the build tree's executable", From((root / "build/app/").string()), checkout},
        {"--assets first", From((root / "prefix/bin").string(), checkout), checkout},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto dir = wibblo::ResolveAssetsDir(c.lookup, error);
        ASSERT_TRUE(dir) << c.what << ": " << error;
        // Compares the folders themselves, not their spelling, as a result may still contain "..".
        EXPECT_TRUE(fs::equivalent(*dir, c.expected)) << c.what << ": " << *dir;
    }
}

TEST_F(AssetsDirTest, SaysWhereItLookedWhenThereAreNone) {
    std::string error;
    EXPECT_FALSE(wibblo::ResolveAssetsDir(From((root / "elsewhere").string()), error))
        << "a copy outside the build tree never reads the checkout";
    EXPECT_NE(error.find("share/wibblo/assets"), std::string::npos) << error;
    EXPECT_NE(error.find("--assets"), std::string::npos) << error;

    // The executable's folder is the installed one, which would be found by itself, so only the
    // refused --assets can make this fail.
    EXPECT_FALSE(wibblo::ResolveAssetsDir(From((root / "prefix/bin").string(), (root / "elsewhere").string()), error))
        << "a bad --assets is an error, not a quiet fallback";
    EXPECT_NE(error.find("scenes/build.json"), std::string::npos) << error;

    EXPECT_FALSE(wibblo::ResolveAssetsDir(From(""), error));
}

}  // namespace
