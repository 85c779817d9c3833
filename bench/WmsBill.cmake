# A warehouse bill of 20,000 items arriving in 200 replies of 100: each reply's fill timed, the last
# over the first, and the items' fees against a big-integer sum.
tavo_bench(bench_wms_bill SOURCES ${CMAKE_CURRENT_LIST_DIR}/WmsBillBench.cpp DEPS tavo_finance)
