# The API client: signed queries over loopback, and the client's own cost per request.
tavo_bench(bench_core SOURCES ${CMAKE_CURRENT_LIST_DIR}/ApiClientBench.cpp
    DEPS tavo_core tavo_test_support)
