/*
 * Keeps one language code for the whole process, empty until SetTextLanguage replaces it.
 */
#include "engine/render/TextLanguage.h"

namespace engine {

namespace {
std::string& Current() {
    static std::string code;
    return code;
}
}  // namespace

const std::string& TextLanguage() { return Current(); }

void SetTextLanguage(std::string code) { Current() = std::move(code); }

}  // namespace engine
