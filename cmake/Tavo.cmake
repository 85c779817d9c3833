# Shared build rules: every library folder globs its own sources, so adding a file needs no edit here.

option(TAVO_UNITY "Compile each library and test executable in batches of sources (unity build); \
switch off to rebuild only the file you change while iterating" ON)
set(TAVO_UNITY_BATCH 16 CACHE STRING "Sources compiled together in one unity batch")
option(TAVO_PCH "Precompile the headers nearly every source includes" ON)
# Test code is three quarters of a build, and optimising it or writing its debug information
# triples its compile time without making a test find more; the program's own libraries keep
# the build type. Set to "-g" (or empty) to step through a test in a debugger.
set(TAVO_TEST_COMPILE_OPTIONS "-O0;-g0" CACHE STRING "Compile options of the test sources")

find_program(TAVO_CCACHE ccache)
if(TAVO_CCACHE)
    # A fixed base dir lets a fresh clone in another folder reuse this machine's cache. The
    # precompiled headers are hashed by content, so the macros and time stamps inside them need not
    # stop a hit.
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${TAVO_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
endif()

add_compile_options(-Wall -Wextra)
# lld links the test executables several times faster than the system's default linker, which
# costs a 2-core machine minutes; where it is missing the default one links.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld TAVO_LINKS_WITH_LLD)
if(TAVO_LINKS_WITH_LLD)
    add_link_options(-fuse-ld=lld)
endif()
if(TAVO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
    add_link_options(-fsanitize=address,undefined)
elseif(TAVO_SANITIZE)
    # Undefined behaviour ends the test that meets it, so it cannot pass unnoticed.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
elseif(TAVO_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(JPEG REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
find_package(GTest REQUIRED)

# Narrow literals outside the platform layer are code page 936, as the program's text is.
# Clang only knows UTF-8; it is used for the fuzz builds alone, where literal bytes do not matter.
function(tavo_gbk_literals target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -fexec-charset=GBK)
    endif()
endfunction()

# The headers that nearly every source includes, precompiled once per kind of target and shared
# (REUSE_FROM) by all targets of that kind; the kinds differ in what they may include and how
# they are compiled. A target may only reuse a header compiled with its own flags (code page,
# sanitizers), which is why each kind has a small donor target of its own.
set(TAVO_PCH_STD
    <algorithm> <atomic> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <ctime> <functional>
    <map> <memory> <mutex> <set> <string> <string_view> <thread> <unordered_map> <utility> <vector>)
set(TAVO_PCH_PLATFORM
    <platform/base/WinTypes.h> <platform/base/CString.h> <platform/base/CodePage.h> <platform/base/Geometry.h>)
set(TAVO_PCH_base ${TAVO_PCH_STD} ${TAVO_PCH_PLATFORM})
# The program's folders above src also share the parameter list and the control item.
set(TAVO_PCH_app ${TAVO_PCH_base} <src/params/ParamItem.h> <Tavo/schema/registry/ControlItem.h>)
set(TAVO_PCH_test_base ${TAVO_PCH_base} <gtest/gtest.h> <gmock/gmock.h>)
set(TAVO_PCH_test_app ${TAVO_PCH_app} <gtest/gtest.h> <gmock/gmock.h>)

# The kind of a library or test folder: the program's folders above src share more headers, and
# tests add GoogleTest.
function(_tavo_pch_kind out)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(folder MATCHES "^(tests/)?Tavo(/|$)")
        set(kind app)
    else()
        set(kind base)
    endif()
    if(folder MATCHES "^tests(/|$)")
        set(kind test_${kind})
    endif()
    set(${out} ${kind} PARENT_SCOPE)
endfunction()

# A target of test code: compiled as TAVO_TEST_COMPILE_OPTIONS say. GCC collects its garbage once
# its heap passes 128 MB and each time it doubles; a test batch grows to a gigabyte, and those
# collections took up to a tenth of its compile time. Collecting from half a gigabyte on, a batch
# peaks a quarter higher (1 GB at most).
function(_tavo_test_code target)
    target_compile_options(${target} PRIVATE ${TAVO_TEST_COMPILE_OPTIONS})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE --param=ggc-min-heapsize=524288)
    endif()
endfunction()

# The compiler cache has handed back a precompiled header made from older headers (every source
# using it then fails on redefinitions), so the targets that make one compile without it.
function(_tavo_pch_uncached target)
    set_target_properties(${target} PROPERTIES C_COMPILER_LAUNCHER "" CXX_COMPILER_LAUNCHER "")
endfunction()

# The donor of a kind's precompiled header: a target of one empty source compiled with the flags of
# the targets that reuse it.
function(_tavo_pch_donor kind)
    set(donor tavo_pch_${kind})
    if(TARGET ${donor})
        return()
    endif()
    set(source ${CMAKE_BINARY_DIR}/tavo_pch/${kind}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header's owner; compiles to nothing.\n")
    add_library(${donor} OBJECT ${source})
    target_include_directories(${donor} PRIVATE ${CMAKE_SOURCE_DIR})
    if(kind MATCHES "^test_")
        target_link_libraries(${donor} PRIVATE GTest::gtest GTest::gmock)
        _tavo_test_code(${donor})
    endif()
    # Targets that use Qt directly compile position-independent, and a header precompiled
    # otherwise would be refused by them.
    string(REGEX REPLACE "_pic$" "" headers_of ${kind})
    if(NOT headers_of STREQUAL kind)
        set_target_properties(${donor} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
    tavo_gbk_literals(${donor})
    target_precompile_headers(${donor} PRIVATE ${TAVO_PCH_${headers_of}})
    _tavo_pch_uncached(${donor})
endfunction()

# tavo_build_fast(<target> [UTF8] [PIC] [OWN_PCH <headers...>]): unity batches, and the precompiled
# header of the folder's kind shared with the other targets of that kind, or one of the target's
# own. Targets with UTF-8 literals have none of the shared ones, which are compiled for the
# program's code page; PIC targets (those linking Qt) share one compiled position-independent.
function(tavo_build_fast target)
    cmake_parse_arguments(ARG "UTF8;PIC" "" "OWN_PCH" ${ARGN})
    if(TAVO_UNITY)
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${TAVO_UNITY_BATCH})
        # A batch includes its sources, so GCC would take their file-local test fixtures for
        # types of a header.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
    endif()
    if(NOT TAVO_PCH)
        return()
    endif()
    if(ARG_OWN_PCH)
        target_precompile_headers(${target} PRIVATE ${ARG_OWN_PCH})
        _tavo_pch_uncached(${target})
    elseif(NOT ARG_UTF8)
        _tavo_pch_kind(kind)
        if(ARG_PIC)
            set(kind ${kind}_pic)
        endif()
        _tavo_pch_donor(${kind})
        target_precompile_headers(${target} REUSE_FROM tavo_pch_${kind})
    endif()
endfunction()

# tavo_library(<target> [UTF8] [BENCHED] DEPS <libs...>): a static library of the folder's *.cpp
# files, subfolders included (they group sources by subsystem; one library per top folder).
# BENCHED: test code the benchmarks link, compiled in a benchmark build as the program is. Its
# objects carry their own copies of the program's inline functions (the reply tree's list, the
# grid's records), and where the linker keeps an unoptimised copy, the optimised code calls it.
function(tavo_library target)
    cmake_parse_arguments(ARG "UTF8;BENCHED" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${ARG_DEPS})
        if(ARG_UTF8)
            tavo_build_fast(${target} UTF8)
        else()
            tavo_gbk_literals(${target})
            tavo_build_fast(${target})
        endif()
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
        if(folder MATCHES "^tests(/|$)" AND NOT (ARG_BENCHED AND TAVO_BENCH))
            _tavo_test_code(${target})
        endif()
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# The folders whose pages register themselves where they are written, by an object their files
# make while the program loads (Tavo/framework/dialog/PageRows.h). A linker takes from a static
# library only the objects something calls into, and nothing calls a page's file, so a binary
# linking one of these folders takes every object of it.
set(TAVO_PAGE_FOLDERS tavo_tms tavo_wms tavo_finance tavo_fleet tavo_print tavo_excel tavo_admin tavo_pss
    tavo_media tavo_dormant)
function(tavo_keep_pages target)
    foreach(folder ${TAVO_PAGE_FOLDERS})
        set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${folder} WHOLE_ARCHIVE)
    endforeach()
endfunction()

include(GoogleTest)

# A walkthrough mostly waits on the program it drives, so several share a core: scripts/test runs
# ctest with this many jobs per core, and a unit test, which keeps its core busy, takes as many
# jobs as a core has. Under scripts/test the two kinds also draw on pools of their own (the
# resource "cores" for unit tests and scripts, "walks" for walkthroughs), so that walkthroughs
# waiting on their timers run beside the unit tests that keep the cores busy.
set(TAVO_WALKS_PER_CORE 3 CACHE STRING "Walkthroughs that share one core in a test run")
# A unit test costs less than starting a process for it: ctest runs each suite of unit tests as one
# process ("<suite>.*"). Switch off to have ctest list and run every unit test alone.
option(TAVO_SUITE_PER_PROCESS "Run each suite of unit tests as one process" ON)

# The image of the stand-in's seeded books every test's stand-in copies (tools/CMakeLists.txt).
set(TAVO_SEEDED_BOOKS_IMAGE ${CMAKE_BINARY_DIR}/tests/seeded-books.img)

# tavo_tests(<exe> [UTF8] [WALKTHROUGHS] DEPS <libs...> [PARTS <tests...>]): one GoogleTest
# executable for the folder's *.cpp files, subfolders included; WALKTHROUGHS marks tests that drive
# the whole program (label "walkthrough"). PARTS names tests that are the child's part of other
# tests, which start them with a setting of their own: ctest does not list them.
# The seeds whose test orders every unit test binary runs in, whole in one process
# (scripts/test-any-order).
set(TAVO_ORDER_SEEDS 7 1234 CACHE STRING "Seeds of the shuffled whole-binary runs")

# The libraries under the framework's dialog factory; a test binary that starts with one of them
# has no factory.
set(TAVO_LAYERS_BELOW_FRAMEWORK platform tavo_base velmore tavo_schema tavo_store tavo_controls)

function(tavo_tests exe)
    cmake_parse_arguments(ARG "UTF8;WALKTHROUGHS" "" "DEPS;PARTS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${exe} ${sources})
    target_link_libraries(${exe} PRIVATE ${ARG_DEPS} tavo_test_support GTest::gtest_main GTest::gmock)
    tavo_keep_pages(${exe})
    add_dependencies(${exe} tavo_seeded_books_image)
    _tavo_test_code(${exe})
    # Every test runs on the samples' day unless it pins its own (tests/harness/TestDay.h).
    target_sources(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/tests/harness/TestDay.cpp)
    # Every test reads the same fonts, locale, time zone and home folder on any machine.
    # The file alone carries the build folder's path, so that the other sources stay cached across
    # clones.
    set(pinned ${CMAKE_SOURCE_DIR}/tests/harness/PinnedMachine.cpp)
    target_sources(${exe} PRIVATE ${pinned})
    set_source_files_properties(${pinned} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON
        COMPILE_DEFINITIONS "TAVO_TEST_FONTS_CONF=\"${TAVO_TEST_FONTS_CONF}\"")
    set(pic)
    if(ARG_DEPS MATCHES "(^|;)Qt6::")
        set(pic PIC)
    endif()
    if(ARG_UTF8)
        tavo_build_fast(${exe} UTF8)
    else()
        tavo_gbk_literals(${exe})
        tavo_build_fast(${exe} ${pic})
    endif()
    if(ARG_WALKTHROUGHS)
        set(share LABELS walkthrough PROCESSORS 1 RESOURCE_GROUPS walks:1)
    else()
        set(share PROCESSORS ${TAVO_WALKS_PER_CORE} RESOURCE_GROUPS cores:1)
        # A modal dialog no scripted step answers fails the unit test at once; in a walkthrough
        # the script answers it as a person does.
        target_sources(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/tests/harness/UnscriptedModals.cpp)
        # Many unit tests share a process: each meets the program's registries as the test
        # before it found them (the resource table; the dialog factory where the binary has it).
        target_sources(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/tests/harness/ResourceTableStays.cpp)
        list(GET ARG_DEPS 0 lowest)
        if(NOT lowest IN_LIST TAVO_LAYERS_BELOW_FRAMEWORK)
            target_sources(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/tests/harness/DialogFactoryStays.cpp)
        endif()
    endif()
    set(parts)
    if(ARG_PARTS)
        list(JOIN ARG_PARTS ":" parts)
    endif()
    if(ARG_WALKTHROUGHS OR NOT TAVO_SUITE_PER_PROCESS)
        set(listed)
        if(parts)
            set(listed TEST_FILTER "-${parts}")
        endif()
        gtest_discover_tests(${exe}
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${share}
            DISCOVERY_TIMEOUT 60 ${listed})
    else()
        # Labelled, so that a run that has the whole binaries in their shuffled orders (scripts/test)
        # can leave these out: every test of them is in those runs twice.
        _tavo_suite_tests(${exe} "${parts}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${share} LABELS suite)
    endif()
    if(NOT ARG_WALKTHROUGHS)
        # The whole binary in one process, in the orders of two seeds: a test that depends on
        # what another left behind fails here. Named with a dot, so that the sanitizer run (which
        # runs the binaries in shards of many suites anyway) leaves them to ctest.
        foreach(seed IN LISTS TAVO_ORDER_SEEDS)
            add_test(NAME ${exe}.InAnyOrder.${seed}
                     COMMAND ${CMAKE_SOURCE_DIR}/scripts/test-any-order $<TARGET_FILE:${exe}> ${seed} "${parts}")
            set_tests_properties(${exe}.InAnyOrder.${seed} PROPERTIES
                WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                TIMEOUT 3600 LABELS any-order COST 1000 ${share})
        endforeach()
    endif()
endfunction()

# One ctest entry per test suite of a unit test executable, listed after each build
# (cmake/TavoSuiteTests.cmake). A walkthrough starts the whole program and its stand-in service and
# mostly waits on them, so walkthroughs keep one process each and run side by side.
function(_tavo_suite_tests exe parts)
    set(base "${CMAKE_CURRENT_BINARY_DIR}/${exe}_suites")
    list(JOIN ARGN " " properties)
    add_custom_command(TARGET ${exe} POST_BUILD
        BYPRODUCTS "${base}.cmake"
        COMMAND "${CMAKE_COMMAND}"
                -D "TEST_EXECUTABLE=$<TARGET_FILE:${exe}>"
                -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
                -D "TEST_PROPERTIES=${properties}"
                -D "TEST_PARTS=${parts}"
                -D "CTEST_FILE=${base}.cmake"
                -P "${CMAKE_SOURCE_DIR}/cmake/TavoSuiteTests.cmake"
        VERBATIM)
    file(WRITE "${base}_include.cmake"
        "if(EXISTS \"${base}.cmake\")\n"
        "  include(\"${base}.cmake\")\n"
        "else()\n"
        "  add_test(${exe}_NOT_BUILT ${exe}_NOT_BUILT)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()

# tavo_bench(<exe> SOURCES <files...> DEPS <libs...>): a Google Benchmark executable, run by hand.
function(tavo_bench exe)
    cmake_parse_arguments(ARG "UTF8" "" "SOURCES;DEPS" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(${exe} ${ARG_SOURCES})
    target_link_libraries(${exe} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
    tavo_keep_pages(${exe})
    if(NOT ARG_UTF8)
        tavo_gbk_literals(${exe})
    endif()
endfunction()

# tavo_fuzz(<name> SOURCE <file> DEPS <libs...>): a libFuzzer target (configure with CC=clang CXX=clang++).
function(tavo_fuzz name)
    cmake_parse_arguments(ARG "" "SOURCE" "DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCE})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    set_property(GLOBAL APPEND PROPERTY TAVO_FUZZ_TARGETS ${name})
endfunction()
