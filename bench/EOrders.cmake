# The e-commerce order page merging the rows of one workflow step at 400 and 4,000 rows.
tavo_bench(bench_wms_e_orders SOURCES ${CMAKE_CURRENT_LIST_DIR}/EOrderPageBench.cpp DEPS tavo_wms)
