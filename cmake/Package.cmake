# `cpack -G DEB` in the build folder makes wibblo_<version>_<arch>.deb of what `cmake --install` puts
# under /usr; its library dependencies are read off the executable by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME wibblo)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR Zelvo)
set(CPACK_PACKAGE_CONTACT "Zelvo <games@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "One-finger casual game: steer a chain of circles")
set(CPACK_PACKAGE_DESCRIPTION "Steer a chain of circles with one finger, eat the loose ones and never let a line of the chain cross its head.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Text is drawn with the system's fonts; these cover every language of the game.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-noto-cjk, fonts-wqy-microhei")
include(CPack)
