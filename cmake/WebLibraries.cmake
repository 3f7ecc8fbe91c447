# The web build's libraries, built by scripts/web/deps.sh, linked by path (a bare -lSDL2 would make
# emcc reach for its own download of SDL). Their headers are seen by every layer, as Debian's are
# on the desktop.
add_library(wibblo_external INTERFACE)
foreach(lib box2d SDL2_ttf SDL2_mixer SDL2_image harfbuzz freetype SDL2 icuuc z)
  # Not cached: a new recipe is a new prefix, and the old one may be gone.
  unset(WIBBLO_WEB_${lib} CACHE)
  find_library(WIBBLO_WEB_${lib} NAMES ${lib} REQUIRED NO_CACHE)
  target_link_libraries(wibblo_external INTERFACE ${WIBBLO_WEB_${lib}})
endforeach()
foreach(prefix ${WIBBLO_WEB_PREFIXES})
  include_directories(SYSTEM ${prefix}/include)
  # SDL's add-on headers include "SDL_stdinc.h" and the like: SDL2's own, never the SDL 1 headers
  # emscripten puts on every system include path.
  if(IS_DIRECTORY ${prefix}/include/SDL2)
    include_directories(BEFORE ${prefix}/include/SDL2)
  endif()
endforeach()
include(cmake/IcuData.cmake)
# The standard library here has only <experimental/coroutine>, which clang calls deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)
