#pragma once
// Reads the cross-promotion app list: tab-separated, a header line, one app per line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Resources.h"
#include "shell/AppInfo.h"

namespace Zelvo::Plus {

class AppParseManager {
public:
    // Appended to every Android store address so the store counts the visit for this app.
    static constexpr std::string_view kCampaignSuffix = "&utm_source=rp_wibblo";

    // Parses `textAsset` at once; no text gives an empty list.
    explicit AppParseManager(const engine::TextAsset* textAsset);

    const std::vector<AppInfo>& GetAppList() const { return appList; }

private:
    void init(const engine::TextAsset* ta);
    // None for an empty line or one with fewer than five fields (`lineNumber` names it in the log).
    std::optional<AppInfo> ParseContent(std::string_view content, std::size_t lineNumber) const;

    std::vector<AppInfo> appList;
};

}  // namespace Zelvo::Plus
