/*
 * Turns anchors, pivot, size and offset into a pixel box. ScreenBox collects the chain of parents,
 * starts from a box covering the screen and runs Place once per level downwards, each result being
 * the next level's parent. Nothing is cached: a call reads the current fields, screen size and
 * text language.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Register.h"
#include "engine/input/Screen.h"
#include "engine/render/TextLanguage.h"
#include "engine/ui/Canvas.h"

namespace engine {

const bool RectTransform::registered_ =
    RegisterComponent<RectTransform, Component>("engine.RectTransform", "engine", [](auto& t) {
        t.Field("anchorMin", &RectTransform::anchorMin_);
        t.Field("anchorMax", &RectTransform::anchorMax_);
        t.Field("pivot", &RectTransform::pivot_);
        t.Field("sizeDelta", &RectTransform::sizeDelta_);
        t.Field("anchoredPosition", &RectTransform::anchoredPosition_);
        t.Field("mirrorForRightToLeft", &RectTransform::mirrorForRightToLeft_);
    });

bool RectTransform::MirrorsChildren(const GameObject& parent) {
    const auto* rect = parent.GetComponent<RectTransform>();
    return rect && rect->mirrorForRightToLeft_ && TextLanguageIsRightToLeft();
}

UiBox RectTransform::Place(const UiBox& parent, const RectTransform* rect, Vector3 localScale, bool mirrored) {
    Vector2 aMin = rect ? rect->anchorMin_ : Vector2{0, 0};
    Vector2 aMax = rect ? rect->anchorMax_ : Vector2{1, 1};
    Vector2 pivot = rect ? rect->pivot_ : Vector2{0.5f, 0.5f};
    const Vector2 sizeDelta = rect ? rect->sizeDelta_ : Vector2{};
    Vector2 offset = rect ? rect->anchoredPosition_ : Vector2{};
    if (mirrored) {
        // Reflecting also swaps the two anchors, so min stays the smaller: 0 to 0.25 becomes 0.75
        // to 1. The old left is saved because aMin.x is overwritten first.
        const float left = aMin.x;
        aMin.x = 1 - aMax.x;
        aMax.x = 1 - left;
        pivot.x = 1 - pivot.x;
        offset.x = -offset.x;
    }

    UiBox box;
    // For the size below, a parent 200 pixels wide at scale 2, anchors 0 to 0.5, sizeDelta 10 and
    // local scale 1 give 100 + 20 = 120 pixels.
    box.scale = {parent.scale.x * localScale.x, parent.scale.y * localScale.y};
    // The anchored span scales with the element's own scale; the size in units with the whole chain.
    box.size = {((aMax.x - aMin.x) * parent.size.x + sizeDelta.x * parent.scale.x) * localScale.x,
                ((aMax.y - aMin.y) * parent.size.y + sizeDelta.y * parent.scale.y) * localScale.y};
    const Vector2 anchorAtPivot{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    // The offset takes the parent's scale without localScale, so the pivot stays put while the
    // element is scaled.
    const Vector2 pivotPx{parent.min.x + parent.size.x * anchorAtPivot.x + offset.x * parent.scale.x,
                          parent.min.y + parent.size.y * anchorAtPivot.y + offset.y * parent.scale.y};
    box.min = {pivotPx.x - pivot.x * box.size.x, pivotPx.y - pivot.y * box.size.y};
    return box;
}

UiBox RectTransform::ScreenBox() const {
    // The chain from the root canvas (or the scene root) down to this element.
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        // Later finds overwrite earlier ones, so the outermost enabled canvas wins.
        if (const Canvas* c = go.GetComponent<Canvas>(); c && c->enabled()) canvas = c;
        chain.push_back(&go);
    }
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    if (canvas) {
        while (chain.back() != &canvas->gameObject()) chain.pop_back();
        // The canvas object goes too, as its box is the whole screen whatever its own rectangle
        // says. For the canvas object itself the chain is then empty.
        chain.pop_back();
    }
    UiBox box = UiBox::Screen(w, h, canvas ? canvas->scaleFactor() : 1.0f);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform* parent = (*it)->transform().parent();
        // The canvas object, though dropped from the chain, still counts here as a parent.
        const bool mirrored = parent && MirrorsChildren(parent->gameObject());
        box = Place(box, (*it)->GetComponent<RectTransform>(), (*it)->transform().localScale(), mirrored);
    }
    return box;
}

Rect RectTransform::ScreenRect() const { return ScreenBox().ToScreen(static_cast<float>(Screen::height())); }

}  // namespace engine
