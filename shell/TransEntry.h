#pragma once
// One entry of the language panel: its button switches to the entry's language and closes the
// panel. The scene binds it to the button, since a binding passes no argument.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Zelvo::Plus {

class TransEntry : public engine::MonoBehaviour {
public:
    std::string languageName;  // scene-set: the Language member this entry offers

    // TransManager.Changelanguage(languageName), then the panel hides.
    void Changelanguage();
};

}  // namespace Zelvo::Plus
