/*
 * Builds alpha fades for canvas groups on top of Veyra::To. DOFadeIn and DOFadeOut both go through
 * DOFade and add switching the object on before the fade or off after it. The extension names are
 * also registered under the CanvasGroup type, so they can be looked up by name.
 */
#include "framework/ui/CanvasGroupExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/data/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/Veyra.h"
#include "framework/reflection/ExtensionMethods.h"

namespace VeyraEngine::Extensions {

namespace {
constexpr const char* kFullName = "VeyraEngine.Extensions.CanvasGroupExtensions";

const bool registered = [] {
    engine::RegisterType<CanvasGroupExtensions>(kFullName, "VeyraEngine");
    for (const char* name : {"DOFade", "DOFadeIn", "DOFadeOut"})
        Utils::ExtensionMethods::Register(kFullName, name, typeid(engine::CanvasGroup));
    return true;
}();
}  // namespace

std::shared_ptr<Interpolations::Interpolable> CanvasGroupExtensions::DOFade(engine::CanvasGroup& canvas, float from,
                                                                            float to, float duration) {
    // Set here because the fade is not started yet; otherwise the old alpha would show until its
    // first step.
    canvas.alpha(from);
    // The closure holds a reference it can test, so a step after the group is destroyed does
    // nothing.
    auto fade = Veyra::To<float>(from, to, duration, [group = engine::Ref<engine::CanvasGroup>(&canvas)](float alpha) {
        if (group) group->alpha(alpha);
    });
    fade->SetSceneObject(&canvas.gameObject());
    return fade;
}

std::shared_ptr<Interpolations::Interpolable> CanvasGroupExtensions::DOFadeIn(engine::CanvasGroup& canvas,
                                                                              float duration) {
    // Must come first: the fade is bound to this object and would stand still while it is hidden.
    canvas.gameObject().SetActive(true);
    return DOFade(canvas, 0, 1, duration);
}

std::shared_ptr<Interpolations::Interpolable> CanvasGroupExtensions::DOFadeOut(engine::CanvasGroup& canvas,
                                                                               float duration) {
    // Begins at 1 whatever the present alpha is, so a half-faded group jumps to full before it
    // fades.
    auto fade = DOFade(canvas, 1, 0, duration);
    // Runs on completion, so the object stays active if the fade is never started or does not
    // finish.
    fade->OnComplete([go = engine::Ref<engine::GameObject>(&canvas.gameObject())](Interpolations::Interpolable&) {
        if (go) go->SetActive(false);
    });
    return fade;
}

}  // namespace VeyraEngine::Extensions
