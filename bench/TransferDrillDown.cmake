# The transfer orders of a statement line loaded in 40-row chunks: 400 against 4,000 rows.
tavo_bench(bench_transfer_drill_down SOURCES ${CMAKE_CURRENT_LIST_DIR}/TransferDrillDownBench.cpp DEPS tavo_tms)
