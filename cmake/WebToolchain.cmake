# The web build: emscripten's own toolchain, plus the prefixes of the libraries
# scripts/web/deps.sh built (WIBBLO_WEB_PREFIXES, a list). The emscripten toolchain searches only
# under its find roots, so each prefix is a root as well as a prefix.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(WIBBLO_WEB_PREFIXES "" CACHE STRING "Install prefixes of the web build's libraries")
list(APPEND CMAKE_FIND_ROOT_PATH ${WIBBLO_WEB_PREFIXES})
list(APPEND CMAKE_PREFIX_PATH ${WIBBLO_WEB_PREFIXES})
# CMake knows no whole-archive linking for emscripten; its linker takes GNU ld's flags.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
