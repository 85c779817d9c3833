# A customer statement of 1,000 and 10,000 waybill lines: its totals in exact fixed point,
# checked against a 128-bit reference, with the cents a plain double sum misses.
tavo_bench(bench_statement SOURCES ${CMAKE_CURRENT_LIST_DIR}/StatementBench.cpp DEPS tavo_finance)
