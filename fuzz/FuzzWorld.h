#pragma once
// A quiet world for fuzz targets: stored settings in memory, a recording platform, the log off.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace fuzz {

// The shipped assets, or a copy of them (see FuzzAssets) when a target replaces one file.
std::unique_ptr<engine::World> MakeWorld(const std::string& assetsDir = WIBBLO_ASSETS_DIR);

// A private assets folder whose entries link to the shipped ones, but for `replaced` (a path
// inside assets/), which the target writes before each run.
class FuzzAssets {
public:
    explicit FuzzAssets(const std::string& replaced);
    const std::string& dir() const { return dir_; }
    void Write(const std::uint8_t* data, std::size_t size) const;

private:
    std::string dir_;
    std::string replaced_;
};

}  // namespace fuzz
