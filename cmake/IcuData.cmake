# ICU's data: only what the text drawing reads (scripts/icu-data.sh), from the system's ICU of the
# same version, linked in as the C array ICU's static library looks for. Both builds carry it: the
# whole data library is 30 MB, and its pages and the shared library's relocations cost the desktop
# 1.6 MB of memory and a millisecond of start-up for rules it never reads.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icudata.c
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/icu-data.sh --c ${CMAKE_BINARY_DIR}/icudata.c
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/icu-data.sh COMMENT "ICU's data for line breaking")
enable_language(C)
add_library(wibblo_icudata STATIC ${CMAKE_BINARY_DIR}/icudata.c)
target_link_libraries(wibblo_external INTERFACE wibblo_icudata)
target_compile_definitions(wibblo_external INTERFACE U_STATIC_IMPLEMENTATION)
