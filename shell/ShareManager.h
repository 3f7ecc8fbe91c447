#pragma once
// Hands a picture, or a text recommending the app with links to both stores, to the share sheet.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Texture2D.h"

namespace Zelvo::Plus {

class ShareManager : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::Texture2D> image;  // scene-set: the picture ShareImg shares
    // Settings: the iOS store's app page prefix ending in "id", the Android store's details page
    // prefix ending in "?id=", and the two ids that complete them.
    std::string Aurl;
    std::string Gurl;
    std::string AAppID;
    std::string GAppID;

    // Does nothing without a picture. Once shared, a toast says where it went.
    void ShareImg();
    // Once shared, a toast says where it went ("Copied to the clipboard").
    void ShareString();
    // The recommendation in the current language, then both store links.
    std::string ShareText() const;

    void Awake() override;
};

}  // namespace Zelvo::Plus
