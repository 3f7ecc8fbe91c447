// Debugger: the framework's log stays silent on a device.
#include "framework/core/Debugger.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/Veyra.h"
#include "support/TestWorld.h"

namespace VeyraEngine::Utils {
namespace {

// Outside the editor the framework log writes nothing, whatever the stored switch and the level.
TEST(Debugger, SilentOnADevice) {
    testing_support::TestWorld world;
    engine::PlayerPrefs::SetInt("ENABLE_LOG", 1);
    world.log().Clear();
    for (LogType level : {LogType::Default, LogType::ErrorsOnly, LogType::Verbose}) {
        Veyra::LoggingType = level;
        Debugger::Log("score {0}", 3);
        Debugger::LogError("failed {0} {1}", "twice", 2.5f);
        Debugger::LogError("about {0}", world.Create("context"), "it");
    }
    Veyra::LoggingType = LogType::Default;
    EXPECT_TRUE(world.log().entries().empty());
}

}  // namespace
}  // namespace VeyraEngine::Utils
