#include "app/AssetsDir.h"

#include <filesystem>
#include <system_error>

namespace wibblo {

namespace {
namespace fs = std::filesystem;

// An assets folder has its scene list.
bool HoldsAssets(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "scenes" / "build.json", ec);
}

bool SameFolder(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}
}  // namespace

std::optional<std::string> ResolveAssetsDir(const AssetsLookup& lookup, std::string& error) {
    if (!lookup.fromCommandLine.empty()) {
        if (HoldsAssets(lookup.fromCommandLine)) return lookup.fromCommandLine;
        error = "--assets " + lookup.fromCommandLine + " is not an assets folder (it has no scenes/build.json)";
        return std::nullopt;
    }
    if (!lookup.executableDir.empty()) {
        const fs::path installed = (fs::path(lookup.executableDir) / lookup.installedRelative).lexically_normal();
        if (HoldsAssets(installed)) return installed.string();
        // Only the build tree's own executable falls back to the checkout, so that an installed
        // copy never reads a source folder that happens to be on this machine.
        if (SameFolder(lookup.executableDir, lookup.buildDir) && HoldsAssets(lookup.checkoutAssets))
            return lookup.checkoutAssets;
        error = "no assets found in " + installed.string() + ": give --assets DIR";
        return std::nullopt;
    }
    error = "cannot tell where the executable is to find its assets: give --assets DIR";
    return std::nullopt;
}

}  // namespace wibblo
