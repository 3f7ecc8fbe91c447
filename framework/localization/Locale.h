#pragma once
// A language's locale record: its name (the Language member name), its code and its country. The
// built-in records are static members, one per language; AllLocales lists them in declaration order.
#include <span>
#include <string>
#include <string_view>

namespace VeyraEngine::Localization {

class Locale {
public:
    Locale(std::string name, std::string language, std::string country);

    const std::string& Name() const { return name_; }
    void Name(std::string name) { name_ = std::move(name); }
    const std::string& LanguageCode() const { return languageCode_; }
    void LanguageCode(std::string code) { languageCode_ = std::move(code); }
    const std::string& Country() const { return country_; }
    void Country(std::string country) { country_ = std::move(country); }

    // "Name : LanguageCode : Country".
    std::string Informations() const;
    std::string ToString() const { return name_; }

    // Every built-in locale, in declaration order. Filled by the built-ins themselves, so a new
    // static locale below is part of it with no other change.
    static std::span<Locale* const> AllLocales();
    // The first built-in locale with exactly this name; nullptr when none has it.
    static Locale* WithName(std::string_view name);

    static Locale Bengali, Bosnian, Catalan, Czech, Welsh, Danish, German, English, Spanish, Finnish, French, Hindi,
        Croatian, Hungarian, Indonesian, Italian, Japanese, Korean, Dutch, Polish, Portuguese, Russian, Slovak,
        Albanian, Serbian, Swedish, Swahili, Tamil, Thai, Turkish, Vietnamese, Chinese, Arabic, ChineseTW;

private:
    struct BuiltIn {};
    // A built-in: empty country, and listed in AllLocales.
    Locale(BuiltIn, std::string name, std::string language);

    std::string name_;
    std::string languageCode_;
    std::string country_;
};

}  // namespace VeyraEngine::Localization
