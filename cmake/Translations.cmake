# The translations in po/: the message catalogues, and the desktop entry and metainfo with every
# language merged in, so one set of catalogues feeds the program, the menu and the software centre.
# Included by Install.cmake once the metainfo is configured; sets tilebloom_translated_desktop_entry
# and tilebloom_translated_metainfo for it to install.
find_program(TILEBLOOM_MSGFMT msgfmt REQUIRED)
set(tilebloom_po_dir ${CMAKE_CURRENT_SOURCE_DIR}/po)
file(STRINGS ${tilebloom_po_dir}/LINGUAS TILEBLOOM_LANGUAGES REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tilebloom_po_dir}/LINGUAS)

# The program looks for its catalogues in share/locale beside the folder it runs from; in the build
# tree that folder is bin, so the catalogues go to share/locale.
set(TILEBLOOM_BUILD_LOCALE_DIR ${CMAKE_BINARY_DIR}/share/locale)
set(tilebloom_catalogues)
foreach(language ${TILEBLOOM_LANGUAGES})
  set(folder ${TILEBLOOM_BUILD_LOCALE_DIR}/${language}/LC_MESSAGES)
  add_custom_command(
    OUTPUT ${folder}/tilebloom.mo
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${TILEBLOOM_MSGFMT} --check -o ${folder}/tilebloom.mo ${tilebloom_po_dir}/${language}.po
    DEPENDS ${tilebloom_po_dir}/${language}.po
    VERBATIM)
  list(APPEND tilebloom_catalogues ${folder}/tilebloom.mo)
  install(FILES ${folder}/tilebloom.mo DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()

set(tilebloom_po_files)
foreach(language ${TILEBLOOM_LANGUAGES})
  list(APPEND tilebloom_po_files ${tilebloom_po_dir}/${language}.po)
endforeach()
set(tilebloom_translated_desktop_entry ${tilebloom_data_out}/translated/${TILEBLOOM_APP_ID}.desktop)
set(tilebloom_translated_metainfo ${tilebloom_data_out}/translated/${TILEBLOOM_APP_ID}.metainfo.xml)
file(MAKE_DIRECTORY ${tilebloom_data_out}/translated)
add_custom_command(
  OUTPUT ${tilebloom_translated_desktop_entry}
  COMMAND ${TILEBLOOM_MSGFMT} --desktop -d ${tilebloom_po_dir}
          --template=${tilebloom_data_dir}/${TILEBLOOM_APP_ID}.desktop -o ${tilebloom_translated_desktop_entry}
  DEPENDS ${tilebloom_data_dir}/${TILEBLOOM_APP_ID}.desktop ${tilebloom_po_files} ${tilebloom_po_dir}/LINGUAS
  VERBATIM)
add_custom_command(
  OUTPUT ${tilebloom_translated_metainfo}
  COMMAND ${TILEBLOOM_MSGFMT} --xml -d ${tilebloom_po_dir}
          --template=${tilebloom_data_out}/${TILEBLOOM_APP_ID}.metainfo.xml -o ${tilebloom_translated_metainfo}
  DEPENDS ${tilebloom_data_out}/${TILEBLOOM_APP_ID}.metainfo.xml ${tilebloom_po_files} ${tilebloom_po_dir}/LINGUAS
  VERBATIM)

add_custom_target(tilebloom_translations ALL
                  DEPENDS ${tilebloom_catalogues} ${tilebloom_translated_desktop_entry} ${tilebloom_translated_metainfo})
# `./play` builds only the program; it should speak the player's language all the same.
if(TARGET tilebloom)
  add_dependencies(tilebloom tilebloom_translations)
endif()

# Remakes po/tilebloom.pot from today's sources: `cmake --build build --target tilebloom-pot`.
add_custom_target(tilebloom-pot COMMAND ${tilebloom_po_dir}/make-template
                  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} VERBATIM)
