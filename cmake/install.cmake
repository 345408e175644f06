# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where: the binary, the waves, the desktop entry, the icons drawn by
# the picture generator, the AppStream metainfo, the manual page and the licence.
set(QUBERON_APP_ID org.quberon.Quberon)
set(QUBERON_HOMEPAGE "https://quberon.org" CACHE STRING "The homepage the metainfo names; its screenshots lie under /screenshots")
set(QUBERON_ICON_SIZES 16 32 48 64 128 256)

# The icons at every size, drawn by the picture generator into build/generated/icons.
set(ICON_DIR ${CMAKE_BINARY_DIR}/generated/icons)
set(ICON_FILES "")
foreach(size ${QUBERON_ICON_SIZES})
  list(APPEND ICON_FILES ${ICON_DIR}/${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${ICON_FILES}
  COMMAND art_generator --fonts ${QUBERON_FONT_DIR} --pixel-fonts ${QUBERON_PIXEL_FONT_DIR} --icons ${ICON_DIR}
  DEPENDS art_generator
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(desktop_icons ALL DEPENDS ${ICON_FILES})

set(DESKTOP_DIR ${CMAKE_SOURCE_DIR}/desktop)
configure_file(${DESKTOP_DIR}/${QUBERON_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/generated/${QUBERON_APP_ID}.metainfo.xml @ONLY)
configure_file(${DESKTOP_DIR}/quberon.6.in ${CMAKE_BINARY_DIR}/generated/quberon.6 @ONLY)

if(TARGET quberon)
  install(TARGETS quberon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${QUBERON_BIN_DIR}/ DESTINATION ${QUBERON_INSTALL_DATA_DIR}
        FILES_MATCHING PATTERN "*.wav")
install(FILES ${DESKTOP_DIR}/${QUBERON_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/generated/${QUBERON_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${QUBERON_ICON_SIZES})
  install(FILES ${ICON_DIR}/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${QUBERON_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/generated/quberon.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
