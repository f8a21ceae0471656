# The installed manual page keeps in step with the installed game: every flag `zarvok --help`
# prints has an entry of its own under OPTIONS, the page has no entry for a flag the game does not
# take, and man formats the page without a warning (as lintian reads it). A table of small pages
# shows that the comparison sees each way of falling out of step.
#   cmake -DPREFIX=<installed prefix> -DGZIP=<gzip> -DMAN=<man> -P ManualPage.cmake
# The flags on the lines of `text` that `line_regex` picks: each word that starts with a dash at
# such a line's start or after a space, a comma or a quote. Semicolons and square brackets, which
# would cut or glue CMake's lists, are no part of a flag and go first.
function(flags_on_lines text line_regex out)
  string(REGEX REPLACE "[][;]" " " text "${text}")
  string(REGEX MATCHALL "${line_regex}" lines "${text}")
  set(flags "")
  foreach(line ${lines})
    string(REGEX MATCHALL "[\n ,\"]-+[A-Za-z][A-Za-z0-9-]*" names "${line}")
    foreach(name ${names})
      string(SUBSTRING "${name}" 1 -1 name)
      list(APPEND flags "${name}")
    endforeach()
  endforeach()
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

# The flags of a --help text: the first column of its option lines, e.g. "-h,--help" or
# "--autoplay{simple}" (a description's own lines start further in).
function(help_flags help out)
  flags_on_lines("${help}" "\n  -[^ \n]+" flags)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

# The flags a manual page gives entries under OPTIONS: the tag line after each .TP of that section.
function(page_flags page out)
  string(REGEX REPLACE ".*\n\\.SH OPTIONS\n" "" options "${page}")
  if(options STREQUAL page)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "\n\\.SH .*" "" options "${options}")
  string(REPLACE "\\-" "-" options "${options}")
  string(REGEX REPLACE "\\\\f[BIRP]" "" options "${options}")
  flags_on_lines("${options}" "\n\\.TP\n[^\n]*" flags)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

# Sets `missing` (flags of the help without an entry) and `stale` (entries the help lacks).
function(compare_flags help page)
  help_flags("${help}" offered)
  page_flags("${page}" described)
  set(missing ${offered})
  set(stale ${described})
  if(described)
    list(REMOVE_ITEM missing ${described})
  endif()
  if(offered)
    list(REMOVE_ITEM stale ${offered})
  endif()
  set(missing "${missing}" PARENT_SCOPE)
  set(stale "${stale}" PARENT_SCOPE)
endfunction()

# A page against a small help text: the flags it should lack an entry for and the entries it
# should have too many.
set(help [[
Usage: zarvok [OPTIONS]

Options:
  -h,--help                   Print this help message and exit
  --data-dir TEXT             Folder of the saved game, see --headless
  --autoplay{simple} :{simple,player}
                              With --headless: a player plays
]])
function(expect_flags name page want_missing want_stale)
  compare_flags("${help}" "${page}")
  if(NOT "${missing}" STREQUAL "${want_missing}" OR NOT "${stale}" STREQUAL "${want_stale}")
    message(SEND_ERROR "${name}: found missing [${missing}] and stale [${stale}], expected "
                       "missing [${want_missing}] and stale [${want_stale}]")
  endif()
endfunction()
set(head ".TH ZARVOK 6\n.SH NAME\nzarvok \\- a game\n.SH OPTIONS\nSee \\fB\\-\\-seed\\fR.\n")
set(help_entry ".TP\n.BR \\-h \", \" \\-\\-help\nHelp.\n")
set(data_entry ".TP\n.BI \\-\\-data\\-dir \" FOLDER\"\nThe folder, with \\fB\\-\\-headless\\fR.\n")
set(autoplay_entry ".TP\n\\fB\\-\\-autoplay\\fR[=\\fISTRATEGY\\fR]\nPlays.\n")
set(tail ".SH EXIT STATUS\n.TP\n.B \\-\\-gone\nNot a flag's entry.\n")
expect_flags("a page in step" "${head}${help_entry}${data_entry}${autoplay_entry}${tail}" "" "")
expect_flags("a flag named in prose only"
             "${head}${help_entry}${autoplay_entry}Also \\-\\-data\\-dir.\n${tail}" "--data-dir" "")
expect_flags("the short name alone" "${head}.TP\n.B \\-h\nHelp.\n${data_entry}${autoplay_entry}"
             "--help" "")
expect_flags("an entry for a dropped flag"
             "${head}${help_entry}${data_entry}${autoplay_entry}.TP\n.B \\-\\-old\\-flag\nGone.\n"
             "" "--old-flag")
expect_flags("no OPTIONS section" ".TH ZARVOK 6\n.SH NAME\nzarvok\n.TP\n.B \\-\\-help\n"
             "-h;--help;--data-dir;--autoplay" "")

# The installed game and its installed page.
execute_process(COMMAND "${PREFIX}/bin/zarvok" --help RESULT_VARIABLE exit_code
                OUTPUT_VARIABLE help ERROR_VARIABLE err)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "zarvok --help exited ${exit_code}:\n${help}${err}")
endif()
set(page_file "${PREFIX}/share/man/man6/zarvok.6.gz")
execute_process(COMMAND "${GZIP}" -d -c "${page_file}" RESULT_VARIABLE exit_code
                OUTPUT_VARIABLE page ERROR_VARIABLE err)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "${page_file} does not decompress (${exit_code}): ${err}")
endif()
help_flags("${help}" offered)
list(LENGTH offered count)
if(count LESS 20)  # the game has more than twenty flags: fewer means the help was misread
  message(FATAL_ERROR "only ${count} flags read from zarvok --help:\n${help}")
endif()
compare_flags("${help}" "${page}")
if(missing)
  message(SEND_ERROR "the manual page has no entry under OPTIONS for ${missing} "
                     "(packaging/zarvok.6.in)")
endif()
if(stale)
  message(SEND_ERROR "the manual page has entries for ${stale}, which zarvok --help lacks")
endif()

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
          "${MAN}" --warnings -E UTF-8 -l -Tutf8 -Z "${page_file}"
  RESULT_VARIABLE exit_code OUTPUT_QUIET ERROR_VARIABLE warnings)
if(NOT exit_code EQUAL 0 OR NOT warnings STREQUAL "")
  message(SEND_ERROR "man formats the page with warnings (${exit_code}):\n${warnings}")
endif()
