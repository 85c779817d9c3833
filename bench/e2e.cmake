# A 10 MB list reply from a loopback peer into a grid: our HTTP client, JSON reader and grid
# beside libcurl, nlohmann/json and a QTableView.
find_package(CURL QUIET)
find_package(nlohmann_json REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
if(CURL_FOUND)
    tavo_bench(bench_e2e UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/EndToEndBench.cpp
        DEPS tavo_controls tavo_test_support CURL::libcurl nlohmann_json::nlohmann_json
             Qt6::Core Qt6::Gui Qt6::Widgets)
endif()
