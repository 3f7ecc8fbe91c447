#pragma once
// The framework's rate prompt: counts the creations of its component (normally one per opening
// of its scene) in the stored settings and fades in a popup with yes, later and never every
// NumberOfLevelPlayedToShowRateUs times, until the player answers yes or never.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace VeyraEngine {

class RateUsManager : public engine::MonoBehaviour {
public:
    // Scene-set.
    int NumberOfLevelPlayedToShowRateUs = 2;
    // Store links; nothing reads them: yes only stops the prompt.
    std::string iOSURL;
    std::string ANDROIDURL;
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnLater;
    engine::Ref<engine::Button> btnNever;
    engine::Ref<engine::CanvasGroup> popupCanvasGroup;
    // The stored count's key; -1 stored there means never ask again.
    std::string NUM_OF_LEVEL_PLAYED = "___NUM_OF_LEVEL_PLAYED___";

    RateUsManager() = default;
    RateUsManager(const RateUsManager& other);

protected:
    void Awake() override;

private:
    static const bool registered_;

    void Request();
    void AddListeners();
    void PromptPopup();
    void HidePopup();
    void OnClickedYes();
    void OnClickedLater();
    void OnClickedNever();
    // Stores `count`, saves, and fades the popup out.
    void Answer(int count);
};

}  // namespace VeyraEngine
