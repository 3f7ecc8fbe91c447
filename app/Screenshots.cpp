/*
 * Writes a run's pictures as PNG files: a numbered series while it goes on and one of the last
 * frame. Prepare comes first, as it makes the folders; AfterFrame and Finish then both go through
 * Save, which leaves the reason for a failure in error_. An empty file name or folder, or an
 * interval of zero or less, turns that kind of picture off and counts as success.
 */
#include "app/Screenshots.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/backends/render_offscreen/OffscreenBackend.h"
#include "engine/backends/shared/ImageFile.h"
#include "engine/core/World.h"
#include "engine/files/OutputFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"

namespace wibblo {

Screenshots::Screenshots(std::string lastFrameFile, long every, std::string folder)
    : last_(std::move(lastFrameFile)), every_(every), folder_(std::move(folder)) {}

bool Screenshots::Prepare(std::string& error) {
    std::error_code ec;
    if (every_ > 0 && !folder_.empty()) std::filesystem::create_directories(folder_, ec);
    // Skipped after a failure above, so that ec keeps the first reason. A bare name such as
    // "last.png" has no parent folder to make.
    if (!ec && !last_.empty() && std::filesystem::path(last_).has_parent_path())
        std::filesystem::create_directories(std::filesystem::path(last_).parent_path(), ec);
    if (ec) error = "cannot make the screenshot folder: " + ec.message();
    return !ec;
}

std::string Screenshots::SeriesName(long frame) {
    // The longest 64-bit number takes 20 characters, so 6 + 20 + 4 and the terminator make 31.
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06ld.png", frame);
    return name;
}

bool Screenshots::Save(engine::World& world, const std::string& file) {
    auto& render = world.GetSystem<engine::RenderSystem>();
    // The offscreen backend has drawn the frame already; anything else draws the list again.
    std::shared_ptr<engine::Texture2D> captured;
    const engine::Texture2D* picture = nullptr;
    if (auto* offscreen = dynamic_cast<engine::OffscreenBackend*>(render.backend());
        offscreen && offscreen->framesDrawn() > 0)
        picture = &offscreen->frame();
    else picture = (captured = render.Capture()).get();
    std::string error;
    const std::optional<std::string> png = engine::EncodePng(*picture, error);
    if (png && engine::OutputFile::Write(file, *png, error)) return true;
    error_ = "cannot write the screenshot " + file + ": " + error;
    return false;
}

bool Screenshots::AfterFrame(engine::World& world, long frame) {
    // The interval is tested first because a modulo by zero is undefined. An interval of 30 saves
    // frames 30, 60, 90 and so on.
    if (every_ <= 0 || folder_.empty() || frame % every_ != 0) return true;
    return Save(world, (std::filesystem::path(folder_) / SeriesName(frame)).string());
}

bool Screenshots::Finish(engine::World& world) { return last_.empty() || Save(world, last_); }

}  // namespace wibblo
