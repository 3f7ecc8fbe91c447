/*
 * Fills one cross-promotion button from an AppInfo and keeps a copy, so that OpenStore can later
 * use its Android address. Before the first SetInfo that address is empty.
 */
#include "shell/AppButton.h"

#include "engine/data/Register.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture2D.h"
#include "shell/StoreLink.h"

namespace Zelvo::Plus {

void AppButton::SetInfo(const AppInfo& info) {
    _info = info;
    // Label and picture are independent: an unset reference is skipped and the other is still
    // filled.
    if (engine::Text* label = text.get()) label->text(info.name);
    if (engine::RawImage* picture = img.get())
        picture->texture(info.icon.empty() ? nullptr : engine::Resources::Load<engine::Texture2D>(info.icon));
}

void AppButton::OpenStore() { OpenLink(_info.aaddres); }

namespace {
const bool registered =
    engine::RegisterComponent<AppButton, engine::MonoBehaviour>("Zelvo.Plus.AppButton", "Zelvo.Plus", [](auto& t) {
        t.Field("img", &AppButton::img);
        t.Field("text", &AppButton::text);
        t.Method("OpenStore", &AppButton::OpenStore);
    });
}  // namespace

}  // namespace Zelvo::Plus
