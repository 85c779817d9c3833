# A list reply from a loopback peer into a grid: our HTTP client, JSON reader and grid beside
# libcurl, RapidJSON (and nlohmann/json) and a QTableView. Built where libcurl's development files
# are; each JSON peer joins where its headers are installed.
find_package(CURL QUIET)
find_package(nlohmann_json QUIET)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
if(CURL_FOUND)
    set(tavo_e2e_peers CURL::libcurl)
    if(nlohmann_json_FOUND)
        list(APPEND tavo_e2e_peers nlohmann_json::nlohmann_json)
    endif()
    tavo_bench(bench_e2e UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/EndToEndBench.cpp
        DEPS tavo_controls tavo_test_support ${tavo_e2e_peers} Qt6::Core Qt6::Gui Qt6::Widgets)
endif()
