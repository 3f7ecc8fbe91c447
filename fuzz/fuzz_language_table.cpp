// The localization store's template (the languages and their files): built from the input and
// cached where the game looks for it (no file written a run), then loaded as the game loads it,
// every language chosen and a formatted text looked up.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "framework/localization/QELLocalization.h"
#include "fuzz/FuzzWorld.h"

using VeyraEngine::Localization::Language;
using VeyraEngine::Localization::QELLocalization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::World& world = fuzz::SharedWorld();
    const fuzz::Run run(world);
    // The store and its template are made again from this input; the texts and flags it names
    // stay loaded from the warm-up.
    if (QELLocalization* store = QELLocalization::InstanceReference.get())
        engine::DestroyImmediate(&store->gameObject());
    auto& templates = world.resources().templates;
    if (auto cached = templates.find(QELLocalization::TemplateName); cached != templates.end()) {
        engine::DestroyImmediate(cached->second.get());
        templates.erase(cached);
    }
    const std::string key(QELLocalization::TemplateName);
    if (!engine::SceneLoader::LoadTemplateText(world, text, key + ".json", key)) return 0;
    QELLocalization::LoadIfNotInScene();
    for (Language language : {Language::English, Language::German, Language::Arabic, Language::ChineseTW})
        if (QELLocalization::ChangeLanguage(language)) QELLocalization::GetFormatedValueOf("TxtScoreNum", 12);
    QELLocalization::GetSprite("LocalizedSprite");
    QELLocalization::GetAudio("Hello");
    return 0;
}
