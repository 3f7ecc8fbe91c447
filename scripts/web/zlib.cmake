# zlib for the web build: the static library and its two headers only (its own CMakeLists also
# makes a shared library, which emscripten's CMake platform refuses). Copied over the source
# tree's CMakeLists.txt by scripts/web/deps.sh; its text is part of the cache key.
cmake_minimum_required(VERSION 3.16)
project(zlib C)
# FreeType carries zlib's inflate under zlib's own names: every name of this one takes zlib's
# "z_" prefix (Z_PREFIX, for its sources and written into the installed zconf.h so callers see the
# same names). The tree keeps its header as zconf.h.included once its own CMake ran in it.
if(EXISTS ${CMAKE_SOURCE_DIR}/zconf.h)
  file(READ ${CMAKE_SOURCE_DIR}/zconf.h zconf)
elseif(EXISTS ${CMAKE_SOURCE_DIR}/zconf.h.included)
  file(READ ${CMAKE_SOURCE_DIR}/zconf.h.included zconf)
else()
  file(READ ${CMAKE_SOURCE_DIR}/zconf.h.in zconf)
endif()
file(WRITE ${CMAKE_BINARY_DIR}/zconf.h "#ifndef Z_PREFIX\n#  define Z_PREFIX\n#endif\n${zconf}")
add_library(z STATIC adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c gzwrite.c infback.c
            inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c)
target_include_directories(z PRIVATE ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
# FreeType names its own table of messages z_errmsg too, prefix or not.
target_compile_definitions(z PRIVATE Z_PREFIX z_errmsg=wibblo_z_errmsg HAVE_UNISTD_H HAVE_STDARG_H)
install(TARGETS z ARCHIVE DESTINATION lib)
install(FILES zlib.h ${CMAKE_BINARY_DIR}/zconf.h DESTINATION include)
