/*
 * Turns JSON files into materials. A static initialiser registers the loader for the .json
 * extension, and the loader reads the file and leaves the parsing to FromJson. Each failure is
 * logged with the file's name and yields nullptr, so callers must check the result.
 */
#include "engine/render/Material.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/DataValue.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"
#include "engine/files/FileReader.h"

namespace engine {

namespace {
std::shared_ptr<Material> LoadMaterial(const std::string& file, World&) {
    const FileText text = FileReader::Read(file);
    if (!text.ok()) {
        Debug::LogError(file + ": cannot be read (" + text.error + ")");
        return nullptr;
    }
    auto material = Material::FromJson(text.text, file);
    // The name is the file name without folder or extension: "materials/glow.json" becomes "glow".
    if (material) material->name = std::filesystem::path(file).stem().string();
    return material;
}

const bool kLoader = [] {
    Resources::RegisterLoader<Material>({".json"}, LoadMaterial);
    return true;
}();
}  // namespace

std::shared_ptr<Material> Material::FromJson(const std::string& text, const std::string& fileName) {
    nlohmann::json doc;
    if (auto error = ParseJson(text, doc)) {
        Debug::LogError(fileName + ": not valid JSON (" + *error + ")");
        return nullptr;
    }
    if (!doc.is_object()) {
        Debug::LogError(fileName + ": expected an object {\"color\": [r, g, b, a]}");
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    try {
        const DataValue root(&doc, std::make_shared<const std::string>(fileName), "");
        // An object without "color" is valid and keeps the default white. A malformed colour
        // throws DataError, caught below, so no half-read material gets out.
        if (root.has("color")) material->color(detail::ReadColor(root.member("color")));
    } catch (const DataError& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
    return material;
}

}  // namespace engine
