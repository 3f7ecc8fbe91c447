#pragma once
// Makes one button per app of the cross-promotion list and shows a random six of them each time
// the panel opens. Buttons not shown wait under a hidden holder.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Resources.h"
#include "shell/AppButton.h"
#include "shell/AppParseManager.h"

namespace Zelvo::Plus {

class RandomAppsManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<RandomAppsManager> Instance;

    engine::Ref<engine::GameObject> template_;     // scene-set "template": an app button
    engine::Ref<engine::Transform> holder;         // scene-set: hidden parent of the buttons not shown
    engine::Ref<engine::Transform> gamelist;       // scene-set: the shown list
    int gamelistnum = 0;                           // buttons moved into the list in this showing
    std::vector<engine::Ref<AppButton>> uiList;    // every button made, in app order
    std::shared_ptr<engine::TextAsset> textAsset;  // scene-set: the app list
    std::optional<AppParseManager> appsInfo;

    // Tops the shown list up to six buttons of this showing.
    void RandomShowCtrl();
    // Moves one random button from the holder into the list (nothing when the holder is empty).
    void RandomAppsShow();
    // Moves every button back under the holder.
    void RandomAppsHide();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kShownPerShowing = 6;
    void CreateAppUI(const AppInfo& info);
    void _showIcon(int index);
};

}  // namespace Zelvo::Plus
