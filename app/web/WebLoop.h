#pragma once
// The run in a browser: the SDL window on the page's canvas at its device pixel ratio, the mixer
// on the page's audio, one app frame per animation frame (never blocking), the page's hide and
// show as pause and resume and its back action as Escape. window.wibblo.state() reads the game as
// --state-out writes it.
#include "app/Options.h"

namespace wibblo {

// Starts the run (the stored data is loaded by then) in steps the page breathes between; a step
// that fails (no canvas to draw on, no scene) says so on the console and the run stops there.
// `storageKept` false: the data folder lives in memory only, which the player is told once.
void StartWebRun(const Options& options, bool storageKept);

}  // namespace wibblo
