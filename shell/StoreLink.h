#pragma once
// Store links (market://, itms-apps://) need the store's own app; on a platform without it they
// open the same app's page on the store's web site (the build's store prefixes) instead.
#include <string>
#include <string_view>

#include "engine/platform/Platform.h"
#include "shell/AppSettings.h"

namespace Zelvo::Plus {

// `url` as this platform can open it: a store link becomes its web page where the store app is
// missing; any other link, or a store link without a readable app id, stays as it is.
std::string StoreLinkFor(std::string_view url, engine::RuntimePlatform platform, const AppSettings& settings);
// Opens `url` through the platform, store links mapped as above.
bool OpenLink(std::string_view url);

}  // namespace Zelvo::Plus
