#pragma once
// One entry of the language panel: its button switches to the entry's language and closes the
// panel. The scene binds it to the button, since a binding passes no argument.
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/UiStyle.h"

namespace Zelvo::Plus {

class TransEntry : public engine::MonoBehaviour {
public:
    std::string languageName;  // scene-set: the Language member this entry offers

    // TransManager.Changelanguage(languageName), then the panel hides.
    void Changelanguage();

    // The entry of the language in use wears the chosen row's colour and a bold name.
    void MarkChosen(bool on);
    bool chosen() const { return chosen_; }

private:
    bool chosen_ = false;
    std::optional<engine::UiRole> rowRole_;  // as the scene set it, for when the mark goes
};

}  // namespace Zelvo::Plus
