#pragma once
// A language button: a tap switches the store to `language`, remembers the choice under
// "userlanguage" (the name of this scene object, which is named like the Language member) and,
// when asked, loads the store's next scene.
#include "engine/core/MonoBehaviour.h"
#include "framework/localization/Language.h"

namespace VeyraEngine::Localization {

class Flag : public engine::MonoBehaviour {
public:
    Language language = Language::English;
    bool loadNextLevel = false;

    // The button's click handler.
    void OnClicked();

protected:
    // Attaches the click handler to the button on the same scene object.
    void Start() override;
};

}  // namespace VeyraEngine::Localization
