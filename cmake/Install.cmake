# Install rules (program, desktop entry, icons, AppStream metainfo, manual page, docs) and the Debian package.
include(GNUInstallDirs)

# The desktop's name for the game: desktop entry, metainfo and icon all carry it.
set(TILEBLOOM_APP_ID org.example.bloom.Tilebloom)
set(TILEBLOOM_RELEASE_DATE 2026-12-13)
string(SUBSTRING ${TILEBLOOM_RELEASE_DATE} 0 4 TILEBLOOM_RELEASE_YEAR)

set(tilebloom_data_dir ${CMAKE_CURRENT_SOURCE_DIR}/data)
set(tilebloom_data_out ${CMAKE_CURRENT_BINARY_DIR}/data)
# The release's version and date go into the metainfo and the manual page from here.
configure_file(${tilebloom_data_dir}/${TILEBLOOM_APP_ID}.metainfo.xml.in
               ${tilebloom_data_out}/${TILEBLOOM_APP_ID}.metainfo.xml @ONLY)
configure_file(${tilebloom_data_dir}/tilebloom.6.in ${tilebloom_data_out}/tilebloom.6 @ONLY)
include(${CMAKE_CURRENT_LIST_DIR}/Translations.cmake)

if(TARGET tilebloom)
  install(TARGETS tilebloom RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${tilebloom_translated_desktop_entry}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${tilebloom_translated_metainfo}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/app-icon/tilebloom-32.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME ${TILEBLOOM_APP_ID}.png)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/app-icon/tilebloom.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TILEBLOOM_APP_ID}.svg)
install(FILES ${tilebloom_data_out}/tilebloom.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tilebloom)
set(CPACK_PACKAGE_VENDOR "The Tilebloom Authors")
set(CPACK_PACKAGE_CONTACT "The Tilebloom Authors <hello@bloom.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://play.bloom.example.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory game of sixteen picture tiles for children")
# Lines of the long description as Debian shows them, each under 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Sixteen face-down tiles lie on a red panel and hide eight pairs of pictures."
       "Turn two tiles at a time: a matching pair stays face up, any other pair turns"
       "face down again. Find all eight pairs and Tilebloom tells you how long it took."
       "Six tile sets: colours, letters and numbers, shapes, monsters, food and"
       "Christmas.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tilebloom Authors <hello@bloom.example.org>")
# Library dependencies come from the binary (dpkg-shlibdeps); these are the run-time ones it cannot see:
# the text needs Arial-compatible fonts, the About links open through xdg-open, the sounds come
# from the freedesktop sound theme.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, sound-theme-freedesktop")
include(CPack)
