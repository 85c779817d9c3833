# The stock page's hot steps at 400 and 4,000 rows: one typed quantity and one spread total in
# the outbound stock picker, and one changed stock row applied to the location tab.
tavo_bench(bench_stock_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/StockViewsBench.cpp DEPS tavo_wms)
