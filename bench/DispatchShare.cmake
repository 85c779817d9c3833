# The vehicle dispatch bill's costs shared over 1,000 and 10,000 lines in the editor, beside the
# sharing helper on plain arrays.
tavo_bench(bench_dispatch_share SOURCES ${CMAKE_CURRENT_LIST_DIR}/DispatchShareBench.cpp DEPS tavo_tms)
