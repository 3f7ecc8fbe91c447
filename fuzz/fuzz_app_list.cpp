// The cross-promotion app list.
#include <cstdint>

#include "engine/core/Debug.h"
#include "shell/AppParseManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Debug::SetConsoleOutput(false);
    const engine::TextAsset asset{"applist", std::string(reinterpret_cast<const char*>(data), size)};
    Zelvo::Plus::AppParseManager apps(&asset);
    // The validity result is dropped: the call is there to run the check on each parsed entry.
    for (const Zelvo::Plus::AppInfo& app : apps.GetAppList()) (void)app.IsValid();
    return 0;
}
