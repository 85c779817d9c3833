# Loading orders of 1,000 and 5,000 goods lines with their goods rates into the embedded warehouse
# order form, each line's fees computed once; beside it the same arithmetic over plain arrays.
tavo_bench(bench_wms_embedded SOURCES ${CMAKE_CURRENT_LIST_DIR}/WmsEmbeddedBench.cpp DEPS tavo_wms)
