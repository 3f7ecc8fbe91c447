#pragma once
// Where the game's assets are: --assets, else beside the executable as installed
// (<bin>/../share/wibblo/assets), else, for the executable of a build tree, the checkout's.
#include <optional>
#include <string>

namespace wibblo {

struct AssetsLookup {
    std::string fromCommandLine;    // --assets, may be empty
    std::string executableDir;      // the folder of the running executable
    std::string installedRelative;  // the installed assets relative to executableDir
    std::string buildDir;           // the build tree's executable folder...
    std::string checkoutAssets;     // ...which reads these
};

// The folder, or nullopt with `error` saying where it looked.
std::optional<std::string> ResolveAssetsDir(const AssetsLookup& lookup, std::string& error);

}  // namespace wibblo
