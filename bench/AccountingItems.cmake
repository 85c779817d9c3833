# The accounting-item tree placed over 400 and 4,000 items listed children first: the cost per
# item at 4,000 over that at 400 (same run) shows whether the build stays linear.
tavo_bench(bench_accounting_items SOURCES ${CMAKE_CURRENT_LIST_DIR}/AccountingItemsBench.cpp DEPS tavo_finance)
