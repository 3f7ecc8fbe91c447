# `cpack -G DEB` in the build folder makes wibblo_<version>_<arch>.deb of what `cmake --install` puts
# under /usr (the game in /usr/games, its manual page, copyright and changelog); its library
# dependencies are read off the executable by dpkg-shlibdeps, but for the libraries it opens itself
# when first needed (dpkg-shlibdeps cannot see those): their packages come from the system's shlibs
# files below. tests/install/ runs lintian on it.
set(WIBBLO_PACKAGE_MAINTAINER "Zelvo Games <games@zelvo.com>" CACHE STRING "The .deb's Maintainer: name <address>")
set(CPACK_PACKAGE_NAME wibblo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Zelvo)
set(CPACK_PACKAGE_CONTACT "${WIBBLO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WIBBLO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-finger casual game: steer a chain of circles")
# Lines of the long description stay within 80 columns (dpkg shows them as they are).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Steer a chain of circles with one finger or the mouse, eat the loose ones
and never let a line of the chain cross its head. Plays in a window, or as
a headless demo where there is no display; reminds the player to come back
through the desktop's notifications.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.zelvo.com/wibblo")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Text is drawn with the system's fonts: these cover every language of the game, and without them
# every text would be boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk, fonts-wqy-microhei")

# The libraries opened at run time, by the name and major version their shlibs line starts with
# (libSDL2_mixer-2.0.so.0: "libSDL2_mixer-2.0 0"); each adds the dependency that line gives.
set(WIBBLO_OPENED_LIBRARIES "libSDL2_mixer-2.0 0")
if(NOT EMSCRIPTEN)
  file(GLOB shlibs_files /var/lib/dpkg/info/*.shlibs)
  foreach(library IN LISTS WIBBLO_OPENED_LIBRARIES)
    set(dependency "")
    foreach(shlibs IN LISTS shlibs_files)
      file(STRINGS ${shlibs} lines REGEX "^${library} ")
      if(lines)
        list(GET lines 0 line)
        string(LENGTH "${library} " prefix)
        string(SUBSTRING "${line}" ${prefix} -1 dependency)
        break()
      endif()
    endforeach()
    if(dependency)
      string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${dependency}")
    else()
      message(WARNING "No installed package gives ${library}: the .deb will not depend on it")
    endif()
  endforeach()
endif()
# Files cpack writes are the owner's to change, everyone's to read, whatever the umask of the build.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
