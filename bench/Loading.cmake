# The loading workbench's waiting list: 4,000 waybills in 100 replies of 40 beside the list-page
# base's plain page on the same rows, and 1,000 change events merged at 400 and 4,000 rows.
tavo_bench(bench_loading UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/LoadingBench.cpp DEPS tavo_tms)
