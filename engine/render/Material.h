#pragma once
// A shared drawing asset: its colour tints every renderer that uses it. The game fades the
// alpha of its materials, so one change reaches all the sprites or lines at once.
// File form ("materials/<name>.json"): {"color": [r, g, b, a]} (0..1) or {"color": "#RRGGBBAA"}.
#include <memory>
#include <string>

#include "engine/core/ChangeStamp.h"
#include "engine/math/Color.h"

namespace engine {

class Material {
public:
    std::string name;
    Color color() const { return color_; }
    void color(Color c) {
        color_ = c;
        stamp_ = NextChangeStamp();
    }
    // Stamped (ChangeStamp.h) when the colour changes.
    std::uint64_t stamp() const { return stamp_; }

    // The material a file's text describes; nullptr, with an error naming the file and the place
    // in the log, when it is not one.
    static std::shared_ptr<Material> FromJson(const std::string& text, const std::string& fileName);

private:
    Color color_ = Color::white();
    std::uint64_t stamp_ = NextChangeStamp();
};

}  // namespace engine
