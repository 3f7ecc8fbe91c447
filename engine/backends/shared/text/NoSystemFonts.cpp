// Builds without fontconfig (the web) have no system fonts: the app gives its own files.
#include "engine/backends/shared/text/FontSource.h"

namespace engine {

std::vector<FontCandidate> SystemFonts(const FontQuery&) { return {}; }

}  // namespace engine
