/*
 * Turns one language's JSON text into a list of key and text pairs and logs what it cannot use.
 * Text that does not parse, or is not an object, gives an empty list.
 */
#include "framework/localization/TextTableFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/JsonText.h"

namespace VeyraEngine::Localization {

std::vector<StringKV> ReadTextTable(const std::string& json, const std::string& origin) {
    std::vector<StringKV> entries;
    // Ordered, so that the table keeps the file's order of keys.
    nlohmann::ordered_json doc;
    if (auto error = engine::ParseJson(json, doc)) {
        engine::Debug::LogError(origin + ": not valid JSON (" + *error + ")");
        return entries;
    }
    if (!doc.is_object()) {
        engine::Debug::LogError(origin + ": expected an object of texts by key");
        return entries;
    }
    entries.reserve(doc.size());
    for (const auto& [key, value] : doc.items()) {
        // One bad entry costs only itself: {"A":"x","B":3} yields A alone and logs /B.
        if (!value.is_string()) {
            engine::Debug::LogError(origin + ": /" + key + ": expected a text");
            continue;
        }
        entries.emplace_back(key, value.get<std::string>());
    }
    return entries;
}

}  // namespace VeyraEngine::Localization
