#include "engine/ui/UiStyle.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
constexpr std::array<std::string_view, 9> kRoleNames{
    "", "backdrop", "card", "cardHeader", "button", "buttonQuiet", "accent", "text", "textQuiet"};

Color Mix(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t).WithAlpha(1); }
float Luma(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
constexpr Color night() { return {0.07f, 0.09f, 0.14f}; }
}  // namespace

UiRole UiRoleFromName(std::string_view name) {
    for (std::size_t i = 1; i < kRoleNames.size(); ++i)
        if (kRoleNames[i] == name) return static_cast<UiRole>(i);
    return UiRole::None;
}

std::string_view UiRoleName(UiRole role) {
    const auto i = static_cast<std::size_t>(role);
    return i < kRoleNames.size() ? kRoleNames[i] : kRoleNames[0];
}

UiPalette UiPalette::FromTheme(Color theme) {
    const Color t{std::clamp(theme.r, 0.0f, 1.0f), std::clamp(theme.g, 0.0f, 1.0f), std::clamp(theme.b, 0.0f, 1.0f)};
    // The themes are deep colours under white text; a light one is taken down to a deep shade of
    // itself first, so every derived colour keeps white text readable.
    const Color base = Luma(t) > 0.35f ? Mix(t, night(), 1 - 0.35f / Luma(t)) : t;
    UiPalette p;
    p.backdrop = night().WithAlpha(0.72f);
    p.card = Mix(base, Color::white(), 0.10f);
    p.cardHeader = Mix(base, Color::white(), 0.16f);
    p.button = Mix(base, Color::white(), 0.26f);
    p.buttonQuiet = Mix(base, Color::white(), 0.17f);
    // The theme's own hue, brightened to the same level whatever the theme (a grey stays grey).
    const float top = std::max({base.r, base.g, base.b, 0.01f});
    const Color bright{base.r / top * 0.72f, base.g / top * 0.72f, base.b / top * 0.72f};
    p.accent = Mix(bright, Color::white(), 0.08f);
    p.text = Color::white();
    p.textQuiet = Color{1, 1, 1, 0.75f};
    p.shadow = Color{0, 0, 0, 0.4f};
    return p;
}

Color UiPalette::operator[](UiRole role) const {
    switch (role) {
        case UiRole::Backdrop:
            return backdrop;
        case UiRole::Card:
            return card;
        case UiRole::CardHeader:
            return cardHeader;
        case UiRole::Button:
            return button;
        case UiRole::ButtonQuiet:
            return buttonQuiet;
        case UiRole::Accent:
            return accent;
        case UiRole::Text:
            return text;
        case UiRole::TextQuiet:
            return textQuiet;
        case UiRole::None:
            break;
    }
    return Color::white();
}

}  // namespace engine
