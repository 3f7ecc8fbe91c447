#pragma once
// A platform for tests, and the world's until the app gives another.
// Implements: Platform with fixed answers, and a record of the links asked for.
// Does not: read the device, store anything or open a link.
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class RecordingPlatform final : public Platform {
public:
    RuntimePlatform kind = RuntimePlatform::LinuxPlayer;
    std::string language = "English";
    std::string deviceId = "test-device";
    std::vector<std::string> openedUrls;
    bool backLeaves = false;  // as on a phone or a browser page
    int leftByBack = 0;

    RuntimePlatform platform() const override { return kind; }
    std::string systemLanguage() const override { return language; }
    std::string deviceUniqueIdentifier() override { return deviceId; }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    bool LeaveByBack() override {
        if (backLeaves) ++leftByBack;
        return backLeaves;
    }
};

}  // namespace engine
