# The count-detail tab merging the rows of one stock adjustment at 400 and 4,000 rows.
tavo_bench(bench_wms_tasks SOURCES ${CMAKE_CURRENT_LIST_DIR}/WmsTasksBench.cpp DEPS tavo_wms)
