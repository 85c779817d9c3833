# The sales-side location stock tab at 1,000 and 10,000 rows: a changed row applied, a tick and
# the button states.
tavo_bench(bench_pss_stock SOURCES ${CMAKE_CURRENT_LIST_DIR}/PssStockBench.cpp DEPS tavo_pss)
