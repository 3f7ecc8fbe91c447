#pragma once
// The few SDL_mixer functions the audio backend calls, as one table. On the desktop the library
// (and the dozen codec libraries it brings) is opened the first time audio starts, so a run that
// never plays a sound never loads it; the web build links it in and fills the table directly.
#include <SDL2/SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_Volume) Volume;
};

// The table, loaded on the first call and kept; null, with the reason in `whyNot`, when the
// library or one of its functions is missing (asked again, it says the same).
const MixerLibrary* LoadMixerLibrary(std::string& whyNot);

}  // namespace engine
