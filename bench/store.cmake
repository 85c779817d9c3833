# Local store writes and reads beside the same statements on the raw SQLite interface.
tavo_bench(store_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/StoreBench.cpp DEPS tavo_store tavo_test_support)
