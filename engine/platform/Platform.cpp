/*
 * Cuts the language code off the front of a locale, lower-cases it and looks it up in a fixed
 * table. Chinese is settled before the table, because its name also depends on the rest of the
 * locale.
 */
#include "engine/platform/Platform.h"

#include <utility>

namespace engine {

std::string LanguageNameFromLocale(const std::string& locale) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},    {"eu", "Basque"},    {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},   {"et", "Estonian"},  {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},    {"de", "German"},    {"el", "Greek"},
        {"he", "Hebrew"},        {"hu", "Hungarian"}, {"is", "Icelandic"}, {"id", "Indonesian"},
        {"it", "Italian"},       {"ja", "Japanese"},  {"ko", "Korean"},    {"lv", "Latvian"},
        {"lt", "Lithuanian"},    {"nb", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},
        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},   {"hr", "SerboCroatian"},
        {"sr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"}, {"es", "Spanish"},
        {"sv", "Swedish"},       {"th", "Thai"},      {"tr", "Turkish"},   {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},    {"hi", "Hindi"},
    };
    if (locale.size() < 2) return "Unknown";
    std::string lang;
    for (char c : locale) {
        // "pt_BR.UTF-8" gives "pt" and "EN-us" gives "en". "C.UTF-8" passes the length test but
        // gives "c", which ends as "Unknown".
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        lang += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (lang == "zh") {
        // Searches the whole locale as given, case included: "zh_TW" and "zh-Hant" are
        // traditional, while "zh" alone or "zh_CN" is simplified.
        const bool traditional = locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ||
                                 locale.find("Hant") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    // The whole code must match, so "fil" is not taken for "fi".
    for (const auto& [code, name] : kNames)
        if (lang == code) return name;
    return "Unknown";
}

}  // namespace engine
