# The reply tree beside RapidJSON's and simdjson's DOMs: read time and tree memory. Built only where
# both peers' development files are installed (rapidjson-dev, libsimdjson-dev).
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h)
find_package(simdjson QUIET)
if(RAPIDJSON_INCLUDE_DIR AND simdjson_FOUND)
    tavo_bench(bench_json_tree UTF8
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/JsonTreeBench.cpp
        DEPS tavo_base simdjson::simdjson)
    target_include_directories(bench_json_tree PRIVATE ${RAPIDJSON_INCLUDE_DIR})
endif()
