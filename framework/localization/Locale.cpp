/*
 * Builds the table of built-in locales and searches it by name. Each static locale defined at the
 * bottom runs the private constructor, which puts its own address in a shared list; AllLocales
 * exposes that list and WithName walks it. The list fills during static initialization, so a
 * lookup made from another file's static initializer may see only part of it.
 */
#include "framework/localization/Locale.h"

#include <vector>

namespace VeyraEngine::Localization {

namespace {
// A function-local list, so that it exists before the first built-in registers.
std::vector<Locale*>& BuiltInLocales() {
    static std::vector<Locale*> locales;
    return locales;
}
}  // namespace

// A locale made with this constructor directly is not listed, so WithName cannot find it.
Locale::Locale(std::string name, std::string language, std::string country)
    : name_(std::move(name)), languageCode_(std::move(language)), country_(std::move(country)) {}

Locale::Locale(BuiltIn, std::string name, std::string language) : Locale(std::move(name), std::move(language), "") {
    // The list does not own its entries; the built-ins have static storage, so their addresses
    // outlast ordinary use.
    BuiltInLocales().push_back(this);
}

std::string Locale::Informations() const { return name_ + " : " + languageCode_ + " : " + country_; }

// The span views the list's own storage, so a later registration, which may reallocate it,
// invalidates a span taken earlier.
std::span<Locale* const> Locale::AllLocales() { return BuiltInLocales(); }

Locale* Locale::WithName(std::string_view name) {
    // Compares the current names, so renaming a built-in changes what is found. "French" is the
    // 11th entry and takes 11 comparisons.
    for (Locale* locale : AllLocales())
        if (locale->Name() == name) return locale;
    return nullptr;
}

// Defined in declaration order: that is the order of AllLocales. Two codes are unusual on
// purpose: Indonesian is "in" and ChineseTW "zh-tw".
Locale Locale::Bengali{BuiltIn{}, "Bengali", "bn"};
Locale Locale::Bosnian{BuiltIn{}, "Bosnian", "bs"};
Locale Locale::Catalan{BuiltIn{}, "Catalan", "ca"};
Locale Locale::Czech{BuiltIn{}, "Czech", "cs"};
Locale Locale::Welsh{BuiltIn{}, "Welsh", "cy"};
Locale Locale::Danish{BuiltIn{}, "Danish", "da"};
Locale Locale::German{BuiltIn{}, "German", "de"};
Locale Locale::English{BuiltIn{}, "English", "en"};
Locale Locale::Spanish{BuiltIn{}, "Spanish", "es"};
Locale Locale::Finnish{BuiltIn{}, "Finnish", "fi"};
Locale Locale::French{BuiltIn{}, "French", "fr"};
Locale Locale::Hindi{BuiltIn{}, "Hindi", "hi"};
Locale Locale::Croatian{BuiltIn{}, "Croatian", "hr"};
Locale Locale::Hungarian{BuiltIn{}, "Hungarian", "hu"};
Locale Locale::Indonesian{BuiltIn{}, "Indonesian", "in"};
Locale Locale::Italian{BuiltIn{}, "Italian", "it"};
Locale Locale::Japanese{BuiltIn{}, "Japanese", "ja"};
Locale Locale::Korean{BuiltIn{}, "Korean", "ko"};
Locale Locale::Dutch{BuiltIn{}, "Dutch", "nl"};
Locale Locale::Polish{BuiltIn{}, "Polish", "pl"};
Locale Locale::Portuguese{BuiltIn{}, "Portuguese", "pt"};
Locale Locale::Russian{BuiltIn{}, "Russian", "ru"};
Locale Locale::Slovak{BuiltIn{}, "Slovak", "sk"};
Locale Locale::Albanian{BuiltIn{}, "Albanian", "sq"};
Locale Locale::Serbian{BuiltIn{}, "Serbian", "sr"};
Locale Locale::Swedish{BuiltIn{}, "Swedish", "sv"};
Locale Locale::Swahili{BuiltIn{}, "Swahili", "sw"};
Locale Locale::Tamil{BuiltIn{}, "Tamil", "ta"};
Locale Locale::Thai{BuiltIn{}, "Thai", "th"};
Locale Locale::Turkish{BuiltIn{}, "Turkish", "tr"};
Locale Locale::Vietnamese{BuiltIn{}, "Vietnamese", "vi"};
Locale Locale::Chinese{BuiltIn{}, "Chinese", "zh"};
Locale Locale::Arabic{BuiltIn{}, "Arabic", "ar"};
Locale Locale::ChineseTW{BuiltIn{}, "ChineseTW", "zh-tw"};

}  // namespace VeyraEngine::Localization
