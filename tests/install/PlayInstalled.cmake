# Plays the installed game headless, started from its prefix as a desktop starts it (no variable
# tells it where its assets are), then shows that the assets it reads are the installed ones:
# the same game copied to a second prefix whose axe table is missing says so, naming that prefix.
#   cmake -DPREFIX=<installed prefix> -DSCRIPT=<script> -DWORK=<scratch folder> -P PlayInstalled.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=ZARVOK_ASSETS
          "${PREFIX}/bin/zarvok" --headless --data-dir "${WORK}/data" --script "${SCRIPT}"
  RESULT_VARIABLE exit_code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "the installed game did not play its second (${exit_code}):\n${out}${err}")
endif()
if(NOT EXISTS "${WORK}/data/zarvok.db")
  message(FATAL_ERROR "the installed game saved nothing in ${WORK}/data")
endif()

file(COPY "${PREFIX}/" DESTINATION "${WORK}/moved" USE_SOURCE_PERMISSIONS)
file(REMOVE "${WORK}/moved/share/zarvok/assets/tables/axes.tsv")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=ZARVOK_ASSETS
          "${WORK}/moved/bin/zarvok" --headless --seconds 1 --data-dir "${WORK}/moved-data"
  RESULT_VARIABLE exit_code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REAL_PATH "${WORK}/moved" moved)  # as the game reads its own path, links resolved
set(told "tables/axes.tsv: missing or unreadable (in ${moved}/share/zarvok/assets)")
string(FIND "${err}" "${told}" found)
if(exit_code EQUAL 0 OR found EQUAL -1)
  message(FATAL_ERROR "a copy without its axe table should exit non-zero and say\n  ${told}\n"
                      "it exited ${exit_code} and said:\n${out}${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
