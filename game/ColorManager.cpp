/*
 * Draws one palette entry at random and hands it to the current ColorBase and to the UI system.
 * Start makes the first draw, and mainColorChange is also registered by name for later ones. An
 * empty palette leaves mainColor and both receivers as they were.
 */
#include "game/ColorManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"
#include "engine/ui/UiSystem.h"
#include "game/ColorBase.h"

namespace Zelvo::Wibblo {

// The published instance is the running world's: a watched replay's world has its own.
namespace {
const bool kPerWorld = engine::WorldStatics::Register(ColorManager::Instance);
}  // namespace

void ColorManager::Awake() { Instance = this; }

void ColorManager::Start() { mainColorChange(); }

void ColorManager::mainColorChange() {
    if (m_color.empty()) {
        engine::Debug::LogWarning("ColorManager has an empty palette; the theme colour stays", this);
        return;
    }
    // With 5 entries a draw of 0.5 gives floor(2.5) = 2. A draw of exactly 1 would give 5, one
    // past the end, so the clamp brings it down to 4.
    const int last = static_cast<int>(m_color.size()) - 1;
    const int index =
        std::clamp(static_cast<int>(std::floor(engine::Random::value() * static_cast<float>(m_color.size()))), 0, last);
    mainColor = m_color[index];
    if (ColorBase* target = ColorBase::Instance.get()) target->SetColor(mainColor);
    // Panels and controls take their colours from the same theme.
    engine::World::Current().GetSystem<engine::UiSystem>().FollowTheme(mainColor);
}

namespace {
const bool registered = engine::RegisterComponent<ColorManager, engine::MonoBehaviour>(
    "Zelvo.Wibblo.ColorManager", "Zelvo.Wibblo", [](auto& t) {
        t.Field("m_color", &ColorManager::m_color);
        t.Method("mainColorChange", &ColorManager::mainColorChange);
    });
}  // namespace

}  // namespace Zelvo::Wibblo
