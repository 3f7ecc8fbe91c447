# ICU's common library (break iterators, bidi, scripts, strings) for the web build, from the
# source package's source/ folder. ICU's own build needs a native build of its tools beside it;
# the common library needs none of them, and its data is linked in separately
# (scripts/icu-data.sh --c). Copied into the source tree as its CMakeLists.txt.
cmake_minimum_required(VERSION 3.16)
project(icu_common C CXX)
set(CMAKE_CXX_STANDARD 17)
file(GLOB sources ${CMAKE_SOURCE_DIR}/common/*.cpp ${CMAKE_SOURCE_DIR}/common/*.c)
add_library(icuuc STATIC ${sources})
target_include_directories(icuuc PRIVATE ${CMAKE_SOURCE_DIR}/common)
# No legacy code pages: the game only reads UTF-8.
target_compile_definitions(icuuc PRIVATE U_COMMON_IMPLEMENTATION U_STATIC_IMPLEMENTATION
  UCONFIG_NO_LEGACY_CONVERSION=1 U_USING_ICU_NAMESPACE=0)
install(TARGETS icuuc ARCHIVE DESTINATION lib)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/common/unicode DESTINATION include)
