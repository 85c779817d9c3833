# The fonts every test draws with: a fontconfig set naming the folders of the font packages
# scripts/packages.txt names, and nothing else: none of the machine's other folders and none of its
# rules (tests/harness/PinnedMachine.cpp hands it to every test process). Text widths, the font dialog's
# list and the layout records then follow from those packages, not from whatever else a machine holds.

set(TAVO_TEST_FONTS_CONF ${CMAKE_BINARY_DIR}/tests/fonts.conf)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scripts/packages.txt)

file(STRINGS ${CMAKE_SOURCE_DIR}/scripts/packages.txt font_packages REGEX "^fonts-")
set(font_files)
set(font_folders)
foreach(package IN LISTS font_packages)
    execute_process(COMMAND dpkg-query -L ${package} OUTPUT_VARIABLE listing RESULT_VARIABLE listed ERROR_QUIET)
    if(NOT listed EQUAL 0)
        message(WARNING "${package} is not installed (scripts/setup installs it): tests draw with fewer fonts")
        continue()
    endif()
    string(REPLACE "\n" ";" listing "${listing}")
    foreach(file IN LISTS listing)
        if(file MATCHES "^/usr/share/fonts/.+\\.(ttc|otf|ttf|pfb)$" AND EXISTS "${file}")
            list(APPEND font_files ${file})
        endif()
    endforeach()
endforeach()
# The folders themselves, not links to their files: a program a test starts (a spreadsheet reading
# an export) takes no font through a link.
foreach(file IN LISTS font_files)
    get_filename_component(folder ${file} DIRECTORY)
    list(APPEND font_folders ${folder})
endforeach()
list(REMOVE_DUPLICATES font_folders)
set(font_dirs "")
foreach(folder IN LISTS font_folders)
    string(APPEND font_dirs "  <dir>${folder}</dir>\n")
endforeach()

file(WRITE ${TAVO_TEST_FONTS_CONF}
"<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">
<fontconfig>
${font_dirs}  <cachedir>${CMAKE_BINARY_DIR}/tests/font-cache</cachedir>
</fontconfig>
")
# The set's cache is made once here, so that tests starting side by side do not each read the fonts.
find_program(TAVO_FC_CACHE fc-cache)
if(TAVO_FC_CACHE AND font_files)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${TAVO_TEST_FONTS_CONF} ${TAVO_FC_CACHE}
                    OUTPUT_QUIET ERROR_QUIET)
endif()
list(LENGTH font_files font_count)
message(STATUS "Tests draw with ${font_count} font files of: ${font_packages}")
