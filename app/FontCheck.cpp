/*
 * Works out which font packages the current language still needs. The language's texts are joined
 * into one string, the rasterizer's helpers name the scripts in it that have no font, and each
 * script leads to a package to install.
 */
#include "app/FontCheck.h"

#include <algorithm>
#include <vector>

#include "engine/backends/shared/text/TextRasterizer.h"
#include "framework/localization/QELLocalization.h"

namespace wibblo {

namespace {
using VeyraEngine::Localization::QELLocalization;

// The CJK package the game depends on has a larger alternative that draws the same texts.
constexpr std::string_view kCjkPackage = "fonts-wqy-microhei";
constexpr const char* kCjkAlternative = "fonts-noto-cjk";

// Every text of the language the game shows now, one a line.
std::string CurrentTexts() {
    std::string texts;
    QELLocalization* store = QELLocalization::InstanceReference.get();
    if (!store) return texts;
    const auto language = QELLocalization::CurrentLanguage();
    for (const auto& table : store->LocalizedLanguages()) {
        // Only the first table of the current language is read; with no such table or no store the
        // result is an empty string.
        if (table.Language() != language) continue;
        for (const auto& entry : table.LocalizedStrings()) texts += entry.Value() + '\n';
        break;
    }
    return texts;
}
}  // namespace

std::string MissingFonts::Message() const {
    return "the fonts for the " + language + " texts are missing: install " + packages + " (" + command + ")";
}

std::optional<MissingFonts> FindMissingFonts() {
    std::vector<std::string> packages;
    for (const std::string& script : engine::ScriptsWithoutFont(CurrentTexts())) {
        std::string package = engine::FontPackageFor(script);
        // Scripts may share a package, so each package is kept once, in the order its first script
        // came up.
        if (std::find(packages.begin(), packages.end(), package) == packages.end())
            packages.push_back(std::move(package));
    }
    if (packages.empty()) return std::nullopt;
    std::string names, command = "sudo apt install";
    for (const std::string& package : packages) {
        if (!names.empty()) names += " and ";
        names += package;
        // The alternative goes into the readable list only, so the command stays one that can be
        // run. For fonts-noto-core and fonts-wqy-microhei, names ends as "fonts-noto-core and
        // fonts-wqy-microhei (or fonts-noto-cjk)" and command as "sudo apt install fonts-noto-core
        // fonts-wqy-microhei".
        if (package == kCjkPackage) names += std::string(" (or ") + kCjkAlternative + ")";
        command += ' ';
        command += package;
    }
    return MissingFonts{VeyraEngine::Localization::ToString(QELLocalization::CurrentLanguage()), names, command};
}

}  // namespace wibblo
