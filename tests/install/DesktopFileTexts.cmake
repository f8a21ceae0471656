# The menu entry and the metadata take the game's name and summary from the language files:
# a language adds a line where its text differs from the English one, under the desktop's name of
# its locale, escaped for each format; a damaged language file is left out with a warning, and
# what the files cannot do without stops the writing with a message.
#   cmake -DSOURCE=<source tree> -DWORK=<scratch folder> -P DesktopFileTexts.cmake
file(REMOVE_RECURSE "${WORK}")
set(languages "${WORK}/i18n")
file(WRITE "${languages}/en.json" [[{"AppName": "Zarvok", "AppSummary": "Merge axes", "BtnOk": "OK"}]])
file(WRITE "${languages}/de.json" [[{"AppName": "Zarvok", "AppSummary": "Äxte verschmelzen"}]])
file(WRITE "${languages}/in.json" [[{"AppName": "Zarvok Kapak", "AppSummary": "Kapak & <koin>"}]])
file(WRITE "${languages}/zh-tw.json" [[{"AppName": "斧頭\n合成", "AppSummary": "Merge axes"}]])
file(WRITE "${languages}/fr.json" [[{"AppName": "Zarvok", "AppSummary": ]])

# Writes the files from `languages`; sets `exit_code`, `err` and the two texts.
function(write_files version screenshots)
  file(REMOVE_RECURSE "${WORK}/out")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DLANGUAGES=${languages} -DTEMPLATES=${SOURCE}/packaging
            -DSCREENSHOTS=${screenshots} -DSCREENSHOTS_URL=https://shots.example/
            -DVERSION=${version} -DOUT=${WORK}/out -P ${SOURCE}/packaging/WriteDesktopFiles.cmake
    RESULT_VARIABLE exit_code ERROR_VARIABLE err)
  set(exit_code "${exit_code}" PARENT_SCOPE)
  string(REGEX REPLACE "[ \t\n]+" " " err "${err}")  # CMake wraps its messages' lines
  set(err "${err}" PARENT_SCOPE)
  set(entry "" PARENT_SCOPE)
  set(metainfo "" PARENT_SCOPE)
  if(exit_code EQUAL 0)
    file(READ "${WORK}/out/com.quillmoor.zarvok.desktop" text)
    set(entry "${text}" PARENT_SCOPE)
    file(READ "${WORK}/out/com.quillmoor.zarvok.metainfo.xml" text)
    set(metainfo "${text}" PARENT_SCOPE)
  endif()
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/Expect.cmake")

file(STRINGS "${SOURCE}/CMakeLists.txt" project REGEX "^project\\(zarvok VERSION")
string(REGEX REPLACE ".*VERSION ([0-9.]+).*" "\\1" version "${project}")
write_files(${version} "${SOURCE}/docs/screenshots")
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "writing failed (${exit_code}):\n${err}")
endif()
expect_in("${entry}" "\nName=Zarvok\n" "the entry")
expect_in("${entry}" "\nComment=Merge axes\n" "the entry")
expect_in("${entry}" "\nComment[de]=Äxte verschmelzen\n" "the entry")
expect_in("${entry}" "\nName[id]=Zarvok Kapak\n" "the entry")
expect_in("${entry}" "\nComment[id]=Kapak & <koin>\n" "the entry")
expect_in("${entry}" "\nName[zh_TW]=斧頭\\n合成\n" "the entry")  # one line, break escaped
expect_not_in("${entry}" "Name[de]" "the entry")  # the same as English
expect_not_in("${entry}" "Comment[zh_TW]" "the entry")
expect_not_in("${entry}" "[fr]" "the entry")
expect_in("${err}" "fr.json: no text for \"AppSummary\"" "the warnings")
expect_in("${metainfo}" "<summary xml:lang=\"id\">Kapak &amp; &lt;koin&gt;</summary>" "the metadata")
expect_in("${metainfo}" "<name xml:lang=\"id\">Zarvok Kapak</name>" "the metadata")
expect_in("${metainfo}" "<image>https://shots.example/main.png</image>" "the metadata")
expect_not_in("${metainfo}" "@" "the metadata")  # every placeholder filled

# What stops the writing: each with its message, and no files written.
write_files(99.0.0 "${SOURCE}/docs/screenshots")
expect_refused("a version without release notes" "no release 99.0.0")
file(MAKE_DIRECTORY "${WORK}/no-shots")
write_files(${version} "${WORK}/no-shots")
expect_refused("a missing screenshot" "screenshot main.png is not in")
file(WRITE "${languages}/en.json" [[{"AppName": "Zarvok"}]])
write_files(${version} "${SOURCE}/docs/screenshots")
expect_refused("an English file without the summary" "en.json: no text for \"AppSummary\"")
file(REMOVE_RECURSE "${WORK}")
