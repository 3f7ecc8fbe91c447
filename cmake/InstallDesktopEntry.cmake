# Run by `cmake --install` (and cpack): writes the desktop entry with Exec naming the installed
# executable by its full path, so that a prefix off the standard PATH starts from the menu too.
# Set by the caller: WIBBLO_BINDIR, WIBBLO_DATADIR (relative to the prefix), WIBBLO_DESKTOP_ENTRY.
set(exe "${CMAKE_INSTALL_PREFIX}/${WIBBLO_BINDIR}/wibblo")
# An Exec path with these would need the entry's own quoting rules; a prefix rarely has them.
string(REGEX MATCH "[] \t\"'\\\\$`;&|<>()*?#~[]" odd "${exe}")
if(odd)
  message(FATAL_ERROR "The desktop entry cannot name ${exe}: choose a prefix without spaces, quotes or ${odd}")
endif()
file(READ "${WIBBLO_DESKTOP_ENTRY}" entry)
string(REPLACE "@WIBBLO_EXEC@" "${exe}" entry "${entry}")
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${WIBBLO_DATADIR}/applications/wibblo.desktop")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
