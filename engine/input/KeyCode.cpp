/*
 * Maps key codes to names and back. Both directions look in the fixed table first, then in names
 * generated for letters, digits and function keys. Matching a name is exact, including case.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>
#include <utility>

namespace engine {

namespace {
struct NamedKey {
    std::string_view name;
    KeyCode key;
};

constexpr std::array kNamedKeys{
    NamedKey{"None", KeyCode::None},
    NamedKey{"Backspace", KeyCode::Backspace},
    NamedKey{"Tab", KeyCode::Tab},
    NamedKey{"Return", KeyCode::Return},
    NamedKey{"Escape", KeyCode::Escape},
    NamedKey{"Space", KeyCode::Space},
    NamedKey{"Delete", KeyCode::Delete},
    NamedKey{"UpArrow", KeyCode::UpArrow},
    NamedKey{"DownArrow", KeyCode::DownArrow},
    NamedKey{"RightArrow", KeyCode::RightArrow},
    NamedKey{"LeftArrow", KeyCode::LeftArrow},
    NamedKey{"Insert", KeyCode::Insert},
    NamedKey{"Home", KeyCode::Home},
    NamedKey{"End", KeyCode::End},
    NamedKey{"PageUp", KeyCode::PageUp},
    NamedKey{"PageDown", KeyCode::PageDown},
    NamedKey{"RightShift", KeyCode::RightShift},
    NamedKey{"LeftShift", KeyCode::LeftShift},
    NamedKey{"RightControl", KeyCode::RightControl},
    NamedKey{"LeftControl", KeyCode::LeftControl},
    NamedKey{"RightAlt", KeyCode::RightAlt},
    NamedKey{"LeftAlt", KeyCode::LeftAlt},
};

// Letters, digits and function keys follow a pattern rather than the table.
const std::string& PatternName(KeyCode key) {
    // Built once, on the first call, and indexed by key code. It relies on the codes of each run
    // being consecutive: Alpha0 + 3 becomes "Alpha3" and F1 + 11 becomes "F12". Codes outside the
    // runs keep an empty string.
    static const auto names = [] {
        std::array<std::string, KeyCodeLimit> out{};
        for (int i = 0; i < 26; ++i) out[static_cast<int>(KeyCode::A) + i] = std::string(1, static_cast<char>('A' + i));
        for (int i = 0; i < 10; ++i) out[static_cast<int>(KeyCode::Alpha0) + i] = "Alpha" + std::to_string(i);
        for (int i = 0; i < 12; ++i) out[static_cast<int>(KeyCode::F1) + i] = 'F' + std::to_string(i + 1);
        return out;
    }();
    // Static because the function returns a reference, which must outlive the call.
    static const std::string empty;
    const int index = static_cast<int>(key);
    return index >= 0 && index < KeyCodeLimit ? names[index] : empty;
}
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const auto& k : kNamedKeys)
        if (k.name == name) return k.key;
    // Codes without a generated name are skipped, so an empty name matches none of them.
    for (int i = 0; i < KeyCodeLimit; ++i)
        if (const auto& n = PatternName(static_cast<KeyCode>(i)); !n.empty() && n == name)
            return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    for (const auto& k : kNamedKeys)
        if (k.key == key) return k.name;
    // The view points into static strings, so it stays valid after the return; a code without a
    // name gives an empty view.
    return PatternName(key);
}

}  // namespace engine
