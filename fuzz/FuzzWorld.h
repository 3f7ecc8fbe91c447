#pragma once
// Quiet worlds for fuzz targets: stored settings in memory, a recording platform, the log off.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace fuzz {

// A world over the shipped assets.
std::unique_ptr<engine::World> MakeWorld(const std::string& assetsDir = WIBBLO_ASSETS_DIR);

// One world for every input of a run, warmed up by the shipped game scene: the templates, texts
// and pictures an input refers to are loaded once, so a run parses little but its input.
engine::World& SharedWorld(const std::string& assetsDir = WIBBLO_ASSETS_DIR);

// For one input in the shared world: on leaving, whatever the input kept across scene loads is
// destroyed and the empty scene loaded again unless it still is, so inputs neither pile up nor
// see much of each other.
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

}  // namespace fuzz
