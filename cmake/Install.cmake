# Install rules (program, desktop entry, icons, AppStream metainfo, manual page, docs) and the Debian package.
include(GNUInstallDirs)

# The desktop's name for the game: desktop entry, metainfo and icon all carry it.
set(TILEBLOOM_APP_ID org.example.bloom.Tilebloom)
set(TILEBLOOM_RELEASE_DATE 2026-12-13)
string(SUBSTRING ${TILEBLOOM_RELEASE_DATE} 0 4 TILEBLOOM_RELEASE_YEAR)
# The same address and contact in the package, its copyright file and the manual page.
set(TILEBLOOM_HOMEPAGE https://play.bloom.example.org)
set(TILEBLOOM_CONTACT "The Tilebloom Authors <hello@bloom.example.org>")

set(tilebloom_data_dir ${CMAKE_CURRENT_SOURCE_DIR}/data)
set(tilebloom_data_out ${CMAKE_CURRENT_BINARY_DIR}/data)
# The release's version and date go into the metainfo and the manual page from here.
configure_file(${tilebloom_data_dir}/${TILEBLOOM_APP_ID}.metainfo.xml.in
               ${tilebloom_data_out}/${TILEBLOOM_APP_ID}.metainfo.xml @ONLY)
configure_file(${tilebloom_data_dir}/tilebloom.6.in ${tilebloom_data_out}/tilebloom.6 @ONLY)
include(${CMAKE_CURRENT_LIST_DIR}/Translations.cmake)

# The copyright file quotes LICENSE's terms below its copyright line, as a Debian copyright
# file's licence paragraph: each line indented by one space, an empty line written " .".
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE tilebloom_license_lines)
set(TILEBLOOM_LICENSE_TEXT "")
set(tilebloom_in_terms FALSE)
foreach(line IN LISTS tilebloom_license_lines)
  if(line STREQUAL "")
    if(tilebloom_in_terms)
      string(APPEND TILEBLOOM_LICENSE_TEXT " .\n")
    endif()
    set(tilebloom_in_terms TRUE)
  elseif(tilebloom_in_terms)
    string(APPEND TILEBLOOM_LICENSE_TEXT " ${line}\n")
  endif()
endforeach()
string(STRIP "${TILEBLOOM_LICENSE_TEXT}" TILEBLOOM_LICENSE_TEXT)
set(TILEBLOOM_LICENSE_TEXT " ${TILEBLOOM_LICENSE_TEXT}")
configure_file(${tilebloom_data_dir}/copyright.in ${tilebloom_data_out}/copyright @ONLY)

# The manual page and the changelog ship compressed as Debian wants them: gzip -9n, no name or
# time stamp inside, so the same sources give the same bytes. The changelog is made from the
# metainfo's releases.
set(tilebloom_man_gz ${tilebloom_data_out}/tilebloom.6.gz)
set(tilebloom_changelog ${tilebloom_data_out}/changelog)
add_custom_command(
  OUTPUT ${tilebloom_man_gz}
  COMMAND gzip -9nkf ${tilebloom_data_out}/tilebloom.6
  DEPENDS ${tilebloom_data_out}/tilebloom.6
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_command(
  OUTPUT ${tilebloom_changelog}.gz
  COMMAND ${CMAKE_COMMAND} -DMETAINFO=${tilebloom_data_out}/${TILEBLOOM_APP_ID}.metainfo.xml
          -DPACKAGE=tilebloom -DMAINTAINER=${TILEBLOOM_CONTACT} -DOUTPUT=${tilebloom_changelog}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/DebianChangelog.cmake
  COMMAND gzip -9nf ${tilebloom_changelog}
  DEPENDS ${tilebloom_data_out}/${TILEBLOOM_APP_ID}.metainfo.xml ${CMAKE_CURRENT_SOURCE_DIR}/cmake/DebianChangelog.cmake
  COMMENT "Making the changelog from the metainfo's releases"
  VERBATIM)
add_custom_target(tilebloom_data ALL DEPENDS ${tilebloom_man_gz} ${tilebloom_changelog}.gz)

if(TARGET tilebloom)
  install(CODE "set(tilebloom_program \"$<TARGET_FILE:tilebloom>\")\nset(tilebloom_strip \"${CMAKE_STRIP}\")")
  install(SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/cmake/InstallProgram.cmake)
endif()
install(FILES ${tilebloom_translated_desktop_entry}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${tilebloom_translated_metainfo}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon at every size of the hicolor theme: 32 is TILEBLOOM_ICO's image, 16 and 24 are drawn
# by hand, the others rendered from the same drawing as the scalable one.
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/app-icon/tilebloom-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TILEBLOOM_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/app-icon/tilebloom.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TILEBLOOM_APP_ID}.svg)
install(FILES ${tilebloom_man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${tilebloom_data_out}/copyright ${tilebloom_changelog}.gz ${CMAKE_CURRENT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tilebloom)
set(CPACK_PACKAGE_VENDOR "The Tilebloom Authors")
set(CPACK_PACKAGE_CONTACT "${TILEBLOOM_CONTACT}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TILEBLOOM_HOMEPAGE}")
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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TILEBLOOM_CONTACT}")
# Library dependencies come from the binary (dpkg-shlibdeps); these are the run-time ones it cannot see:
# the text needs Arial-compatible fonts; SDL_image (for GIF pictures) and libcanberra (for the
# sounds) are opened when first needed rather than linked; on Wayland SDL draws the windows
# through EGL and OpenGL, which it opens itself, and the title bars come from libdecor's cairo
# plugin (without it the compositor shows the window with no title bar); the About links open
# through xdg-open, the sounds come from the freedesktop sound theme.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, libsdl2-image-2.0-0, libcanberra0, libegl1, libgl1, libdecor-0-plugin-1-cairo")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, sound-theme-freedesktop")
include(CPack)
