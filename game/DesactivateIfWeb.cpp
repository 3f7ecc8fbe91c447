/*
 * Switches its object off on mobile platforms each time it is enabled, so activating it again
 * there does not bring it back.
 */
#include "game/DesactivateIfWeb.h"

#include "engine/core/GameObject.h"
#include "engine/data/Register.h"
#include "engine/platform/Application.h"

namespace Zelvo::Wibblo {

void DesactivateIfWeb::OnEnable() {
    if (engine::Application::isMobilePlatform()) gameObject().SetActive(false);
}

namespace {
const bool registered = engine::RegisterComponent<DesactivateIfWeb, engine::MonoBehaviour>(
    "Zelvo.Wibblo.DesactivateIfWeb", "Zelvo.Wibblo", [](auto&) {});
}  // namespace

}  // namespace Zelvo::Wibblo
