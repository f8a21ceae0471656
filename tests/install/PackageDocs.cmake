# The manual page and the Debian changelog are written compressed as Debian keeps them (gzip at
# its best, no name and no time in the header), the page with the game's version, and a changelog
# whose newest entry is not the package's, or not signed by its maintainer, stops the writing.
#   cmake -DSOURCE=<source tree> -DVERSION=<x.y.z> -DREVISION=<n> -DMAINTAINER=<Name <address>>
#         -DGZIP=<gzip> -DWORK=<scratch folder> -P PackageDocs.cmake
include("${CMAKE_CURRENT_LIST_DIR}/Expect.cmake")
file(REMOVE_RECURSE "${WORK}")
set(templates "${WORK}/packaging")
file(COPY "${SOURCE}/packaging/zarvok.6.in" "${SOURCE}/packaging/changelog.Debian"
     DESTINATION "${templates}")

# Writes from `templates` into ${WORK}/out; sets `exit_code` and `err`.
function(write_docs)
  file(REMOVE_RECURSE "${WORK}/out")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DTEMPLATES=${templates} -DVERSION=${VERSION} -DREVISION=${REVISION}
            -DMAINTAINER=${MAINTAINER} -DGZIP=${GZIP} -DOUT=${WORK}/out
            -P ${SOURCE}/packaging/WritePackageDocs.cmake
    RESULT_VARIABLE exit_code ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\n]+" " " err "${err}")  # CMake wraps its messages' lines
  set(exit_code "${exit_code}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The text inside ${WORK}/out/`name`.gz, after a look at the gzip header: deflate (8), no flags
# (so no stored file name), a zero time and the mark of the best compression (2).
function(read_compressed name out)
  set(file "${WORK}/out/${name}.gz")
  if(NOT EXISTS "${file}")
    message(SEND_ERROR "${name}.gz was not written")
    return()
  endif()
  file(READ "${file}" header LIMIT 9 HEX)
  if(NOT header STREQUAL "1f8b08000000000002")
    message(SEND_ERROR "${name}.gz starts ${header}, not 1f8b08 00 00000000 02")
  endif()
  execute_process(COMMAND "${GZIP}" -d -c "${file}" OUTPUT_VARIABLE text RESULT_VARIABLE exit_code)
  if(NOT exit_code EQUAL 0)
    message(SEND_ERROR "${name}.gz does not decompress (${exit_code})")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

write_docs()
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "writing failed (${exit_code}):\n${err}")
endif()
read_compressed(zarvok.6 page)
expect_in("${page}" ".TH ZARVOK 6 " "the manual page")
expect_in("${page}" " \"zarvok ${VERSION}\" " "the manual page")
expect_not_in("${page}" "@" "the manual page")  # every placeholder filled
read_compressed(changelog.Debian changelog)
file(READ "${SOURCE}/packaging/changelog.Debian" written)
if(NOT changelog STREQUAL written)
  message(SEND_ERROR "changelog.Debian.gz does not hold packaging/changelog.Debian")
endif()

# What stops the writing: a changelog that does not belong to this package.
file(READ "${SOURCE}/packaging/changelog.Debian" real)
function(write_changelog_with from to)
  string(REPLACE "${from}" "${to}" changed "${real}")
  if(changed STREQUAL real)
    message(FATAL_ERROR "the changelog holds no \"${from}\" to change")
  endif()
  file(WRITE "${templates}/changelog.Debian" "${changed}")
  write_docs()
  set(exit_code "${exit_code}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()
write_changelog_with("zarvok (${VERSION}-${REVISION})" "zarvok (${VERSION}-${REVISION}9)")
expect_refused("a changelog of another version"
               "the newest entry is ${VERSION}-${REVISION}9, the package is ${VERSION}-${REVISION}")
write_changelog_with("zarvok (${VERSION}-${REVISION})" "zarvok ${VERSION}-${REVISION}")
expect_refused("a first line without the version's brackets" "the first line should read")
write_changelog_with(" -- ${MAINTAINER}" " -- Somebody Else <else@example.org>")
expect_refused("a changelog signed by another"
               "signed by Somebody Else <else@example.org>, the package's maintainer is")
write_changelog_with(" +0000" "")
expect_refused("a sign-off without the zone of its time" "the newest entry's last line should read")

# Only the newest entry counts: an older one below it is history.
file(WRITE "${templates}/changelog.Debian"
     "${real}\nzarvok (0.0.1-1) bookworm; urgency=low\n\n  * An older entry.\n\n"
     " -- Somebody Else <else@example.org>  Thu, 01 Jan 2026 10:00:00 +0000\n")
write_docs()
if(NOT exit_code EQUAL 0)
  message(SEND_ERROR "a changelog with an older entry was refused (${exit_code}):\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
