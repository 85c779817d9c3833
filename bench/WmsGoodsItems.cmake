# 进出库货品明细 at 10,000 and 100,000 goods items: one item's data-change event, as the answer of
# its one-row lookup, applied to the list.
tavo_bench(bench_wms_goods_items SOURCES ${CMAKE_CURRENT_LIST_DIR}/WmsGoodsItemsBench.cpp DEPS tavo_wms)
