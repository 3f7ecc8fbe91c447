/*
 * Opens a stored address when the button on the same object is pressed. The constructor fills in a
 * default URL, scene data may replace it through the registered field, and Awake subscribes to the
 * click; the URL is read at press time, so a later change counts.
 */
#include "shell/ButtonOpenUrl.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/data/Register.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "shell/AppSettings.h"

namespace {
const bool registered =
    engine::RegisterComponent<ButtonOpenUrl, engine::MonoBehaviour>("ButtonOpenUrl", "Zelvo.Plus", [](auto& t) {
        t.Field("URL", &ButtonOpenUrl::URL);
        t.Method("OnClickedOpenURL", &ButtonOpenUrl::OnClickedOpenURL);
    });
}  // namespace

ButtonOpenUrl::ButtonOpenUrl() {
    // Without a current world the settings are not loaded and URL starts empty.
    if (engine::World::HasCurrent()) URL = Zelvo::Plus::AppSettings::Load().moreGamesUrl;
}

void ButtonOpenUrl::Awake() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Debug::LogError("ButtonOpenUrl needs a Button on " + gameObject().name(), this);
        return;
    }
    button->onClick().Add([self = engine::Ref<ButtonOpenUrl>(this)] {
        if (ButtonOpenUrl* b = self.get()) b->OnClickedOpenURL();
    });
}

void ButtonOpenUrl::OnClickedOpenURL() { engine::Application::OpenURL(URL); }
