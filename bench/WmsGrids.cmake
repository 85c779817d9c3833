# Goods-line recomputation in the real goods list of a warehouse order at 1,000 and 10,000 lines,
# beside the same arithmetic over plain arrays, and one typed quantity on the largest order.
tavo_bench(bench_wms_grids SOURCES ${CMAKE_CURRENT_LIST_DIR}/WmsGridsBench.cpp DEPS tavo_wms)
