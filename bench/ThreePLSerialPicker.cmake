# The 3PL part picker: 4,000 earlier choices matched onto a 4,000-row contract list and collected
# on OK, the cost per row at 4,000 over that at 400.
tavo_bench(bench_threepl_serial_picker SOURCES ${CMAKE_CURRENT_LIST_DIR}/ThreePLSerialPickerBench.cpp DEPS tavo_tms)
