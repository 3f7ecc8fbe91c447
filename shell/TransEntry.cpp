/*
 * Carries one language choice from a button press to the manager and paints the entry's mark. A
 * press goes through the published TransManager, which switches the language and then calls
 * MarkChosen on the entries of its list, so an entry does not mark itself.
 */
#include "shell/TransEntry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

void TransEntry::MarkChosen(bool on) {
    chosen_ = on;
    if (auto* row = gameObject().GetComponent<engine::Image>()) {
        // Saved only once: by a second call the row may already be Accent, and saving that would
        // leave the row accented after the mark goes.
        if (!rowRole_) rowRole_ = row->role();
        row->role(on ? engine::UiRole::Accent : *rowRole_);
    }
    for (engine::Transform* child : transform().children())
        if (auto* name = child->GetComponent<engine::Text>())
            name->fontStyle(on ? engine::FontStyle::Bold : engine::FontStyle::Normal);
}

}  // namespace Zelvo::Plus
