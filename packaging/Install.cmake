# Where `cmake --install` puts the game, as a Linux desktop expects it, and the Debian package
# `make package` makes of that (CPack). The executable finds its assets from bin/ at
# ../share/zarvok/assets (engine::Resources::FindBesideExecutable), so these two stay paired.
set(ZARVOK_APP_ID com.quillmoor.zarvok)
set(ZARVOK_SCREENSHOTS_URL "https://www.quillmoor.example/zarvok/screenshots/" CACHE STRING
    "Where the pictures of docs/screenshots/ are published, for the software centres")

# The menu entry and the metadata, with the translations of the language files.
set(ZARVOK_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
set(ZARVOK_DESKTOP_ENTRY ${ZARVOK_DESKTOP_DIR}/${ZARVOK_APP_ID}.desktop)
set(ZARVOK_METAINFO ${ZARVOK_DESKTOP_DIR}/${ZARVOK_APP_ID}.metainfo.xml)
file(GLOB ZARVOK_LANGUAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/i18n/*.json)
add_custom_command(
  OUTPUT ${ZARVOK_DESKTOP_ENTRY} ${ZARVOK_METAINFO}
  COMMAND ${CMAKE_COMMAND} -DLANGUAGES=${CMAKE_SOURCE_DIR}/assets/i18n
          -DTEMPLATES=${CMAKE_SOURCE_DIR}/packaging -DSCREENSHOTS=${CMAKE_SOURCE_DIR}/docs/screenshots
          -DSCREENSHOTS_URL=${ZARVOK_SCREENSHOTS_URL} -DVERSION=${PROJECT_VERSION}
          -DOUT=${ZARVOK_DESKTOP_DIR} -P ${CMAKE_SOURCE_DIR}/packaging/WriteDesktopFiles.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/WriteDesktopFiles.cmake
          ${CMAKE_SOURCE_DIR}/packaging/${ZARVOK_APP_ID}.desktop.in
          ${CMAKE_SOURCE_DIR}/packaging/${ZARVOK_APP_ID}.metainfo.xml.in ${ZARVOK_LANGUAGE_FILES}
  COMMENT "Writing the menu entry and the metadata")
add_custom_target(zarvok_desktop_files ALL DEPENDS ${ZARVOK_DESKTOP_ENTRY} ${ZARVOK_METAINFO})

install(TARGETS zarvok RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/zarvok/assets
        PATTERN README.md EXCLUDE)  # notes for the developers, not read by the game
install(FILES ${ZARVOK_DESKTOP_ENTRY} DESTINATION share/applications)
install(FILES ${ZARVOK_METAINFO} DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/zarvok)
# packaging/icons/NxN.png (tools/make_pictures.py draws them) into the icon theme.
file(GLOB ZARVOK_ICONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/icons/*.png)
foreach(icon ${ZARVOK_ICONS})
  get_filename_component(size ${icon} NAME_WE)
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}/apps RENAME ${ZARVOK_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarvok)
set(CPACK_PACKAGE_VENDOR Quillmoor)
set(CPACK_PACKAGE_CONTACT "Quillmoor <games@quillmoor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait idle merge game with axes")
set(CPACK_PACKAGE_DESCRIPTION
    "A board of mats holds axes: buy them with coins, or the higher levels with
rubies, drag one onto another of the same level to merge them into the next
level, and watch every axe on the board pulse and pay coins. With a speed
boost, missions, a daily reward and earnings for the time the game was
closed; in 34 languages.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.quillmoor.example/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # zarvok_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
# The libraries come from dpkg-shlibdeps; the texts need the Noto faces (Latin, Arabic, Indic,
# Thai; the CJK ones only for those languages), the reminders notify-send and links xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, libnotify-bin, xdg-utils")
include(CPack)
