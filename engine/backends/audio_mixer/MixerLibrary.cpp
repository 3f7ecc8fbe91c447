/*
 * Fills the table of mixer functions once and hands out the same one from then on. Load has two
 * forms: the web build takes the addresses of linked functions, the desktop opens the shared
 * library and looks each name up. The table is given out only when complete, so callers need not
 * check single entries.
 */
#include "engine/backends/audio_mixer/MixerLibrary.h"

#include <SDL2/SDL.h>

#include <optional>

namespace engine {

namespace {
#ifdef __EMSCRIPTEN__
std::optional<MixerLibrary> Load(std::string&) {
    // Filled by position, so the order must match the members of MixerLibrary.
    return MixerLibrary{Mix_Init,       Mix_Quit,      Mix_OpenAudio,        Mix_CloseAudio,  Mix_AllocateChannels,
                        Mix_LoadWAV_RW, Mix_FreeChunk, Mix_PlayChannelTimed, Mix_HaltChannel, Mix_Pause,
                        Mix_Resume,     Mix_Volume};
}
#else
// The soname the package depends on (cmake/Package.cmake names it for dpkg).
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// Stores the address of one function in its slot; the first name that is missing becomes the
// reason.
template <class F>
bool Bind(void* library, const char* name, F& slot, std::string& whyNot) {
    slot = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    if (!slot && whyNot.empty()) whyNot = std::string(kLibrary) + " has no " + name;
    return slot != nullptr;
}

std::optional<MixerLibrary> Load(std::string& whyNot) {
    void* library = SDL_LoadObject(kLibrary);
    if (!library) {
        whyNot = SDL_GetError();
        return std::nullopt;
    }
    // The chain stops at the first function that fails to bind.
    MixerLibrary m{};
    const bool all =
        Bind(library, "Mix_Init", m.Init, whyNot) && Bind(library, "Mix_Quit", m.Quit, whyNot) &&
        Bind(library, "Mix_OpenAudio", m.OpenAudio, whyNot) && Bind(library, "Mix_CloseAudio", m.CloseAudio, whyNot) &&
        Bind(library, "Mix_AllocateChannels", m.AllocateChannels, whyNot) &&
        Bind(library, "Mix_LoadWAV_RW", m.LoadWAV_RW, whyNot) && Bind(library, "Mix_FreeChunk", m.FreeChunk, whyNot) &&
        Bind(library, "Mix_PlayChannelTimed", m.PlayChannelTimed, whyNot) &&
        Bind(library, "Mix_HaltChannel", m.HaltChannel, whyNot) && Bind(library, "Mix_Pause", m.Pause, whyNot) &&
        Bind(library, "Mix_Resume", m.Resume, whyNot) && Bind(library, "Mix_Volume", m.Volume, whyNot);
    if (!all) {
        // No pointer from the partly filled table gets out, so the library can be closed.
        SDL_UnloadObject(library);
        return std::nullopt;
    }
    return m;  // kept loaded for the rest of the run: chunks and the device live in it
}
#endif
}  // namespace

const MixerLibrary* LoadMixerLibrary(std::string& whyNot) {
    // Declared before the table because Load writes into it. Both are set up once, so a failure is
    // kept and not tried again.
    static std::string reason;
    static const std::optional<MixerLibrary> library = Load(reason);
    if (!library) whyNot = reason;
    return library ? &*library : nullptr;
}

}  // namespace engine
