# Freight and totals of a goods list through the real grid and order form, beside the same
# arithmetic over plain arrays, at 400, 1,000 and 4,000 lines.
tavo_bench(bench_order_goods SOURCES ${CMAKE_CURRENT_LIST_DIR}/OrderGoodsBench.cpp DEPS tavo_framework)
