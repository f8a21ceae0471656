# Plays one script with the built game on a fresh data folder, as CTest runs it:
#   cmake -DZARVOK=<game> -DSCRIPT=<file> -DDATA=<folder> -P RunScript.cmake
# A script whose first line is "# fails: TEXT" must exit 1 with TEXT among its reports (the file
# is named as given here); any other script must exit 0.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(
  COMMAND "${ZARVOK}" --headless --data-dir "${DATA}" --script "${SCRIPT}"
  RESULT_VARIABLE exit_code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
file(REMOVE_RECURSE "${DATA}")
file(STRINGS "${SCRIPT}" first_line LIMIT_COUNT 1)
if(first_line MATCHES "^# fails: (.*)$")
  set(expected "${SCRIPT}${CMAKE_MATCH_1}")
  if(NOT exit_code EQUAL 1)
    message(FATAL_ERROR "expected exit 1, got ${exit_code}\n${out}${err}")
  endif()
  string(FIND "${err}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "expected the report \"${expected}\", got:\n${err}")
  endif()
elseif(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "expected exit 0, got ${exit_code}\n${out}${err}")
endif()
