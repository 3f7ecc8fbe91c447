// The localization store's template (the languages and their files): loaded as the game loads it,
// then every language chosen and a formatted text looked up.
#include <cstdint>

#include "framework/localization/QELLocalization.h"
#include "fuzz/FuzzWorld.h"

using VeyraEngine::Localization::Language;
using VeyraEngine::Localization::QELLocalization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FuzzAssets assets(std::string(QELLocalization::TemplateName) + ".json");
    assets.Write(data, size);
    auto world = fuzz::MakeWorld(assets.dir());
    QELLocalization::LoadIfNotInScene();
    for (Language language : {Language::English, Language::German, Language::Arabic, Language::ChineseTW})
        if (QELLocalization::ChangeLanguage(language)) QELLocalization::GetFormatedValueOf("TxtScoreNum", 12);
    QELLocalization::GetSprite("LocalizedSprite");
    QELLocalization::GetAudio("Hello");
    return 0;
}
