#pragma once
// Operations on Language values, through the locale of the same name.
#include <string>

#include "framework/localization/Language.h"
#include "framework/localization/Locale.h"

namespace VeyraEngine::Localization {

class LanguageExtensions {
public:
    // The built-in locale named like the member; nullptr for a value outside the enumeration.
    static Locale* ToLocale(Language language);
    // The locale's code; empty for a value that has no locale.
    static std::string Code(Language language);
};

}  // namespace VeyraEngine::Localization
