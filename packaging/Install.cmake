# Where `cmake --install` puts the game, as a Linux desktop expects it, and the Debian package
# `make package` makes of that (CPack). The executable finds its assets from bin/ at
# ../share/zarvok/assets (engine::Resources::FindBesideExecutable), so these two stay paired.
set(ZARVOK_APP_ID com.quillmoor.zarvok)
# The package's own revision of a release: 1 for its first package, one more for each new package
# of the same release (packaging/changelog.Debian has an entry for each).
set(ZARVOK_PACKAGE_REVISION 1)
set(ZARVOK_MAINTAINER "Quillmoor <games@quillmoor.example>")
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

# The manual page and the Debian changelog, compressed.
set(ZARVOK_PACKAGE_DOCS_DIR ${CMAKE_BINARY_DIR}/package-docs)
find_program(GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${ZARVOK_PACKAGE_DOCS_DIR}/zarvok.6.gz ${ZARVOK_PACKAGE_DOCS_DIR}/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -DTEMPLATES=${CMAKE_SOURCE_DIR}/packaging -DVERSION=${PROJECT_VERSION}
          -DREVISION=${ZARVOK_PACKAGE_REVISION} -DMAINTAINER=${ZARVOK_MAINTAINER} -DGZIP=${GZIP}
          -DOUT=${ZARVOK_PACKAGE_DOCS_DIR} -P ${CMAKE_SOURCE_DIR}/packaging/WritePackageDocs.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/WritePackageDocs.cmake
          ${CMAKE_SOURCE_DIR}/packaging/zarvok.6.in ${CMAKE_SOURCE_DIR}/packaging/changelog.Debian
  COMMENT "Writing the manual page and the Debian changelog"
  VERBATIM)
add_custom_target(zarvok_package_docs ALL
                  DEPENDS ${ZARVOK_PACKAGE_DOCS_DIR}/zarvok.6.gz
                          ${ZARVOK_PACKAGE_DOCS_DIR}/changelog.Debian.gz)

install(TARGETS zarvok RUNTIME DESTINATION bin)
# A stripped package (CPack) loses the compilers' notes too, as Debian strips its own.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/zarvok\")
endif()")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/zarvok/assets
        PATTERN README.md EXCLUDE)  # notes for the developers, not read by the game
install(FILES ${ZARVOK_DESKTOP_ENTRY} DESTINATION share/applications)
install(FILES ${ZARVOK_METAINFO} DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright
              ${ZARVOK_PACKAGE_DOCS_DIR}/changelog.Debian.gz DESTINATION share/doc/zarvok)
install(FILES ${ZARVOK_PACKAGE_DOCS_DIR}/zarvok.6.gz DESTINATION share/man/man6)
# What lintian reports of this package on purpose, each with its reason.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides DESTINATION share/lintian/overrides
        RENAME zarvok)
# packaging/icons/NxN.png (tools/make_pictures.py draws them) into the icon theme.
file(GLOB ZARVOK_ICONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/icons/*.png)
foreach(icon ${ZARVOK_ICONS})
  get_filename_component(size ${icon} NAME_WE)
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}/apps RENAME ${ZARVOK_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarvok)
set(CPACK_PACKAGE_VENDOR Quillmoor)
set(CPACK_PACKAGE_CONTACT "${ZARVOK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait idle merge game with axes")
set(CPACK_PACKAGE_DESCRIPTION
    "A board of mats holds axes: buy them with coins, or the higher levels with
rubies, drag one onto another of the same level to merge them into the next
level, and watch every axe on the board pulse and pay coins. With a speed
boost, missions, a daily reward and earnings for the time the game was
closed; in 34 languages.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.quillmoor.example/")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZARVOK_PACKAGE_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # zarvok_<version>-<revision>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
# The libraries come from dpkg-shlibdeps; the texts need the Noto faces (Latin, Arabic, Indic,
# Thai; the CJK ones only for those languages), the reminders notify-send and links xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, libnotify-bin, xdg-utils")
include(CPack)
