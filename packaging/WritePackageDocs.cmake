# Writes the manual page and the Debian changelog, compressed as Debian keeps its documentation
# (gzip at its best, without a name or a time in the header, so the same sources give the same
# bytes):
#   cmake -DTEMPLATES=<packaging> -DVERSION=<x.y.z> -DREVISION=<n> -DMAINTAINER=<Name <address>>
#         -DGZIP=<gzip> -DOUT=<folder> -P WritePackageDocs.cmake
# The changelog is written by hand; its newest entry must be the package's version, signed by the
# package's maintainer, or the writing stops with a message and writes nothing.
cmake_minimum_required(VERSION 3.25)
set(changelog "${TEMPLATES}/changelog.Debian")
set(package_version "${VERSION}-${REVISION}")

file(READ "${changelog}" text)
string(REGEX MATCH "^[^\n]*" head "${text}")
if(NOT head MATCHES "^zarvok \\(([^)]+)\\) [a-z-]+; urgency=[a-z]+$")
  message(FATAL_ERROR "${changelog}: the first line should read\n"
                      "  zarvok (${package_version}) <distribution>; urgency=<urgency>\n"
                      "it reads\n  ${head}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL package_version)
  message(FATAL_ERROR "${changelog}: the newest entry is ${CMAKE_MATCH_1}, the package is "
                      "${package_version}; add an entry for it")
endif()
# The sign-off of the newest entry: " -- Name <address>  Day, DD Mon YYYY HH:MM:SS +ZZZZ".
string(REGEX MATCH "\n -- [^\n]*" signature "${text}")
string(REGEX REPLACE "^\n" "" signature "${signature}")
if(NOT signature MATCHES "^ -- (.+)  [A-Z][a-z][a-z], [0-9][0-9] [A-Z][a-z][a-z] [0-9]+ [0-9:]+ [+-][0-9]+$")
  message(FATAL_ERROR "${changelog}: the newest entry's last line should read\n"
                      "  -- ${MAINTAINER}  <date as `date -R` prints it>\nit reads\n  ${signature}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL MAINTAINER)
  message(FATAL_ERROR "${changelog}: the newest entry is signed by ${CMAKE_MATCH_1}, the "
                      "package's maintainer is ${MAINTAINER}")
endif()

configure_file("${TEMPLATES}/zarvok.6.in" "${OUT}/zarvok.6" @ONLY)

# `file` into `file`.gz beside the output.
function(compress file)
  get_filename_component(name "${file}" NAME)
  execute_process(COMMAND "${GZIP}" -9 -n -c "${file}" OUTPUT_FILE "${OUT}/${name}.gz.partial"
                  RESULT_VARIABLE exit_code)
  if(NOT exit_code EQUAL 0)
    message(FATAL_ERROR "${GZIP} could not compress ${file} (${exit_code})")
  endif()
  file(RENAME "${OUT}/${name}.gz.partial" "${OUT}/${name}.gz")
endfunction()
compress("${OUT}/zarvok.6")
compress("${changelog}")
