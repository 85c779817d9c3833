# Sequential requests over new loopback connections: our client beside libcurl.
find_package(CURL QUIET)
if(CURL_FOUND)
    tavo_bench(bench_http SOURCES ${CMAKE_CURRENT_LIST_DIR}/HttpClientBench.cpp
        DEPS tavo_base tavo_test_support CURL::libcurl)
endif()
