// The game's buzz: short for a circle eaten, longer at the game over, none with the sound off.
#include <gtest/gtest.h>

#include <vector>

#include "GameScene.h"
#include "engine/backends/haptics_recording/RecordingHaptics.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/UiSystem.h"
#include "game/Sound.h"

namespace {

using game_test::E_CircleType;
using game_test::GameScene;
using Zelvo::Wibblo::Sound;

// Plays a game up to its end with the sound on and then off, and compares the vibrations recorded
// by the haptics backend. Pulses lists their lengths in seconds, in the order they were made, and
// the list grows over the whole scene.
std::vector<float> Pulses(GameScene& s) {
    std::vector<float> out;
    auto& haptics = dynamic_cast<engine::RecordingHaptics&>(s.tw.world().GetSystem<engine::Haptics>().backend());
    for (const auto& p : haptics.pulses()) out.push_back(p.seconds);
    return out;
}

TEST(Vibration, ACircleEatenBuzzesShortlyTheGameOverLongerAndTheSoundSwitchSilencesBoth) {
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "sound off" : "sound on");
        GameScene s;
        if (muted) {
            // The switch is pressed before the game starts, so that even the first circle is eaten
            // with the sound off.
            ASSERT_TRUE(s.tw.world().GetSystem<engine::UiSystem>().ClickButton("SoundButton"));
        }
        // The second list holds both pulses because the recording is not cleared between the two
        // checks: the game over adds its pulse behind that of the circle.
        const std::vector<float> eaten = {Sound::kHitPulse}, over = {Sound::kHitPulse, Sound::kFailPulse}, none;
        s.ClickStart();
        ASSERT_TRUE(s.Eat(E_CircleType::add_scroe_length));
        EXPECT_EQ(Pulses(s), muted ? none : eaten);

        s.HoldStill();
        // A wall placed right on the resting head brings about the game over, and the loop below
        // steps until the game has ended.
        s.Wall(s.head().transform().position());
        while (!s.Ended()) s.Step();
        EXPECT_EQ(Pulses(s), muted ? none : over);
    }
    // Checked at compile time, so making the game-over pulse as short as the other one stops the
    // build.
    static_assert(Sound::kFailPulse > Sound::kHitPulse);
}

}  // namespace
