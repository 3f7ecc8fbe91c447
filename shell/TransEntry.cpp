/*
 * Lets a scene button hand its entry's language to the shared TransManager, which switches to it,
 * stores it and then hides the panel; with no manager alive a press does nothing.
 */
#include "shell/TransEntry.h"

#include "engine/data/Register.h"
#include "shell/TransManager.h"

namespace Zelvo::Plus {

namespace {
const bool registered =
    engine::RegisterComponent<TransEntry, engine::MonoBehaviour>("Zelvo.Plus.TransEntry", "Zelvo.Plus", [](auto& t) {
        t.Field("languageName", &TransEntry::languageName);
        t.Method("Changelanguage", &TransEntry::Changelanguage);
    });
}  // namespace

void TransEntry::Changelanguage() {
    TransManager* manager = TransManager::instance.get();
    if (!manager) return;
    manager->Changelanguage(languageName);
    manager->UIHide();
}

}  // namespace Zelvo::Plus
