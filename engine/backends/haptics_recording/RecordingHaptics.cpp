/*
 * Appends each pulse with the frame count at the time of the call.
 */
#include "engine/backends/haptics_recording/RecordingHaptics.h"

#include "engine/core/Time.h"

namespace engine {

void RecordingHaptics::Pulse(float seconds) { pulses_.push_back({seconds, Time::frameCount()}); }

}  // namespace engine
