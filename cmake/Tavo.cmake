# Shared build rules: every library folder globs its own sources, so adding a file needs no edit here.

find_program(TAVO_CCACHE ccache)
if(TAVO_CCACHE)
    # A fixed base dir lets a fresh clone in another folder reuse this machine's cache.
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        CCACHE_NOHASHDIR=1 ${TAVO_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
endif()

add_compile_options(-Wall -Wextra)
if(TAVO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
    add_link_options(-fsanitize=address,undefined)
elseif(TAVO_SANITIZE)
    # Undefined behaviour ends the test that meets it, so it cannot pass unnoticed.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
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

# tavo_library(<target> [UTF8] DEPS <libs...>): a static library of the folder's *.cpp files.
function(tavo_library target)
    cmake_parse_arguments(ARG "UTF8" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${ARG_DEPS})
        if(NOT ARG_UTF8)
            tavo_gbk_literals(${target})
        endif()
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

include(GoogleTest)

# tavo_tests(<exe> [UTF8] DEPS <libs...>): one GoogleTest executable for the folder's *.cpp files.
function(tavo_tests exe)
    cmake_parse_arguments(ARG "UTF8" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${exe} ${sources})
    target_link_libraries(${exe} PRIVATE ${ARG_DEPS} tavo_test_support GTest::gtest_main GTest::gmock)
    if(NOT ARG_UTF8)
        tavo_gbk_literals(${exe})
    endif()
    gtest_discover_tests(${exe}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()

# tavo_bench(<exe> SOURCES <files...> DEPS <libs...>): a Google Benchmark executable, run by hand.
function(tavo_bench exe)
    cmake_parse_arguments(ARG "UTF8" "" "SOURCES;DEPS" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(${exe} ${ARG_SOURCES})
    target_link_libraries(${exe} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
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
endfunction()
