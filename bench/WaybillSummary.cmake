# The waybill summary page with 10,000 and with 100,000 waybills of its 65 columns: one data event's
# row merged by its id on each, and the ratio of the two.
tavo_bench(bench_waybill_summary UTF8 SOURCES ${CMAKE_CURRENT_LIST_DIR}/WaybillSummaryBench.cpp DEPS tavo_tms)
