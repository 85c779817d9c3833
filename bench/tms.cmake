# Offline waybills: the offline list's first page and the upload's next-pending query on 100,000
# waybills in tavo.db, beside the same statements on the raw SQLite interface.
tavo_bench(bench_tms SOURCES ${CMAKE_CURRENT_LIST_DIR}/OfflineWaybillBench.cpp DEPS tavo_tms tavo_test_support)
