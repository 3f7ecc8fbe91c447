#include "engine/render/Material.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/data/DataValue.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Resources.h"

namespace engine {

namespace {
std::shared_ptr<Material> LoadMaterial(const std::string& file, World&) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    auto material = Material::FromJson(text.str(), file);
    if (material) material->name = std::filesystem::path(file).stem().string();
    return material;
}

const bool kLoader = [] {
    Resources::RegisterLoader<Material>({".json"}, LoadMaterial);
    return true;
}();
}  // namespace

std::shared_ptr<Material> Material::FromJson(const std::string& text, const std::string& fileName) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        Debug::LogError(fileName + ": expected an object {\"color\": [r, g, b, a]}");
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    try {
        const DataValue root(&doc, std::make_shared<const std::string>(fileName), "");
        if (root.has("color")) material->color(detail::ReadColor(root.member("color")));
    } catch (const DataError& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
    return material;
}

}  // namespace engine
