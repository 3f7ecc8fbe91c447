#pragma once
// Quiet worlds for fuzz targets: stored settings in memory, a recording platform, the log off.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace fuzz {

// The shipped assets, or a copy of them (see FuzzAssets) when a target replaces one file.
std::unique_ptr<engine::World> MakeWorld(const std::string& assetsDir = WIBBLO_ASSETS_DIR);

// One world for every input of a run, warmed up by the shipped game scene: the templates, texts
// and pictures an input refers to are loaded once, so a run parses little but its input.
engine::World& SharedWorld(const std::string& assetsDir = WIBBLO_ASSETS_DIR);

// For one input in the shared world: on leaving, whatever the input kept across scene loads is
// destroyed and an empty scene loaded, so inputs neither pile up nor see much of each other.
class Run {
public:
    explicit Run(engine::World& world);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

private:
    engine::World& world_;
    std::vector<engine::GameObject*> keptBefore_;  // the warm-up's own, left alone
};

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
