# ICU's break data for the browser: the library cache's data (scripts/bootstrap-web) with its two
# word dictionaries, the Chinese-Japanese one (2 MB) and the Thai one, cut down to the words the
# game's texts hold (tools/web/dictionary_words.cpp says why their breaks stay the same), compiled
# in as C. Made here with Debian's ICU tools rather than in the cache, so a changed text remakes a
# few kilobytes and never the libraries. Defines `break_data`, an object library to link in place
# of the cache's libicudata.a.
enable_language(C)
foreach(tool icupkg gendict genccode)
  string(TOUPPER "${tool}" variable)
  find_program(${variable} ${tool} PATHS /usr/sbin /usr/bin NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${variable})
    message(FATAL_ERROR "${tool} is missing (Debian's icu-devtools): run scripts/bootstrap-web")
  endif()
endforeach()
find_program(HOST_CXX NAMES g++ c++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# The cache's data lacks on purpose the rules ICU's locales name for sentences and characters,
# which icupkg lists at every call: its lines are shown only when it fails.
set(icupkg sh -c "out=$(\"$0\" --ignore-deps \"$@\" 2>&1) || (echo \"$out\" >&2 && exit 1)"
  "${ICUPKG}")

file(GLOB full_data "${ZARVOK_WEB_PREFIX}/share/icudt*l.dat")
get_filename_component(data_name "${full_data}" NAME_WE)  # icudt72l
string(REGEX REPLACE "^icudt([0-9]+)l$" "\\1" data_major "${data_name}")
# The dictionaries are rewritten by the machine's gendict: it must be the data's ICU.
file(STRINGS /usr/include/unicode/uvernum.h host_major REGEX "#define U_ICU_VERSION_MAJOR_NUM ")
string(REGEX REPLACE ".* ([0-9]+).*" "\\1" host_major "${host_major}")
if(NOT data_major OR NOT data_major STREQUAL host_major)
  message(FATAL_ERROR "the cache's ICU data (${full_data}) is not the machine's ICU ${host_major}")
endif()

set(break_dir "${CMAKE_BINARY_DIR}/break-data")
set(words_tool "${break_dir}/dictionary_words")
add_custom_command(OUTPUT "${words_tool}"
  COMMAND "${HOST_CXX}" -std=c++20 -O2 -Wall -Wextra -Werror
    "${ZARVOK_ROOT}/tools/web/dictionary_words.cpp" -o "${words_tool}" -licuuc
  DEPENDS "${ZARVOK_ROOT}/tools/web/dictionary_words.cpp"
  COMMENT "Building the dictionary word finder (native)" VERBATIM)

# The game's texts: the language files and the languages' own names.
file(GLOB texts CONFIGURE_DEPENDS "${ZARVOK_ROOT}/assets/i18n/*.json")
list(APPEND texts "${ZARVOK_ROOT}/src/shell/LanguageNames.cpp")

set(cut_items "")
# Each dictionary with the trie gendict writes for it (as ICU's own data build does).
foreach(entry "cjdict|--uchars" "thaidict|--bytes;--transform;offset-0x0e00")
  string(REPLACE "|" ";" entry "${entry}")
  list(POP_FRONT entry dictionary)
  set(item "brkitr/${dictionary}.dict")
  add_custom_command(OUTPUT "${break_dir}/full/${item}"
    COMMAND ${icupkg} -x "${item}" -d "${break_dir}/full" "${full_data}"
    DEPENDS "${full_data}" VERBATIM)
  add_custom_command(OUTPUT "${break_dir}/cut/${item}"
    COMMAND "${words_tool}" "${break_dir}/full/${item}" "${break_dir}/${dictionary}.txt" ${texts}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${break_dir}/cut/brkitr"
    COMMAND "${GENDICT}" -c -q ${entry} "${break_dir}/${dictionary}.txt" "${break_dir}/cut/${item}"
    DEPENDS "${words_tool}" "${break_dir}/full/${item}" ${texts}
    COMMENT "Cutting ICU's ${dictionary} down to the game's words" VERBATIM)
  list(APPEND cut_items "${item}")
  list(APPEND cut_files "${break_dir}/cut/${item}")
endforeach()
string(REPLACE ";" "\n" cut_list "${cut_items}")
file(WRITE "${break_dir}/cut.txt" "${cut_list}\n")

# icupkg names the items after the package file (icudt72l/brkitr/...), as ICU looks them up;
# genccode names the C symbol after its file, and ICU looks for icudt<major>_dat.
set(data_file "${break_dir}/${data_name}.dat")
set(data_source "${break_dir}/c/icudt${data_major}_dat.c")
add_custom_command(OUTPUT "${data_source}"
  COMMAND ${icupkg} -a "${break_dir}/cut.txt" -s "${break_dir}/cut" "${full_data}" "${data_file}"
  COMMAND "${CMAKE_COMMAND}" -E copy "${data_file}" "${break_dir}/c/icudt${data_major}.dat"
  COMMAND "${GENCCODE}" -d "${break_dir}/c" "${break_dir}/c/icudt${data_major}.dat"
  DEPENDS "${full_data}" ${cut_files} "${break_dir}/cut.txt"
  COMMENT "Packing ICU's break data with the cut-down dictionaries" VERBATIM)
add_library(break_data OBJECT "${data_source}")
target_include_directories(break_data SYSTEM PRIVATE "${ZARVOK_WEB_PREFIX}/include")
