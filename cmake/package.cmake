# `cpack` in a build folder makes a Debian package of what `cmake --install` installs, for /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "The Tarnwick developers")
set(CPACK_PACKAGE_CONTACT "The Tarnwick developers <team@tarnwick.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "carrom against the computer, with friends or online")
set(CPACK_PACKAGE_DESCRIPTION "Tarnwick has three games of carrom, disc pool and free style, for two or four players, \
against the computer, on one device or online, with strikers, pucks and boards to win, in nine languages.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tarnwick.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries that the programs link, as dpkg-shlibdeps finds them, and what they open only at run time: OpenGL
# through SDL, and the fonts through Pango.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgl1, libegl1, libgl1-mesa-dri, fonts-noto-core, fonts-noto-color-emoji, fonts-material-design-icons-iconfont")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")

include(CPack)
