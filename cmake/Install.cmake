# Installing the game: bin/boxwright finds its assets in ../share/boxwright/assets
# (src/platform/assets/AssetFolder.h), so an installed tree can be moved as a whole.
include(GNUInstallDirs)

install(TARGETS boxwright RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/boxwright/assets)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/boxwright.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/boxwright.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `cpack -G DEB` in a build folder makes the Debian package; the shared libraries'
# packages are found by dpkg-shlibdeps; SDL, which the game opens itself, and the font
# the text is drawn in are named here.
set(CPACK_PACKAGE_NAME boxwright)
set(CPACK_PACKAGE_VENDOR "The Boxwright developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual 3D puzzle game: open boxes, build furniture, furnish a house")
set(CPACK_PACKAGE_CONTACT "The Boxwright developers <boxwright@localhost>")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, libgl1-mesa-dri, libsdl2-2.0-0")
include(CPack)
