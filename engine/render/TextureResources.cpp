// Resource loaders for pictures: Resources::Load<Texture2D>("sprites/circle") and
// Resources::Load<Sprite>("sprites/circle") read sprites/circle.png; the sprite shares the
// texture. An optional sprites/circle.sprite.json sets the sprite's
// {"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "rect": [x, y, width, height]}.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/backends/shared/ImageFile.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/data/DataValue.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"
#include "engine/files/FileReader.h"
#include "engine/render/DiscShape.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// Decoded when first drawn or read: most flags and icons of the shell's panels never are.
std::shared_ptr<Texture2D> LoadTexture(const std::string& file, World&) {
    std::string error;
    auto texture = OpenImageFile(file, &error);
    if (!texture) Debug::LogError(file + ": " + error);
    return texture;
}

// The settings file next to the picture, when there is one; a bad one is reported and skipped.
void ReadSpriteSettings(const std::string& pictureFile, Sprite& sprite) {
    const std::filesystem::path settings = std::filesystem::path(pictureFile).replace_extension(".sprite.json");
    const FileText text = FileReader::Read(settings);
    // Having no settings file is normal: the sprite keeps its defaults and nothing is logged.
    if (text.status == ReadStatus::Missing) return;
    nlohmann::json doc;
    // The text is parsed only when it was read, so one message covers either failure.
    const auto error = text.ok() ? ParseJson(text.text, doc) : "cannot be read (" + text.error + ")";
    if (error) {
        Debug::LogError(settings.string() + ": " + *error);
        return;
    }
    const DataValue root(&doc, std::make_shared<const std::string>(settings.string()), "");
    try {
        if (!root.isObject()) root.Fail("expected an object");
        // The settings go into a copy that replaces the sprite only at the end. A valid pivot
        // followed by a bad rect therefore changes nothing.
        Sprite read = sprite;
        if (root.has("pixelsPerUnit")) read.pixelsPerUnit = detail::ReadFloat(root.member("pixelsPerUnit"));
        // Checked even when the member is absent; the default of 100 set by Sprite::Create then
        // passes.
        if (read.pixelsPerUnit <= 0) root.member("pixelsPerUnit").Fail("expected a number above 0");
        if (root.has("pivot")) {
            const auto p = detail::ReadFloats(root.member("pivot"), 2);
            read.pivot = {p[0], p[1]};
        }
        if (root.has("rect")) {
            const auto r = detail::ReadFloats(root.member("rect"), 4);
            read.rect = {r[0], r[1], r[2], r[3]};
            // Needs a sprite that already has its texture, which LoadSprite ensures.
            const auto& tex = *sprite.texture;
            // The rect may touch the picture's edges but not cross them: in a 64 pixel wide
            // picture, x 32 with width 32 passes, while x 40 with width 32 reaches 72 and fails.
            if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > static_cast<float>(tex.width()) ||
                r[1] + r[3] > static_cast<float>(tex.height()))
                root.member("rect").Fail("the rect lies outside the picture");
        }
        sprite = read;
    } catch (const DataError& e) {
        Debug::LogError(e.what());
    }
}

std::shared_ptr<Sprite> LoadSprite(const std::string& file, World& world) {
    // Through the texture's own resource path, so that the texture is loaded once.
    std::filesystem::path relative = std::filesystem::path(file).lexically_relative(world.assetsDir());
    relative.replace_extension();
    auto texture = Resources::Load<Texture2D>(relative.generic_string());
    // A sprite's disc test reads its pixels at once: one that cannot be decoded is no sprite.
    if (!texture || !texture->Decode()) return nullptr;
    auto sprite = Sprite::Create(texture);
    ReadSpriteSettings(file, *sprite);
    DetectDisc(*sprite);
    return sprite;
}

// The constant exists for its initialiser, which registers both loaders during static
// initialisation. They share the .png extension, so the requested type decides which one applies.
const bool kLoaders = [] {
    Resources::RegisterLoader<Texture2D>({".png"}, LoadTexture);
    Resources::RegisterLoader<Sprite>({".png"}, LoadSprite);
    return true;
}();
}  // namespace

}  // namespace engine
