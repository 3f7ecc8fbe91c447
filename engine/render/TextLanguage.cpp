#include "engine/render/TextLanguage.h"

#include <string_view>

namespace engine {

namespace {
std::string& Current() {
    static std::string code;
    return code;
}
}  // namespace

const std::string& TextLanguage() { return Current(); }

void SetTextLanguage(std::string code) { Current() = std::move(code); }

bool TextLanguageIsRightToLeft() {
    const std::string_view code = Current();
    const std::string_view language = code.substr(0, code.find('-'));
    return language == "ar" || language == "he" || language == "iw" || language == "fa" || language == "ur";
}

}  // namespace engine
