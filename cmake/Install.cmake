# What `cmake --install` puts under a prefix, and the Debian package made of the same files:
#   bin/tidewright
#   share/tidewright/assets/...                 (texts and question banks)
#   share/applications/<id>.desktop             (the desktop's menu entry)
#   share/icons/hicolor/<n>x<n>/apps/<id>.png   (drawn by our icon code at build time)
#   share/metainfo/<id>.metainfo.xml            (software centres' description)
if(EMSCRIPTEN)
  return()
endif()

include(GNUInstallDirs)

# The desktop entry, the icon and the metainfo must share one reverse-domain id.
set(TW_APP_ID org.tidewright.Tidewright)
set(TW_ICON_SIZES 16 24 32 48 64 128 256 512)

install(TARGETS tidewright RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tidewright/assets)

# The installed game finds its assets from where its executable is, so the whole prefix can be
# moved; the path between the two follows the layout actually chosen (a distribution may put
# games in games/ or data in share/games/).
file(RELATIVE_PATH TW_ASSETS_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/tidewright/assets)
set_property(SOURCE src/engine/core/AssetsDir.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  TW_INSTALLED_ASSETS_FROM_BINDIR="${TW_ASSETS_FROM_BINDIR}")

# The launcher icon, drawn at every size by the game's own icon code.
add_executable(tidewright_app_icon tools/app_icon.cpp)
target_link_libraries(tidewright_app_icon PRIVATE tw_content tw_game tw_engine)
set(TW_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor)
set(TW_ICON_FILES)
foreach(size ${TW_ICON_SIZES})
  list(APPEND TW_ICON_FILES ${TW_ICON_DIR}/${size}x${size}/apps/${TW_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${TW_ICON_FILES}
  COMMAND tidewright_app_icon ${TW_ICON_DIR} ${TW_APP_ID} ${TW_ICON_SIZES}
  DEPENDS tidewright_app_icon
  COMMENT "Drawing the launcher icon")
add_custom_target(tw_app_icons ALL DEPENDS ${TW_ICON_FILES})
install(DIRECTORY ${TW_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

install(FILES packaging/${TW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${TW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# `cpack -G DEB` in the build folder: tidewright_<version>_<arch>.deb.
set(TW_PACKAGE_MAINTAINER "Tidewright developers <maintainers@tidewright.invalid>"
  CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidewright)
set(CPACK_PACKAGE_VENDOR "Tidewright developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D endless sailing game: steer Noah's boat down river and out to sea")
set(CPACK_PACKAGE_DESCRIPTION "Swipe between three lanes, jump over logs, dodge rocks, sharks,
crocodiles and storms, collect coins and power-ups and buy upgrades on an endless river that
opens onto the sea.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories the package makes are 755 whatever the packager's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TW_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries the binary links come from dpkg-shlibdeps; these are opened at run time instead:
# GL ES and EGL through libepoxy, and the font from the system's DejaVu.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgles2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)

if(TW_TESTS)
  string(REPLACE ";" " " TW_ICON_SIZES_WORDS "${TW_ICON_SIZES}")
  # Installs into a temporary prefix and runs the game from there; then builds the package
  # and reads its contents and fields back.
  add_test(NAME InstallTest.InstallsIntoAPrefixAndRunsFromThere
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/install_prefix.sh
      ${CMAKE_CURRENT_BINARY_DIR} ${TW_APP_ID} ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}
      "${TW_ICON_SIZES_WORDS}")
  add_test(NAME InstallTest.DebianPackageHoldsTheGameAndNamesItsDependencies
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/package_contents.sh
      ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR} ${TW_APP_ID} ${PROJECT_VERSION}
      "${TW_ICON_SIZES_WORDS}")
endif()
