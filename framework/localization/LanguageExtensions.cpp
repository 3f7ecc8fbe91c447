/*
 * Finds the locale of a Language by the member's name, so both functions depend on the two names
 * matching exactly.
 */
#include "framework/localization/LanguageExtensions.h"

namespace VeyraEngine::Localization {

Locale* LanguageExtensions::ToLocale(Language language) { return Locale::WithName(ToString(language)); }

std::string LanguageExtensions::Code(Language language) {
    const Locale* locale = ToLocale(language);
    return locale ? locale->LanguageCode() : std::string();
}

}  // namespace VeyraEngine::Localization
