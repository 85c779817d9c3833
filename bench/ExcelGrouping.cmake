# A stock order sheet of 1,000 and 10,000 lines filed into orders, beside the same grouping on
# plain arrays.
tavo_bench(bench_excel_grouping UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/ExcelGroupingBench.cpp DEPS tavo_excel)
