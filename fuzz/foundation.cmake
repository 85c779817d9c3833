# Foundation readers. A short bounded run: build-fuzz/fuzz/fuzz_json_reader -max_total_time=60
tavo_fuzz(fuzz_json_reader SOURCE ${CMAKE_CURRENT_LIST_DIR}/JsonReaderFuzz.cpp DEPS tavo_base)
# The goods-line arithmetic over arbitrary field texts: build-fuzz/fuzz/fuzz_goods_line -max_total_time=60
tavo_fuzz(fuzz_goods_line SOURCE ${CMAKE_CURRENT_LIST_DIR}/GoodsLineFuzz.cpp DEPS tavo_framework)
