# `cpack -G DEB` in the build folder makes wibblo_<version>_<arch>.deb of what `cmake --install` puts
# under /usr (the game in /usr/games, its manual page, copyright and changelog); its library
# dependencies are read off the executable by dpkg-shlibdeps. tests/install/ runs lintian on it.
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
# Files cpack writes are the owner's to change, everyone's to read, whatever the umask of the build.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
