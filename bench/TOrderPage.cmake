# The T-order page with 100,000 orders of 64 columns beside the list-page base's plain page on the
# same rows: the fill with colours and counters, a tick of one row, and a data event's row.
tavo_bench(bench_torder_page UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/TOrderPageBench.cpp DEPS tavo_tms)
