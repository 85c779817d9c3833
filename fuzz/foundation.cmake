# Foundation readers. A short bounded run: build-fuzz/fuzz/fuzz_json_reader -max_total_time=60
tavo_fuzz(fuzz_json_reader SOURCE ${CMAKE_CURRENT_LIST_DIR}/JsonReaderFuzz.cpp DEPS tavo_base)
# The goods-line arithmetic over arbitrary field texts: build-fuzz/fuzz/fuzz_goods_line -max_total_time=60
# The goods-line routines are compiled in on their own, over the grid they may update.
tavo_fuzz(fuzz_goods_line SOURCE ${CMAKE_CURRENT_LIST_DIR}/GoodsLineFuzz.cpp DEPS tavo_controls velmore)
target_sources(fuzz_goods_line PRIVATE ${CMAKE_SOURCE_DIR}/Tavo/framework/orders/GoodsLineTotals.cpp
               ${CMAKE_SOURCE_DIR}/Tavo/framework/orders/GoodsPackages.cpp
               ${CMAKE_SOURCE_DIR}/Tavo/framework/orders/GoodsItemValues.cpp
               ${CMAKE_SOURCE_DIR}/Tavo/framework/orders/GoodsLineEdit.cpp)
