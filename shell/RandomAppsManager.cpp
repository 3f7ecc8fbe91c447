/*
 * Being a child of the holder is what makes a button available to a draw. Awake clones the
 * template for the parsed app entries and parks the clones there; a draw then moves one child,
 * picked by index, into the shown list. OnDisable walks uiList to send the buttons back, so the
 * next OnEnable draws from all of them again.
 */
#include "shell/RandomAppsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldStatics.h"
#include "engine/data/Register.h"

namespace Zelvo::Plus {

// The published instance is the running world's: a watched replay's world has its own.
namespace {
const bool kPerWorld = engine::WorldStatics::Register(RandomAppsManager::Instance);
}  // namespace

void RandomAppsManager::Awake() {
    Instance = this;
    appsInfo.emplace(textAsset.get());
    for (const AppInfo& info : appsInfo->GetAppList()) CreateAppUI(info);
    RandomShowCtrl();
}

void RandomAppsManager::OnEnable() {
    gamelistnum = 0;
    // Counts draws, not moves: if the holder starts with four buttons, the last two draws move
    // nothing and gamelistnum still ends at six.
    for (int i = 0; i < kShownPerShowing; ++i) {
        RandomAppsShow();
        ++gamelistnum;
    }
}

void RandomAppsManager::OnDisable() { RandomAppsHide(); }

void RandomAppsManager::CreateAppUI(const AppInfo& info) {
    engine::GameObject* source = template_.get();
    if (!source) return;
    engine::GameObject* copy = engine::Instantiate(*source);
    AppButton* button = copy->GetComponent<AppButton>();
    // A template without an AppButton leaves nothing behind: the copy is destroyed before it gets
    // a parent or a place in uiList.
    if (!button) {
        engine::Debug::LogError("The app button template has no AppButton", this);
        engine::DestroyImmediate(copy);
        return;
    }
    button->SetInfo(info);
    copy->transform().SetParent(holder.get(), true);
    uiList.emplace_back(button);
}

void RandomAppsManager::RandomShowCtrl() {
    // The count rises even when a draw moves nothing, so the loop ends with an empty holder too.
    while (gamelistnum < kShownPerShowing) {
        RandomAppsShow();
        ++gamelistnum;
    }
}

void RandomAppsManager::RandomAppsShow() {
    const int count = holder ? holder->childCount() : 0;
    // A moved button leaves the holder, so later draws cannot pick it twice. With no children,
    // whatever index comes back fails the check in _showIcon.
    const int index = engine::Random::Range(0, count);
    _showIcon(index);
    engine::Debug::Log("random" + std::to_string(index));
}

void RandomAppsManager::_showIcon(int index) {
    engine::Transform* from = holder.get();
    if (!from || index < 0 || index >= from->childCount()) return;
    from->GetChild(index)->SetParent(gamelist.get(), true);
}

void RandomAppsManager::RandomAppsHide() {
    engine::Transform* to = holder.get();
    if (!to) return;
    // Goes by uiList rather than by the list's children; buttons already destroyed are skipped.
    for (const auto& button : uiList)
        if (AppButton* b = button.get()) b->transform().SetParent(to, false);
}

namespace {
const bool registered = engine::RegisterComponent<RandomAppsManager, engine::MonoBehaviour>(
    "Zelvo.Plus.RandomAppsManager", "Zelvo.Plus", [](auto& t) {
        // The registered name has no underscore; the member needs one because template is a C++
        // keyword.
        t.Field("template", &RandomAppsManager::template_);
        t.Field("holder", &RandomAppsManager::holder);
        t.Field("gamelist", &RandomAppsManager::gamelist);
        t.Field("textAsset", &RandomAppsManager::textAsset);
    });
}  // namespace

}  // namespace Zelvo::Plus
