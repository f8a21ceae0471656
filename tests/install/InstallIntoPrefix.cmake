# Installs the built game into a fresh prefix, as `cmake --install` does for a package, and checks
# that every file a desktop looks for is in its place:
#   cmake -DBUILD=<build folder> -DPREFIX=<folder> -DICONS=<packaging/icons> -P InstallIntoPrefix.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE exit_code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${exit_code}):\n${out}${err}")
endif()

set(app com.quillmoor.zarvok)
foreach(file bin/zarvok share/zarvok/assets/tables/axes.tsv share/zarvok/assets/i18n/en.json
             share/zarvok/assets/pictures/icon.png share/zarvok/assets/sounds/merge.wav
             share/applications/${app}.desktop share/metainfo/${app}.metainfo.xml
             share/doc/zarvok/copyright share/doc/zarvok/changelog.Debian.gz
             share/man/man6/zarvok.6.gz share/lintian/overrides/zarvok)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "the install left out ${file}")
  endif()
endforeach()

# Each icon stands in the theme's folder of its own size: a PNG's width and height are the two
# big-endian words at bytes 16 to 23.
file(GLOB icons "${ICONS}/*.png")
if(NOT icons)
  message(FATAL_ERROR "no icon in ${ICONS}")
endif()
foreach(icon ${icons})
  get_filename_component(size "${icon}" NAME_WE)
  set(installed "${PREFIX}/share/icons/hicolor/${size}/apps/${app}.png")
  if(NOT EXISTS "${installed}")
    message(FATAL_ERROR "the install left out the ${size} icon")
  endif()
  file(READ "${installed}" header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width)
  string(SUBSTRING "${header}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT "${width}x${height}" STREQUAL "${size}")
    message(FATAL_ERROR "the ${size} icon is ${width}x${height}")
  endif()
endforeach()
