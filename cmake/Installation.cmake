# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration and installation, following the GNU directory layout:
#   bin/zorb
#   share/applications/<id>.desktop
#   share/metainfo/<id>.metainfo.xml
#   share/icons/hicolor/scalable/apps/<id>.svg and NxN/apps/<id>.png
#   share/man/man1/zorb.1 (English) and share/man/fr/man1/zorb.1 (French)
# The icon sizes are rendered at build time from the program's own SVG.

set(zorb_donnees ${PROJECT_BINARY_DIR}/data)

install(TARGETS zorb RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Desktop entry and AppStream metainfo carry the id and the version.
configure_file(${PROJECT_SOURCE_DIR}/data/zorb.desktop.in ${zorb_donnees}/${ZORB_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/zorb.metainfo.xml.in
  ${zorb_donnees}/${ZORB_APP_ID}.metainfo.xml @ONLY)
install(FILES ${zorb_donnees}/${ZORB_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${zorb_donnees}/${ZORB_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the SVG as it is, and PNG renderings for desktops that want bitmaps.
set(zorb_icone_svg ${PROJECT_SOURCE_DIR}/resources/images/zorb.svg)
find_program(ZORB_RSVG_CONVERT rsvg-convert REQUIRED)
set(zorb_icones_png)
foreach(taille IN ITEMS 16 22 24 32 48 64 128 256)
  set(png ${zorb_donnees}/icons/hicolor/${taille}x${taille}/apps/${ZORB_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zorb_donnees}/icons/hicolor/${taille}x${taille}/apps
    COMMAND ${ZORB_RSVG_CONVERT} --width=${taille} --height=${taille} --keep-aspect-ratio
            --output=${png} ${zorb_icone_svg}
    DEPENDS ${zorb_icone_svg}
    COMMENT "Icon ${taille}x${taille}"
    VERBATIM)
  list(APPEND zorb_icones_png ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps)
endforeach()
add_custom_target(zorb_icones ALL DEPENDS ${zorb_icones_png})
install(FILES ${zorb_icone_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${ZORB_APP_ID}.svg)

# Manual pages: one source holds both languages (lines marked "@fr " or
# "@en " belong to one language only; the others to both).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/zorb.1.in)
file(READ ${PROJECT_SOURCE_DIR}/data/zorb.1.in zorb_manuel)
foreach(langue IN ITEMS fr en)
  if(langue STREQUAL "fr")
    set(autre en)
  else()
    set(autre fr)
  endif()
  # A leading newline lets every line, the first too, be matched after "\n".
  set(page "\n${zorb_manuel}")
  string(REGEX REPLACE "\n@${autre} [^\n]*" "" page "${page}")
  string(REPLACE "\n@${langue} " "\n" page "${page}")
  string(SUBSTRING "${page}" 1 -1 page)
  file(CONFIGURE OUTPUT ${zorb_donnees}/man/${langue}/zorb.1 CONTENT "${page}" @ONLY)
endforeach()
install(FILES ${zorb_donnees}/man/en/zorb.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${zorb_donnees}/man/fr/zorb.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
